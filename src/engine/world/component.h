#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/stable_list.h"
#include "engine/world/routine.h"

namespace engine {

class Node;
class Transform;

class Component;

/// What OnCreate throws to refuse its own component. The error reaches whoever added, cloned or activated it, where
/// any other error that leaves a hook is only logged; the component stays where it is, and its other hooks run.
struct RefusedError : InvalidOperationError {
  RefusedError(const Component& refused, const std::string& message)
      : InvalidOperationError(message), refused(&refused) {}
  const Component* refused;
};

/// A piece of behaviour or data on a node. It has a default constructor, which cannot reach the node yet: set-up
/// belongs in OnCreate. An error that leaves a hook is logged and ends only that call, but for a RefusedError.
class Component : public Object {
 public:
  Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  ~Component() override;

  Node& node() const { return *node_; }
  Transform& transform() const;
  /// The node's name.
  const std::string& name() const;
  int instanceId() const { return instanceId_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// True from OnEnable until OnDisable.
  bool isActiveAndEnabled() const { return running_; }

  /// Runs `routine` to its first wait. It ends early when this component is destroyed or its node is deactivated,
  /// but not when the component is only disabled. On an inactive node it logs an error and gives no handle.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 private:
  friend class Node;
  friend class UiRect;
  friend class World;

  /// Once, as soon as the node is active, enabled or not: inside the call that adds, clones or activates. Template
  /// fields and references are already set.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void OnStart() {}
  // Every frame while enabled. The base versions take the component off the list, so idle ones cost nothing.
  virtual void OnFixedUpdate();
  virtual void OnUpdate();
  virtual void OnLateUpdate();
  virtual void OnDisable() {}
  /// Only after an OnCreate. The component and its node are still whole.
  virtual void OnDestroy() {}

  virtual void OnFocus(bool /*focused*/) {}
  /// Before anything is destroyed.
  virtual void OnQuit() {}

  // These reach created components on active nodes, enabled or not.
  virtual void OnParentChanged() {}    ///< The node, or one of its ancestors, has another parent.
  virtual void OnChildrenChanged() {}  ///< A child was added, removed or moved among its siblings.
  virtual void OnRectChanged() {}      ///< The node's UiRect has another size or pivot.

  /// Runs whichever of OnCreate, OnEnable and OnDisable the flags now call for. Throws what refused the component.
  void Refresh();
  /// Refreshes every one that still lives, and then throws the first refusal.
  static void RefreshAll(const std::vector<Ref<Component>>& components);
  void Start();
  void JoinUpdates();
  void LeaveUpdates();
  void Retire();

  using Membership = StableList<Component>::Membership;
  /// Its places in the world's lists, and its routines. Held apart, and let go by a component that has no hooks of
  /// its own once its first frame has taken it off every list: the fields that each frame reads of the many
  /// components then lie closer together. One that is only disabled keeps them, to come back without allocating.
  struct Hooks {
    Membership starting, fixedUpdating, updating, lateUpdating;
    std::vector<RoutineHandle> routines;
  };
  Hooks& hooks();
  /// Lets go of the hooks if they are in no list and hold no routine.
  void ReleaseIdleHooks();

  Node* node_ = nullptr;
  int instanceId_ = 0;
  std::uint32_t slot_ = 0;  ///< Its place in the list of its node's components.
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool retired_ = false;
  std::unique_ptr<Hooks> hooks_;
};

}  // namespace engine
