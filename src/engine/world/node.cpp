#include "engine/world/node.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/type_info.h"
#include "engine/world/layers.h"
#include "engine/world/ui_rect.h"
#include "engine/world/world.h"

namespace engine {
namespace {

/// Fewer holes among a node's components than this wait for a read of the whole list.
constexpr std::size_t kFewHoles = 16;

/// Follows `path` from a node that bears its first name. Siblings may share a name, so each is tried. The walks below
/// keep stacks of their own, since a chain of nodes may be deeper than the call stack.
Node* Follow(std::span<Node* const> candidates, std::string_view path, Inactive inactive) {
  struct Level {
    std::span<Node* const> candidates;
    std::size_t next;
    std::string_view path;
  };
  std::vector<Level> levels{{candidates, 0, path}};
  while (!levels.empty()) {
    Level& level = levels.back();
    if (level.next == level.candidates.size()) {
      levels.pop_back();
      continue;
    }
    Node* node = level.candidates[level.next++];
    const std::size_t slash = level.path.find('/');
    if (node->name != level.path.substr(0, slash) || (inactive == Inactive::Skip && !node->activeSelf())) continue;
    if (slash == path.npos) return node;
    const std::string_view rest = level.path.substr(slash + 1);
    levels.push_back({node->children(), 0, rest});
  }
  return nullptr;
}

/// Tries the path from each level of siblings in turn, a whole branch before the next.
Node* FollowFromAnywhere(std::span<Node* const> nodes, std::string_view path) {
  std::vector<std::span<Node* const>> pending{nodes};
  while (!pending.empty()) {
    const std::span<Node* const> siblings = pending.back();
    pending.pop_back();
    if (Node* found = Follow(siblings, path, Inactive::Skip)) return found;
    for (auto node = siblings.rbegin(); node != siblings.rend(); ++node) {
      if ((*node)->activeSelf()) pending.push_back((*node)->children());
    }
  }
  return nullptr;
}

Node* FirstTagged(std::span<Node* const> nodes, std::string_view tag) {
  std::vector<Node*> pending(nodes.rbegin(), nodes.rend());
  while (!pending.empty()) {
    Node& node = *pending.back();
    pending.pop_back();
    if (!node.activeSelf()) continue;
    if (node.tag == tag) return &node;
    const auto children = node.children();
    pending.insert(pending.end(), children.rbegin(), children.rend());
  }
  return nullptr;
}

void RestoreScale(Transform& pose, Vector3 worldScale) {
  Vector3 scale = pose.localScale();
  pose.SetLocalScale(Vector3::One());
  const Vector3 inherited = pose.lossyScale();
  for (int axis = 0; axis < 3; ++axis) {
    const float wanted = worldScale[axis] / inherited[axis];
    // Rounding must not make a scale creep each time its node is moved.
    if (std::isfinite(wanted) && !Approximately(wanted, scale[axis])) scale[axis] = wanted;
  }
  pose.SetLocalScale(scale);
}

}  // namespace

Node::Node(std::string name, bool inert) : name(std::move(name)), inert_(inert) {}

Node::~Node() {
  // The transform goes last, so that the others' destructors can still reach it.
  while (!components_.empty()) components_.pop_back();
}

Node& Node::Create(std::string name) {
  Node& node = World::Current().NewNode(std::move(name), nullptr, false);
  node.RefreshActive();
  return node;
}

Ref<Node> Node::Find(std::string_view path) {
  const auto roots = World::Current().roots();
  return path.starts_with('/') ? Follow(roots, path.substr(1), Inactive::Skip) : FollowFromAnywhere(roots, path);
}

Ref<Node> Node::FindWithTag(std::string_view tag) { return FirstTagged(World::Current().roots(), tag); }

void Node::SetLayer(int layer) {
  if (layer < 0 || layer >= Layers::kCount) return LogError(fmt::format("'{}' cannot be in layer {}", name, layer));
  layer_ = layer;
}

void Node::SetLayerRecursively(int layer) {
  SetLayer(layer);
  if (layer_ == layer) ForEachInTree([layer](Node& node) { node.layer_ = layer; });
}

Ref<UiRect> Node::rect() const { return dynamic_cast<UiRect*>(transform_); }

void Node::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) RefreshActive();
}

void Node::KeepAcrossScenes() {
  // Only a root's tree is kept; one below it goes with its root, as before.
  if (!parent_ && scene_ != World::kKeptScene) JoinScene(World::kKeptScene);
}

void Node::JoinScene(int scene) {
  ForEachInTree([scene](Node& node) { node.scene_ = scene; });
}

Node& Node::root() {
  Node* top = this;
  while (top->parent_) top = top->parent_;
  return *top;
}

