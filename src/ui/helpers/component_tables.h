#pragma once

#include <string_view>

#include "engine/world/component.h"
#include "engine/world/node.h"

/// The components that the scripts add to or fetch from an object by the name of their type. Each member knows a fixed
/// table of names, compared exactly; an unknown name or a missing object gives nothing.
namespace UtilsForUI {

engine::Ref<engine::Component> AddComponent(const engine::Ref<engine::Node>& object, std::string_view name);
engine::Ref<engine::Component> GetComponent(const engine::Ref<engine::Node>& object, std::string_view name);

/// The names of each table, for the script reference.
std::vector<std::string_view> AddComponentNames();
std::vector<std::string_view> GetComponentNames();

}  // namespace UtilsForUI
