/*
 * Runs one piece of feed from creation to its end. Each frame pushes it down, lures nearby fish
 * when a pass is due and counts toward its life time. A bite by the target and a life run out both
 * finish in End, whose flag stops later frames and bites.
 */
#include "aquarium/input/a_feed.h"

#include "aquarium/fish/a_body_controller.h"
#include "aquarium/fish/a_fish.h"
#include "aquarium/states/a_state_controller.h"
#include "aquarium/tank/aquarium_manager.h"
#include "aquarium/tank/fish_manager.h"
#include "aquarium/tank/fish_tank.h"
#include "engine/math/random.h"
#include "engine/world/clock.h"

namespace Aquarium::Feed {

using engine::Ref;
using engine::Vector3;

void AFeed::OnCreate() {
  _Rigidbody = node().GetComponent<engine::RigidBody>();
  _CurrLureRadius = _LureRadius;
  OnAwake();
}

void AFeed::Init(const Ref<FishTank>& fishTank, float lifeTime, int targetFishIdx) {
  _FishTank = fishTank;
  _LifeTime = lifeTime;
  _TargetFishIdx = targetFishIdx;
}

void AFeed::OnStart() {
  // Looks again in case the body was added to the node after OnCreate.
  if (!_Rigidbody) _Rigidbody = node().GetComponent<engine::RigidBody>();
  if (_Rigidbody) _Rigidbody->AddTorque(engine::Random::Rotation().eulerAngles().normalized() * _StartAngularSpeed);
  OnFeedStart();
}

void AFeed::OnUpdate() {
  // Without an aquarium the feed is frozen: it gets no push, lures nothing and does not age.
  if (_Ended || !AquariumManager::Instance()) return;
  const float deltaTime = engine::Time().deltaTime();
  if (_Rigidbody) _Rigidbody->AddForce(Vector3::Down() * _SinkSpeed);

  // The test comes before the adding, so with a term of 1 and frames of 0.4 s the sum goes 0.4,
  // 0.8, 1.2 and the fourth frame lures. The surplus is dropped.
  if (_LureTerm <= _ElapsedTimeForLure) {
    LureFishies();
    _ElapsedTimeForLure = 0;
    // A lured fish may have eaten it already; it must not run out as well.
    if (_Ended) return;
  } else {
    _ElapsedTimeForLure += deltaTime;
  }

  OnFeedUpdate();

  if (_LifeTime <= _ElapsedTimeForLifeTime) {
    End(-1);
  } else {
    _ElapsedTimeForLifeTime += deltaTime;
  }
}

void AFeed::LureFishies() {
  if (!_FishTank || !_FishTank->FishManager()) return;
  const Vector3 place = transform().position();
  const FishArray fishies = _FishTank->FishManager()->GetFishies();
  for (const Ref<Fish::AFish>& fish : *fishies) {
    if (!fish || fish->IsMax()) continue;
    if (engine::Distance(fish->BodyController().GetPosition(), place) <= _CurrLureRadius) {
      fish->StateController().InputBeLuredByFeed(Ref<AFeed>(this));
    }
  }
  // By default the passes reach 1, 2.2, then 3.4, growing even when no fish was near.
  _CurrLureRadius += _LureRadiusIncrease;
}

bool AFeed::BeEatenByFish(const Fish::AFish& fish) {
  if (_Ended || fish.Id() != _TargetFishIdx) return false;
  End(fish.Id());
  return true;
}

void AFeed::End(int eaterId) {
  // The node lives on to the end of the frame; a second fish touching it then must not end it again.
  _Ended = true;
  if (const Ref<AquariumManager> manager = AquariumManager::Instance()) manager->_FeedEatAction(eaterId);
  engine::Destroy(&node());
}

}  // namespace Aquarium::Feed
