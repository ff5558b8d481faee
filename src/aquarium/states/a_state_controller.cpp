/*
 * Keeps a fish's coming states in a five-slot ring whose head is the current state, and moves from
 * one to the next. Change and stack requests end in StartChange or StartStack, which fill the ring
 * and enter a state at once if it stands alone. On update the head state runs, and when it is done
 * it exits, its entry goes and the next one starts. Input goes straight to the head state's hooks.
 * OnInit has to come first, since it gives the states their controller and builds the index used
 * for lookups.
 */
#include "aquarium/states/a_state_controller.h"

#include <string>
#include <utility>

#include "aquarium/states/instant_turn.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace Aquarium::Fish::State {

using engine::Ref;

// Start and index both stay below five, so one subtraction is enough to wrap: start 3 and index 4
// give 7, which becomes slot 2.
int AStateController::SlotOf(int index) const {
  const int slot = _StateInfoArrayStackStartIndex + index;
  return slot >= _StateInfoArrayStackCountMax ? slot - _StateInfoArrayStackCountMax : slot;
}

AStateController::StateInfo* AStateController::GetStateInfoAt(int index) {
  if (_StateInfoArrayStackCount == 0 || index < 0 || index >= _StateInfoArrayStackCount) return nullptr;
  return &_StateInfoArrayStack[SlotOf(index)];
}

AStateController::StateInfo* AStateController::AddStateInfo(StateType type, const StateParams& params) {
  // A full ring has no free slot: writing one would overwrite a live entry.
  if (_StateInfoArrayStackCount >= _StateInfoArrayStackCountMax) return nullptr;
  // The count goes up first, so that count less one is the new tail: with start 4 and one entry,
  // the new index 1 wraps to slot 0.
  ++_StateInfoArrayStackCount;
  StateInfo& entry = _StateInfoArrayStack[SlotOf(_StateInfoArrayStackCount - 1)];
  entry.StateType = type;
  entry.IsRunning = false;
  // Copied into the slot's own list, whose room stays with the slot, so queuing allocates nothing.
  entry.Params.assign(params.begin(), params.end());
  return &entry;
}

AStateController::StateInfo* AStateController::InsertStateInfoAt(int index, StateType type, const StateParams& params) {
  if (_StateInfoArrayStackCount >= _StateInfoArrayStackCountMax || index < 0 || index > _StateInfoArrayStackCount) {
    return nullptr;
  }
  // Moves from the tail backwards so that no entry is overwritten before it has moved on.
  // Inserting at 0 before A and B puts B at 2, then A at 1.
  for (int i = _StateInfoArrayStackCount - 1; i >= index; --i) {
    StateInfo& from = _StateInfoArrayStack[SlotOf(i)];
    StateInfo& to = _StateInfoArrayStack[SlotOf(i + 1)];
    to.StateType = from.StateType;
    to.IsRunning = from.IsRunning;
    // The swap copies no parameters and leaves the slot a list to reuse.
    std::swap(to.Params, from.Params);
  }
  StateInfo& entry = _StateInfoArrayStack[SlotOf(index)];
  entry.StateType = type;
  entry.IsRunning = false;
  // Copied into the slot's own list, whose room stays with the slot, so queuing allocates nothing.
  entry.Params.assign(params.begin(), params.end());
  ++_StateInfoArrayStackCount;
  return &entry;
}

