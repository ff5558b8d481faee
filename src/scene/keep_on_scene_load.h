#pragma once

#include "engine/world/node.h"

/// Makes its node outlive scene switches.
class KeepOnSceneLoad : public engine::Component {
 private:
  void OnCreate() override { node().KeepAcrossScenes(); }
};
