/*
 * Binds the fields of PathSettings under string names, so that the description of a deriving class
 * such as TweenPath gets them from a single call. The playOnStart of TweenPath is not among them,
 * being a member of that class itself.
 */
#pragma once

#include "engine/tween/tween_path.h"

namespace engine::tween {

/// Adds the fields of PathSettings to the description of a class that derives from it.
template <class Description>
Description& DescribePathSettings(Description& type) {
  // Each call works on the result of the one before, and the last result must bind to Description&
  // for the caller to go on chaining.
  return type.Field("duration", &PathSettings::duration)
      .Field("delay", &PathSettings::delay)
      .Field("isSpeedBased", &PathSettings::isSpeedBased)
      .Field("easeType", &PathSettings::easeType)
      .Field("wayPoints", &PathSettings::wayPoints)
      .Field("loops", &PathSettings::loops)
      .Field("loopType", &PathSettings::loopType)
      .Field("updateType", &PathSettings::updateType)
      .Field("pathType", &PathSettings::pathType)
      .Field("pathResolution", &PathSettings::pathResolution)
      .Field("isClosedPath", &PathSettings::isClosedPath)
      .Field("lockRotation", &PathSettings::lockRotation)
      .Field("orientType", &PathSettings::orientType)
      .Field("lookAhead", &PathSettings::lookAhead)
      .Field("lookAtTargetPos", &PathSettings::lookAtTargetPos)
      .Field("pathColor", &PathSettings::pathColor)
      .Field("showWpLength", &PathSettings::showWpLength);
}

}  // namespace engine::tween
