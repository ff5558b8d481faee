#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <tuple>

#include "engine/core/ordered_map.h"
#include "engine/core/text.h"
#include "engine/math/color.h"
#include "engine/world/node.h"
#include "foundation/collections/dictionary_utils.h"

namespace engine {
class ParticleSystem;
}

/// Small helpers for the scripts. "OnXZ" means on the ground plane.
namespace GameBase::UtilsExt::UtilsExtends {

using engine::Node;
using engine::Quaternion;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

// Values and collections.

inline bool IsNullOrEmpty(const engine::MaybeText& text) { return engine::IsAbsentOrEmpty(text); }
inline std::string GetSubString(std::string_view text, int start, int length) {
  return engine::Utf16Substring(text, start, length);
}
using Utils::DictionaryUtils::GetValue;

/// An absent key starts from 0.
inline void AccumulateValue(engine::OrderedMap<int, float>& map, int key, float add) { map[key] += add; }
inline void AccumulateValue(std::span<float> array, int index, float add) { engine::At(array, index) += add; }

// Vectors.

/// `standby` takes the place of a `v` that points straight up or down.
Vector3 NormalizeOnXZ(Vector3 v, Vector3 standby = {});
/// From `a` to `b`; `standby`, as it is, when one lies over the other.
Vector3 DirOnXZ(Vector3 a, Vector3 b, Vector3 standby = {});
/// Points from `end` to `start`.
constexpr Vector3 SubOnXZ(Vector3 start, Vector3 end) { return (start - end).WithY(0); }
constexpr float DistanceSquare(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude(); }
constexpr float DistanceOnXZSquare(Vector3 a, Vector3 b) { return SubOnXZ(a, b).sqrMagnitude(); }
inline float DistanceOnXZ(Vector3 a, Vector3 b) { return SubOnXZ(a, b).magnitude(); }
// These two take `a` at the height of `b`.
inline float AngleOnXZ(Vector3 a, Vector3 b) { return engine::Angle(a.WithY(b.y), b); }
constexpr float DotOnXZ(Vector3 a, Vector3 b) { return engine::Dot(a.WithY(b.y), b); }
/// Whether they differ by more than 0.05 on any axis.
bool VectorNotNear(Vector3 a, Vector3 b);

// Poses.

inline void ResetLocalPosition(Node& object) { object.transform().SetLocalPosition({}); }
inline void ResetLocalRotation(Node& object) { object.transform().SetLocalRotation({}); }
inline void ResetLocalScale(Node& object) { object.transform().SetLocalScale(Vector3::One()); }
inline void ResetAll(Node& object) { object.transform().ResetLocalPose(); }

// Each sets one axis of the world position, and gives the new position.
Vector3 SetX(Node& object, float value);
Vector3 SetY(Node& object, float value);
Vector3 SetZ(Node& object, float value);
// Each sets one local Euler angle, and gives the new local rotation.
Quaternion SetRotateX(Node& object, float angle);
Quaternion SetRotateY(Node& object, float angle);
Quaternion SetRotateZ(Node& object, float angle);

/// Does nothing for a missing `trans`, or when that is its parent already.
void SetParentExt(const Ref<Transform>& trans, const Ref<Transform>& parent, bool worldPositionStays);
void SetParentExt(Node& object, const Ref<Transform>& parent, bool worldPositionStays);
void SetParentExt(Node& object, Node& parent, bool worldPositionStays);

// Showing and hiding. A missing object is passed over.

inline bool GetActive(const Ref<Node>& object) { return object && object->activeInHierarchy(); }
void SetActiveExt(const Ref<Node>& object, bool active);
/// Leaves the flag alone, and puts the object at a world z of 0 or far behind.
void SetActiveZExt(const Ref<Node>& object, bool active);
/// Leaves the flag alone too. Whenever `active` differs from it, the object moves 10000 on every axis: back to show
/// it, and away to hide it.
void SetActiveSelf(const Ref<Node>& object, bool active);

// The navigation mesh.

/// The point of the mesh nearest to one that lies `radius` away in a random direction. `pos` when there is none
/// within 10 of that.
Vector3 RandomPos(Vector3 pos, float radius);
/// Whether a path can start at `pos`, and the point where it would; or else `pos`.
std::tuple<bool, Vector3> IsPosAvailable(Vector3 pos);

// Texts and numbers.

/// "0.0,1.5,2", or without the y.
std::string Vec3ToStr(Vector3 pos, bool onXZ);
/// From 10000 up, in ten-thousands with one decimal and the language's word for that unit.
std::string NumberCoverter(float value);
/// From 10000 up, in whole ten-thousands, a half rounding up.
int NumberToCoverter(int value);
/// Whole seconds since 1970 by the local clock, so an hour ahead in summer time.
std::int64_t GetTimeStamp();

// The screen.

/// `State<ReferenceScreen>()`, which the scripts may change.
struct ReferenceScreen {
  int DEFAULT_SCREEN_WIDTH = 1334;
  int DEFAULT_SCREEN_HEIGHT = 750;
};

/// A viewport point in the units of that screen, from its centre.
engine::Vector2 ViewToAnchroed(Vector3 viewPoint);

// Particles. A missing system, or an object without one of its own, is passed over.

void SetParticleSystemStartColor(const Ref<engine::ParticleSystem>& system, engine::Color color);
void SetParticleSystemStartColor(const Ref<Node>& object, engine::Color color);

}  // namespace GameBase::UtilsExt::UtilsExtends
