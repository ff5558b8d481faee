#pragma once

#include "engine/world/component.h"
#include "engine/world/node.h"

namespace UI {

/// Shows its effect while the button is not grey.
class ButtonEffectShowCtrl : public engine::Component {
 public:
  engine::Ref<engine::Node> effectGo;

  void SetVisible(bool isGray) {
    if (effectGo) effectGo->SetActive(!isGray);
  }
};

}  // namespace UI
