#pragma once

#include <string>

#include "engine/world/component.h"

namespace EditorExtend::TweenPath {

/// Plays a camera path as soon as it is created, for the path's author.
class CameraTweenPathTester : public engine::Component {
 public:
  std::string tweenPathCfgName;
  float cameraFadeDuration = 0;

 private:
  void OnCreate() override;
};

}  // namespace EditorExtend::TweenPath
