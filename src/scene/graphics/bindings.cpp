/*
 * Registers the graphics settings and the water components with the engine's type table. The work
 * is split into three helpers private to this file, and RegisterGraphicsTypes calls them in turn.
 * As in any such table, the strings are the outward names and the pointers tie them to the C++
 * members.
 */
#include "scene/bindings.h"

#include "engine/core/describe.h"
#include "scene/graphics/graphics_manager.h"
#include "scene/graphics/scene_water.h"
#include "scene/graphics/water_camera_depth_mode_set.h"
#include "scene/graphics/water_planar_reflection.h"
#include "scene/graphics/water_reflection.h"

namespace {

void RegisterSettings(engine::Types& types) {
  using M = GraphicsManager;
  // The properties go through the setters, so writing one also applies and stores the setting.
  // Each "Is" property is a view of the same number: writing true to IsCameraDepth makes
  // CameraDepth 1, and a CameraDepth of 2 reads as false.
  types.Singleton<M>("GraphicsManager")
      .Constant("QualityPrefsKey", M::QualityPrefsKey)
      .Constant("ShaderLODPrefsKey", M::ShaderLODPrefsKey)
      .Constant("WaterReflectionPrefsKey", M::WaterReflectionPrefsKey)
      .Constant("CameraDepthPrefsKey", M::CameraDepthPrefsKey)
      .Property("Quality", &M::Quality, &M::SetQuality)
      .Property("ShaderLOD", &M::ShaderLOD, &M::SetShaderLOD)
      .Property("WaterReflection", &M::WaterReflection, &M::SetWaterReflection)
      .Property("IsWaterReflection", &M::IsWaterReflection, &M::SetIsWaterReflection)
      .Property("CameraDepth", &M::CameraDepth, &M::SetCameraDepth)
      .Property("IsCameraDepth", &M::IsCameraDepth, &M::SetIsCameraDepth);
  // The flag can be reached in two ways: as the plain field, and through the accessors, which
  // GraphicsManager uses as well.
  types.Component<WaterCameraDepthModeSet>("WaterCameraDepthModeSet")
      .Field("_IsDepth", &WaterCameraDepthModeSet::_IsDepth)
      .Property("IsDepth", &WaterCameraDepthModeSet::IsDepth, &WaterCameraDepthModeSet::SetIsDepth);
}

void RegisterPlanarWater(engine::Types& types) {
  using Water = Core::Scene::WaterPlanarReflection;
  using Resolution = Water::ReflectionResolution;
  // Nested in the water class in C++, but registered beside it, without the class in its name.
  types.Enum<Resolution>("Core.Scene.ReflectionResolution")
      .Constant("Full", Resolution::Full)
      .Constant("Half", Resolution::Half)
      .Constant("Quarter", Resolution::Quarter)
      .Constant("Eighth", Resolution::Eighth);
  // `Resolution` here is the data member; the alias of the same name above is its enum.
  types.Component<Water>("Core.Scene.WaterPlanarReflection")
      .Field("reflectionMask", &Water::reflectionMask)
      .Field("Resolution", &Water::Resolution)
      .Field("clearColor", &Water::clearColor)
      .Field("reflectSkybox", &Water::reflectSkybox)
      .Field("disablePixelLights", &Water::disablePixelLights)
      .Field("WaterSurfaceOffset", &Water::WaterSurfaceOffset)
      .Field("clipPlaneOffset", &Water::clipPlaneOffset);
}

void RegisterMirrors(engine::Types& types) {
  using Core::Scene::MirrorSurface;
  using GameScene::WaterMode;
  // Registered ahead of the two water types that name it as their base. The settings they share
  // are listed only here.
  types.Component<MirrorSurface>("Core.Scene.MirrorSurface")
      .Field("m_DisablePixelLights", &MirrorSurface::m_DisablePixelLights)
      .Field("ignoreOcclusionCulling", &MirrorSurface::ignoreOcclusionCulling)
      .Field("m_TextureSize", &MirrorSurface::m_TextureSize)
      .Field("m_ClipPlaneOffset", &MirrorSurface::m_ClipPlaneOffset)
      .Field("m_ReflectLayers", &MirrorSurface::m_ReflectLayers);
  types.Component<Core::Scene::SceneWater, MirrorSurface>("Core.Scene.SceneWater")
      .Field("useDepth", &Core::Scene::SceneWater::useDepth)
      .Field("m_Renderer", &Core::Scene::SceneWater::m_Renderer);
  types.Enum<WaterMode>("GameScene.WaterMode")
      .Constant("Simple", WaterMode::Simple)
      .Constant("Reflective", WaterMode::Reflective)
      .Constant("Refractive", WaterMode::Refractive);
  // A different class from Core.Scene.SceneWater, with the same short name, so the prefix is
  // needed to tell them apart.
  types.Component<GameScene::SceneWater, MirrorSurface>("GameScene.SceneWater")
      .Field("waterMode", &GameScene::SceneWater::waterMode);
  // The component, not the GraphicsManager property of the same name.
  types.Component<WaterReflection>("WaterReflection");
}

}  // namespace

void scene::RegisterGraphicsTypes(engine::Types& types) {
  RegisterSettings(types);
  RegisterPlanarWater(types);
  RegisterMirrors(types);
}
