#pragma once

#include <type_traits>

#include "engine/core/describe.h"
#include "fishing/facade/fishing_manager.h"

// Script members of the fishing manager that hand one call to one part of the view. Each gives a function that takes
// the manager and the part's own parameters, and without the view or the part does nothing or answers `neutral`.
namespace Fishing::Forwards {

template <class P>
P* PartOf(const FishingManager& manager, engine::Ref<P> FishingObject::*part) {
  return manager.fishingObject ? ((*manager.fishingObject).*part).get() : nullptr;
}

/// For an operation whose result, if any, is the part itself (so that calls chain) or is not wanted.
template <class P, class R, class... A>
auto Forward(engine::Ref<P> FishingObject::*part, R (P::*method)(A...)) {
  return [part, method](FishingManager& manager, A... arguments) {
    if (P* target = PartOf(manager, part)) (target->*method)(arguments...);
  };
}

/// For an operation with a result, which is its type's zero without the part.
template <class P, class R, class... A>
auto Ask(engine::Ref<P> FishingObject::*part, R (P::*method)(A...)) {
  return [part, method](FishingManager& manager, A... arguments) -> std::remove_cvref_t<R> {
    P* target = PartOf(manager, part);
    return target ? (target->*method)(arguments...) : std::remove_cvref_t<R>{};
  };
}

template <class P, class R, class... A>
auto Ask(engine::Ref<P> FishingObject::*part, R (P::*method)(A...) const) {
  return [part, method](FishingManager& manager, A... arguments) -> std::remove_cvref_t<R> {
    const P* target = PartOf(manager, part);
    return target ? (target->*method)(arguments...) : std::remove_cvref_t<R>{};
  };
}

/// The same with another answer without the part, such as straight ahead for a direction.
template <class P, class R, class... A>
auto AskOr(engine::Ref<P> FishingObject::*part, R (P::*method)(A...) const, R neutral) {
  return [part, method, neutral](FishingManager& manager, A... arguments) -> R {
    const P* target = PartOf(manager, part);
    return target ? (target->*method)(arguments...) : neutral;
  };
}

/// Sets a field of the part.
template <class P, class T>
auto Store(engine::Ref<P> FishingObject::*part, T P::*field) {
  return [part, field](FishingManager& manager, T value) {
    if (P* target = PartOf(manager, part)) target->*field = value;
  };
}

}  // namespace Fishing::Forwards

namespace Fishing {
/// Lists the manager's members that reach the parts.
void RegisterFacadePartTypes(engine::Description<FishingManager>& manager);
}  // namespace Fishing
