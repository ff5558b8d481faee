#pragma once

#include "aquarium/states/swim.h"
#include "engine/world/node.h"

namespace Aquarium::Fish::State {

/// Cruises toward a fixed object of the scene for as long as it runs; it never ends by itself.
class SwimToDummy final : public Swim {
 public:
  engine::Ref<engine::Node> _Dummy;

  StateType GetStateType() const override { return StateType::SwimToDummy; }
  bool OnEnter(const StateParams& params) override;
  bool OnMyUpdate() override;
};

}  // namespace Aquarium::Fish::State
