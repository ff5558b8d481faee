#pragma once

#include "engine/render/gui.h"
#include "engine/world/component.h"

namespace GameBase::FPSExt {

/// Shows the frame rate in a corner of the screen, measured over half seconds of scaled time.
class FPSCounter : public engine::Component, public engine::ImmediateGui {
 public:
  /// 0 until the first half second is over.
  float fps() const { return m_fps; }

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnGui(engine::Gui& gui) override;

  static constexpr float m_updateInterval = 0.5f;
  float m_lastInterval = 0;
  int m_frames = 0;
  float m_fps = 0;
};

}  // namespace GameBase::FPSExt
