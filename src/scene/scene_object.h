#pragma once

#include "engine/world/node.h"
#include "scene/graphics/water_planar_reflection.h"

/// Marks the template of a scene's logic objects, which is named "LogicObjects_" and the id.
class SceneLogicObjectsTag : public engine::Component {
 public:
  int sceneId = 0;
};

/// On a scene's root: where its parts are.
class SceneObject : public engine::Component {
 public:
  // For the scene's authors only.
  engine::Ref<engine::Node> _SceneRoot, _Environment, _Root_NorLayer, _Root_RefLayer, _Root_Water, _Root_Light,
      _Root_Light_Bake, _Editor_Navmesh, _Editor_Camera;

  engine::Ref<engine::Node> _Camera_Obstacle;
  /// Saved inactive, and not directly under the root, where it would be found before its copy.
  engine::Ref<SceneLogicObjectsTag> logicObjects;
  engine::Ref<Core::Scene::WaterPlanarReflection> water;
};