void AStateController::RemoveStateInfoAt(int index) {
  // Removing the last entry resets the ring to slot 0; the index is not checked on this path.
  if (_StateInfoArrayStackCount <= 1) {
    ClearStateInfoArrayStack();
    return;
  }
  if (index < 0 || index >= _StateInfoArrayStackCount) return;
  if (index == 0) {
    // Dropping the head moves only the start, so the entries behind it keep their slots. Clearing
    // the list lets go of its parameter objects now and not when the slot is next filled.
    _StateInfoArrayStack[SlotOf(0)].Params.clear();
    _StateInfoArrayStackStartIndex = SlotOf(1);
    --_StateInfoArrayStackCount;
    return;
  }
  // Closes the gap from front to back: removing index 1 of four moves 2 to 1 and 3 to 2. The swaps
  // carry the removed list to the last slot, where it is cleared.
  for (int i = index; i < _StateInfoArrayStackCount - 1; ++i) {
    StateInfo& to = _StateInfoArrayStack[SlotOf(i)];
    StateInfo& from = _StateInfoArrayStack[SlotOf(i + 1)];
    to.StateType = from.StateType;
    to.IsRunning = from.IsRunning;
    std::swap(to.Params, from.Params);
  }
  _StateInfoArrayStack[SlotOf(_StateInfoArrayStackCount - 1)].Params.clear();
  --_StateInfoArrayStackCount;
}

void AStateController::ClearStateInfoArrayStack() {
  // Clearing keeps each list's capacity, so the room reserved in OnInit survives.
  for (StateInfo& entry : _StateInfoArrayStack) entry.Params.clear();
  _StateInfoArrayStackStartIndex = 0;
  _StateInfoArrayStackCount = 0;
}

Ref<AState> AStateController::GetState(int index) const {
  return index >= 0 && index < static_cast<int>(_States.size()) ? _States[static_cast<std::size_t>(index)] : nullptr;
}

Ref<AState> AStateController::GetState(StateType type) const {
  // The index holds positions plus one, so the 0 of an unlisted type becomes -1, for which the
  // lookup by position gives none.
  const auto slot = static_cast<std::size_t>(type);
  if (slot < kStateTypes) {
    // A noted state that is still there is the first of its type; a missing one is looked for again below.
    if (const Ref<AState> state = GetState(_StateIndexByType[slot] - 1)) return state;
  }
  for (const Ref<AState>& state : _States) {
    if (state && state->GetStateType() == type) return state;
  }
  return nullptr;
}

Ref<AState> AStateController::GetCurrState() const {
  if (_StateInfoArrayStackCount == 0) return nullptr;
  const StateType type = _StateInfoArrayStack[SlotOf(0)].StateType;
  // Looks again only when the head's type has changed or no live state is kept, so a type without
  // a state is searched for on every call.
  if (_Current.type != type || !_Current.state) _Current = {type, GetState(type)};
  return _Current.state;
}

// The old state exits before the queue is emptied, and the new entry then stands alone, so
// StartStack enters it at once. The parameters must not be a queue entry's own list, which would
// be cleared before it is copied.
void AStateController::StartChange(StateType type, const StateParams& params) {
  RemoveCurrState();
  ClearStateInfoArrayStack();
  StartStack(type, params);
}

void AStateController::StartStack(StateType type, const StateParams& params) {
  // A full queue drops the new entry; the log still counts it.
  const bool full = _StateInfoArrayStackCount >= _StateInfoArrayStackCountMax;
  AddStateInfo(type, params);
  // The count stays at five when an entry is dropped, so that request is counted as 6 and logged,
  // while filling the fifth slot logs nothing.
  const int asked = full ? _StateInfoArrayStackCountMax + 1 : _StateInfoArrayStackCount;
  if (asked > _StateInfoArrayStackCountMax) engine::LogError("====================== " + std::to_string(asked));
  // An entry with others before it waits until RunNextState finds it at the head.
  if (_StateInfoArrayStackCount == 1) RunNextState();
}

void AStateController::ChangeState(StateType type, const StateParams& params) {
  if (!IsLockedInnerChange) StartChange(type, params);
}

void AStateController::StackState(StateType type, const StateParams& params) {
  if (!IsLockedInnerChange) StartStack(type, params);
}

void AStateController::ChangeStateFromOuter(StateType type, const StateParams& params) {
  // Locking first also mutes ChangeState and StackState calls made while the old state exits or
  // the new one enters. The lock stays on until UnlockInnerChange.
  LockInnerChange();
  StartChange(type, params);
}

