/*
 * Declares RegisterSceneTypes and the sub-folder functions it calls; engine::Types is only passed
 * by reference, so naming the class is enough here.
 */
#pragma once

namespace engine {
class Types;
}

void RegisterSceneTypes(engine::Types& types);

// Its sub-folders' shares.
namespace scene {
void RegisterCameraTypes(engine::Types& types);
void RegisterCaptureTypes(engine::Types& types);
void RegisterDataTypes(engine::Types& types);
void RegisterEffectTypes(engine::Types& types);
void RegisterGraphicsTypes(engine::Types& types);
void RegisterInputTypes(engine::Types& types);
void RegisterProfilingTypes(engine::Types& types);
}  // namespace scene
