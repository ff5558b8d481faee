#pragma once

#include <memory>

#include "aquarium/states/a_flight.h"

namespace Aquarium::Fish::State {

/// Flees from a point of the tank toward a fixed aim point.
class SpringTo final : public AFlight {
 public:
  struct Param : StateParam {
    explicit Param(Vector3 from = {}) : From(from) {}
    /// In the tank's space: the point to flee from.
    Vector3 From;
  };

  StateType GetStateType() const override { return StateType::SpringTo; }
  bool OnEnter(const StateParams& params) override;
  void OnExit() override { _Param = nullptr; }

 private:
  std::shared_ptr<Param> _Param;
};

}  // namespace Aquarium::Fish::State
