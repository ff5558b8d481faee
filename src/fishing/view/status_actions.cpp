// What the root does on entering each status, after its reset. The parts read poses and fields that the root sets
// before their own change, so the order of each action matters.
#include <cmath>

#include "engine/tween/tweens.h"
#include "engine/world/clock.h"
#include "fishing/view/fishing_object.h"

namespace Fishing {

using States::FISHING_STATUS;

namespace {

enum PartIndex { kRod, kBox, kFloats, kLine, kFish, kCamera };

using Parts = std::array<engine::Ref<BaseObject>, 8>;

void PassOn(const Parts& parts, std::initializer_list<PartIndex> order, FISHING_STATUS status, int type) {
  for (const PartIndex index : order) {
    if (parts[index]) parts[index]->SetStatus(status, type);
  }
}

/// The cast result clip by cast type. Type 0 is the perfect cast here, the reverse of the enumeration's numbering.
const Actions::Clip* CastResultClip(const Actions::ActionCast& cast, int type) {
  switch (type) {
    case 0: return &cast.PerfectCastSFX;
    case 1: return &cast.GoodCastSFX;
    case 2: return &cast.NormalCastSFX;
    default: return nullptr;
  }
}

}  // namespace

float CastTimeFactor(float castTime, float castAniTime, float castSpeedFactor) {
  const float factor = castTime / castAniTime * castSpeedFactor;
  return std::isfinite(factor) ? factor : 1;
}

void FishingObject::SetActionIdle(FISHING_STATUS status, int type) {
  if (_Root) _Root->SetLocalEulerAngles({0, 0, 0});
  const Parts parts = StatusParts();
  PassOn(parts, {kCamera, kRod, kBox, kFloats, kFish, kLine}, status, type);
}

void FishingObject::SetActionCast(FISHING_STATUS status, int type) {
  const Actions::ActionCast cast = actionCast;
  const Parts parts = StatusParts();
  if (parts[kFloats]) parts[kFloats]->transform().SetLocalPosition(castPosition);
  castTimeFactor = CastTimeFactor(castTime, cast.castAniTime, castSpeedFactor);
  const float f = castTimeFactor;
  PassOn(parts, {kCamera, kRod, kBox, kFloats, kLine, kFish}, status, type);

  After(cast.rodCastResultTime * f, [cast, type] {
    if (const Actions::Clip* clip = CastResultClip(cast, type)) PlaySound(cast.rodCastResultPlayer, *clip);
  });
  After(cast.sprayFXTime * f, [cast] { PlaySound(cast.sprayFXSoundPlayer, cast.sprayFXSound); });
}

void FishingObject::SetActionWatch(FISHING_STATUS status, int type) {
  PassOn(StatusParts(), {kCamera, kRod, kBox, kFloats, kLine, kFish}, status, type);
}

void FishingObject::SetActionHit(FISHING_STATUS status, int type) {
  const Parts parts = StatusParts();
  PlaySound(actionHit.RoleSFXPlayer, actionHit.RoleSFX);
  PlaySound(actionHit.EffectSFXPlayer, actionHit.EffectSFX);
  PassOn(parts, {kCamera}, status, type);
  PassOn(parts, {kRod, kBox, kFloats, kLine, kFish}, status, type);
}

void FishingObject::SetActionFight(FISHING_STATUS status, int type) {
  PassOn(StatusParts(), {kCamera, kRod, kBox, kFloats, kLine, kFish}, status, type);
}

void FishingObject::SetActionSuccess(FISHING_STATUS status, int type) {
  const Actions::ActionSuccess success = actionSuccess;
  SuccessType = type;
  const Parts parts = StatusParts();
  if (type != 0) {
    PlaySound(success.T_FishLandSFXPlayer, success.T_FishLandBeginSFX);
    PassOn(parts, {kCamera, kRod, kBox, kFloats, kLine, kFish}, status, type);
    After(success.T_RoleSFXBeginTime, [success] { PlaySound(success.T_RoleSFXPlayer, success.T_RoleSFX); });
    After(success.T_SlowBeginTime, [slow = success.T_SlowValue] { engine::Time().SetTimeScale(slow); });
    if (type == 2) {
      After(success.T_PhotoBeginTime, [success] { PlaySound(success.T_PhotoSFXPlayer, success.T_PhotoSFX); });
    }
    return;
  }
  PlaySound(success.N_FishLandSFXPlayer, success.N_FishLandBeginSFX);
  PassOn(parts, {kCamera, kRod, kBox, kFloats, kLine, kFish}, status, type);
  After(success.N_RoleSFXBeginTime, [success] { PlaySound(success.N_RoleSFXPlayer, success.N_RoleSFX); });
}

void FishingObject::SetActionShow(FISHING_STATUS status, int type) {
  PassOn(StatusParts(), {kCamera, kRod, kBox, kFloats, kLine, kFish}, status, type);
}

void FishingObject::SetActionFailure(FISHING_STATUS status, int type) {
  const Parts parts = StatusParts();
  PassOn(parts, {kCamera}, status, type);
  const Actions::ClipList& sounds = actionFailure.FailureSFXList;
  if (type >= 0 && type < static_cast<int>(sounds.size())) PlaySound(actionFailure.FailureSFXPlayer, sounds[type]);
  PassOn(parts, {kRod, kBox, kFloats, kLine, kFish}, status, type);
}

}  // namespace Fishing
