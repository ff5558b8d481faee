/*
 * Registers the capture components and their display types with the engine's type registry, under
 * the text names by which their fields and methods are found. RegisterCaptureTypes is the entry
 * point: it runs the two helpers, one for the model view and one for the share pictures, and then
 * adds the screenshot tool and the blur effect itself.
 */
#include "scene/bindings.h"

#include "engine/core/describe.h"
#include "scene/capture/grab_screen.h"
#include "scene/capture/screen_shot_tool.h"
#include "scene/capture/ui_model_camera_ctrl.h"
#include "scene/capture/ui_screen_shot_camera_ctrl.h"

namespace {

using namespace Game::CameraX;

void RegisterModelView(engine::Types& types) {
  // The compiler checks the member pointers but not the strings beside them. Renaming a C++ member
  // therefore leaves its registered name as it was, and changing a string changes the name that
  // others must use.
  types.Record<UIModelDisplay>("Game.CameraX.UIModelDisplay")
      .Field("_Root", &UIModelDisplay::_Root)
      .Field("_ModelParent", &UIModelDisplay::_ModelParent)
      .Field("_Camera", &UIModelDisplay::_Camera)
      .Field("_Animator", &UIModelDisplay::_Animator)
      .Field("_RotateSpeed", &UIModelDisplay::_RotateSpeed);
  types.Component<UIModelCameraCtrl>("Game.CameraX.UIModelCameraCtrl")
      .Field("_DisplayList", &UIModelCameraCtrl::_DisplayList)
      .Method("GetPivot", &UIModelCameraCtrl::GetPivot)
      .Method("GetCamera", &UIModelCameraCtrl::GetCamera)
      .Method("GetAnimator", &UIModelCameraCtrl::GetAnimator)
      .Method("GetModelParent", &UIModelCameraCtrl::GetModelParent)
      .Method("GetModelRoot", &UIModelCameraCtrl::GetModelRoot)
      .Method("GetVisibleModelRoot", &UIModelCameraCtrl::GetVisibleModelRoot)
      .Method("GetRT", &UIModelCameraCtrl::GetRT)
      .Method("SetImage", &UIModelCameraCtrl::SetImage)
      .Method("Dispose", &UIModelCameraCtrl::Dispose);
}

void RegisterSharePictures(engine::Types& types) {
  types.Class<UIScreenShotDisplay>("Game.CameraX.UIScreenShotDisplay")
      .Field("_ModelParent", &UIScreenShotDisplay::_ModelParent)
      .Field("renderImage", &UIScreenShotDisplay::renderImage)
      .Field("QRImage", &UIScreenShotDisplay::QRImage)
      .Field("showScreenShotImg", &UIScreenShotDisplay::showScreenShotImg)
      .Field("_Camera", &UIScreenShotDisplay::_Camera);
  // VerticalScreenShot and VerticalScreenShot2 are separate entries with names of their own, so
  // neither is chosen by its arguments.
  types.Component<UIScreenShotCameraCtrl>("Game.CameraX.UIScreenShotCameraCtrl")
      .Field("_DisplayList", &UIScreenShotCameraCtrl::_DisplayList)
      .Method("GetScreenShotDisplay", &UIScreenShotCameraCtrl::GetScreenShotDisplay)
      .Method("GetModelParent", &UIScreenShotCameraCtrl::GetModelParent)
      .Method("GetRT", &UIScreenShotCameraCtrl::GetRT)
      .Method("SetEnable", &UIScreenShotCameraCtrl::SetEnable)
      .Method("SetDisable", &UIScreenShotCameraCtrl::SetDisable)
      .Method("SetModelRootVisible", &UIScreenShotCameraCtrl::SetModelRootVisible)
      .Method("VerticalScreenShot", &UIScreenShotCameraCtrl::VerticalScreenShot, {nullptr})
      .Method("VerticalScreenShot2", &UIScreenShotCameraCtrl::VerticalScreenShot2);
}

}  // namespace

void scene::RegisterCaptureTypes(engine::Types& types) {
  RegisterModelView(types);
  RegisterSharePictures(types);
  // This name has no namespace prefix, as the class itself has none. Only the size limit is
  // registered; the tool's methods are not reachable through this entry.
  types.Component<ScreenShotTool>("ScreenShotTool").Field("_imgLimitKb", &ScreenShotTool::_imgLimitKb);
  // Names engine::ImageEffect as the base and registers no fields, because the effect finds its
  // camera in OnCreate and its shaders in InitShader.
  types.Component<ImageEffect::GrabScreen, engine::ImageEffect>("Game.CameraX.ImageEffect.GrabScreen");
}
