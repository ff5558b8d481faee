#pragma once

#include <functional>

#include "kit/maths.h"

namespace generate {

/// A fin that stands on the back or the belly, between two places along the body.
struct RidgeFin {
  float from;
  float to;
  Spline<float> height;  ///< Negative for a fin under the belly.
  float rake;            ///< How far it leans back for each unit of height.
};

/// What sets one kind of fish apart. Places along the body run from 0 at the nose to 1 at the root of the tail.
struct Species {
  int id;
  float bodyLength;  ///< The tail makes up the rest of one metre.
  Spline<float> back;
  Spline<float> belly;
  Spline<float> halfWidth;
  std::vector<RidgeFin> fins;
  float tailHalfHeight;
  float tailFork;  ///< The share of the tail's length that its middle lacks; negative for a rounded tail.
  float pairedFinLength;
  Vec2 eye;  ///< As a skin place.
  float eyeRadius;
  bool barbels = false;

  /// The colour at a skin place: x along the body, y from the belly (0) to the back (1).
  std::function<Color(Vec2)> pattern;
  Spline<Color> ridgeFinColor;  ///< From root to edge.
  Spline<Color> finColor;       ///< Of the tail and the paired fins.
  Color iris;
};

/// A perch, a koi and a tall reef fish.
std::vector<Species> AllSpecies();

}  // namespace generate
