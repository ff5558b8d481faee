#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/render/camera.h"
#include "engine/widgets/graphics/image.h"

namespace Game::CameraX {

/// One layout of a share picture.
struct UIScreenShotDisplay : engine::Object {
  engine::Ref<engine::Transform> _ModelParent;  ///< Active while the slot is visible.
  engine::Ref<engine::RawImage> renderImage;    ///< Shows the finished picture.
  engine::Ref<engine::RawImage> QRImage;
  engine::Ref<engine::RawImage> showScreenShotImg;  ///< Takes the photo.
  engine::Ref<engine::Camera> _Camera;
};

/// Renders a layout with a photo and a QR code, and saves it as a PNG file in the screenshot folder. Slot 0 is upright
/// and all others lie on their side. One capture runs at a time.
class UIScreenShotCameraCtrl : public engine::Component {
 public:
  std::vector<std::shared_ptr<UIScreenShotDisplay>> _DisplayList;

  // None for an index that names no slot.
  std::shared_ptr<UIScreenShotDisplay> GetScreenShotDisplay(int index) const;
  engine::Ref<engine::Transform> GetModelParent(int index) const;
  /// Made for the slot that is visible when it is first asked for, and kept until SetDisable.
  const std::shared_ptr<engine::RenderTexture>& GetRT();

  void SetEnable(const engine::Ref<engine::RawImage>& image);
  void SetDisable();
  void SetModelRootVisible(int index, bool visible);

  // Each saves two frames from now, and in the third calls SetDisable and then `onFinish`, which may start the next
  // capture. They throw, with nothing changed, for an index that names no slot and for a name that leads out of the
  // folder.
  /// With the last screenshot. If there is none it only logs, and stays enabled.
  void VerticalScreenShot(int index, const std::string& imageName, std::shared_ptr<engine::Texture> qrTexture,
                          engine::Callback<> onFinish = nullptr);
  /// With the photo of the catch.
  void VerticalScreenShot2(int index, const std::string& imageName, std::shared_ptr<engine::Texture> qrTexture,
                           engine::Callback<> onFinish);

 private:
  enum class Photo { LastScreenshot, Catch };

  /// Gives the slot's photo widget.
  engine::Ref<engine::RawImage> Stage(int index, const std::string& imageName,
                                      std::shared_ptr<engine::Texture> qrTexture);
  engine::Routine Capture(Photo photo, engine::Ref<engine::RawImage> frame, std::string imageName,
                          engine::Callback<> onFinish);

  std::shared_ptr<engine::RenderTexture> _RT;
  engine::Ref<engine::RawImage> _Image;
  int _VisibleRootIndex = -1;
};

}  // namespace Game::CameraX
