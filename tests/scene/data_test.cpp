#include "scene/data/spots.h"
#include "scene/scene_test.h"

namespace testing_support {
namespace {

class DataTest : public SceneTest {};

TEST_F(DataTest, AnUnsetReferenceIsOneErrorLineThatEndsTheChecks) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"type": "PlayerWinAnimData", "id": 7})", "没有添加动画播放属性脚本！ id = 7"},
      {R"({"type": "FishSpotGroupData", "id": 8})", "钓点组的触发器没有配置！id : 8"},
      {R"({"type": "CollectItemData", "id": 9})", "采集物品区域的触发器没有配置！id : 9"},
  };
  for (const auto& [component, line] : cases) {
    Spawn(std::string(R"({"components": [)") + component + "]}");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(line))) << component;
  }
}

TEST_F(DataTest, AZeroIdIsReportedAndTheDataStays) {
  Node& node = Spawn(R"({"components": [{"type": "CollectItemData", "id": 0}]})");
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
  EXPECT_TRUE(node.GetComponent<Game::Scene::CollectItemData>());
}

}  // namespace
}  // namespace testing_support