void AStateController::StackStateFromOuter(StateType type, const StateParams& params) {
  LockInnerChange();
  StartStack(type, params);
}

void AStateController::InterruptState(StateType type, const StateParams& params) {
  // A full queue has no room for the interruption, and pausing without it would strand the current state.
  if (_StateInfoArrayStackCount >= _StateInfoArrayStackCountMax) return;
  // The paused state does not exit. Its entry moves to index 1, and its IsPaused flag later makes
  // RunNextState resume it instead of entering it afresh.
  PauseCurrState();
  InsertStateInfoAt(0, type, params);
  RunNextState();
}

void AStateController::PauseCurrState() {
  if (const Ref<AState> state = GetCurrState()) state->Pause();
}

void AStateController::RemoveCurrState() {
  // The state exits while its entry is still the head. An entry whose type has no state is left in
  // place.
  if (const Ref<AState> state = GetCurrState()) {
    state->OnExit();
    RemoveStateInfoAt(0);
  }
}

void AStateController::ClearStackExceptCurrent() {
  // Going from the back shifts nothing, and at least two entries remain before each removal, so
  // the shortcut that empties the queue is not taken.
  for (int i = _StateInfoArrayStackCount - 1; i >= 1; --i) RemoveStateInfoAt(i);
}

void AStateController::RunNextState() {
  if (_StateInfoArrayStackCount == 0) {
    // This entry is only queued, not entered, so its IsRunning stays false.
    AddStateInfo(StateType::None, {});
    return;
  }
  StateInfo& entry = *GetStateInfoAt(0);
  const Ref<AState> state = GetCurrState();
  if (!state) {
    engine::LogError(engine::Format("Missing state. StateType : {0}", std::string(StateTypeName(entry.StateType))));
    return;
  }
  if (state->IsPaused) {
    state->IsPaused = false;
    entry.IsRunning = state->OnResume();
  } else {
    // A refusal does not remove the entry here; the next OnMyUpdate exits the state without
    // updating it.
    entry.IsRunning = state->Enter(entry.Params);
  }
}

const StateParams& AStateController::TurnParams(Vector3 target) {
  // A count above one means that a queue entry or another holder still uses the object, so a new
  // one is made and the earlier turn keeps its target. With two turns queued, the second gets its
  // own object.
  if (_TurnParams.empty() || _TurnParams.front().use_count() > 1) {
    _TurnParams.assign(1, std::make_shared<InstantTurn::Param>(target));
  } else {
    static_cast<InstantTurn::Param&>(*_TurnParams.front()).TargetPos = target;
  }
  return _TurnParams;
}

void AStateController::IndexStates() {
  _Current = {};
  _StateIndexByType.fill(0);
  // Runs backwards so that the first state of a type is written last and wins: for positions 1 and
  // 4 it notes 5, then 2. Empty list entries are skipped.
  for (std::size_t i = _States.size(); i-- > 0;) {
    const auto slot = _States[i] ? static_cast<std::size_t>(_States[i]->GetStateType()) : kStateTypes;
    if (slot < kStateTypes) _StateIndexByType[slot] = static_cast<int>(i) + 1;
  }
}

void AStateController::OnInit() {
  // The states are set up before the queue is cleared, so anything a state queues in its own
  // OnInit is dropped.
  for (const Ref<AState>& state : _States) {
    if (state) state->Init(*this);
  }
  IndexStates();
  ClearStateInfoArrayStack();
  // Made up front, so that a swimming fish changes states without allocating.
  for (StateInfo& entry : _StateInfoArrayStack) entry.Params.reserve(1);
  TurnParams({});
}

void AStateController::OnMyUpdate() {
  if (const Ref<AState> state = GetCurrState()) {
    const bool running = GetStateInfoAt(0)->IsRunning;
    // A state that refused to run is not updated. One that returns false is removed only if it is
    // still current, because it may have changed the state itself, and the new one must not be
    // dropped. With A and B queued, a finished A exits and B is entered now, but B is first
    // updated on the next call.
    if (!running || (!state->OnMyUpdate() && GetCurrState() == state)) {
      RemoveCurrState();
      RunNextState();
    }
  }
  // Read after any transition, so it shows the new state; it keeps its old value when the head has
  // no state.
  if (const Ref<AState> current = GetCurrState()) _ShowCurrentStateType = current->GetStateType();
}

