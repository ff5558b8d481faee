/*
 * Walks the node tree to find, describe and change nodes, and adds a few helpers for paths,
 * rectangles and bit sets. Upward searches share one loop over parents, and downward ones use
 * either the engine's walk, which takes children in order, or a local walk with its own stack,
 * which takes the last child first. A search that finds nothing returns an empty handle. The local
 * walk borrows its stack from shared engine state and gives it back when it ends.
 */
#include "foundation/objects/engine_utils.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/core/scope_exit.h"
#include "engine/device/paths.h"
#include "engine/physics/colliders.h"
#include "engine/render/renderer.h"
#include "engine/world/layers.h"
#include "foundation/text/string_utils.h"

namespace GameBase::UtilsExt::EngineUtils {
namespace {

using engine::Vector3;

// Keeps the stack's storage between walks, so that a new walk need not allocate it again.
struct SearchStack {
  std::vector<Ref<Node>> nodes;
};

bool Has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The caller must pass the part in lower case already, since only the node's name is converted
// here.
bool IsActiveAndNamed(const Node& node, std::string_view lowerCasePart) {
  return node.activeInHierarchy() && Has(engine::ToLower(node.name), lowerCasePart);
}

template <class Test>
Ref<Transform> FirstChild(const Transform& parent, Test test) {
  for (const Node* child : parent.node().children()) {
    if (test(*child)) return child->transform();
  }
  return nullptr;
}

template <class Test>
Ref<Transform> FirstDescendant(const Node& parent, Test test) {
  Ref<Transform> found;
  engine::WalkDown(parent, [&](const Node& node, int level) {
    // Level 0 is the parent itself, which is no descendant. Returning false only stops the walk
    // from going deeper, so `found` is tested again to keep a later sibling from replacing the
    // first match.
    if (!found && level > 0 && test(node)) found = node.transform();
    return !found;
  });
  return found;
}

// Tests `trans` itself before its ancestors, and ends with an empty handle once it passes the
// root.
template <class Test>
Ref<Transform> FirstUpward(Ref<Transform> trans, Test test) {
  while (trans && !test(*trans)) trans = trans->parent();
  return trans;
}

/// Calls `visit` for each node, which says whether to go below it.
template <class Visit>
void Walk(Node& start, Visit visit) {
  // The shared storage is borrowed, so a walk that starts inside another does that one no harm.
  std::vector<Ref<Node>> stack = std::move(engine::State<SearchStack>().nodes);
  // Runs however the walk ends, also when `visit` throws. Clearing drops the handles but keeps the
  // capacity for the next walk.
  const engine::ScopeExit giveBack([&] {
    stack.clear();
    engine::State<SearchStack>().nodes = std::move(stack);
  });
  for (stack.emplace_back(start); !stack.empty();) {
    const Ref<Node> node = std::move(stack.back());
    stack.pop_back();
    // The handle is tested again after the visit, which may have destroyed the node. Children are
    // read only then, so changes made by the visit count. They are pushed in order and popped from
    // the back, hence last child first.
    if (node && visit(*node) && node) stack.insert(stack.end(), node->children().begin(), node->children().end());
  }
}

}  // namespace

TransformData GetTransformData(const Transform& trans) {
  return {trans.position(), trans.rotation(), trans.localScale()};
}

Transform& Reset(Transform& trans) {
  trans.ResetLocalPose();
  return trans;
}

Node& ResetTransform(Node& object) { return Reset(object.transform()).node(); }

void CopyTransform(const Transform& from, Transform& to) {
  // The parent must come first: changing it keeps the world pose and so rewrites the local one,
  // which the next lines then set.
  to.SetParent(from.parent());
  to.SetLocalPosition(from.localPosition());
  to.SetLocalRotation(from.localRotation());
  to.SetLocalScale(from.localScale());
}

void CopyTransformSRT(const Transform& from, Transform& to) {
  to.SetPosition(from.position());
  to.SetRotation(from.rotation());
  to.SetLocalScale(from.localScale());
}

Ref<Transform> ResetLossyScale(const Ref<Transform>& trans) {
  if (!trans) return trans;
  const Vector3 world = trans->lossyScale();
  Vector3 local = trans->localScale();
  for (int axis = 0; axis < 3; ++axis) {
    // With a parent scale of 2 and a local scale of 3 the world scale is 6, and 3 / 6 = 0.5
    // cancels the parent. An axis with world scale 0 can't be corrected and stays as it is.
    if (world[axis] != 0) local[axis] /= world[axis];
  }
  trans->SetLocalScale(local);
  return trans;
}

Ref<Transform> FindParent(const Ref<Transform>& current, const Ref<Transform>& target) {
  // Compares identity, not names. An empty `target` matches nothing, so the search runs past the
  // root and gives an empty handle.
  return FirstUpward(current, [&](const Transform& trans) { return &trans == target.get(); });
}

bool CheckChild(const Ref<Transform>& parent, const Transform& child) {
  // Starting at the child's parent is what keeps a node from counting as its own ancestor.
  return bool(FindParent(child.parent(), parent));
}

Ref<Transform> GetParentTrans(const Ref<Transform>& trans, std::string_view parentName) {
  return FirstUpward(trans, [&](const Transform& candidate) { return Has(candidate.name(), parentName); });
}

std::string GetHierarchyPathFrom(const Transform& trans, const Ref<Transform>& from) {
  // The builder is held by reference and the return makes a copy, so the caller's string doesn't
  // depend on it.
  std::string& path = StringExt::StringUtils::newStringBuilder().append(trans.name());
  for (Ref<Transform> above = trans.parent(); above && above != from; above = above->parent()) {
    // Grows from the leaf upward, each step putting a name and its slash in front: "C", then
    // "B/C", then "A/B/C".
    path.insert(0, 1, '/').insert(0, above->name());
  }
  return path;
}

int GetHierarchyDepthFrom(const Transform& trans, const Ref<Transform>& from) {
  // The check also protects `*from`, because an empty `from` is never an ancestor and gives -1
  // first. For depths 3 and 1 the result is 3 - 1 - 1 = 1, the one level between them.
  return CheckChild(from, trans) ? GetHierarchyDepth(trans) - GetHierarchyDepth(*from) - 1 : -1;
}

int GetHierarchyDepth(const Transform& trans) {
  // A root has depth 0.
  int depth = 0;
  for (Ref<Transform> above = trans.parent(); above; above = above->parent()) ++depth;
  return depth;
}

Transform& RequireChildTransform(Transform& parent, const std::string& childName) {
  if (const Ref<Transform> found = parent.Find(childName)) return *found;
  Node& child = Node::Create(childName);
  child.SetParent(parent.node());
  return child.transform();
}

Ref<Transform> GetChildByName(const Transform& parent, std::string_view childName) {
  return FirstChild(parent, [&](const Node& child) { return Has(child.name, childName); });
}

Ref<Transform> Find(std::string_view path) {
  const std::vector<std::string> names = engine::Split(engine::ReplaceAll(path, "\\", "/"), "/");
  const Ref<Node> first = Node::Find(names.front());
  Ref<Transform> found = first ? &first->transform() : nullptr;
  for (std::size_t i = 1; found && i < names.size(); ++i) {
    // Later parts must equal a direct child's whole name. Only the first child of that name is
    // followed; when the rest of the path is missing below it, a sibling with the same name is not
    // tried.
    found = FirstChild(*found, [&](const Node& child) { return child.name == names[i]; });
  }
  return found;
}

void WalkHierarchy(Transform& current, const TransformTest& walker) {
  Walk(current.node(), [&](const Node& node) { return walker(node.transform()); });
}

Ref<Transform> SearchHierarchy(const Ref<Transform>& current, std::string_view name, bool ignoreCase) {
  if (!current) return nullptr;
  const std::string lowerCaseName = ignoreCase ? engine::ToLower(name) : std::string();
  Ref<Transform> found;
  Walk(current->node(), [&](const Node& node) {
    // `current` itself is tested too. After a match the nodes still on the stack are popped and
    // visited, and `!found` keeps them from replacing it.
    if (!found && (ignoreCase ? engine::ToLower(node.name) == lowerCaseName : node.name == name))
      found = node.transform();
    return !found;
  });
  return found;
}

Ref<Transform> FindChildContainsString(const Transform& parent, std::string_view contains) {
  const std::string part = engine::ToLower(contains);
  return FirstDescendant(parent.node(), [&](const Node& node) { return IsActiveAndNamed(node, part); });
}

Ref<Transform> FindChildContainsStringWithBoxCollider(const Transform& parent, std::string_view contains) {
  const std::string part = engine::ToLower(contains);
  return FirstDescendant(parent.node(), [&](const Node& node) {
    // The name is tested first, so colliders are looked up only for nodes that already match.
    return IsActiveAndNamed(node, part) && node.GetComponentInChildren<engine::BoxCollider>();
  });
}

void FindAllChildContainsString(const Transform& parent, std::string_view contains,
                                std::vector<Ref<Transform>>& result) {
  const std::string part = engine::ToLower(contains);
  engine::WalkDown(parent.node(), [&](const Node& node, int level) {
    // The parent itself never matches, so its whole tree is still searched when its own name
    // contains the text.
    const bool match = level > 0 && IsActiveAndNamed(node, part);
    if (match) result.emplace_back(node.transform());
    return !match;
  });
}

void SetLayer(Transform& trans, int layer, bool recursively) {
  recursively ? trans.node().SetLayerRecursively(layer) : trans.node().SetLayer(layer);
}

int GetLayerMask(const std::vector<std::string>& layers) {
  int mask = 0;
  // Bits are merged with OR, so a repeated name changes nothing, and an empty list gives 0.
  for (const std::string& name : layers) mask |= engine::LayerBit(engine::State<engine::Layers>().Find(name));
  return mask;
}

void SetRenderOrder(Transform& trans, int orderId, bool recursive) {
  // Depth -1 takes in the whole tree and 0 the node alone. Only the first renderer of each node is
  // changed; further ones on the same node keep their order.
  for (const auto& renderer : GetComponentsInChildren<engine::Renderer>(trans, recursive ? -1 : 0)) {
    renderer->sortingOrder = orderId;
  }
}

void SetGameObjectActive(const Ref<Transform>& trans, bool isActive) {
  if (trans) trans->node().SetActive(isActive);
}

std::string RelateToAssetsPath(std::string_view path) {
  const std::string& app = engine::State<engine::Paths>().content;
  // With the content folder "/app/data", the path "/app/data/ui/a.png" becomes "Assets/ui/a.png".
  // Other paths come back unchanged.
  return path.starts_with(app) ? std::string("Assets").append(path.substr(app.size())) : std::string(path);
}

bool IsPointInField2D(Vector3 point, std::span<const Vector3> field) {
  // Corners 0, 1 and 3 give the left and bottom, the top, and the right edge; corner 2 isn't read.
  // The field must hold at least four corners.
  const float right = engine::At(field, 3).x;
  return field[0].x <= point.x && point.x <= right && field[0].y <= point.y && point.y <= field[1].y;
}

bool IsFieldAInFieldB2D(std::span<const Vector3> a, std::span<const Vector3> b) {
  // Testing the corners is enough, because a rectangle that holds them also holds everything
  // between them. An empty `a` gives true.
  return std::ranges::all_of(a, [b](Vector3 point) { return IsPointInField2D(point, b); });
}

std::vector<int> DecimalNumDecompse(int num) {
  std::vector<int> powers;
  // `bits & -bits` isolates the lowest set bit and `bits & (bits - 1)` clears it: 12 gives 4, then
  // 8. Unsigned arithmetic keeps this defined for negative numbers, where the last entry is the
  // lowest integer. Zero gives an empty list.
  for (auto bits = static_cast<unsigned>(num); bits != 0; bits &= bits - 1)
    powers.push_back(static_cast<int>(bits & -bits));
  return powers;
}

}  // namespace GameBase::UtilsExt::EngineUtils
