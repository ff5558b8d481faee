/*
 * Holds plain data without behaviour: components whose public fields are described to the engine
 * by name in the bindings. Two of them take their fields from a common base and add none, so they
 * stay separate component types with one layout.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/world/node.h"

// Values that artists keep on their templates. No service reads them.

struct AdvanceProxy : engine::Component {
  bool _AdvanceOpen = true;
  std::shared_ptr<engine::Texture> _Cubemap;
};

struct RigProps : engine::Component {
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Renderer> Renderer;
  int PointCount = 0;
  std::vector<engine::Ref<engine::Transform>> Points;
  std::vector<engine::Ref<engine::Transform>> Bones;
  std::vector<std::string> BonesName;
};
struct AvatarPropsProxy : RigProps {};
struct ModelPropsProxy : RigProps {};

struct EffectPropsProxy : engine::Component {
  std::vector<engine::Ref<engine::Component>> Components1, Components2, Components3;
};

struct ShadowProxy : engine::Component {
  bool _ShadowOpen = true;
  float _ShadowHAngle = 0;
  float _ShadowVAngle = 60;
};

// Without fields, its presence on a node is the one thing it records.
struct BatchChangeGameObject : engine::Component {};
