/*
 * Composes a layout from a photo and a QR texture, renders it through the slot's camera and writes
 * the result as a PNG. Both VerticalScreenShot methods run Stage at once and then start Capture, a
 * routine that spreads the rest over several frames and normally ends in SetDisable. The steps
 * share _RT, _Image and _VisibleRootIndex, and the index must be set before GetRT first makes the
 * texture.
 */
#include "scene/capture/ui_screen_shot_camera_ctrl.h"

#include <fmt/core.h>

#include "engine/core/context.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/device/paths.h"
#include "engine/device/screen.h"
#include "foundation/files/file_tools.h"
#include "foundation/objects/engine_utils.h"
#include "scene/capture/texture_tools.h"
#include "scene/world_cameras.h"

namespace Game::CameraX {

using namespace engine;
using GameBase::UtilsExt::EngineUtils::SetGameObjectActive;
namespace FileTools = GameBase::FileExt::FileTools;

namespace {

constexpr int kLongSide = 1334;
constexpr int kShortSide = 750;

/// False when there is no such file.
bool ShowFile(RawImage& frame, const std::string& path) {
  if (!FileTools::IsExistFile(path)) {
    LogInfo("fileName null   " + path);
    return false;
  }
  const auto picture = std::make_shared<Texture2D>(1, 1);
  picture->LoadImage(ReadFile(path));
  frame.SetTexture(picture);
  return true;
}

}  // namespace

std::shared_ptr<UIScreenShotDisplay> UIScreenShotCameraCtrl::GetScreenShotDisplay(int index) const {
  return index >= 0 && index < std::ssize(_DisplayList) ? _DisplayList[index] : nullptr;
}

Ref<Transform> UIScreenShotCameraCtrl::GetModelParent(int index) const {
  const auto slot = GetScreenShotDisplay(index);
  return slot ? slot->_ModelParent : nullptr;
}

const std::shared_ptr<RenderTexture>& UIScreenShotCameraCtrl::GetRT() {
  if (IsAlive(_RT)) return _RT;
  // Slot 0 gets 750 by 1334. Any other index, -1 included, gets 1334 by 750.
  if (_VisibleRootIndex == 0) return _RT = std::make_shared<RenderTexture>(kShortSide, kLongSide);
  LogInfo(fmt::format("  width {}  height {}", State<Screen>().width, State<Screen>().height));
  return _RT = std::make_shared<RenderTexture>(kLongSide, kShortSide);
}

void UIScreenShotCameraCtrl::SetEnable(const Ref<RawImage>& image) {
  if (!image) return;
  SetEnabled(true);
  _Image = image;
  image->SetTexture(GetRT());
}

void UIScreenShotCameraCtrl::SetDisable() {
  // Hiding takes _RT off the slots' cameras before it is destroyed below, and leaves
  // _VisibleRootIndex at -1 once a slot has been found.
  for (int index = 0; index < std::ssize(_DisplayList); ++index) SetModelRootVisible(index, false);
  SetEnabled(false);
  if (_Image) _Image->SetTexture(nullptr);
  // The exchange leaves _RT null, so the next GetRT makes a texture for the slot visible then.
  DestroyImmediate(std::exchange(_RT, nullptr));
}

void UIScreenShotCameraCtrl::SetModelRootVisible(int index, bool visible) {
  const auto slot = GetScreenShotDisplay(index);
  if (!slot) return;
  // Set before GetRT is called below, which reads it to choose the orientation.
  _VisibleRootIndex = visible ? index : -1;
  SetGameObjectActive(slot->_ModelParent, visible);
  if (slot->_Camera) slot->_Camera->targetTexture = visible ? GetRT() : nullptr;
}

void UIScreenShotCameraCtrl::VerticalScreenShot(int index, const std::string& imageName,
                                                std::shared_ptr<Texture> qrTexture, Callback<> onFinish) {
  // Stage runs in the caller's own call, so its exceptions reach the caller and no routine is
  // started.
  const Ref<RawImage> frame = Stage(index, imageName, std::move(qrTexture));
  StartRoutine(Capture(Photo::LastScreenshot, frame, imageName, std::move(onFinish)));
}

void UIScreenShotCameraCtrl::VerticalScreenShot2(int index, const std::string& imageName,
                                                 std::shared_ptr<Texture> qrTexture, Callback<> onFinish) {
  const Ref<RawImage> frame = Stage(index, imageName, std::move(qrTexture));
  StartRoutine(Capture(Photo::Catch, frame, imageName, std::move(onFinish)));
}

Ref<RawImage> UIScreenShotCameraCtrl::Stage(int index, const std::string& imageName,
                                            std::shared_ptr<Texture> qrTexture) {
  // This check and the next one stand before the first change, so a throw leaves widgets and slots
  // as they were.
  const UIScreenShotDisplay& slot = Require(At(_DisplayList, index));
  if (!StaysInside(imageName)) throw ArgumentError("'" + imageName + "' names no file in the screenshot folder");
  slot.QRImage->SetTexture(std::move(qrTexture));
  // Making the slot visible creates the texture for its camera; SetEnable then gives that same
  // texture to the widget.
  SetModelRootVisible(index, true);
  SetEnable(slot.renderImage);
  return slot.showScreenShotImg;
}

// The parameters are taken by value because the routine outlives the call: a reference to the
// caller's string could dangle after the first co_await.
Routine UIScreenShotCameraCtrl::Capture(Photo photo, Ref<RawImage> frame, std::string imageName, Callback<> onFinish) {
  co_await NextFrame();
  const std::string folder = State<Paths>().persistentData + "/Screenshot";
  if (!FileTools::IsExistDirectory(folder)) LogInfo("filePath null    " + folder);
  if (photo == Photo::Catch) {
    frame->SetTexture(scene::CatchPhoto());
  } else if (!ShowFile(*frame, folder + "/ScreenShotDefault.png")) {
    // Leaves before SetDisable, so onFinish is not called on this path.
    co_return;
  }

  // The photo was set only just now; the wait gives the camera a frame to draw it into _RT before
  // the pixels are read back.
  co_await NextFrame();
  TextureTools::SavePng(*TextureTools::ReadBack(_RT), folder + "/" + imageName);

  co_await NextFrame();
  // Released first, so that the function may start the next capture.
  SetDisable();
  Guarded(onFinish);
}

}  // namespace Game::CameraX
