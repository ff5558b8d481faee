#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/world/node.h"

namespace Aquarium {
class FishTank;
}

namespace Aquarium::Fish {
class AFish;
}

namespace Aquarium::Feed {

/// A piece of feed: it sinks through the tank, lures the fish within a radius that grows with each pass, and lets
/// only its target fish eat it. Its end, eaten or run out, raises the aquarium's feed-eaten event once, with the
/// eater's id or with -1.
class AFeed : public engine::Component {
 public:
  /// The downward force of each frame.
  float _SinkSpeed = 0.3f;
  float _StartAngularSpeed = 90;
  float _LifeTime = 10;
  /// Seconds between two lure passes.
  float _LureTerm = 1;
  float _LureRadius = 1;
  float _LureRadiusIncrease = 1.2f;

  /// Only the fish whose id is `targetFishIdx` can eat it.
  void Init(const engine::Ref<FishTank>& fishTank, float lifeTime, int targetFishIdx);
  /// False, and the feed stays, for any fish but the target.
  bool BeEatenByFish(const Fish::AFish& fish);
  void LureFishies();

  float CurrLureRadius() const { return _CurrLureRadius; }
  int TargetFishIdx() const { return _TargetFishIdx; }

 protected:
  // What a kind of feed adds at each step of its life.
  virtual void OnAwake() {}
  virtual void OnFeedStart() {}
  virtual void OnFeedUpdate() {}

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  /// Raises the event and destroys the feed's node.
  void End(int eaterId);

  engine::Ref<FishTank> _FishTank;
  engine::Ref<engine::RigidBody> _Rigidbody;
  float _ElapsedTimeForLifeTime = 0;
  float _ElapsedTimeForLure = 0;
  float _CurrLureRadius = 1;
  int _TargetFishIdx = 0;
  bool _Ended = false;
};

/// The aquarium's one kind of feed, which adds nothing.
class NormalFeed final : public AFeed {};

}  // namespace Aquarium::Feed
