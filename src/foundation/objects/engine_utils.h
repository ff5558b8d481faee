#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/node.h"
#include "engine/world/walk_down.h"

/// Helpers over the tree of nodes. Searches go depth first, a node before its children and the children in order,
/// and take in inactive nodes, unless a comment says otherwise.
namespace GameBase::UtilsExt::EngineUtils {

using engine::Node;
using engine::Ref;
using engine::Transform;
using TransformTest = std::function<bool(Transform&)>;

// Poses.

struct TransformData {
  engine::Vector3 position;     ///< In the world.
  engine::Quaternion rotation;  ///< In the world.
  engine::Vector3 scale;        ///< Local.
};

TransformData GetTransformData(const Transform& trans);
Transform& Reset(Transform& trans);
Node& ResetTransform(Node& object);
/// Gives `to` the same parent and the same local pose.
void CopyTransform(const Transform& from, Transform& to);
/// Gives `to` the same TransformData.
void CopyTransformSRT(const Transform& from, Transform& to);
/// Sets the local scale so that the scale in the world is one.
Ref<Transform> ResetLossyScale(const Ref<Transform>& trans);

/// For a list of `Ref`s to components. They keep their world poses.
template <class List>
void ParentTo(const List& children, const Ref<Transform>& parent) {
  for (const auto& child : children) {
    if (child) child->transform().SetParent(parent);
  }
}

// The way up.

/// `target`, when it is `current` or one of its ancestors.
Ref<Transform> FindParent(const Ref<Transform>& current, const Ref<Transform>& target);
/// Whether `parent` is an ancestor of `child`. Nothing is its own.
bool CheckChild(const Ref<Transform>& parent, const Transform& child);
/// The nearest of `trans` and its ancestors that has `parentName` in its name.
Ref<Transform> GetParentTrans(const Ref<Transform>& trans, std::string_view parentName);
/// The names below `from`, or else from the root, joined by slashes.
std::string GetHierarchyPathFrom(const Transform& trans, const Ref<Transform>& from);
inline std::string GetHierarchyPath(const Transform& trans) { return GetHierarchyPathFrom(trans, nullptr); }
/// The number of levels between the two, so 0 for the parent; -1 when `from` is no ancestor.
int GetHierarchyDepthFrom(const Transform& trans, const Ref<Transform>& from);
int GetHierarchyDepth(const Transform& trans);

// The way down.

/// The child at that path, or else a new child that has the whole text as its name.
Transform& RequireChildTransform(Transform& parent, const std::string& childName);
/// The first direct child that has `childName` in its name.
Ref<Transform> GetChildByName(const Transform& parent, std::string_view childName);
/// By a path with either kind of slash. Only its first node must be active.
Ref<Transform> Find(std::string_view path);
/// Visits the last child first, and goes below a node only when `walker` gives true.
void WalkHierarchy(Transform& current, const TransformTest& walker);
/// The first node of that name, in the same order.
Ref<Transform> SearchHierarchy(const Ref<Transform>& current, std::string_view name, bool ignoreCase);

// These three look for active descendants that have `contains` in their name, whatever its case.
Ref<Transform> FindChildContainsString(const Transform& parent, std::string_view contains);
/// It must also have a box collider, on itself or on an active descendant.
Ref<Transform> FindChildContainsStringWithBoxCollider(const Transform& parent, std::string_view contains);
/// Appends every match, and does not search below one.
void FindAllChildContainsString(const Transform& parent, std::string_view contains,
                                std::vector<Ref<Transform>>& result);

// Components. Of each node only the first `T` counts; a negative depth means no limit, and 0 the node alone.

template <class T>
T& RequireComponent(Node& object) {
  return object.GetOrAddComponent<T>();
}

template <class T>
T& RequireComponent(Node& object, bool& isNew) {
  isNew = !object.GetComponent<T>();
  return RequireComponent<T>(object);
}

namespace detail {

/// Whether a walk that may go `depth` levels down, or any number for a negative one, goes below `level`.
inline bool Below(int level, int depth) { return depth < 0 || level < depth; }

template <class T>
void Collect(const Node& top, int depth, const TransformTest& filter, std::vector<Ref<T>>& found) {
  engine::WalkDown(top, [&](Node& node, int level) {
    if (!filter || !filter(node.transform())) {
      if (const Ref<T> component = node.GetComponent<T>()) found.push_back(component);
    }
    return Below(level, depth);
  });
}

}  // namespace detail

template <class T>
Ref<T> GetComponentInChildren(const Transform& trans, int depth) {
  Ref<T> found;
  engine::WalkDown(trans.node(), [&](const Node& node, int level) {
    if (!found) found = node.GetComponent<T>();
    return !found && detail::Below(level, depth);
  });
  return found;
}

template <class T>
Ref<T> GetComponentInChildren_IgnoreActiveStatus(const Ref<Transform>& trans) {
  return trans ? GetComponentInChildren<T>(*trans, -1) : nullptr;
}

template <class T>
std::vector<Ref<T>> GetComponentsInChildren(const Transform& trans, int depth) {
  std::vector<Ref<T>> found;
  detail::Collect(trans.node(), depth, nullptr, found);
  return found;
}

/// Leaves out the nodes for which `filter` gives true, but not their children.
template <class T>
std::vector<Ref<T>> GetComponentsInChildren(const Node& object, const TransformTest& filter = nullptr) {
  std::vector<Ref<T>> found;
  detail::Collect(object, -1, filter, found);
  return found;
}

/// On `object` and its ancestors, nearest first. The root is never looked at. Nothing for a missing object.
template <class T>
std::optional<std::vector<Ref<T>>> GetAllComponentsFromParents(const Ref<Node>& object) {
  if (!object) return std::nullopt;
  std::vector<Ref<T>> found;
  for (Ref<Node> node = object; node->parent(); node = node->parent()) detail::Collect(*node, 0, nullptr, found);
  return found;
}

/// The first of those.
template <class T>
Ref<T> GetNearestComponentFromParents(const Ref<Node>& object) {
  const auto found = GetAllComponentsFromParents<T>(object);
  return found && !found->empty() ? found->front() : nullptr;
}

// Layers, drawing order and lifetime.

void SetLayer(Transform& trans, int layer, bool recursively);
inline void SetLayerRecursively(Transform& trans, int layer) { SetLayer(trans, layer, true); }
/// An unknown name sets bit 31.
int GetLayerMask(const std::vector<std::string>& layers);
void SetRenderOrder(Transform& trans, int orderId, bool recursive);
void SetGameObjectActive(const Ref<Transform>& trans, bool isActive);

/// At the end of the frame.
inline void DestroyObject(const Ref<engine::Object>& object) { engine::Destroy(object); }

/// Also empties the caller's handle.
template <class T>
void DestroyObject(Ref<T>* object) {
  engine::Destroy(std::exchange(*object, nullptr));
}

/// With "Assets" in place of the app's own folder, when the path starts with that.
std::string RelateToAssetsPath(std::string_view path);

// Plain values.

/// `field` is the corners of an upright rectangle in the x-y plane, clockwise from the bottom left. Edges count.
bool IsPointInField2D(engine::Vector3 point, std::span<const engine::Vector3> field);
bool IsFieldAInFieldB2D(std::span<const engine::Vector3> a, std::span<const engine::Vector3> b);
/// The value of each bit that is set, lowest first. They add up to `num`, also when it is negative.
std::vector<int> DecimalNumDecompse(int num);

}  // namespace GameBase::UtilsExt::EngineUtils
