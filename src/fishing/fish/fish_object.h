#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/avatar/avatar.h"
#include "engine/core/callback.h"
#include "engine/core/text.h"
#include "engine/math/color.h"
#include "engine/world/template.h"
#include "fishing/fish/fight_fish.h"
#include "fishing/view/base_object.h"

namespace Fishing {
class FishingObject;
}

namespace Fishing::Fish {

/// The fish on the line. In the fight it is only an anchor, `root`, which the rod bends toward and the line runs
/// to, moved each frame to what the scripts last pushed. On landing it shows up to two fish, one a hook slot, as
/// registered characters, and rocks them. All fight rules belong to the scripts.
class FishObject : public BaseObject {
 public:
  using Transforms = std::vector<engine::Ref<engine::Transform>>;

  static constexpr int FishTotal = 2;

  engine::Ref<FishingObject> fishingObject;
  engine::Ref<engine::Transform> root;     ///< The fight anchor.
  engine::Ref<engine::Transform> arrow;    ///< The frame of the scripts' fight direction.
  engine::Ref<engine::Transform> rotate1;  ///< Rocks about its x axis.
  engine::Ref<engine::Transform> rotate2;  ///< Takes the plain landing pose; the touch input spins it in Show.
  engine::Ref<engine::Transform> combatArrows;
  Transforms fishRootList;                              ///< A placement node a slot.
  std::vector<engine::Ref<HookObject>> hookObjectList;  ///< A hook model a slot.
  float fishRadiusFactor = 1;
  float fishSwimSpeedFactor = 1;

  std::vector<engine::Vector3> fishRootPosList;
  engine::Ref<engine::Node> fxSplash, fxFishAI, fxJoystick, fxFishAIRange, fxFishLandRange;
  engine::Ref<engine::Renderer> rendererFishAI, rendererJoystick, rendererFishAIRange;
  float fxFishAIRangeVisibleDistance = 0, fxFishAIRangeVisibleFactor = 0;
  std::vector<std::shared_ptr<FightFish>> fishList;  ///< Empty slots hold nothing.
  std::string fishState;
  int fightHP = -1;
  float fishPullForce = 0;
  int fishCount = 0;  ///< How many fish the last load announced.
  bool isGrag = false;
  engine::Vector3 dragPos;
  engine::Vector3 fishAIDir;
  engine::Vector3 fishMoveDir;
  engine::Vector3 fishLastMoveDir;
  engine::Vector3 fishMovePos;
  float fishMoveRange = 10;
  float fishRockAngle = 0, fishRockAngleMax = 0, fishRockAngleFactor = 0, fishRockTime = 100, fishRockSpeed = 0;

  /// Loads a fish into slot `i` of the hooks, posed for the current status; gives its character id.
  int SetFish(int total, int i, const engine::MaybeText& name, float scale, float radius, int hookIndex,
              float hookAngle, bool showHook, engine::Vector3 posOffset, engine::Vector3 angleOffset,
              float waterFlowerSize);
  /// The same for a fish that jumps by the cast display, without a hook.
  int SetFishJump(int total, int i, const engine::MaybeText& name, float scale, float radius, int hookIndex,
                  float hookAngle, bool showHook, engine::Vector3 posOffset, engine::Vector3 angleOffset,
                  float waterFlowerSize);
  std::shared_ptr<FightFish> AddFish(int i, const engine::MaybeText& name, float scale,
                                     const engine::Ref<engine::Transform>& parent, const engine::Ref<HookObject>& hook,
                                     float radius, int hookIndex, float hookAngle, bool showHook,
                                     engine::Vector3 posOffset, engine::Vector3 angleOffset, float waterFlowerSize,
                                     bool animationEnable, const std::string& animationName);
  int LoadFish(FightFish& fish, const engine::Ref<engine::Transform>& parent);
  void UpdateFish(FightFish& fish, bool animationEnable, const std::string& animationName);
  void UpdateFishs(bool animationEnable, const std::string& animationName);
  void SetFishAnimationEnable(int i, bool animationEnable, const std::string& animationName);
  void ClearFish(int i);
  void ClearAllFish();
  void ResetHook(int i);
  /// Every hook model takes the mesh and material of the rod avatar's first hook.
  void SetHookAvatar(const engine::Ref<Core::CharacterX::Avatar>& avatar);
  void SetHookMaterial(const std::shared_ptr<engine::Material>& material);
  void SetFishTransparent(int i, float value);
  /// Red, green and blue from 0 to 255; alpha from 0 to 1.
  void SetFishCharacterColor(int i, float r, float g, float b, float a);
  /// Only in Fight, and only a change: a 0 kills the fish once.
  void SetFightHP(int hp);
  void SetFishMoveDir(engine::Vector3 dir);
  void SetFishMovePos(engine::Vector3 pos) { fishMovePos = pos; }
  void SetFishAIDir(engine::Vector3 dir) { fishAIDir = dir; }
  void SetFishMoveRange(float range) { fishMoveRange = range; }
  void SetFishPullForce(float force) { fishPullForce = force; }
  void SetFishAISpeed(float) {}
  void SetFishWeight(float) {}
  void SetFishAIRangeFXDicEnable(bool, float, float, float) {}

