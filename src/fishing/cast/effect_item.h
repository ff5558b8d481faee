#pragma once

#include <memory>

#include "engine/world/node.h"
#include "engine/world/template.h"

namespace Fishing {

/// A cast effect that is made the first time it plays, under `_Root` and on its layer, and then only shown and
/// hidden.
struct EffectItem {
  engine::Ref<engine::Transform> _Root;
  std::shared_ptr<engine::Template> _Asset;
  engine::Ref<engine::Node> _Effect;

  void PlayEffect();
  void StopEffect();
};

}  // namespace Fishing
