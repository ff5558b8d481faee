#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/resource.h"
#include "engine/world/node.h"

namespace GameBase::EngineExt {

/// Gives names to objects that a template has wired in. An unknown name gives an empty handle.
class ScriptPropsProxy : public engine::Component {
 public:
  /// One of the two: `{"object": "Menu/Text"}` for a node or a component, `{"asset": "./icon.png"}` for a resource.
  struct Prop {
    engine::Ref<engine::Object> object;
    std::shared_ptr<engine::Resource> asset;
  };
  using Names = std::vector<std::string>;

  int propsCount = 0;
  Names propNames;
  std::vector<Prop> propValues;  ///< In the order of the names. A name without one throws a RangeError.

  engine::Ref<engine::Object> GetObject(std::string_view propName) const;
  engine::Ref<engine::Node> GetGameObject(std::string_view propName) const;
  std::vector<engine::Ref<engine::Node>> GetGameObjects(const Names& names) const;

  // The component of that type on the named node.
  engine::Ref<engine::Component> GetUIComponet(const engine::TypeInfo& type, std::string_view propName) const;

  template <class T>
  engine::Ref<T> Get(std::string_view propName) const {
    const engine::Ref<engine::Node> object = GetGameObject(propName);
    return object ? object->GetComponent<T>() : nullptr;
  }

  template <class T>
  std::vector<engine::Ref<T>> GetAll(const Names& names) const {
    std::vector<engine::Ref<T>> components;
    for (const std::string& propName : names) components.push_back(Get<T>(propName));
    return components;
  }
};

}  // namespace GameBase::EngineExt
