/*
 * Writes a projection matrix into the water's material once a frame, after looking up the main
 * camera and the material at the start.
 */
#include "scene/graphics/water_reflection.h"

#include "engine/render/renderer.h"
#include "engine/world/node.h"
#include "scene/graphics/mirror.h"

using namespace engine;

void WaterReflection::OnStart() {
  started = true;
  cam = Camera::Main();
  mat = node().GetComponent<Renderer>()->material();
}

void WaterReflection::OnEnable() {
  // Does nothing before the first OnStart. Later it fetches again what OnDisable let go.
  if (started) OnStart();
}

void WaterReflection::OnLateUpdate() {
  if (!cam || !IsAlive(mat)) return;
  mat->SetMatrix("_WaterProjectMatrix", Core::Scene::WorldToPicture(*cam) * Core::Scene::Unscaling(transform()));
}

void WaterReflection::OnDisable() {
  cam = nullptr;
  mat = nullptr;
}
