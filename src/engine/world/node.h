#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/child_list.h"
#include "engine/world/component.h"
#include "engine/world/transform.h"

namespace engine {

class UiRect;

/// Whether a search also looks at inactive nodes.
enum class Inactive { Skip, Include };

/// An object of the scene: a name, a place in the tree and a list of components, the first of which is its
/// Transform. The world owns it; hold it by `Ref`.
///
/// The nodes of a Template are inert: they can be read and cloned, but are never active and run no hook.
class Node final : public Object {
 public:
  /// A new, active root of the current scene.
  static Node& Create(std::string name = "Node");
  /// The first active node of that name; with slashes, a path whose first name may lie anywhere, or must be a root
  /// when the path starts with one.
  static Ref<Node> Find(std::string_view path);
  static Ref<Node> FindWithTag(std::string_view tag);

  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node() override;

  std::string name;
  std::string tag = "Untagged";

  int instanceId() const { return instanceId_; }
  bool inert() const { return inert_; }
  int layer() const { return layer_; }
  /// A layer outside 0 to 31 is refused with an error line.
  void SetLayer(int layer);
  void SetLayerRecursively(int layer);

  Transform& transform() const { return *transform_; }
  /// Empty for a node with a plain Transform.
  Ref<UiRect> rect() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Runs the hooks of the whole subtree before it returns, parents first.
  void SetActive(bool active);
  /// True while the hooks run of the activation that turned this node on: nothing below it ran before, and what
  /// starts below it starts after its own components.
  bool turningOn() const;
  /// Differs whenever the node has been turned on again.
  std::uint64_t activeSince() const { return turnedOnBy_; }
  /// Differs whenever the node, or one above it, has got another parent while it was active, unless the node and
  /// all below it have no component besides their transforms.
  std::uint64_t movedSince() const { return movedBy_; }

  /// The tree whose root this node is stays when a scene replaces the others.
  void KeepAcrossScenes();

  Ref<Node> parent() const { return parent_; }
  Node& root();
  /// With no parent the node becomes a root. Throws for a parent that lies below this node.
  void SetParent(const Ref<Node>& parent, Keep keep = Keep::WorldPose);
  /// True for the node itself too.
  bool IsChildOf(const Node& ancestor) const;

  int childCount() const { return static_cast<int>(children_.size()); }
  Node& GetChild(int index) const { return *At(children_, index); }
  /// For loops that change nothing and call nobody; any other loop walks `Children()`.
  std::span<Node* const> children() const { return children_.view(); }
  std::vector<Ref<Node>> Children() const {
    const auto all = children();
    return {all.begin(), all.end()};
  }
  /// A descendant by its path, "a/b", active or not.
  Ref<Node> FindChild(std::string_view path) const;
  /// The names from the root down, joined by slashes.
  std::string Path() const;

  int siblingIndex() const;
  /// An index past either end means that end.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

  /// Calls `visit(Node&)` for this node and all below it, parents first. It must not change the tree.
  template <class Visit>
  void ForEachInTree(Visit&& visit, Inactive inactive = Inactive::Include) {
    // With a stack of its own, since a chain of nodes may be deeper than the call stack.
    std::vector<Node*> pending{this};
    while (!pending.empty()) {
      Node& node = *pending.back();
      pending.pop_back();
      visit(node);
      node.PushChildren(pending, inactive);
    }
  }