void Node::SetParent(const Ref<Node>& parent, Keep keep) {
  if (!alive()) ThrowNullReference();
  if (parent.get() == parent_) return;
  const bool belowItself = parent && HasBelow(*parent);
  if (belowItself) throw ArgumentError("'" + name + "' cannot be put below itself");
  if (parent && parent->inert_ != inert_) throw ArgumentError("a template's nodes and a scene's cannot be mixed");

  const Ref<Node> former = parent_;
  const Vector3 position = transform_->position();
  const Quaternion rotation = transform_->rotation();
  const Vector3 scale = transform_->lossyScale();

  Unlink();
  Link(parent.get());
  if (parent && parent->scene_ != scene_) JoinScene(parent->scene_);
  transform_->Invalidate();
  transform_->OnAttached();
  if (keep == Keep::WorldPose) {
    transform_->SetPosition(position);
    transform_->SetRotation(rotation);
    RestoreScale(*transform_, scale);
  }

  // A component that refuses to be created is its mover's business, once the move is whole.
  std::exception_ptr refusal;
  try {
    RefreshActive();
  } catch (const RefusedError&) {
    refusal = std::current_exception();
  }
  NotifyTree(&Component::OnParentChanged, ++World::Current().moves_);
  if (former) former->Notify(&Component::OnChildrenChanged);
  if (parent_) parent_->Notify(&Component::OnChildrenChanged);
  if (refusal) std::rethrow_exception(refusal);
}

bool Node::HasBelow(const Node& node) const {
  if (&node == this) return true;
  if (children_.empty()) return false;
  // Up from the node and down through this one's tree in step, one node each, so that the answer costs no more than
  // the smaller of the node's depth and the size of this tree.
  struct Level {
    const Node* node;
    std::size_t next;
  };
  std::vector<Level> levels{{this, 0}};
  for (const Node* up = node.parent_; up; up = up->parent_) {
    if (up == this) return true;
    while (!levels.empty() && levels.back().next == levels.back().node->children_.size()) levels.pop_back();
    if (levels.empty()) return false;
    Level& level = levels.back();
    const Node* down = level.node->children_[level.next++];
    if (down == &node) return true;
    levels.push_back({down, 0});
  }
  return false;
}

bool Node::IsChildOf(const Node& ancestor) const {
  for (const Node* node = this; node; node = node->parent_) {
    if (node == &ancestor) return true;
  }
  return false;
}

Ref<Node> Node::FindChild(std::string_view path) const {
  return path.empty() ? const_cast<Node*>(this) : Follow(children(), path, Inactive::Include);
}

std::string Node::Path() const {
  std::vector<const Node*> chain;
  for (const Node* node = this; node; node = node->parent_) chain.push_back(node);
  std::string path = chain.back()->name;
  for (auto node = chain.rbegin() + 1; node != chain.rend(); ++node) path += "/" + (*node)->name;
  return path;
}

int Node::siblingIndex() const { return static_cast<int>(Siblings().IndexOf(*this)); }

void Node::SetSiblingIndex(int index) {
  if (!alive()) return;
  ChildList& siblings = Siblings();
  index = Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (siblings[index] == this) return;
  siblings.Remove(*this);
  siblings.Insert(index, *this);
  if (parent_) parent_->Notify(&Component::OnChildrenChanged);
}

Component& Node::AddComponent(const TypeInfo& type) {
  if (type.kind != TypeInfo::Kind::Component || !type.create) {
    throw ArgumentError(type.name + " cannot be added to a node");
  }
  return AddComponent(std::unique_ptr<Component>(static_cast<Component*>(type.create().release())));
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
  if (!alive()) ThrowNullReference();
  if (dynamic_cast<Transform*>(component.get())) {
    return ReplaceTransform(std::unique_ptr<Transform>(static_cast<Transform*>(component.release())));
  }
  Component& added = Attach(std::move(component));
  added.Refresh();
  return added;
}

Ref<Component> Node::GetComponent(const TypeInfo& type) const {
  for (const auto& component : components_) {
    if (component && type.isInstance && type.isInstance(*component)) return *component;
  }
  return nullptr;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  component->node_ = this;
  component->instanceId_ = ++World::Current().lastInstanceId_;
  component->slot_ = static_cast<std::uint32_t>(components_.size());
  Component& attached = *components_.emplace_back(std::move(component));
  if (components_.size() > 1) ForgetQuiet();
  return attached;
}

std::unique_ptr<Component> Node::Detach(Component& component) {
  std::unique_ptr<Component> detached = std::move(components_.at(component.slot_));
  ++componentHoles_;
  while (!components_.back()) {
    components_.pop_back();
    --componentHoles_;
  }
  if (componentHoles_ > components_.size() - componentHoles_ + kFewHoles) CloseComponentHoles();
  return detached;
}

