#pragma once

#include <memory>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/node.h"
#include "ui/widgets/button_effect_field.h"

/// The objects and button effects that a window's script reads, listed on the window's template.
class ElementList : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Node>> elementList;
  std::vector<std::shared_ptr<ButtonEffectField>> btnEffectList;
};
