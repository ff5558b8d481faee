#pragma once

#include <vector>

#include "engine/device/screen.h"
#include "engine/widgets/canvas/canvases.h"
#include "engine/widgets/widget.h"
#include "support/gestures.h"
#include "support/world_test.h"

namespace engine {

/// A screen of 400 by 300 with an overlay canvas, on which a unit is a pixel and the middle is (200, 150).
class WidgetTest : public testing_support::WorldTest {
 protected:
  WidgetTest() {
    State<Screen>() = {400, 300};
    root = Spawn(R"({"name": "Root", "rect": {}, "components": [{"type": "Canvas"}, {"type": "UiRaycaster"}]})");
    Step();
  }

  /// A node below the root and `depth` more, each below the one before.
  std::vector<Node*> Chain(int depth) {
    std::vector<Node*> chain{&CreateWidgetNode("top", *root)};
    for (int level = 0; level < depth; ++level) chain.push_back(&CreateWidgetNode("link", *chain.back()));
    return chain;
  }

  /// A component of this kind added to each node, in their order.
  template <class T>
  static std::vector<T*> AddToEach(const std::vector<Node*>& nodes) {
    std::vector<T*> added;
    for (Node* node : nodes) added.push_back(&node->AddComponent<T>());
    return added;
  }

  /// Puts an instance of the template on the canvas, and lays it out.
  Node& Show(std::string_view json) {
    Node& node = Instantiate(*LoadTemplate(json), root);
    State<Canvases>().ForceUpdate();
    return node;
  }

  template <class T>
  static T& Find(std::string_view path) {
    return *Node::Find(path)->GetComponent<T>();
  }

  /// The node's rectangle, measured right and down from the top-left corner of its parent's.
  static Rect Placement(const Node& node) {
    const Rect own = node.rect()->rect(), parent = node.parent()->rect()->rect();
    const Vector3 position = node.transform().localPosition();
    return {position.x + own.x - parent.x, parent.yMax() - position.y - own.yMax(), own.width, own.height};
  }

  Ref<Node> root;
};

inline void PrintTo(const Rect& r, std::ostream* out) {
  *out << r.x << " " << r.y << " " << r.width << " " << r.height;
}

}  // namespace engine
