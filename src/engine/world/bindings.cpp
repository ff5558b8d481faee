/*
 * Describes nodes, components, transforms, scene loading and time under names that begin with
 * "Engine", so that they can be reached by name. RegisterWorldTypes is the way in, and describes
 * Component before Transform, and Transform before the UiRect that is based on it. Most entries
 * point straight at a member function. Small templates and lambdas stand in between where a name
 * must become a type, or where a node and a component should be accepted alike.
 */
#include "engine/world/bindings.h"

#include "engine/core/describe.h"
#include "engine/world/layers.h"
#include "engine/world/template.h"
#include "engine/world/ui_rect.h"
#include "engine/world/wired_call.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// A name that is known but belongs to something other than a component is refused in the same way
// as an unknown one.
const TypeInfo& ComponentType(const std::string& name) {
  const TypeInfo* type = TypeInfo::Find(name);
  if (!type || type->kind != TypeInfo::Kind::Component) throw ArgumentError("there is no component '" + name + "'");
  return *type;
}

// Gathers every component below the node and then drops those of other types, keeping the order.
// The name is looked up once, when the lambda is made, so an unknown one throws even if there was
// nothing to sift.
std::vector<Ref<Component>> ComponentsBelow(Node& node, const std::string& name, bool includeInactive) {
  auto found = node.GetComponentsInChildren<Component>(includeInactive ? Inactive::Include : Inactive::Skip);
  std::erase_if(found, [&type = ComponentType(name)](const auto& component) { return !type.isInstance(*component); });
  return found;
}

Keep Keeping(bool worldPose) { return worldPose ? Keep::WorldPose : Keep::LocalPose; }

// These overloads let the templates below start from a node, a component or a template alike. A
// component stands for the node it is on, and a template for its root.
Node& NodeOf(Node& node) { return node; }
Node& NodeOf(Component& component) { return component.node(); }
Node& NodeOf(Template& source) { return source.root(); }

/// Nodes, components and templates all find components by name.
template <class T>
Description<T> WithLookups(Description<T> type) {
  // Handed back by value, so that the caller can go on adding entries that belong to its own type.
  return type.Property("transform", [](T& self) -> Transform& { return NodeOf(self).transform(); })
      .Method("GetComponent",
              [](T& self, const std::string& name) { return NodeOf(self).GetComponent(ComponentType(name)); })
      .Method("GetComponentsInChildren",
              [](T& self, const std::string& name, bool all) { return ComponentsBelow(NodeOf(self), name, all); },
              {false})
      .Method("GetComponentInChildren",
              [](T& self, const std::string& name, bool all) {
                const auto found = ComponentsBelow(NodeOf(self), name, all);
                // No match gives an empty reference, whereas a name that is no component has
                // already thrown.
                return found.empty() ? nullptr : found.front();
              },
              {false});
}

// The parent's type is a parameter of its own, so the new object can go below a node or below the
// node of a component. A null parent is passed on as null and never reaches NodeOf.
template <class Original, class Parent>
Node& InstantiateBelow(Original& original, Parent* parent, bool keepWorldPose) {
  return Instantiate(original, parent ? &NodeOf(*parent) : nullptr, Keeping(keepWorldPose));
}

// Moves the node of whatever it is called on. As a null parent is passed on as null, it is also
// the way to take a node out from under its parent.
template <class T, class Parent>
void MoveBelow(T& self, Parent* parent, bool keepWorldPose) {
  NodeOf(self).SetParent(parent ? &NodeOf(*parent) : nullptr, Keeping(keepWorldPose));
}

// The values in braces stand for trailing arguments that a caller leaves out, so SetParent keeps
// the world pose unless told otherwise. It is entered twice, because the new parent may be given
// as a node or as a component. Entries with a getter alone, such as the name and the tag, can be
// read but not set.
void RegisterNode(Types& types) {
  WithLookups(types.Class<Node>("Engine.Node"))
      .Static("New", &Node::Create, {"Node"})
      .Static("Find", &Node::Find)
      .Static("FindWithTag", &Node::FindWithTag)
      .Property("name", &Node::name)
      .Property("tag", &Node::tag)
      .Property("layer", &Node::layer, &Node::SetLayer)
      .Property("instanceId", &Node::instanceId)
      .Property("activeSelf", &Node::activeSelf)
      .Property("activeInHierarchy", &Node::activeInHierarchy)
      .Property("parent", &Node::parent)
      .Property("children", &Node::Children)
      .Method("SetActive", &Node::SetActive)
      .Method("SetParent", &MoveBelow<Node, Node>, {true})
      .Method("SetParent", &MoveBelow<Node, Component>, {true})
      .Method("FindChild", &Node::FindChild)
      .Method("KeepAcrossScenes", &Node::KeepAcrossScenes)
      .Method("AddComponent",
              [](Node& self, const std::string& name) -> Component& { return self.AddComponent(ComponentType(name)); })
      .Method("__tostring", &Node::name);

  // The lookups begin at the component's node, so they find its siblings and what lies below, not
  // just the component itself.
  WithLookups(types.Component<Component, Object>("Engine.Component"))
      .Member("enabled", &Component::enabled, &Component::SetEnabled)
      .Property("node", &Component::node)
      .Property("name", &Component::name)
      .Property("instanceId", &Component::instanceId)
      .Property("isActiveAndEnabled", &Component::isActiveAndEnabled);

  // Searches in a template run over its root and the nodes below that, without making a copy
  // first.
  WithLookups(types.Class<Template, Resource>("Engine.Template")).Property("root", &Template::root);
  types.Record<WiredCall>("Engine.WiredCall").Field("target", &WiredCall::target).Field("method", &WiredCall::method);
}

