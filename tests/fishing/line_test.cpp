/*
 * Checks the fishing line in two ways: by the segments it says it draws, and by the pixels on the
 * screen. The first fixture uses a straight rod and also covers the effects that slide down the
 * line in a fight, plus the box and net. The second renders a small scene with the real line
 * shader. Status decides nearly everything: which points the line joins, and whether an effect may
 * travel at all. Steps move time and draw, while effects advance only in the line's UpdateStatus.
 */
#include "engine/device/screen.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "fishing/tackle_fixture.h"
#include "shell/assets/shader_manager.h"

namespace testing_support {
namespace {

using Fishing::Line::LineFightFX;

class LineTest : public TackleTest {
 protected:
  LineTest() {
    AddStraightRod("straight");
    rod().SetRodAvatar("straight");
    line().Init();
  }

  /// The line leaves the rod here.
  Vector3 Tip() const { return line().boneList[0]->position(); }

  /// A fresh effect that records its arrival.
  Ref<LineFightFX> Launch(int id, float time) {
    // The returned reference turns false when the effect's node is destroyed, so tests can see an
    // effect go even when its callback never ran.
    LineFightFX& fx = Node::Create("Spark").AddComponent<LineFightFX>();
    line().AddLineFightFX(
        id, &fx, [this](int arrived) { arrivals.push_back(arrived); }, time);
    return &fx;
  }

  void Frame(float seconds = 0.25f) {
    Step(1, seconds);
    line().UpdateStatus();
  }

  // The list holds two points for each segment. The step comes first so that the list belongs to
  // the current status.
  int SegmentCount() {
    Step();
    return static_cast<int>(line().drawnSegments().size() / 2);
  }

