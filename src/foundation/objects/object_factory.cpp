/*
 * Keeps one factory per type in the run's state. The key is the address of the type's description,
 * so a lookup needs the same TypeInfo object that ObjectType() returned.
 */
#include "foundation/objects/object_factory.h"

#include <fmt/core.h>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"

namespace GameCore::FactoryExt::Factory {
namespace {

using Registry = engine::OrderedMap<const engine::TypeInfo*, std::shared_ptr<IObjectFactory>>;

}  // namespace

void Register(const std::shared_ptr<IObjectFactory>& factory) {
  if (!factory) return;
  const engine::TypeInfo& type = factory->ObjectType();
  // This refers to the map's own slot, so the assignment below is what registers the factory.
  if (auto& registered = engine::State<Registry>()[&type]) {
    engine::LogError(fmt::format("[Factory] {} always exist!", type.shortName()));
  } else {
    registered = factory;
  }
}

IObjectFactory& GetFactory(const engine::TypeInfo& type) { return *engine::State<Registry>().at(&type); }

}  // namespace GameCore::FactoryExt::Factory
