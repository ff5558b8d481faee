#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/identity_index.h"
#include "foundation/singleton/singleton_component.h"

/// Calls its actions in every frame with the scaled frame time, in the order they were added.
///
/// An action that is added during a pass is called in that pass. When the running action or an earlier one is removed,
/// the next one misses that frame; scripts are timed with this in mind. An action's error ends the pass.
class GlobalTimer : public GameBase::SingletonExt::SingletonComponent<GlobalTimer> {
 public:
  using UPDATE = engine::Callback<void(float)>;
  /// What is kept alive for as long as its action is listed.
  using Owner = std::shared_ptr<engine::Object>;

  // An action is never listed twice.
  void AddUpdateAction(UPDATE action, Owner owner = {}) { _updateList.Add({std::move(action), std::move(owner)}); }
  void AddLateUpdateAction(UPDATE action, Owner owner = {}) {
    _lateUpdateList.Add({std::move(action), std::move(owner)});
  }
  void RemoveUpdateAction(const UPDATE& action) { _updateList.Remove(action); }
  void RemoveLateUpdateAction(const UPDATE& action) { _lateUpdateList.Remove(action); }

 private:
  struct Entry {
    UPDATE action;
    Owner owner;
  };

  /// Adding and removing an action cost a constant, whatever the count, and so does a pass for each action.
  class Actions {
   public:
    void Add(Entry entry);
    void Remove(const UPDATE& action);
    void Run();

   private:
    /// Where a running pass stands: the places before `next` are behind it. `owed` counts the actions still to be
    /// passed over, when one behind it was removed and no later one was there to take its turn.
    struct Pass {
      std::size_t next = 0;
      std::size_t owed = 0;
    };

    /// Each pass that is running passes over the next action, as if the list had closed up over a removed one.
    void CloseUpBehind(std::size_t removed);
    void PassOver(Pass& pass) const;
    void CloseHolesIfIdle();
    /// The slot of `places` that holds the action with this identity, or IdentityIndex::kMissing.
    std::size_t Find(const engine::CallbackIdentity& identity, std::uint32_t hash) const;

    std::vector<std::optional<Entry>> slots;  ///< A removed action leaves a hole until no pass runs.
    engine::IdentityIndex places;             ///< Where in `slots` each listed action is.
    std::vector<Pass*> passes;
  };

  void OnUpdate() override { _updateList.Run(); }
  void OnLateUpdate() override { _lateUpdateList.Run(); }

  Actions _updateList;
  Actions _lateUpdateList;
};