  std::vector<int> arrivals;
};

// Four frames of 0.25 s are half of the 2 s, so the effect is 5 of the 10 units down. Four more
// bring it to the fish, and its node is gone after one further step.
TEST_F(LineTest, AFightEffectSlidesFromTheTipToTheFishInItsTime) {
  line().SetStatus(FISHING_STATUS::Fight, 0);
  anchor().SetPosition(Tip() + Vector3{0, -10, 0});
  const auto fx = Launch(4, 2);
  EXPECT_THAT(fx->transform().position(), Near(Tip()));
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_THAT(fx->transform().position(), Near(Tip() + Vector3{0, -5, 0}));
  EXPECT_THAT(arrivals, IsEmpty());
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_THAT(arrivals, ElementsAre(4));
  EXPECT_THAT(line().listFightFx, IsEmpty());
  Step();
  EXPECT_FALSE(fx);
}

// With a time of 0 or less there is no share of the way to work out, so the effect counts as
// arrived at the first update. The order of arrival shows that the list is walked from its end.
TEST_F(LineTest, AnEffectWithNoTimeArrivesAtItsFirstStep) {
  line().SetStatus(FISHING_STATUS::Fight, 0);
  anchor().SetPosition(Tip() + Vector3{0, -10, 0});
  Launch(1, 0);
  Launch(2, -1);
  Frame();
  EXPECT_THAT(arrivals, ElementsAre(2, 1));  // last launched first
}

// Both effects are due in the same frame, and the later one is handled first. Its callback leaves
// Fight, which empties the list while UpdateStatus is still walking it, so the walk must cope with
// that and must not report effect 1.
TEST_F(LineTest, AnArrivalThatEndsTheFightDropsTheOthersWithoutTheirCallbacks) {
  line().SetStatus(FISHING_STATUS::Fight, 0);
  anchor().SetPosition(Tip() + Vector3{0, -10, 0});
  const auto first = Launch(1, 0.25f);
  LineFightFX& last = Node::Create("Spark").AddComponent<LineFightFX>();
  line().AddLineFightFX(
      2, &last,
      [this](int arrived) {
        arrivals.push_back(arrived);
        line().SetStatus(FISHING_STATUS::Failure, 0);
      },
      0.25f);
  Frame();
  EXPECT_THAT(arrivals, ElementsAre(2));
  EXPECT_THAT(line().listFightFx, IsEmpty());
  Step();
  EXPECT_FALSE(first);
}

// Three separate reasons to drop an effect: a new Init, a status other than Fight, and a line
// without bones. None of them may call back.
TEST_F(LineTest, AnEffectThatCannotTravelIsDestroyedAtOnce) {
  line().SetStatus(FISHING_STATUS::Fight, 0);
  const auto travelling = Launch(3, 1);
  line().Init();  // a new bout drops the last one's effects
  line().SetStatus(FISHING_STATUS::Idle, 0);
  const auto outside = Launch(1, 1);  // not in Fight
  rod().Dispose();
  Step();
  line().SetStatus(FISHING_STATUS::Fight, 0);
  const auto unbound = Launch(2, 1);  // the bones have gone with the rod's model
  Step();
  EXPECT_FALSE(travelling || outside || unbound);
  EXPECT_THAT(line().listFightFx, IsEmpty());
  // Two seconds, twice the time each effect was given, so a late arrival would show.
  for (int i = 0; i < 8; ++i) Frame();
  EXPECT_THAT(arrivals, IsEmpty());
}

TEST_F(LineTest, EachStatusDrawsItsOwnSegments) {
  fish().hookObjectList[0]->Head->SetPosition(anchor().position() + Vector3{0, 1, 0});
  struct Case {
    // The status is what the line is told, the middle two values are set on the view and the fish
    // before it, and the last is the number of segments expected.
    FISHING_STATUS status;
    int successType, fishCount, segments;
  } cases[] = {
      {FISHING_STATUS::Idle, 0, 0, 22},  // bones 0 to 22 of the 25
      {FISHING_STATUS::Failure, 0, 0, 22}, {FISHING_STATUS::Hit, 0, 0, 1},
      {FISHING_STATUS::Fight, 0, 0, 1},    {FISHING_STATUS::Show, 0, 2, 3},  // tip to anchor, anchor to both hook heads
      {FISHING_STATUS::Success, 0, 1, 2},  {FISHING_STATUS::Success, 1, 2, 0},
      {FISHING_STATUS::Show, 0, 5, 3},  // no more hooks than there are
  };
  for (const Case& c : cases) {
    view().SuccessType = c.successType;
    fish().fishCount = c.fishCount;
    line().SetStatus(c.status, 0);
    EXPECT_EQ(SegmentCount(), c.segments) << static_cast<int>(c.status) << " " << c.fishCount;
  }
  // The last case left three segments showing, so the zero comes from the switch and not from the
  // status.
  line().SetRendererEnable(false);
  EXPECT_EQ(SegmentCount(), 0);
}

// The line ends at the higher of anchor and hook head, but only once a fish is in the slot. With
// the slot empty, a head above the anchor is ignored; with a fish, the head wins at +1 and the
// anchor wins at -1.
TEST_F(LineTest, InTheFightTheLineEndsAtAHookedFishsHookHead) {
  engine::Transform& head = *fish().hookObjectList[0]->Head;
  head.SetPosition(anchor().position() + Vector3{0, 1, 0});
  line().SetStatus(FISHING_STATUS::Fight, 0);
  Step();
  EXPECT_THAT(line().drawnSegments().back(), Near(anchor().position()));  // slot 0 is empty

  fish().SetStatus(FISHING_STATUS::Fight, 0);
  fish().SetFish(1, 0, "101", 1, 0.5f, 7, 0, true, {}, {}, 1);  // no such hook point: the hook stays home
  head.SetPosition(anchor().position() + Vector3{0, 1, 0});
  Step();
  EXPECT_THAT(line().drawnSegments().back(), Near(head.position()));
  head.SetPosition(anchor().position() + Vector3{0, -1, 0});
  Step();
  EXPECT_THAT(line().drawnSegments().back(), Near(anchor().position()));
}

// Whatever alpha comes in, 1 is kept: "#ff000080" gives full red. Text that cannot be read as a
// colour gives white. The colour overload follows the same rule, and the material must receive the
// result.
TEST_F(LineTest, TheLineIsAlwaysOpaque) {
  struct Case {
    const char* text;
    engine::Color color;
  } cases[] = {{"#ff000080", {1, 0, 0, 1}}, {"#00ff00", {0, 1, 0, 1}}, {"not a colour", {1, 1, 1, 1}}};
  for (const Case& c : cases) {
    line().SetColor(c.text);
    EXPECT_EQ(line().lineColor, c.color) << c.text;
  }
  line().SetColor(engine::Color{0.2f, 0.4f, 0.6f, 0.3f});
  EXPECT_EQ(line().lineColor, (engine::Color{0.2f, 0.4f, 0.6f, 1}));
  Step();
  EXPECT_FLOAT_EQ(line().lineMat->GetColor("_Color").a, 1);
}

TEST_F(LineTest, TheBoxAndNetComeBackOnEveryStatusChange) {
  box().SetBoxAvatar("box");
  const auto boxRender = box().BoxCharacter().GetSubRender(0)->Renderer();
  const auto netRender = box().BoxCharacter().GetSubRender(1)->Renderer();
  for (const FISHING_STATUS status : {FISHING_STATUS::Cast, FISHING_STATUS::Fight, FISHING_STATUS::Show}) {
    // Both are hidden again before each status, so every pass proves that SetStatus itself brings
    // them back.
    box().SetBoxEnable(false).SetNetEnable(false);
    box().SetStatus(status, 0);
    EXPECT_TRUE(boxRender->enabled() && netRender->enabled());
  }
  box().SetBlurLayer(false);
  EXPECT_FALSE(box().blurLayer->node().activeSelf());
}

class DrawnLineTest : public TackleTest {
 protected:
  DrawnLineTest() {
    engine::State<engine::Screen>().width = 320;
    engine::State<engine::Screen>().height = 240;
    line().lineShader = Core::ShaderX::ShaderManager::Instance().GetShader("Fishing/Line");
    line().Init();
    rod().SetRodAvatar("rod");
    engine::Camera& camera = *line().node().GetComponent<engine::Camera>();
    // Black behind the line, so that any red found belongs to the line.
    camera.backgroundColor = engine::Color::Black();
    camera.transform().SetPosition({3, 1, -1});
    camera.transform().LookAt({0, -1.2f, 2.5f});
  }

