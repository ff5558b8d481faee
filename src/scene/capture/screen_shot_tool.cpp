/*
 * Captures the screen, reports readable photos to the scripts, and shrinks pictures to a size
 * limit. Work that has to wait for a frame runs in routines, which take their paths and callbacks
 * by value because they outlive the call that started them. CompressImage answers directly where
 * it can and otherwise starts Shrink, which scales the picture with CompressTexture and then
 * lowers the JPEG quality in EncodeWithinLimit.
 */
#include "scene/capture/screen_shot_tool.h"

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/render/graphics.h"
#include "foundation/files/file_tools.h"
#include "scene/capture/texture_tools.h"
#include "shell/events/host_dispatcher.h"

using namespace engine;
namespace FileTools = GameBase::FileExt::FileTools;

namespace {

constexpr float kLongestSide = 1200;
constexpr int kFirstQuality = 75;
constexpr int kQualityStep = 5;

Routine Grab(std::string path, ScreenShotTool::ShotCallback onFinish) {
  co_await EndOfFrame();
  const auto picture = CaptureScreen();
  if (onFinish) {
    onFinish(path, picture);
  } else {
    TextureTools::SavePng(*picture, path);
  }
}

Routine AnnouncePhoto(std::string path) {
  co_await NextFrame();
  try {
    // The read is only a test: its bytes are dropped, and the event carries just the path.
    ReadFile(path);
  } catch (const IoError&) {
    co_return;
  }
  GameEvent::HostDispatcher::DispatchToLua(HostEvent::C2L_PHOTO_CALLBACK, path);
}

}  // namespace

void ScreenShotTool::DoScreenShot(const std::string& path, ShotCallback onFinish) {
  StartRoutine(Grab(path, std::move(onFinish)));
}

void ScreenShotTool::LoadPhotoImage(const std::string& imgPath) { StartRoutine(AnnouncePhoto(imgPath)); }

void ScreenShotTool::CompressImage(const std::string& imgPath, PathCallback action) {
  if (!FileTools::IsExistFile(imgPath)) return action(std::nullopt);
  if (IsWithinLimit(FileTools::GetFileSize(imgPath))) return action(imgPath);
  StartRoutine(Shrink(imgPath, std::move(action)));
}

Routine ScreenShotTool::Shrink(std::string imgPath, PathCallback action) {
  co_await NextFrame();
  Texture2D photo(1, 1);
  if (!photo.LoadImage(ReadFile(imgPath))) co_return action(std::nullopt);

  // A photo of 2400 x 1800 is scaled by 1200 / 2400 to 1200 x 900. The cap of 1 keeps smaller
  // pictures at their size.
  const Vector2 size = photo.size() * std::min(kLongestSide / std::max(photo.size().x, photo.size().y), 1.f);
  // At least one pixel a side: 5000 x 3 scales to a height of 0.72, which truncates to 0 and is
  // raised to 1.
  const auto smaller = CompressTexture(photo, std::max(Truncate(size.x), 1), std::max(Truncate(size.y), 1));
  // Every ".png" of the path is swapped, so a path without one, such as a picked JPEG's, is written over.
  const std::string output = ReplaceAll(imgPath, ".png", "_min.jpg");
  WriteFileAtomically(output, EncodeWithinLimit(*smaller));
  action(output);
}

// Tries qualities 75, 70 and so on down to 5, where the result is returned whatever its size, so
// the loop ends after at most 15 encodings.
std::string ScreenShotTool::EncodeWithinLimit(const Texture2D& picture) const {
  for (int quality = kFirstQuality;; quality -= kQualityStep) {
    std::string jpeg = picture.EncodeJpeg(quality);
    if (IsWithinLimit(std::ssize(jpeg)) || quality <= kQualityStep) return jpeg;
  }
}

std::shared_ptr<Texture2D> ScreenShotTool::CompressTexture(const Texture2D& oldTex2D, int width, int height) {
  auto copy = std::make_shared<Texture2D>(width, height, oldTex2D.format(), true);
  const Vector2 from = oldTex2D.size(), to = copy->size();
  // This reduces to 1 / to.x and 1 / to.y, in texture coordinates from 0 to 1. For a width of 1200
  // the samples run from 0 to 1199 / 1200.
  const Vector2 stride{1 / from.x * (from.x / to.x), 1 / from.y * (from.y / to.y)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      copy->SetPixel(x, y,
                     oldTex2D.GetPixelBilinear(stride.x * static_cast<float>(x), stride.y * static_cast<float>(y)));
    }
  }
  copy->Apply();
  return copy;
}
