#include "foundation/utils/utils_extends.h"

#include "engine/core/context.h"
#include "engine/core/format.h"
#include "engine/math/random.h"
#include "engine/navigation/navigation.h"
#include "engine/render/particle_system.h"
#include "foundation/text/language_manager.h"
#include "foundation/time/time_util.h"

namespace GameBase::UtilsExt::UtilsExtends {
namespace {

constexpr float kOutOfSight = 10000;
constexpr int kTenThousand = 10000;

struct Scratch {
  engine::NavPath path;
};

Vector3 MoveTo(Node& object, Vector3 position) {
  object.transform().SetPosition(position);
  return object.transform().position();
}

Quaternion TurnTo(Node& object, Vector3 angles) {
  object.transform().SetLocalEulerAngles(angles);
  return object.transform().localRotation();
}

}  // namespace

Vector3 NormalizeOnXZ(Vector3 v, Vector3 standby) {
  return (v.WithY(0) == Vector3::Zero() ? standby : v).WithY(0).normalized();
}

Vector3 DirOnXZ(Vector3 a, Vector3 b, Vector3 standby) {
  const Vector3 offset = SubOnXZ(b, a);
  return offset == Vector3::Zero() ? standby : offset.normalized();
}

bool VectorNotNear(Vector3 a, Vector3 b) {
  const auto isFar = [](double difference) { return std::abs(difference) > 0.05; };
  return isFar(a.x - b.x) || isFar(a.y - b.y) || isFar(a.z - b.z);
}

Vector3 SetX(Node& object, float value) { return MoveTo(object, object.transform().position().WithX(value)); }
Vector3 SetY(Node& object, float value) { return MoveTo(object, object.transform().position().WithY(value)); }
Vector3 SetZ(Node& object, float value) { return MoveTo(object, object.transform().position().WithZ(value)); }

Quaternion SetRotateX(Node& object, float angle) {
  return TurnTo(object, object.transform().localEulerAngles().WithX(angle));
}
Quaternion SetRotateY(Node& object, float angle) {
  return TurnTo(object, object.transform().localEulerAngles().WithY(angle));
}
Quaternion SetRotateZ(Node& object, float angle) {
  return TurnTo(object, object.transform().localEulerAngles().WithZ(angle));
}

void SetParentExt(const Ref<Transform>& trans, const Ref<Transform>& parent, bool worldPositionStays) {
  if (!trans || trans->parent() == parent) return;
  trans->SetParent(parent, worldPositionStays ? engine::Keep::WorldPose : engine::Keep::LocalPose);
}

void SetParentExt(Node& object, const Ref<Transform>& parent, bool worldPositionStays) {
  SetParentExt(object.transform(), parent, worldPositionStays);
}

void SetParentExt(Node& object, Node& parent, bool worldPositionStays) {
  SetParentExt(object.transform(), parent.transform(), worldPositionStays);
}

void SetActiveExt(const Ref<Node>& object, bool active) {
  if (object && object->activeSelf() != active) object->SetActive(active);
}

void SetActiveZExt(const Ref<Node>& object, bool active) {
  if (!object) return;
  const Vector3 position = object->transform().position();
  const Vector3 target = position.WithZ(active ? 0 : -kOutOfSight);
  if (target != position) MoveTo(*object, target);
}

void SetActiveSelf(const Ref<Node>& object, bool active) {
  if (!object || object->activeSelf() == active) return;
  object->transform().Translate(Vector3::One() * (active ? -kOutOfSight : kOutOfSight), engine::Space::World);
}

Vector3 RandomPos(Vector3 pos, float radius) {
  constexpr float kSnapDistance = 10;
  const engine::Vector2 offset = engine::Random::InsideUnitCircle().normalized() * radius;
  return engine::Navigation::Nearest(pos + Vector3{offset.x, 0, offset.y}, kSnapDistance).value_or(pos);
}

std::tuple<bool, Vector3> IsPosAvailable(Vector3 pos) {
  engine::NavPath& path = engine::State<Scratch>().path;
  if (!IsFinite(pos) || !engine::Navigation::FindPath(pos, pos, path) || path.corners.empty()) return {false, pos};
  return {true, path.corners.back()};
}

std::string Vec3ToStr(Vector3 pos, bool onXZ) {
  const auto text = [](float value) { return value == 0 ? "0.0" : engine::ToText(value); };
  return text(pos.x) + ',' + (onXZ ? "" : text(pos.y) + ',') + text(pos.z);
}

std::string NumberCoverter(float value) {
  if (value < kTenThousand) return engine::ToText(value);
  return engine::ToText(value / kTenThousand, "f1") + LanguageManager::Instance().GetLanguage("1");
}

int NumberToCoverter(int value) {
  return value < kTenThousand ? value : engine::FloorToInt(static_cast<float>(value) / kTenThousand + 0.5f);
}

std::int64_t GetTimeStamp() {
  return engine::Truncate<std::int64_t>(engine::DateTime::Now().SecondsSince(TimeUtil::ConvertIntDateTime(0)));
}

engine::Vector2 ViewToAnchroed(Vector3 viewPoint) {
  const auto [width, height] = engine::State<ReferenceScreen>();
  return {(viewPoint.x - 0.5f) * static_cast<float>(width), (viewPoint.y - 0.5f) * static_cast<float>(height)};
}

void SetParticleSystemStartColor(const Ref<engine::ParticleSystem>& system, engine::Color color) {
  if (system) system->startColor = color;
}

void SetParticleSystemStartColor(const Ref<Node>& object, engine::Color color) {
  if (object) SetParticleSystemStartColor(object->GetComponent<engine::ParticleSystem>(), color);
}

}  // namespace GameBase::UtilsExt::UtilsExtends
