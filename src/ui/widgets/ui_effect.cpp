/*
 * Play and Stop switch the node on and off, while OnUpdate measures the time since Play and
 * reports the end of a timed effect once.
 */
#include "ui/widgets/ui_effect.h"

#include "engine/core/log.h"
#include "engine/world/clock.h"
#include "engine/world/node.h"

using namespace engine;

namespace {

constexpr float kLooping = -1;

}  // namespace

void UIEffect::AddOnFinish(const Callback<void()>& func) {
  finish_ = [func] { func(); };
}

void UIEffect::AddOnDestroy(const Callback<void(Node&)>& func) {
  destroyed_ = [func](Node& node) { func(node); };
}

void UIEffect::Play() {
  if (playing_) {
    if (duration != kLooping) LogInfo("警告！该非循环播放的特效已经处在播放之中！特效名为：" + node().name);
    return;
  }
  node().SetActive(true);
  startStamp_ = Time().realTime();
  playing_ = true;
  finished_ = false;
}

void UIEffect::Stop() {
  playing_ = false;
  node().SetActive(false);
}

void UIEffect::DestroySelf() { Destroy(&node()); }

void UIEffect::OnUpdate() {
  if (duration == kLooping || !playing_ || finished_) return;
  const float now = Time().realTime();
  if (now - startStamp_ < duration) return;
  // Stop clears playing_, so Play works again; without isAutoStop, Play keeps returning early
  // until someone calls Stop.
  if (isAutoStop) Stop();
  startStamp_ = now;
  finished_ = true;
  // Called last, so a handler that calls Play keeps its new stamp and flags.
  finish_();
}

void UIEffect::OnDestroy() { destroyed_(node()); }
