/*
 * Starts skills and buffs by list index through SkillCtrl and BuffCtrl, then steps frames of known
 * length and checks what the nodes, audio and host events show. A skill's bullet flies from Begin
 * to Target and ends in one C2L_FISHING_SKILL_HIT event, while a buff follows its target until its
 * time runs out. TakeEvents hands over the waiting events and removes them, so each check sees
 * only what was raised since the one before.
 */
#include "engine/audio/audio_source.h"
#include "engine/world/node.h"
#include "fishing/skills/buff_ctrl.h"
#include "fishing/skills/skill_0.h"
#include "fishing/skills/skill_ctrl.h"
#include "shell/events/host_event.h"
#include "support/shell_test.h"

namespace Fishing {
namespace {

using engine::Node;
using engine::Vector3;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::Child;
using testing_support::Raised;
using testing_support::SteadyClip;

/// A projectile skill whose bullet flies from the origin toward a target 10 units ahead.
class SkillsTest : public testing_support::ShellTest {
 protected:
  SkillsTest() {
    Node& view = Node::Create("Skills");
    skills = view.AddComponent<SkillCtrl>();
    Node& owner = Child("Skill", view);
    skill = owner.AddComponent<Skill_0>();
    // Unlike the skill's list position, 1, so the 4 in the hit event can only come from this
    // field.
    skill->Skill_Index = 4;
    bullet = Child("Bullet", owner).AddComponent<Bullet>();
    bullet->Owner = skill;
    bullet->Begin = &Node::Create("Begin").transform();
    target = &Node::Create("Target").transform();
    target->SetPosition({0, 0, 10});
    bullet->Target = target;
    // Starts inactive, so a later active bullet shows that BeginSkill switched it on.
    bullet->node().SetActive(false);
    skill->Bullet = bullet;
    // The hole at 0 lets the indices -1, 0 and 2 test the places before the list, at an empty
    // entry and past the end.
    skills->_SkillList = {nullptr, skill};
  }

