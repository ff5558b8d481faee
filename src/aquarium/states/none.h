#pragma once

#include "aquarium/states/a_state.h"

namespace Aquarium::Fish::State {

/// Holds the fish until the controller replaces it; it admits no input.
class None final : public AState {
 public:
  StateType GetStateType() const override { return StateType::None; }
};

}  // namespace Aquarium::Fish::State