void RegisterTransforms(Types& types) {
  // Described ahead of Transform, whose Translate and Rotate fall back on Space::Self.
  types.Enum<Space>("Engine.Space").Constant("World", Space::World).Constant("Self", Space::Self);

  // Setting the parent property passes the parent alone, while the SetParent methods also let the
  // caller choose which pose to keep. The sibling index is held by the node, so both its getter
  // and its setter go there. Rotate has to be picked out by its parameter types, since a bare
  // member pointer to an overloaded function would be ambiguous.
  types.Component<Transform>("Engine.Transform")
      .Member("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
      .Member("localRotation", &Transform::localRotation, &Transform::SetLocalRotation)
      .Member("localScale", &Transform::localScale, &Transform::SetLocalScale)
      .Property("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles)
      .Property("position", &Transform::position, &Transform::SetPosition)
      .Property("rotation", &Transform::rotation, &Transform::SetRotation)
      .Property("eulerAngles", &Transform::eulerAngles, &Transform::SetEulerAngles)
      .Property("lossyScale", &Transform::lossyScale)
      .Property("forward", &Transform::forward, &Transform::SetForward)
      .Property("right", &Transform::right)
      .Property("up", &Transform::up)
      .Property("parent", &Transform::parent, [](Transform& self, Transform* parent) { self.SetParent(parent); })
      .Property("childCount", &Transform::childCount)
      .Property(
          "siblingIndex", [](Transform& self) { return self.node().siblingIndex(); },
          [](Transform& self, int index) { self.node().SetSiblingIndex(index); })
      .Method("SetParent", &MoveBelow<Transform, Component>, {true})
      .Method("SetParent", &MoveBelow<Transform, Node>, {true})
      .Method("GetChild", &Transform::GetChild)
      .Method("Find", &Transform::Find)
      .Method("LookAt", &Transform::LookAt, {Vector3::Up()})
      .Method("Translate", &Transform::Translate, {Space::Self})
      .Method("Rotate", Overload<Vector3, Space>(&Transform::Rotate), {Space::Self})
      .Method("RotateAround", &Transform::RotateAround)
      .Method("TransformPoint", &Transform::TransformPoint)
      .Method("InverseTransformPoint", &Transform::InverseTransformPoint)
      .Method("TransformDirection", &Transform::TransformDirection)
      .Method("InverseTransformDirection", &Transform::InverseTransformDirection);

  // Naming Transform as the base spares repeating its entries here. The rect property has no
  // setter; a rectangle is changed through its anchors, offsets, pivot and size.
  types.Component<UiRect, Transform>("Engine.UiRect")
      .Member("anchorMin", &UiRect::anchorMin, &UiRect::SetAnchorMin)
      .Member("anchorMax", &UiRect::anchorMax, &UiRect::SetAnchorMax)
      .Member("pivot", &UiRect::pivot, &UiRect::SetPivot)
      .Member("sizeDelta", &UiRect::sizeDelta, &UiRect::SetSizeDelta)
      .Member("anchoredPosition", &UiRect::anchoredPosition, &UiRect::SetAnchoredPosition)
      .Member("offsetMin", &UiRect::offsetMin, &UiRect::SetOffsetMin)
      .Member("offsetMax", &UiRect::offsetMax, &UiRect::SetOffsetMax)
      .Property("anchoredPosition3D", &UiRect::anchoredPosition3D, &UiRect::SetAnchoredPosition3D)
      .Property("rect", &UiRect::rect)
      .Method("WorldCorners", &UiRect::WorldCorners);
}

}  // namespace

// The order matters to whoever adds a type: a base is described before what is built on it, as
// Operation is before the routine below.
void RegisterWorldTypes(Types& types) {
  RegisterNode(types);
  RegisterTransforms(types);

  types.Class<Operation>("Engine.Operation")
      .Property("isDone", &Operation::isDone)
      .Property("progress", &Operation::progress);
  // Progress and completion come from Operation, so stopping is all that a routine adds.
  types.Class<RunningRoutine, Operation>("Engine.Routine").Method("Stop", &RunningRoutine::Stop);
  types.Enum<LoadSceneMode>("Engine.LoadSceneMode")
      .Constant("Single", LoadSceneMode::Single)
      .Constant("Additive", LoadSceneMode::Additive);

  // Only the forms that take a node as parent let it be left out. If those for a component did so
  // too, a call with nothing but the original would fit two entries. Left to its default, the pose
  // is the local one, unlike in SetParent, where it is the world pose.
  types.Statics("Engine")
      .Static("Instantiate", &InstantiateBelow<Template, Node>, {nullptr, false})
      .Static("Instantiate", &InstantiateBelow<Template, Component>, {false})
      .Static("Instantiate", &InstantiateBelow<Node, Node>, {nullptr, false})
      .Static("Instantiate", &InstantiateBelow<Node, Component>, {false})
      .Static("Destroy", &Destroy, {0})
      .Static("DestroyImmediate", &DestroyImmediate);

  // The getters call Time() anew on every read, so a script sees the value of that moment and no
  // clock is held on to here. The time scale is the one entry that can also be set.
  types.Statics("Engine.Time")
      .StaticProperty("deltaTime", [] { return Time().deltaTime(); })
      .StaticProperty("unscaledDeltaTime", [] { return Time().unscaledDeltaTime(); })
      .StaticProperty("time", [] { return Time().time(); })
      .StaticProperty("realTime", [] { return Time().realTime(); })
      .StaticProperty("frameCount", [] { return Time().frameCount(); })
      .StaticProperty(
          "timeScale", [] { return Time().timeScale(); }, [](float scale) { Time().SetTimeScale(scale); });
}

}  // namespace engine
