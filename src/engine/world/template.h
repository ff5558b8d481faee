#pragma once

#include "engine/core/resource.h"
#include "engine/world/node.h"

namespace engine {

/// A tree of inert nodes to make instances from. Its components can be read without instancing it.
class Template : public Resource {
 public:
  /// Starts as one bare node; build on it through `root()`.
  explicit Template(std::string name);
  ~Template() override;

  /// Throws once the template has been destroyed.
  Node& root() const { return *root_; }
  /// Adds a bare inert node.
  static Node& AddNode(Node& parent, std::string name);

 private:
  void OnDestroy() override;

  Ref<Node> root_;
};

Node& Instantiate(const Template& original, const Ref<Node>& parent = nullptr, Keep keep = Keep::LocalPose);

}  // namespace engine
