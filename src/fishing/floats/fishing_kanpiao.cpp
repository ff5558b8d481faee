/*
 * Places a water effect at its float and adjusts its size and distortion. A setter whose
 * particles, renderer or material property is absent changes nothing, and GetDistortion then gives
 * 0.
 */
#include "fishing/floats/fishing_kanpiao.h"

#include "fishing/floats/floats_object.h"

namespace {

constexpr const char* kDistortion = "_BumpAmt";

}  // namespace

void Fishing_Kanpiao::SetOwner(const engine::Ref<Fishing::Floats::FloatsObject>& owner) {
  _Owner = owner;
  Follow();
}

void Fishing_Kanpiao::Follow() {
  if (!_Owner || !_Owner->floats) return;
  const engine::Vector3 under = _Owner->floats->position();
  // Height stays the effect's own: at y 2, with the float at (5, 7, 9), it moves to (5, 2, 9).
  transform().SetPosition({under.x, transform().position().y, under.z});
}

void Fishing_Kanpiao::SetStartSize(float startSize) {
  if (_Particles1) transform().SetLocalScale(engine::Vector3::One() * startSize);
}

// One axis is enough, as SetStartSize scales all three alike.
float Fishing_Kanpiao::GetStartSize() const { return transform().localScale().x; }

void Fishing_Kanpiao::SetDistortion(float distortion) {
  if (!_Renderer2) return;
  const auto material = _Renderer2->material();
  if (material && material->HasProperty(kDistortion)) material->SetFloat(kDistortion, distortion);
}

float Fishing_Kanpiao::GetDistortion() const {
  if (!_Renderer2) return 0;
  const auto material = _Renderer2->sharedMaterial();
  return material && material->HasProperty(kDistortion) ? material->GetFloat(kDistortion) : 0;
}
