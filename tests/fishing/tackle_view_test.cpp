#include "characters/characters_test.h"
#include "engine/device/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "fishing/facade/fishing_manager.h"
#include "fishing/fish/fish_object.h"
#include "fishing/floats/floats_object.h"
#include "fishing/line/box_object.h"
#include "fishing/line/line_object.h"
#include "fishing/rod/rod_object.h"
#include "fishing/view/fishing_object.h"

namespace testing_support {
namespace {

using Fishing::FishingObject;
using Fishing::States::FISHING_STATUS;

/// The sample's own view, loaded and initialised as start-up and the scripts do, wearing the sample's tackle.
class TackleViewTest : public CharactersTest {
 protected:
  TackleViewTest() {
    engine::State<engine::Screen>().width = 320;
    engine::State<engine::Screen>().height = 180;
    Node::Create("Sun").AddComponent<engine::DirectionalLight>().transform().SetEulerAngles({50, -30, 0});
    FishingManager::Init();
    manager().InitBasic();
    manager().InitFishing();
    view().rod->SetRodAvatar("rod");
    view().floats->SetFloatAvatar("float");
    view().box->SetBoxAvatar("box");
  }

  static FishingManager& manager() { return FishingManager::Instance(); }
  static FishingObject& view() { return *manager().fishingObject; }

  void Enter(FISHING_STATUS status, int type = 0) {
    manager().SetStatus(static_cast<int>(status), type);
    StepSeconds(1);
  }
};

TEST_F(TackleViewTest, TheSampleViewPlaysABoutWithItsTackle) {
  ASSERT_TRUE(view().rod && view().floats && view().line && view().fish && view().box);
  Enter(FISHING_STATUS::Idle);
  EXPECT_EQ(view().line->drawnSegments().size(), 44u);  // the hanging line, bones 0 to 22
  Enter(FISHING_STATUS::Cast);
  Enter(FISHING_STATUS::Watch);
  EXPECT_TRUE(view().floats->FloatCharacter().GetMainRender()->Renderer()->enabled());

  Enter(FISHING_STATUS::Hit);
  view().fish->SetFishMoveDir({0.3f, 0, 1});
  view().fish->SetFishMovePos({1, -1.5f, 6});
  Enter(FISHING_STATUS::Fight);
  const auto& rod = *view().rod;
  // The tip bends down toward the fish, below where the rod's butt points, and the line runs from it to the anchor.
  const Vector3 butt = rod.boneList[1]->position();
  const Vector3 aim = (rod.boneList[2]->position() - butt).normalized();
  const Vector3 straightTip = butt + aim * engine::Distance(rod.boneList[21]->position(), butt);
  EXPECT_LT(rod.boneList[21]->position().y, straightTip.y - 0.2f);
  ASSERT_EQ(view().line->drawnSegments().size(), 2u);
  EXPECT_THAT(view().line->drawnSegments()[1], Near(view().fish->root->position()));

  Enter(FISHING_STATUS::Success, 0);
  const int id = view().fish->SetFish(1, 0, "101", 0.6f, 0.3f, 0, 0, true, {}, {}, 1);
  EXPECT_TRUE(registry().HasCharacter(id));
  Enter(FISHING_STATUS::Show);
  Enter(FISHING_STATUS::Failure, 6);
  Enter(FISHING_STATUS::Idle);
  EXPECT_FALSE(registry().HasCharacter(id));

  // Dispose takes the rod's model, and its bones with it, until the scripts bind another.
  manager().DisposeFishing();
  Step();
  manager().InitFishing();
  Enter(FISHING_STATUS::Idle);
  EXPECT_FALSE(view().rod->HasBones());
  EXPECT_THAT(view().line->drawnSegments(), IsEmpty());
  view().rod->SetRodAvatar("rod");
  Step();
  EXPECT_EQ(view().line->drawnSegments().size(), 44u);
}

}  // namespace
}  // namespace testing_support
