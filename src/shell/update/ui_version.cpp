#include "shell/update/ui_version.h"

UIVersion& UIVersion::SetSliderEnable(bool enable) {
  _Slider->SetActive(enable);
  return *this;
}

UIVersion& UIVersion::SetTips(std::string text) {
  _TextTips->SetText(std::move(text));
  return *this;
}

UIVersion& UIVersion::SetProgress(float progress) {
  _SliderProgress->SetValue(progress);
  return *this;
}

UIVersion& UIVersion::SetNoticePanelEnable(bool enable) {
  _NoticePanel->SetActive(enable);
  return *this;
}

UIVersion& UIVersion::SetNoticeContent(std::string text) {
  _NoticeTextContent->SetText(std::move(text));
  return *this;
}

UIVersion& UIVersion::SetUpdatePanelEnable(bool enable) {
  _UpdatePanel->SetActive(enable);
  return *this;
}

UIVersion& UIVersion::SetUpdateTips(std::string text) {
  _UpdateTextTips->SetText(std::move(text));
  return *this;
}

UIVersion& UIVersion::SetUpdateActionLabel(std::string text) {
  _UpdateBtnActionLabel->SetText(std::move(text));
  return *this;
}

UIVersion& UIVersion::SetUpdateActionCallback(engine::Callback<> action) {
  _OnUpdateAction = std::move(action);
  return *this;
}

void UIVersion::OnUpdateBtnClose() { SetUpdatePanelEnable(false); }

void UIVersion::OnUpdateBtnAction() {
  SetUpdatePanelEnable(false);
  // Taken first, since the action may put up the next prompt.
  std::exchange(_OnUpdateAction, nullptr)();
}
