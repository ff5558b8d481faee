#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/context.h"
#include "engine/world/clock.h"
#include "engine/world/node.h"

namespace engine {

/// The steps of a frame, in order. The components' own hooks run first in the phases named after them.
enum class Phase {
  Input,
  UiEvents,
  Messages,     ///< Native answers and finished requests.
  FixedUpdate,  ///< Once for each fixed step that is due; start hooks run before it.
  Physics,      ///< Likewise, after each FixedUpdate.
  Update,
  Routines,
  Tweens,
  Animation,
  LateUpdate,
  AfterLateUpdate,  ///< What follows the final poses: spring bones, particles, sound.
  Layout,
  Render,
  Gui,
  EndOfFrame,
  Present,  ///< Last of all, before the frame's destruction.
};

enum class LoadSceneMode { Single, Additive };

/// One run of the engine: its nodes, its frame loop and all its state (see Context). One exists at a time.
class World final : public Context {
 public:
  World();
  /// Destroys every node, the youngest root first, and then every State. It throws nothing: what fails on the way is
  /// logged, and the rest goes on.
  ~World();

  static World& Current() { return static_cast<World&>(Context::Current()); }

  /// Runs one frame, `elapsed` seconds of real time after the last.
  void Step(float elapsed);

  /// Runs `task` in that phase of every frame from now on, after the tasks scheduled before it. A facility
  /// schedules itself from the constructor of its State, so it costs nothing until something uses it.
  void Schedule(Phase phase, std::function<void()> task);
  /// Runs `task` once, in the Messages phase of the next frame.
  void Post(std::function<void()> task);

  // Tell every created component on an active node.
  void NotifyFocus(bool focused);
  void NotifyQuit();

  /// Opens a scene whose roots are copies of the children of `content`. Single mode first destroys every tree that
  /// is not kept across scenes, and makes the new scene the one that new nodes join.
  void OpenScene(std::string name, const Node& content, LoadSceneMode mode);
  /// Destroys its trees. False when no such scene is open.
  bool CloseScene(std::string_view name);
  const std::string& currentSceneName() const;
  /// In order; none when no such scene is open.
  std::vector<Ref<Node>> SceneRoots(std::string_view name) const;

  /// The id of the newest component: it changes whenever one is added anywhere.
  int lastInstanceId() const { return lastInstanceId_; }
  /// Changes whenever a node gets another parent or leaves the tree.
  std::size_t shapeChanges() const { return shapeChanges_; }

  /// The roots of every scene and the kept ones. The same caution holds as for `Node::children()`.
  std::span<Node* const> roots() const { return roots_.view(); }
  /// Not counting those of templates.
  std::size_t nodeCount() const;

  /// Every `T` on an active node.
  template <class T>
  std::vector<Ref<T>> FindComponents() const {
    std::vector<Ref<T>> found;
    for (Node* root : roots()) {
      if (root->activeSelf()) root->ForEachInTree([&](const Node& node) { node.Collect(found); }, Inactive::Skip);
    }
    return found;
  }

 private:
  friend class Cloner;
  friend class Component;
  friend class Node;
  friend class Template;
  friend void Destroy(const Ref<Object>& object, float delay);
  friend void DestroyImmediate(const Ref<Object>& object);

  static constexpr int kKeptScene = -1;
  static constexpr std::size_t kPhaseCount = static_cast<std::size_t>(Phase::Present) + 1;

  struct Scene {
    int id;
    std::string name;
  };
  struct Doomed {
    Ref<Object> object;
    float time;
  };

  /// Says which nodes lie in the tree below `top`, remembering each answer on the node for as long as no node changes
  /// its parent, so that asking for every node of a tree costs in proportion to the tree.
  class TreeMembers {
   public:
    explicit TreeMembers(const Node& top) : world_(Current()), top_(top) {}
    /// True for the top itself.
    bool Contains(const Node& member);

   private:
    World& world_;
    const Node& top_;
    std::size_t shape_ = 0;     ///< The count of changes that the answers were given for.
    std::uint64_t asking_ = 0;  ///< Marks the answers; a nested destruction takes a mark of its own.
    std::vector<const Node*> path_;
  };

  /// One pass that turns nodes on or off and runs their hooks, for as long as it lives. Passes may nest.
  class Activation {
   public:
    Activation() : world_(Current()), outer_(std::exchange(world_.activation_, ++world_.activations_)) {}
    Activation(const Activation&) = delete;
    Activation& operator=(const Activation&) = delete;
    ~Activation() { world_.activation_ = outer_; }

   private:
    World& world_;
    std::uint64_t outer_;
  };

  /// A node that has its Transform and is not active yet.
  Node& NewNode(std::string name, Node* parent, bool inert);
  void DestroyNode(Node& node);
  void DestroyComponent(Component& component);
  void DestroyRoots(const std::function<bool(const Node&)>& chosen);
  static void LogShutDownError(const std::exception_ptr& error) noexcept;
  /// The last of shutting down: frees the nodes that the hooks could not take down, without hooks.
  void DropRemainingNodes() noexcept;
  const Scene* FindScene(std::string_view name) const;

  void Run(Phase phase);
  void RunStartHooks();
  void RunHooks(StableList<Component>& list, void (Component::*hook)());
  void RunPosted();
  void FinishFrame();

  StableList<Component> starting_, fixedUpdating_, updating_, lateUpdating_;
  std::vector<std::unique_ptr<Node>> nodes_;
  ChildList roots_;
  ChildList inertRoots_;
  std::vector<Scene> scenes_{{0, ""}};  ///< The first is the current one.
  std::vector<Doomed> doomed_;
  std::vector<std::unique_ptr<Object>> remains_;  ///< Destroyed in this frame.
  std::array<std::vector<std::unique_ptr<std::function<void()>>>, kPhaseCount> tasks_;
  std::vector<std::function<void()>> posted_;
  int lastInstanceId_ = 0;
  int lastSceneId_ = 0;
  std::size_t nodesDestroyed_ = 0;
  std::size_t shapeChanges_ = 0;  ///< Counts the nodes that have been linked to a parent or taken from one.
  std::uint64_t placements_ = 0;  ///< Counts the marks that TreeMembers has taken.
  std::uint64_t activations_ = 0;
  std::uint64_t moves_ = 0;       ///< Counts the changes of parent.
  std::uint64_t activation_ = 0;  ///< The one whose hooks run, if any.
};

}  // namespace engine