void AStateController::OnMyFixedUpdate() {
  if (const Ref<AState> state = GetCurrState()) state->MyFixedUpdate();
}

// Input does not look at IsRunning, so it also reaches a head state that refused to run, until the
// next update removes it.
void AStateController::InputApproachToLure() {
  Forward([](AState& state) { state.OnInputApproachToLure(); });
}
// Capturing by reference works here because Forward calls the lambda before it returns.
void AStateController::InputBeAttacked(const FishRef& attacker, float speedWeight, float speedWeightDecelDuration) {
  Forward([&](AState& state) { state.OnInputBeAttacked(attacker, speedWeight, speedWeightDecelDuration); });
}
void AStateController::InputAttack(const FishRef& target) {
  Forward([&](AState& state) { state.OnInputAttack(target); });
}
void AStateController::InputRangeAttack(const FishRef& target) {
  Forward([&](AState& state) { state.OnInputRangeAttack(target); });
}
void AStateController::InputSerialAttack(const FishRef& target) {
  Forward([&](AState& state) { state.OnInputSerialAttack(target); });
}
void AStateController::InputChaseBeAttacked(const FishRef& attacker) {
  Forward([&](AState& state) { state.OnInputChaseBeAttacked(attacker); });
}
// The position goes on unconverted together with its camera, leaving the mapping into the world to
// the state.
void AStateController::InputMouseButtonDown(Vector3 mousePosition, const CameraRef& camera) {
  Forward([&](AState& state) { state.OnInputMouseButtonDown(mousePosition, camera); });
}
void AStateController::InputMouseButtonStay(Vector3 mousePosition, const CameraRef& camera, int followingFishCount) {
  Forward([&](AState& state) { state.OnInputMouseButtonStay(mousePosition, camera, followingFishCount); });
}
void AStateController::InputMouseButtonUp(Vector3 mousePosition, const CameraRef& camera) {
  Forward([&](AState& state) { state.OnInputMouseButtonUp(mousePosition, camera); });
}
void AStateController::InputMouseButtonClick(Vector3 mousePosition, const CameraRef& camera) {
  Forward([&](AState& state) { state.OnInputMouseButtonClick(mousePosition, camera); });
}
void AStateController::InputSpringByFinger(Vector3 mousePosition, const CameraRef& camera) {
  Forward([&](AState& state) { state.OnInputSpringByFinger(mousePosition, camera); });
}
void AStateController::InputSpringToByFinger(Vector3 mousePosition, const CameraRef& camera) {
  Forward([&](AState& state) { state.OnInputSpringToByFinger(mousePosition, camera); });
}
void AStateController::InputFollowFinger(Vector3 mousePosition, const CameraRef& camera, int followingFishCount) {
  Forward([&](AState& state) { state.OnInputFollowFinger(mousePosition, camera, followingFishCount); });
}
void AStateController::InputFollowFingerVR(Vector3 mousePosition, const CameraRef& camera) {
  Forward([&](AState& state) { state.OnInputFollowFingerVR(mousePosition, camera); });
}
void AStateController::InputSpring(float speedWeight, float speedWeightDecelDuration) {
  Forward([&](AState& state) { state.OnInputSpring(speedWeight, speedWeightDecelDuration); });
}
void AStateController::InputSpringTo(Vector3 from) {
  Forward([&](AState& state) { state.OnInputSpringTo(from); });
}
// As with the other inputs, a state that does not override the hook ignores this, since the base
// hook is empty.
void AStateController::InputBeLuredByFeed(const FeedRef& feed) {
  Forward([&](AState& state) { state.OnInputBeLuredByFeed(feed); });
}

}  // namespace Aquarium::Fish::State
