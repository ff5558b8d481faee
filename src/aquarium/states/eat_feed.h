#pragma once

#include <memory>

#include "aquarium/fish/a_fish.h"
#include "aquarium/states/a_free_swim.h"
#include "aquarium/tank/my_range.h"

namespace Aquarium::Fish::State {

/// Swims to a feed pellet and, on touching it, asks to eat it; then idles, eaten or not.
class EatFeed final : public AFreeSwim {
 public:
  struct Param : StateParam {
    explicit Param(FeedRef feed = nullptr) : Feed(std::move(feed)) {}
    FeedRef Feed;
  };

  float _MoveSpeed = 4;
  float _MoveSpeedAccel = 4;
  MyRange _TurnAngularSpeedWeightRange{0.1f, 0.12f};
  float _MoveAnimSpeedWeight = 0.2f;

  StateType GetStateType() const override { return StateType::EatFeed; }
  bool OnEnter(const StateParams& params) override;
  bool OnMyUpdate() override;
  void OnExit() override;

  bool IsCollided() const { return _IsCollided; }

 private:
  void OnCollisionStay(const engine::Contact& contact);

  std::shared_ptr<Param> _Param;
  engine::Ref<engine::Transform> _FeedTransform;
  bool _IsCollided = false;
  CollisionStayHandler handler_;
};

}  // namespace Aquarium::Fish::State