  /// The reddest pixel within two of where that point of the world shows: the line is one pixel wide.
  engine::Color At(Vector3 world) const {
    const auto& camera = *line().node().GetComponent<engine::Camera>();
    const Vector3 pixel = camera.WorldToScreenPoint(world);
    const auto screen = engine::CaptureScreen();
    engine::Color reddest = engine::Color::Black();
    for (int dx = -2; dx <= 2; ++dx) {
      for (int dy = -2; dy <= 2; ++dy) {
        const engine::Color seen = screen->GetPixel(engine::FloorToInt(pixel.x) + dx, engine::FloorToInt(pixel.y) + dy);
        // Redness is red minus green, so a white or grey pixel scores nothing. The search covers 5
        // by 5 pixels and stays black if none of them is redder than that.
        if (seen.r - seen.g > reddest.r - reddest.g) reddest = seen;
      }
    }
    return reddest;
  }
};

TEST_F(DrawnLineTest, TheLineRunsFromTheBentRodsTipToTheFish) {
  anchor().SetPosition({0, -3, 5});
  line().SetColor(engine::Color{1, 0, 0, 1});
  // Rod and line are separate objects and each has to be told the status; setting one does not
  // move the other here.
  for (const FISHING_STATUS status : {FISHING_STATUS::Hit, FISHING_STATUS::Fight}) {
    rod().SetStatus(status, 0);
    line().SetStatus(status, 0);
  }
  // The bend is worked out in the rod's update, so it needs frames before the tip can be measured.
  for (int frame = 0; frame < 10; ++frame) {
    Step();
    rod().UpdateStatus();
  }
  // The rod points ahead, and its tip bends down toward the fish below.
  EXPECT_GT(Bone(0).TransformDirection(Vector3::Left()).z, 0.5f);
  EXPECT_LT(Bone(21).position().y, Bone(1).position().y);
  const Vector3 tip = line().boneList[0]->position();
  // In Fight the line is one straight segment, so the point half way between its ends must lie on
  // it. A point 0.6 higher must show no red.
  const Vector3 middle = (tip + anchor().position()) / 2;
  const engine::Color onLine = At(middle);
  EXPECT_GT(onLine.r, 0.8f);
  EXPECT_LT(onLine.g, 0.2f);
  EXPECT_LT(At(middle + Vector3{0, 0.6f, 0}).r, 0.2f);
}

}  // namespace
}  // namespace testing_support
