#pragma once

#include <memory>
#include <string>

#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"

namespace TextureTools {

/// Saves what the screen shows now, without waiting for the frame's end.
void ScreenShot(const std::string& path);

/// All of `texture`, with its alpha. Throws when it is missing.
std::shared_ptr<engine::Texture2D> ReadBack(const std::shared_ptr<engine::RenderTexture>& texture);
/// Makes the folder and replaces the file.
void SavePng(const engine::Texture2D& picture, const std::string& path);

}  // namespace TextureTools
