#pragma once

#include <string_view>
#include <vector>

#include "engine/world/component.h"

namespace Core::EffectX {

/// On an effect template: its animators, particle systems, trails and other renderers. Anything else is passed over.
class Effect : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Component>> components;
};

/// Each does nothing for a missing effect.
namespace EffectUtils {

/// The state that Play starts.
inline constexpr std::string_view EffectAnimatorName = "_fx";

void Play(const engine::Ref<Effect>& effect);
void Pause(const engine::Ref<Effect>& effect);
/// At speed 1, whatever it was before.
void Resume(const engine::Ref<Effect>& effect);
void Stop(const engine::Ref<Effect>& effect);
/// Of the animators only.
void SetSpeed(const engine::Ref<Effect>& effect, float speed);

}  // namespace EffectUtils
}  // namespace Core::EffectX
