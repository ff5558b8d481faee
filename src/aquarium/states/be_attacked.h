#pragma once

#include <memory>

#include "aquarium/states/a_flight.h"

namespace Aquarium::Fish::State {

/// Flees from an attacker with the speed weight it was handed; the aim point keeps its offset ahead of the fish.
class BeAttacked final : public AFlight {
 public:
  struct Param : StateParam {
    float SpeedWeight = 1;
    float SpeedWeightDecelDuration = 1;
    FishRef Attacker;
  };

  StateType GetStateType() const override { return StateType::BeAttacked; }
  bool OnEnter(const StateParams& params) override;
  void OnExit() override { _Param = nullptr; }

 protected:
  void BeforeFrame() override;

 private:
  std::shared_ptr<Param> _Param;
};

}  // namespace Aquarium::Fish::State