  void SetFishSplashFXEnable(bool enable);
  void SetFishSplashFXEnable(bool enable, engine::Vector3 localPosition, engine::Vector3 localEulerAngles,
                             engine::Vector3 localScale);
  void SetFishAIFXEnable(bool enable);
  void SetFishAIFXInfo(engine::Vector3 localPosition, engine::Vector3 localEulerAngles, engine::Vector3 localScale);
  void SetFishAIFXLocalPosition(engine::Vector3 value);
  void SetFishAIFXLocalEulerAngles(engine::Vector3 value);
  void SetFishAIFXLocalScale(engine::Vector3 value);
  void SetFishAIFXColor(engine::Color color);
  void SetJoystickFXEnable(bool enable);
  void SetJoystickFXInfo(engine::Vector3 localPosition, engine::Vector3 localEulerAngles, engine::Vector3 localScale);
  void SetJoystickFXLocalPosition(engine::Vector3 value);
  void SetJoystickFXLocalEulerAngles(engine::Vector3 value);
  void SetJoystickFXLocalScale(engine::Vector3 value);
  void SetJoystickFXColor(engine::Color color);
  void SetFishAIRangeFXEnable(bool enable);
  void SetFishAIRangeFXEnable(bool enable, float range, float visibleDistance, float visibleFactor);
  void SetFishLandRangeFXEnable(bool enable);
  void SetFishLandRangeFXEnable(bool enable, float range);
  /// A zero `pos` hides the arrows; any other turns them and shows them exactly when `isActive` is false.
  void SetFishArrowsRotate(engine::Vector3 pos, bool isActive);

  void SetRootLocalPosition(engine::Vector3 position);
  void SetRootLocalEulerAngles(engine::Vector3 angles);
  void SetRotate1LocalEulerAngles(engine::Vector3 angles);
  void SetRotate2LocalEulerAngles(engine::Vector3 angles);
  void TweenRootLocalMove(float delay, float duration, engine::Vector3 position, int ease, engine::Callback<> callback);
  void TweenRootLocalRotate(float delay, float duration, engine::Vector3 rotation, int ease);
  void StopTween();

  engine::Ref<engine::Node> GetFxSplash() const { return fxSplash; }
  engine::Vector3 GetFishPosition() const;
  engine::Vector3 GetFishEulerAngles() const;
  engine::Vector3 GetFishForward() const;
  int GetFishHookIndex(int i) const;
  float GetFishScale(int i) const;
  static void CreateFishJumpFX(const std::shared_ptr<engine::Template>& effect,
                               const engine::Ref<engine::Transform>& parent, float time, float size);

  /// Applies the pushed direction and position, and tells the range ring where the fish is.
  void UpdateAI();
  /// One step of the landed fish's swing.
  void UpdateRock();

 protected:
  void OnInit() override;
  void OnDispose() override;
  void OnPause() override {}
  void OnResume() override {}
  void OnReset() override;
  void OnSetStatus(States::FISHING_STATUS status, int type) override;
  void OnUpdateStatus() override;

 private:
  void OnCreate() override;

  /// The loaded fish in slot `i`, or none.
  std::shared_ptr<FightFish> Slot(int i) const;
  /// The fish's own material, when slot `i` holds a fish with a main renderer.
  std::shared_ptr<engine::Material> FishMaterial(int i) const;
  /// An effect of the Hit record, made on its first enable under `parent`.
  engine::Ref<engine::Node> Obtain(engine::Ref<engine::Node>& instance, const std::shared_ptr<engine::Template>& effect,
                                   engine::Transform& parent);
  void PoseJump(FightFish& fish);
  void Die();
};

}  // namespace Fishing::Fish
