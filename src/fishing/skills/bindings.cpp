/*
 * Registers the skill, buff and effect components with the engine by text name, each with the
 * settings to be filled in for it. The countdowns and clocks (`Tick`, `tick`) are not listed, as
 * the code sets them at each start.
 */
#include "fishing/bindings.h"

#include "engine/core/describe.h"
#include "fishing/skills/buff_ctrl.h"
#include "fishing/skills/skill_0.h"
#include "fishing/skills/skill_ctrl.h"

namespace Fishing {

void RegisterSkillTypes(engine::Types& types) {
  types.Component<SkillBase>("Fishing.SkillBase").Field("Skill_Index", &SkillBase::Skill_Index);
  // `SkillBase` is named as the base, so only the field that `Skill_0` adds is listed.
  types.Component<Skill_0, SkillBase>("Fishing.Skill_0").Field("Bullet", &Skill_0::Bullet);
  types.Component<SkillFX>("Fishing.SkillFX").Field("time", &SkillFX::time);
  types.Component<Bullet>("Fishing.Bullet")
      .Field("Owner", &Bullet::Owner)
      .Field("Speed", &Bullet::Speed)
      .Field("Time", &Bullet::Time)
      .Field("SpeedCurve", &Bullet::SpeedCurve)
      .Field("Begin", &Bullet::Begin)
      .Field("Target", &Bullet::Target)
      .Field("FireFX", &Bullet::FireFX)
      .Field("HitFX", &Bullet::HitFX)
      .Field("FireAudioPlayer", &Bullet::FireAudioPlayer)
      .Field("FireAudio", &Bullet::FireAudio)
      .Field("HitAudioPlayer", &Bullet::HitAudioPlayer)
      .Field("HitAudio", &Bullet::HitAudio);
  // The base given is `BaseObject`; the `PreparedListPart` layer between them is not named here.
  types.Component<SkillCtrl, BaseObject>("Fishing.SkillCtrl").Field("_SkillList", &SkillCtrl::_SkillList);
  types.Component<BuffBase>("Fishing.BuffBase")
      .Field("Effect", &BuffBase::Effect)
      .Field("Target", &BuffBase::Target)
      .Field("AudioPlayer", &BuffBase::AudioPlayer)
      .Field("Audio", &BuffBase::Audio)
      .Field("ShotAudio", &BuffBase::ShotAudio);
  types.Component<BuffCtrl, BaseObject>("Fishing.BuffCtrl").Field("_BuffList", &BuffCtrl::_BuffList);
}

}  // namespace Fishing
