/*
 * Counts updates, and turns the count into a rate once more than half a second has passed.
 */
#include "foundation/objects/fps_counter.h"

#include "engine/core/format.h"
#include "engine/world/clock.h"

namespace GameBase::FPSExt {

void FPSCounter::OnStart() { m_lastInterval = engine::Time().time(); }

void FPSCounter::OnUpdate() {
  m_frames = engine::WrappingAdd(m_frames, 1);
  const float now = engine::Time().time();
  if (now <= m_lastInterval + m_updateInterval) return;
  // Divides by the time really elapsed, not by 0.5: 31 frames in 0.52 seconds give 59.6.
  m_fps = static_cast<float>(m_frames) / (now - m_lastInterval);
  m_frames = 0;
  m_lastInterval = now;
}

void FPSCounter::OnGui(engine::Gui& gui) { gui.Label("FPS:" + engine::ToText(m_fps, "f2"), engine::Color::Green()); }

}  // namespace GameBase::FPSExt
