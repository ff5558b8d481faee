#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/text/text.h"

/// The update screen: a caption over a progress bar, a notice, and a prompt with one action. Its setters can be
/// chained.
class UIVersion : public engine::Component {
 public:
  UIVersion& SetSliderEnable(bool enable);
  UIVersion& SetTips(std::string text);
  UIVersion& SetProgress(float progress);
  UIVersion& SetNoticePanelEnable(bool enable);
  UIVersion& SetNoticeContent(std::string text);
  UIVersion& SetUpdatePanelEnable(bool enable);
  UIVersion& SetUpdateTips(std::string text);
  UIVersion& SetUpdateActionLabel(std::string text);
  UIVersion& SetUpdateActionCallback(engine::Callback<> action);

  // The template wires the prompt's buttons to these. Both hide the prompt.
  void OnUpdateBtnClose();
  void OnUpdateBtnAction();

  engine::Ref<engine::Node> _Slider;
  engine::Ref<engine::Text> _TextTips;
  engine::Ref<engine::Slider> _SliderProgress;
  engine::Ref<engine::Node> _NoticePanel;
  engine::Ref<engine::Text> _NoticeTextContent;
  engine::Ref<engine::Node> _UpdatePanel;
  engine::Ref<engine::Text> _UpdateTextTips;
  engine::Ref<engine::Button> _UpdateBtnClose;
  engine::Ref<engine::Button> _UpdateBtnAction;
  engine::Ref<engine::Text> _UpdateBtnActionLabel;

 private:
  engine::Callback<> _OnUpdateAction;
};
