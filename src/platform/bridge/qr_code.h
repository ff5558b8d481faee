#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture_2d.h"

/// QR codes of UTF-8 text, scaled by a whole factor and centred in a picture of exactly the size asked for. Text that
/// does not fit throws an ArgumentError.
namespace QrCode {

/// Upright, at error-correction level M, as rows from the bottom.
std::vector<engine::Color32> Encode(const std::string& text, int width, int height);

/// Turned a quarter turn, at level H so that it still reads with `icon` over its middle. Meant for a square.
std::shared_ptr<engine::Texture2D> GenerateQRImage(const std::string& content, int width, int height,
                                                   const engine::Texture2D& icon);

}  // namespace QrCode
