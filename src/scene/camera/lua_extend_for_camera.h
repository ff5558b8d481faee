#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/render/camera.h"

/// The scripts' entry to paths and fades. One function of each kind is pending at a time: a later one replaces it, and
/// it is forgotten just before it is called.
namespace Extend::LuaExtendForCamera {

void SetSceneCameraTweenPathCfg(const std::string& configName, engine::Callback<void(bool)> function);
void StartPlaySceneCameraTweenPath(engine::Callback<> function);
// A fade that is refused keeps no function.
void StartCameraFadeIn(engine::Camera& camera, float duration, engine::Callback<> function);
void StartCameraFadeOut(engine::Camera& camera, float duration, engine::Callback<> function);

}  // namespace Extend::LuaExtendForCamera
