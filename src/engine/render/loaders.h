#pragma once

namespace engine {

/// Pictures, sprites, shaders and materials.
void RegisterRenderLoaders();

}  // namespace engine
