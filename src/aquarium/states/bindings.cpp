#include "aquarium/bindings.h"
#include "aquarium/states/a_state_controller.h"
#include "engine/core/describe.h"

namespace Aquarium::Fish::State {
namespace {

using engine::Types;

void DescribeMachine(Types& types) {
  auto type = types.Enum<StateType>("Aquarium.Fish.State.StateType");
  for (int value = 0; value <= static_cast<int>(StateType::EatFeed); ++value) {
    type.Constant(std::string(StateTypeName(static_cast<StateType>(value))), static_cast<StateType>(value));
  }
  types.Component<AStateController, AController>("Aquarium.Fish.State.AStateController")
      .Field("_States", &AStateController::_States);
  types.Component<NormalStateController, AStateController>("Aquarium.Fish.State.NormalStateController");
  types.Component<AState>("Aquarium.Fish.State.AState").Field("_AnimatorSpeed", &AState::_AnimatorSpeed);
}

}  // namespace
}  // namespace Aquarium::Fish::State

void Aquarium::RegisterStateTypes(engine::Types& types) { Fish::State::DescribeMachine(types); }
