/*
 * Publishes the static functions of two utility classes to the scripts under fixed type and member
 * names. One call to `RegisterUtilityTypes` enters both classes into `types`, each in a single
 * chain of registrations. `AccumulateValue` goes through two local adapters, because a script's
 * table and a list are read and written in different ways. The other functions are registered by
 * the address of the C++ member itself.
 */
#include "foundation/bindings.h"

#include "engine/core/describe.h"
#include "engine/render/particle_system.h"
#include "foundation/utils/util.h"
#include "foundation/utils/utils_extends.h"

namespace foundation {
namespace {

using namespace GameBase::UtilsExt;
using engine::Color;
using engine::Node;
using engine::Overload;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

/// A script's table serves as the map and as the array, and is changed in place.
void AccumulateInTable(const std::shared_ptr<engine::ScriptValue>& table, int key, float add) {
  // A `ScriptValue` can also be a function, which is refused here before anything is read or
  // written.
  if (engine::Require(table).isFunction()) throw engine::CastError("expected a table, got a function");
  // A missing key counts as 0: adding 2.5 twice to a key that is not there yet leaves 5.
  table->Set(key, engine::Cast<std::optional<float>>(table->Get(key)).value_or(0) + add);
}

void AccumulateInList(engine::ListView& list, int position, float add) {
  // Unlike a table's key, a position has no fallback of 0: what stands there must already convert
  // to a float.
  list.Set(position, engine::Cast<float>(list.Get(position)) + add);
}

}  // namespace

// The quoted names are what scripts refer to, so renaming a C++ function must leave its string as
// it is, odd spellings included.
void RegisterUtilityTypes(engine::Types& types) {
  // The braced values after some functions serve for trailing arguments that a script leaves out,
  // so they have to match the last parameters in number and order.
  types.Statics("GameBase.UtilsExt.Util")
      .Constant("EPISON", Util::EPISON)
      .Static("IsX64", &Util::IsX64)
      .Static("FloatIsZero", &Util::FloatIsZero)
      .Static("UpNum", &Util::UpNum)
      .Static("DownNum", &Util::DownNum)
      .Static("ChkWhichSide", &Util::ChkWhichSide)
      .Static("InTriangle", &Util::InTriangle)
      .Static("ReadByte", &Util::ReadByte)
      .Static("ReadInt16", &Util::ReadInt16)
      .Static("ReadInt32", &Util::ReadInt32)
      .Static("ArrayResize", &Util::ArrayResize)
      .Static("PrintProto", &Util::PrintProto, {nullptr})
      .Static("DescribeProto", &Util::DescribeProto, {0, false, false})
      .Static("GetStreamingAssetsPath", &Util::GetStreamingAssetsPath)
      .Static("GetDeviceOnlyKey", &Util::GetDeviceOnlyKey)
      .Static("GetSubPath", &Util::GetSubPath)
      .Static("GetSubFilePath", &Util::GetSubFilePath)
      .Static("Float3ToVector3", &Util::Float3ToVector3)
      .Static("Int3ToVector3", &Util::Int3ToVector3);

  // The two screen sizes are registered through pointers, whereas `EPISON` above is passed as a
  // value. Several entries may share one name as long as their parameter types differ, as with
  // `AccumulateValue` and `SetParentExt`. `Overload` spells out those types because the address of
  // an overloaded function is ambiguous without them, so a changed signature has to be changed
  // here too.
  types.Statics("GameBase.UtilsExt.UtilsExtends")
      .StaticState("DEFAULT_SCREEN_WIDTH", &UtilsExtends::ReferenceScreen::DEFAULT_SCREEN_WIDTH)
      .StaticState("DEFAULT_SCREEN_HEIGHT", &UtilsExtends::ReferenceScreen::DEFAULT_SCREEN_HEIGHT)
      .Static("IsNullOrEmpty", &UtilsExtends::IsNullOrEmpty)
      .Static("GetSubString", &UtilsExtends::GetSubString)
      .Static("AccumulateValue", &AccumulateInTable)
      .Static("AccumulateValue", &AccumulateInList)
      .Static("NormalizeOnXZ", &UtilsExtends::NormalizeOnXZ, {Vector3()})
      .Static("DirOnXZ", &UtilsExtends::DirOnXZ, {Vector3()})
      .Static("SubOnXZ", &UtilsExtends::SubOnXZ)
      .Static("DistanceSquare", &UtilsExtends::DistanceSquare)
      .Static("DistanceOnXZSquare", &UtilsExtends::DistanceOnXZSquare)
      .Static("DistanceOnXZ", &UtilsExtends::DistanceOnXZ)
      .Static("AngleOnXZ", &UtilsExtends::AngleOnXZ)
      .Static("DotOnXZ", &UtilsExtends::DotOnXZ)
      .Static("VectorNotNear", &UtilsExtends::VectorNotNear)
      .Static("ResetLocalPosition", &UtilsExtends::ResetLocalPosition)
      .Static("ResetLocalRotation", &UtilsExtends::ResetLocalRotation)
      .Static("ResetLocalScale", &UtilsExtends::ResetLocalScale)
      .Static("ResetAll", &UtilsExtends::ResetAll)
      .Static("SetX", &UtilsExtends::SetX)
      .Static("SetY", &UtilsExtends::SetY)
      .Static("SetZ", &UtilsExtends::SetZ)
      .Static("SetRotateX", &UtilsExtends::SetRotateX)
      .Static("SetRotateY", &UtilsExtends::SetRotateY)
      .Static("SetRotateZ", &UtilsExtends::SetRotateZ)
      .Static("SetParentExt", Overload<const Ref<Transform>&, const Ref<Transform>&, bool>(&UtilsExtends::SetParentExt))
      .Static("SetParentExt", Overload<Node&, const Ref<Transform>&, bool>(&UtilsExtends::SetParentExt))
      .Static("SetParentExt", Overload<Node&, Node&, bool>(&UtilsExtends::SetParentExt))
      .Static("GetActive", &UtilsExtends::GetActive)
      .Static("SetActiveExt", &UtilsExtends::SetActiveExt)
      .Static("SetActiveZExt", &UtilsExtends::SetActiveZExt)
      .Static("SetActiveSelf", &UtilsExtends::SetActiveSelf)
      .Static("RandomPos", &UtilsExtends::RandomPos)
      .Static("IsPosAvailable", &UtilsExtends::IsPosAvailable)
      .Static("Vec3ToStr", &UtilsExtends::Vec3ToStr)
      .Static("NumberCoverter", &UtilsExtends::NumberCoverter)
      .Static("NumberToCoverter", &UtilsExtends::NumberToCoverter)
      .Static("GetTimeStamp", &UtilsExtends::GetTimeStamp)
      .Static("ViewToAnchroed", &UtilsExtends::ViewToAnchroed)
      .Static("SetParticleSystemStartColor",
              Overload<const Ref<engine::ParticleSystem>&, Color>(&UtilsExtends::SetParticleSystemStartColor))
      .Static("SetParticleSystemStartColor",
              Overload<const Ref<Node>&, Color>(&UtilsExtends::SetParticleSystemStartColor));
}

}  // namespace foundation