  /// On an active node, OnCreate and OnEnable have run when this returns.
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(std::make_unique<T>()));
  }
  Component& AddComponent(const TypeInfo& type);
  Component& AddComponent(std::unique_ptr<Component> component);

  template <class T>
  T& GetOrAddComponent() {
    const Ref<T> found = GetComponent<T>();
    return found ? *found : AddComponent<T>();
  }

  /// In the order they were added. The same caution holds as for `children()`.
  std::span<const std::unique_ptr<Component>> components() const {
    if (componentHoles_ > 0) CloseComponentHoles();
    return components_;
  }

  // `T` may be a base class or an interface.
  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return {match, component->lifetime()};
    }
    return nullptr;
  }
  Ref<Component> GetComponent(const TypeInfo& type) const;

  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }

  /// Searches this node, active or not, and then its descendants, depth first.
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Node*> pending{const_cast<Node*>(this)};
    while (!pending.empty()) {
      const Node& node = *pending.back();
      pending.pop_back();
      if (Ref<T> found = node.GetComponent<T>()) return found;
      node.PushChildren(pending, inactive);
    }
    return nullptr;
  }

  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    ForEachInTree([&found](const Node& node) { node.Collect(found); }, inactive);
    return found;
  }

  /// Searches this node and then its ancestors, active or not.
  template <class T>
  Ref<T> GetComponentInParent() const {
    Ref<T> found;
    for (const Node* node = this; node && !found; node = node->parent_) found = node->GetComponent<T>();
    return found;
  }

 private:
  friend class ChildList;
  friend class Cloner;
  friend class Transform;
  friend class UiRect;
  friend class World;

  Node(std::string name, bool inert);

  // These pass over the holes that destroyed components leave, and dynamic_cast takes them for no match.
  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match, component->lifetime());
    }
  }

  /// Onto a stack of nodes to visit, so that they come off it in order.
  void PushChildren(std::vector<Node*>& pending, Inactive inactive) const {
    const auto all = children();
    for (auto child = all.rbegin(); child != all.rend(); ++child) {
      if ((*child)->activeSelf_ || inactive == Inactive::Include) pending.push_back(*child);
    }
  }
  Component& Attach(std::unique_ptr<Component> component);
  /// Takes it out of the list, leaving a hole that is closed when the whole list is read or the holes outnumber the
  /// components, so that destroying many of one node's components costs a constant each, in any order.
  std::unique_ptr<Component> Detach(Component& component);
  void CloseComponentHoles() const;
  Component& ReplaceTransform(std::unique_ptr<Transform> transform);
  ChildList& Siblings() const;
  /// True for the node itself too.
  bool HasBelow(const Node& node) const;
  /// Puts this node and all below it into that scene.
  void JoinScene(int scene);
  void Link(Node* parent);
  void Unlink();
  void RefreshActive();
  void MarkActive(std::vector<Ref<Component>>& affected);
  void Notify(void (Component::*hook)());
  /// Marks each node it reaches with `move`, if that is not 0. It passes over quiet trees, and learns which are.
  void NotifyTree(void (Component::*hook)(), std::uint64_t move = 0);
  /// Neither this node nor any above it is quiet any longer.
  void ForgetQuiet();

  Node* parent_ = nullptr;
  ChildList children_;
  mutable std::vector<std::unique_ptr<Component>> components_;  ///< The first is the transform, never a hole.
  mutable std::uint32_t componentHoles_ = 0;
  Transform* transform_ = nullptr;
  std::size_t slot_ = 0;      ///< Its place in the world's list of nodes.
  std::size_t listSlot_ = 0;  ///< Its place in the list of its siblings.
  int instanceId_ = 0;
  int layer_ = 0;
  int scene_ = 0;                 ///< That of its root, on every node of a tree.
  std::uint64_t turnedOnBy_ = 0;  ///< The activation that last turned it on.
  std::uint64_t movedBy_ = 0;     ///< The last move of it or of a node above it, while it was active and not quiet.
  // Whether it lies below a node that is being destroyed, as World::TreeMembers last found.
  mutable std::uint64_t placedBy_ = 0;
  mutable bool placedBelow_ = false;
  bool inert_ = false;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool dying_ = false;
  /// Neither it nor any node below it has a component besides its transform, so that a hook about the tree has no
  /// one to tell here. Whatever is below a quiet node is quiet too; false only means that it is not known.
  bool quiet_ = true;
};

/// Destroys a node with all below it, a component or a resource: at the end of this frame, or of the first frame
/// after `delay` seconds of scaled time. Until then it works as before. A missing object is passed over.
void Destroy(const Ref<Object>& object, float delay = 0);
/// Destroys it before returning. Its memory stays until the end of the frame, so `this` remains safe to touch.
void DestroyImmediate(const Ref<Object>& object);

/// Copies `original` and all below it, with the same name. References within the copied tree point at the copies;
/// others stay. The hooks run once the copy is whole and has its parent.
Node& Instantiate(const Node& original, const Ref<Node>& parent = nullptr, Keep keep = Keep::LocalPose);

}  // namespace engine
