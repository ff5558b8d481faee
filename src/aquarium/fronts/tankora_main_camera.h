#pragma once

#include "engine/world/component.h"

/// Tuning that a scene's camera carries for its authors; the code reads none of it.
class TankoraMainCamera : public engine::Component {
 public:
  float fColliderRadius = 0;
};
