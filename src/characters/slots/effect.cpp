/*
 * Hangs an instance of a loaded effect under the wearer's point of this index, and passes later
 * changes of pose and activity to it. The instance and its name are set and dropped together.
 */
#include "characters/slots/effect.h"

#include "characters/slots/slot_kind.h"

namespace Core::CharacterX {
namespace {

constexpr SlotKind kEffect{"Effect", "Effect Name is Null Or Empty", &CharacterUtil::LoadEffect};

}  // namespace

void Effect::SetEffect(const MaybeText& name) { kEffect.Fill(*this, name, effectName, &Effect::Place); }

void Effect::ClearEffect() {
  engine::Destroy(std::exchange(instance, nullptr));
  effectName.reset();
}

void Effect::Dispose() {
  owner = nullptr;
  index = 0;
  ClearEffect();
}

void Effect::SetEnable(bool enable) {
  if (instance) instance->SetActive(enable);
}

void Effect::SetLocalPosition(Vector3 position) {
  if (instance) instance->transform().SetLocalPosition(position);
}

void Effect::SetLocalEulerAngles(Vector3 angles) {
  if (instance) instance->transform().SetLocalEulerAngles(angles);
}

void Effect::SetLocalScale(Vector3 scale) {
  if (instance) instance->transform().SetLocalScale(scale);
}

void Effect::Place(const Avatar& wearer, const engine::Template& model, const std::string& name) {
  const auto point = kEffect.Point(wearer._EffectPoints, index);
  if (!point) return;
  // The point is looked up first, so that a missing one leaves the old effect alone. The name is
  // set after the clearing, which would wipe it.
  ClearEffect();
  effectName = name;
  instance = engine::Instantiate(model, point->node());
  CharacterUtil::ResetTransform(instance, name, point, point->node().layer());
}

}  // namespace Core::CharacterX
