#pragma once

#include <array>
#include <vector>

#include "aquarium/fish/a_controller.h"
#include "aquarium/states/a_state.h"

namespace Aquarium::Fish::State {

/// Runs one of the fish's states at a time, with the states that are to follow queued behind it in a ring of five
/// entries, and hands outside input to the current state.
class AStateController : public AController {
 public:
  /// One queue entry. The five entry objects live as long as the controller and are overwritten in place.
  struct StateInfo {
    StateInfo() = default;
    explicit StateInfo(State::StateType type) : StateType(type), IsRunning(true) {}

    State::StateType StateType = State::StateType::None;
    /// The state was entered or resumed and said it can run.
    bool IsRunning = false;
    StateParams Params;
  };

  static constexpr int _StateInfoArrayStackCountMax = 5;

  std::vector<engine::Ref<AState>> _States;
  StateType _ShowCurrentStateType = StateType::None;
  bool IsLockedInnerChange = false;

  // The queue.
  /// None for an empty queue.
  StateInfo* GetStateInfoAt(int index);
  /// A full queue keeps its entries and gives none.
  StateInfo* AddStateInfo(StateType type, const StateParams& params);
  StateInfo* InsertStateInfoAt(int index, StateType type, const StateParams& params);
  void RemoveStateInfoAt(int index);
  void ClearStateInfoArrayStack();
  int GetStateInfoStackCount() const { return _StateInfoArrayStackCount; }

  // The states.
  const std::vector<engine::Ref<AState>>& States() const { return _States; }
  engine::Ref<AState> GetState(int index) const;
  /// The first listed state of that type.
  engine::Ref<AState> GetState(StateType type) const;
  engine::Ref<AState> GetCurrState() const;

  // Transitions. The states' own ChangeState and StackState are ignored while inner changes are locked.
  void ChangeState(StateType type, const StateParams& params = {});
  void StackState(StateType type, const StateParams& params = {});
  void ChangeStateFromOuter(StateType type, const StateParams& params = {});
  void StackStateFromOuter(StateType type, const StateParams& params = {});
  /// Pauses the current state and runs this one in front of it; the paused one resumes when it ends.
  void InterruptState(StateType type, const StateParams& params = {});
  void PauseCurrState();
  void RemoveCurrState();
  void ClearStackExceptCurrent();
  void RunNextState();
  void LockInnerChange() { IsLockedInnerChange = true; }
  void UnlockInnerChange() { IsLockedInnerChange = false; }

  // Input for the current state; dropped when there is none.
  void InputApproachToLure();
  void InputBeAttacked(const FishRef& attacker, float speedWeight, float speedWeightDecelDuration);
  void InputAttack(const FishRef& target);
  void InputRangeAttack(const FishRef& target);
  void InputSerialAttack(const FishRef& target);
  void InputChaseBeAttacked(const FishRef& attacker);
  void InputMouseButtonDown(Vector3 mousePosition, const CameraRef& camera);
  void InputMouseButtonStay(Vector3 mousePosition, const CameraRef& camera, int followingFishCount);
  void InputMouseButtonUp(Vector3 mousePosition, const CameraRef& camera);
  void InputMouseButtonClick(Vector3 mousePosition, const CameraRef& camera);
  void InputSpringByFinger(Vector3 mousePosition, const CameraRef& camera);
  void InputSpringToByFinger(Vector3 mousePosition, const CameraRef& camera);
  void InputFollowFinger(Vector3 mousePosition, const CameraRef& camera, int followingFishCount);
  void InputFollowFingerVR(Vector3 mousePosition, const CameraRef& camera);
  void InputSpring(float speedWeight, float speedWeightDecelDuration);
  void InputSpringTo(Vector3 from);
  void InputBeLuredByFeed(const FeedRef& feed);

  /// The parameters of an instant turn toward `target`. One object serves every turn that nobody holds any more.
  const StateParams& TurnParams(Vector3 target);

  void OnInit() override;
  void OnMyUpdate() override;
  void OnMyFixedUpdate() override;

 private:
  void StartStack(StateType type, const StateParams& params);
  void StartChange(StateType type, const StateParams& params);
  /// The current state, to hand input to; the call is skipped without one.
  template <class Call>
  void Forward(Call&& call) {
    if (const engine::Ref<AState> state = GetCurrState()) call(*state);
  }
  int SlotOf(int index) const;
  /// Where each type's first state stands in `_States`, noted on init: the current state is looked up several times
  /// a frame, and walking the list would touch every state of every fish.
  void IndexStates();

  static constexpr std::size_t kStateTypes = static_cast<std::size_t>(StateType::EatFeed) + 1;

  /// The last state found for the type at the head of the queue, kept while it lives: the lookup reads the list of
  /// states, which lies elsewhere in memory, and the current state is asked for several times a frame.
  struct Found {
    StateType type = StateType::None;
    engine::Ref<AState> state;
  };

  int _StateInfoArrayStackStartIndex = 0;
  int _StateInfoArrayStackCount = 0;
  mutable Found _Current;
  std::array<StateInfo, _StateInfoArrayStackCountMax> _StateInfoArrayStack;
  StateParams _TurnParams;
  std::array<int, kStateTypes> _StateIndexByType{};
};

class NormalStateController final : public AStateController {};

}  // namespace Aquarium::Fish::State
