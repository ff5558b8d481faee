/*
 * Keeps a template's tree under one inert root, which the destructor and OnDestroy take down by
 * the same call.
 */
#include "engine/world/template.h"

#include "engine/world/world.h"

namespace engine {

// The node gets a copy, since the body moves the name away afterwards.
Template::Template(std::string name) : root_(World::Current().NewNode(name, nullptr, true)) {
  this->name = std::move(name);
}

Template::~Template() { DestroyImmediate(root_); }

Node& Template::AddNode(Node& parent, std::string name) {
  return World::Current().NewNode(std::move(name), &parent, true);
}

void Template::OnDestroy() { DestroyImmediate(root_); }

Node& Instantiate(const Template& original, const Ref<Node>& parent, Keep keep) {
  return Instantiate(original.root(), parent, keep);
}

}  // namespace engine
