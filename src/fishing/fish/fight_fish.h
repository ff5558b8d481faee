#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "fishing/fish/hook_object.h"

namespace Fishing::Fish {

/// How a fish sits on its hook.
struct FishInfo {
  int characterId = 0;
  float radius = 0;
  float scale = 0;
  engine::Vector3 posOffset;
  engine::Vector3 angleOffset;
  float hookAngle = 0;  ///< Kept for the scripts.
  int hookIndex = 0;    ///< The hook point of the fish avatar that holds the hook.
  bool showHook = false;
};

/// A fish loaded into a hook slot, as a registered character.
class FightFish : public engine::Object {
 public:
  int characterId = 0;
  std::string characterName;
  int index = 0;
  float scale = 1;
  float waterFlowerSize = 1;  ///< Size of the jump splashes.
  engine::Ref<engine::Transform> parent;
  engine::Ref<HookObject> hook;  ///< None for a jumping fish.
  bool animationEnable = false;
  std::string animationName;
  FishInfo info;
};

/// The fish animator's states.
namespace FishAnimationName {
inline constexpr const char* Idle = "Idle";
inline constexpr const char* Swing = "Swing";
inline constexpr const char* Fly = "Fly";
inline constexpr const char* Fly2 = "Fly2";
inline constexpr const char* Jump = "Jump";
inline constexpr const char* Swim = "Swim";
inline constexpr const char* Swim_Fast = "Swim_Fast";
inline constexpr const char* Static = "Static";
inline constexpr const char* Back = "Back";
}  // namespace FishAnimationName

}  // namespace Fishing::Fish
