/*
 * Copies a tree of nodes in two passes and then attaches the result. CopyShape creates the nodes
 * and components and records in copies_ which copy belongs to which original. CopyFields needs
 * that finished map: through operator(), a reference into the copied tree leads to the copy, and
 * one to anything else stays as it is. Activate comes last, when the fields are set.
 */
#include "engine/world/cloner.h"

#include "engine/core/log.h"
#include "engine/world/world.h"

namespace engine {

void Cloner::CopyShape(const Node& original, Node& copy) {
  // With a stack of its own, since a chain of nodes may be deeper than the call stack; the copies are made in the
  // order of a walk from the top.
  std::vector<std::pair<const Node*, Node*>> pending{{&original, nullptr}};
  while (!pending.empty()) {
    const auto [from, parent] = pending.back();
    pending.pop_back();
    Node& to = parent ? World::Current().NewNode({}, parent, parent->inert_) : copy;
    CopyNode(*from, to);
    const auto children = from->children();
    // Pushed last to first, so that the first child is popped next: of children A and B, all of
    // A's descendants are copied before B.
    for (auto child = children.rbegin(); child != children.rend(); ++child) pending.emplace_back(*child, &to);
  }
}

void Cloner::CopyNode(const Node& original, Node& copy) {
  copies_[&original] = &copy;
  copy.name = original.name;
  copy.tag = original.tag;
  copy.layer_ = original.layer_;
  copy.activeSelf_ = original.activeSelf_;

  for (const auto& component : original.components()) {
    const TypeInfo& type = component->typeInfo();
    // A mismatch means that typeInfo() describes another class than the object's own, so a
    // component made from it would be of the wrong type.
    if (*type.cppType != typeid(*component)) {
      LogWarning(NameOf(nullptr, typeid(*component)) + " is not described, so a copy of its node lacks it");
      continue;
    }
    // A node already has its transform, so that one is entered in the map and no second one is
    // added.
    copies_[component.get()] = &type == kTypeOf<Transform> ? &copy.transform() : &copy.AddComponent(type);
    components_.push_back(component.get());
  }
}

Node& Cloner::CopyShape(const Node& original) {
  Node& copy = World::Current().NewNode({}, nullptr, false);
  CopyShape(original, copy);
  return copy;
}

void Cloner::CopyFields() const {
  for (const Object* original : components_) original->typeInfo().CopyFields(copies_.at(original), original, *this);
}

void Cloner::Activate(Node& copy, const Ref<Node>& parent, Keep keep) {
  parent ? copy.SetParent(parent, keep) : copy.RefreshActive();
}

Object& Cloner::operator()(Object& original) const {
  const auto found = copies_.find(&original);
  return found == copies_.end() ? original : *found->second;
}

Node& Instantiate(const Node& original, const Ref<Node>& parent, Keep keep) {
  if (!original.alive()) ThrowNullReference();
  if (parent && parent->inert()) throw ArgumentError("an instance cannot be put into a template");

  Cloner cloner;
  Node& copy = cloner.CopyShape(original);
  cloner.CopyFields();
  // The copy is still a root here, so the original's world pose can be written as local values;
  // SetParent then has the right pose to keep.
  if (keep == Keep::WorldPose) {
    copy.transform().SetLocalPosition(original.transform().position());
    copy.transform().SetLocalRotation(original.transform().rotation());
    copy.transform().SetLocalScale(original.transform().lossyScale());
  }
  Cloner::Activate(copy, parent, keep);
  return copy;
}

}  // namespace engine