void Node::CloseComponentHoles() const {
  std::erase(components_, nullptr);
  for (std::size_t slot = 0; slot < components_.size(); ++slot) {
    components_[slot]->slot_ = static_cast<std::uint32_t>(slot);
  }
  componentHoles_ = 0;
}

Component& Node::ReplaceTransform(std::unique_ptr<Transform> transform) {
  if (rect()) return *transform_;
  if (!dynamic_cast<UiRect*>(transform.get())) return *transform_;

  Transform& old = *transform_;
  old.Invalidate();
  transform_ = transform.get();
  Attach(std::move(transform));
  std::swap(components_.front(), components_.back());
  std::swap(components_.front()->slot_, components_.back()->slot_);
  transform_->revision_ = old.revision_;
  transform_->SetLocalPosition(old.localPosition_);
  transform_->SetLocalRotation(old.localRotation_);
  transform_->SetLocalScale(old.localScale_);
  World::Current().DestroyComponent(old);

  for (const Ref<Node>& child : Children()) {
    if (child) child->transform_->OnAttached();
  }
  return *transform_;
}

ChildList& Node::Siblings() const {
  World& world = World::Current();
  return parent_ ? parent_->children_ : inert_ ? world.inertRoots_ : world.roots_;
}

void Node::Link(Node* parent) {
  if (parent && !quiet_) parent->ForgetQuiet();
  parent_ = parent;
  Siblings().PushBack(*this);
  ++World::Current().shapeChanges_;
}

void Node::Unlink() {
  Siblings().Remove(*this);
  parent_ = nullptr;
  ++World::Current().shapeChanges_;
}

void Node::RefreshActive() {
  // Every flag is right before the first hook runs.
  std::vector<Ref<Component>> affected;
  const World::Activation activation;
  MarkActive(affected);
  Component::RefreshAll(affected);
}

bool Node::turningOn() const {
  return activeInHierarchy_ && turnedOnBy_ != 0 && turnedOnBy_ == World::Current().activation_;
}

void Node::MarkActive(std::vector<Ref<Component>>& affected) {
  std::vector<Node*> pending{this};
  while (!pending.empty()) {
    Node& node = *pending.back();
    pending.pop_back();
    const bool active =
        node.activeSelf_ && !node.inert_ && !node.dying_ && (!node.parent_ || node.parent_->activeInHierarchy_);
    if (std::exchange(node.activeInHierarchy_, active) == active) continue;
    if (active) node.turnedOnBy_ = World::Current().activation_;
    for (const auto& component : node.components().subspan(1)) affected.emplace_back(*component);
    node.PushChildren(pending, Inactive::Include);
  }
}

void Node::Notify(void (Component::*hook)()) {
  for (std::size_t i = 1; activeInHierarchy_ && i < components_.size(); ++i) {
    if (!components_[i]) continue;
    Component& component = *components_[i];
    if (component.created_ && !component.retired_) Guarded([&] { (component.*hook)(); });
  }
}

void Node::NotifyTree(void (Component::*hook)(), std::uint64_t move) {
  // Hooks may change the tree, so each level is read again at every step. A quiet tree is passed over, so that taking
  // a deep chain of bare nodes apart from the top costs a constant a link; one found to be quiet on the way is marked.
  struct Level {
    Ref<Node> node;
    std::size_t next;
    bool quiet;  ///< The node has only its transform, and so far each child below it has been quiet.
  };
  if (quiet_) return;
  if (move) movedBy_ = move;
  Notify(hook);
  std::vector<Level> levels{{*this, 0, components_.size() == 1}};
  while (!levels.empty()) {
    Level& level = levels.back();
    Node* node = level.node.get();
    if (!node || !node->activeInHierarchy_ || level.next >= node->children_.size()) {
      // Only a tree walked to its end, with no hook run in it, is known to be quiet.
      const bool quiet = node && node->activeInHierarchy_ && level.quiet;
      if (quiet) node->quiet_ = true;
      levels.pop_back();
      if (!quiet && !levels.empty()) levels.back().quiet = false;
      continue;
    }
    Node& child = *node->children_[level.next++];
    if (child.quiet_) continue;
    if (move) child.movedBy_ = move;
    child.Notify(hook);
    levels.push_back({child, 0, child.components_.size() == 1});
  }
}

void Node::ForgetQuiet() {
  // Those above a node that is not quiet are not quiet either, so the walk ends at the first.
  for (Node* node = this; node && node->quiet_; node = node->parent_) node->quiet_ = false;
}

}  // namespace engine