  engine::Ref<SkillCtrl> skills;
  engine::Ref<Skill_0> skill;
  engine::Ref<Bullet> bullet;
  engine::Ref<engine::Transform> target;
};

TEST_F(SkillsTest, ABulletFliesToItsTargetAndReportsTheHitOnce) {
  bullet->Speed = 3;
  bullet->Time = 1;
  bullet->SpeedCurve = engine::Curve::Linear(0, 0, 1, 1);  // up to double speed after a second
  skills->BeginSkill(1);
  EXPECT_TRUE(bullet->node().activeSelf());
  Step(15, 0.1f);
  // 1.5 s: the bonus follows the curve for the first second, then holds at 1.
  float expected = 0;
  // Time advances before the curve is read, so i starts at 1. The first ten frames add 4.65 and
  // the last five 0.6 each, 7.65 in all, which is still short of the target at 10.
  for (int i = 1; i <= 15; ++i) expected += 0.1f * 3 * (std::min(i * 0.1f, 1.f) + 1);
  EXPECT_NEAR(bullet->transform().position().z, expected, 1e-3f);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  Step(10, 0.1f);
  EXPECT_THAT(TakeEvents(), ElementsAre(Raised(HostEvent::C2L_FISHING_SKILL_HIT, 4)));
  EXPECT_FALSE(bullet->node().activeSelf());
  // Further frames after the hit show that it is not raised again.
  Step(10, 0.1f);
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(SkillsTest, AFastBulletStopsAtItsTargetInsteadOfLeapingOverIt) {
  // Steps of 1.2 units: from 0.6 short, a whole step would land 0.6 past, outside the hit radius of 0.5, and the
  // bullet would swing to and fro across the target for ever.
  bullet->Speed = 12;
  bullet->Time = 1;
  // Without a curve the step stays at 1.2. Two steps reach 2.4 and leave 0.6, just more than the
  // hit radius, so the third frame still has to move.
  target->SetPosition({0, 0, 3});
  skills->BeginSkill(1);
  Step(2, 0.1f);
  EXPECT_NEAR(bullet->transform().position().z, 2.4f, 1e-4f);
  Step(1, 0.1f);
  EXPECT_NEAR(bullet->transform().position().z, 3, 1e-4f) << "the third step ends on the target";
  EXPECT_THAT(TakeEvents(), IsEmpty()) << "the hit is the next frame's test";
  Step(1, 0.1f);
  EXPECT_THAT(TakeEvents(), ElementsAre(Raised(HostEvent::C2L_FISHING_SKILL_HIT, 4)));
}

TEST_F(SkillsTest, AnIndexOutsideTheListOrAtAHoleDoesNothing) {
  // This close, a skill started by a bad index would report a hit in the very next step.
  target->SetPosition({0, 0, 0.3f});  // within the hit radius at once
  for (const int index : {-1, 0, 2}) skills->BeginSkill(index);
  Step();
  EXPECT_THAT(TakeEvents(), IsEmpty());
  skills->BeginSkill(1);
  Step();
  EXPECT_THAT(TakeEvents(), ElementsAre(Raised(HostEvent::C2L_FISHING_SKILL_HIT, 4))) << "in the first update";

  bullet->Speed = 1;
  target->SetPosition({0, 0, 10});
  skills->BeginSkill(1);
  Step();
  // The list still has its null entry, which StopAllSkill has to step over.
  skills->StopAllSkill();
  EXPECT_FALSE(bullet->node().activeSelf());
  // 20 s at speed 1 would cover the 10 units twice over.
  Step(200, 0.1f);
  EXPECT_THAT(TakeEvents(), IsEmpty()) << "a stopped flight never hits";
}

// One buff with an effect node and a clip of its own, listed at index 0 with a hole at 1.
class BuffsTest : public testing_support::ShellTest {
 protected:
  BuffsTest() {
    buffs = Node::Create("Buffs").AddComponent<BuffCtrl>();
    Node& node = Node::Create("Buff");
    buff = node.AddComponent<BuffBase>();
    buff->Effect = &Child("Glow", node);
    buff->AudioPlayer = node.AddComponent<engine::AudioSource>();
    buff->Audio = SteadyClip("hum");
    node.SetActive(false);
    buffs->_BuffList = {buff, nullptr};
  }

  engine::Ref<BuffCtrl> buffs;
  engine::Ref<BuffBase> buff;
};

TEST_F(BuffsTest, ABuffShowsForItsTimeRidingOnItsTarget) {
  engine::Transform& rider = Node::Create("Rider").transform();
  rider.SetPosition({1, 2, 3});
  buff->Target = &rider;
  for (const int index : {-1, 1, 2}) buffs->StartBuff(index, {}, {}, Vector3::One(), 1);
  EXPECT_FALSE(buff->node().activeSelf());

  // 0.45 s falls between frames: after three steps (0.3 s) the buff still runs, after five (0.5 s)
  // it has ended.
  buffs->StartBuff(0, {0, 1, 0}, {0, 90, 0}, Vector3::One() * 2, 0.45f);
  EXPECT_TRUE(buff->Effect->activeSelf());
  EXPECT_EQ(buff->Effect->transform().localScale(), Vector3::One() * 2);
  EXPECT_TRUE(buff->AudioPlayer->isPlaying());
  Step(3, 0.1f);
  // The buff's own node sits exactly on the target, so the offset {0, 1, 0} must not show here.
  EXPECT_EQ(buff->transform().position(), Vector3(1, 2, 3));
  Step(2, 0.1f);
  EXPECT_FALSE(buff->node().activeSelf());
  EXPECT_FALSE(buff->Effect->activeSelf());
  EXPECT_EQ(buff->AudioPlayer->clip(), nullptr) << "its own clip is cleared";

  buffs->StartBuff(0, {}, {}, Vector3::One(), 0);
  Step();
  EXPECT_FALSE(buff->node().activeSelf()) << "no time stops it in its first update";
}

TEST_F(BuffsTest, StoppingABuffLeavesAnotherClipOfItsSourcePlaying) {
  buffs->StartBuff(0, {}, {}, Vector3::One(), 5);
  const auto other = SteadyClip("other");
  // Takes the source over while the buff is still running.
  buff->AudioPlayer->SetClip(other);
  buff->AudioPlayer->Play();
  buffs->ClearAllBuff();
  EXPECT_FALSE(buff->node().activeSelf());
  // A buff that ends clears the source only while its own clip is still set, so the newer clip
  // stays.
  EXPECT_EQ(buff->AudioPlayer->clip(), other);
}

}  // namespace
}  // namespace Fishing
