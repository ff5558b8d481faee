/*
 * Looks up wired objects by name through two parallel lists, where a name's position in one is the
 * index into the other. The narrower lookups here all build on GetObject.
 */
#include "foundation/objects/script_props_proxy.h"

#include <algorithm>

namespace GameBase::EngineExt {

using engine::Node;
using engine::Ref;

Ref<engine::Object> ScriptPropsProxy::GetObject(std::string_view propName) const {
  // The first match wins, so a repeated name hides the later ones.
  const auto found = std::ranges::find(propNames, propName);
  if (found == propNames.end()) return nullptr;
  const Prop& prop = engine::At(propValues, found - propNames.begin());
  // The asset takes precedence when both are set.
  return prop.asset ? Ref<engine::Object>(prop.asset) : prop.object;
}

Ref<Node> ScriptPropsProxy::GetGameObject(std::string_view propName) const { return GetObject(propName).As<Node>(); }

std::vector<Ref<Node>> ScriptPropsProxy::GetGameObjects(const Names& names) const {
  std::vector<Ref<Node>> objects;
  // Names without a node still add an empty handle, so results line up with names by index.
  for (const std::string& propName : names) objects.push_back(GetGameObject(propName));
  return objects;
}

Ref<engine::Component> ScriptPropsProxy::GetUIComponet(const engine::TypeInfo& type, std::string_view propName) const {
  const Ref<Node> object = GetGameObject(propName);
  return object ? object->GetComponent(type) : nullptr;
}

}  // namespace GameBase::EngineExt
