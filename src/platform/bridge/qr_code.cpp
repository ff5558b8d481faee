/*
 * Turns text into the pixels of a QR code, as a plain list or as a texture with an icon. Both
 * functions build a Matrix, which has libqrencode lay out the code and fixes scale and offset, and
 * then ask it for one pixel after another. Matrix counts rows from the top, so each function maps
 * its own rows to that.
 */
#include "platform/bridge/qr_code.h"

#include <qrencode.h>

#include <algorithm>

#include "engine/core/errors.h"

namespace QrCode {
namespace {

using engine::Color32;

/// A code laid out on a picture, with at least `margin` modules of white round it.
class Matrix {
 public:
  Matrix(const std::string& text, QRecLevel level, int margin, int width, int height)
      : code_(QRcode_encodeData(static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.data()), 0,
                                level),
              &QRcode_free) {
    // A failed encoding leaves code_ null, and scale 0 then makes the next line throw before the
    // width is read. Otherwise the division rounds down: 21 modules with margin 2 in 256 pixels
    // give 256 / 25 = 10, and an offset of (256 - 210) / 2 = 23.
    scale_ = code_ ? std::min(width, height) / (code_->width + 2 * margin) : 0;
    if (scale_ < 1) throw engine::ArgumentError("the text is empty, or too long for a QR code of this size");
    left_ = (width - code_->width * scale_) / 2;
    top_ = (height - code_->width * scale_) / 2;
  }

  /// `y` counts from the top.
  Color32 At(int x, int y) const {
    const int column = (x - left_) / scale_, row = (y - top_) / scale_;
    // Integer division rounds towards zero, so a pixel just left of the code also gets column 0;
    // only the test against left_ and top_ keeps it white.
    const bool inside = x >= left_ && y >= top_ && column < code_->width && row < code_->width;
    return inside && code_->data[row * code_->width + column] & 1 ? Color32{0, 0, 0} : Color32{255, 255, 255};
  }

 private:
  std::unique_ptr<QRcode, decltype(&QRcode_free)> code_;
  int scale_ = 0, left_ = 0, top_ = 0;
};

}  // namespace

std::vector<Color32> Encode(const std::string& text, int width, int height) {
  const Matrix matrix(text, QR_ECLEVEL_M, 2, width, height);
  std::vector<Color32> pixels;
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) pixels.push_back(matrix.At(x, y));
  }
  return pixels;
}

std::shared_ptr<engine::Texture2D> GenerateQRImage(const std::string& content, int width, int height,
                                                   const engine::Texture2D& icon) {
  const Matrix matrix(content, QR_ECLEVEL_H, 1, width, height);
  const auto texture = std::make_shared<engine::Texture2D>(width, height);
  const int reachX = icon.width() / 2, reachY = icon.height() / 2;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // An icon of even size covers a row and a column more than it has; its wrap mode fills them.
      const int dx = x - width / 2, dy = y - height / 2;
      const bool covered = std::abs(dx) <= reachX && std::abs(dy) <= reachY;
      // Swapping x and y makes the quarter turn: the code's top row runs up the left edge.
      texture->SetPixel(x, y, covered ? icon.GetPixel(dx + reachX, dy + reachY) : matrix.At(y, x).ToColor());
    }
  }
  texture->Apply();
  return texture;
}

}  // namespace QrCode
