#include "shell/bindings.h"

#include "engine/core/describe.h"
#include "shell/update/progress.h"
#include "shell/update/ui_version.h"

void shell::RegisterUpdateTypes(engine::Types& types) {
  types.Component<Assets::Scripts::Tools::Progress>("Assets.Scripts.Tools.Progress");
  types.Component<UIVersion>("UIVersion")
      .Field("_Slider", &UIVersion::_Slider)
      .Field("_TextTips", &UIVersion::_TextTips)
      .Field("_SliderProgress", &UIVersion::_SliderProgress)
      .Field("_NoticePanel", &UIVersion::_NoticePanel)
      .Field("_NoticeTextContent", &UIVersion::_NoticeTextContent)
      .Field("_UpdatePanel", &UIVersion::_UpdatePanel)
      .Field("_UpdateTextTips", &UIVersion::_UpdateTextTips)
      .Field("_UpdateBtnClose", &UIVersion::_UpdateBtnClose)
      .Field("_UpdateBtnAction", &UIVersion::_UpdateBtnAction)
      .Field("_UpdateBtnActionLabel", &UIVersion::_UpdateBtnActionLabel)
      .Handler("OnUpdateBtnClose", &UIVersion::OnUpdateBtnClose)
      .Handler("OnUpdateBtnAction", &UIVersion::OnUpdateBtnAction);
}
