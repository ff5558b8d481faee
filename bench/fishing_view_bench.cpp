// The fishing view in the packed sample, at the lake's jetty, in the middle of a fight: once its logic alone, once
// the whole frame of the player as a user sees it, drawn on the software renderer with the water's reflection on.

#include <cmath>
#include <string>

#include "allocations.h"
#include "engine/assets/installed_app.h"
#include "engine/assets/library.h"
#include "engine/device/application.h"
#include "engine/device/paths.h"
#include "engine/device/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/texture_2d.h"
#include "engine/world/clock.h"
#include "engine/world/node.h"
#include "engine/world/world.h"
#include "fishing/facade/fishing_manager.h"
#include "fishing/fish/fish_object.h"
#include "fishing/line/line_object.h"
#include "fishing/rod/rod_object.h"
#include "scene/scene_manager.h"
#include "scene/scene_object.h"
#include "support/build_paths.h"
#include "support/temporary_folder.h"

namespace {

using engine::State;
using Fishing::States::FISHING_STATUS;

constexpr float kFrame = 1.f / 30;

/// Dresses the view at the jetty and plays a bout up to its fight, which then lasts for ever: the fish swims in a
/// slow circle and the stick pulls against it, pushed each frame as the bouts of the sample push them.
constexpr std::string_view kEntry = R"(
require("events")
local fishing = FishingManager.Instance
local V2, V3 = Engine.Vector2, Engine.Vector3
local plan = {{0, 1}, {1, 2}, {2, 1.5}, {3, 0.6}, {4, math.huge}}
Core.Scene.SceneManager.Instance:StartSwitchScene("lake", function(ok)
  if not ok then Engine.Quit(1) return end
  Game.CameraX.CameraManager.Instance:SetUICameraClearFlag(3)
  fishing:InitFishing()
  fishing:SetFishingPosition(V3(0, 0.6, 0.4))
  fishing:SetFishingForward(V3(0, 0, 1))
  fishing:SetRodAvatar("rod")
  fishing:SetFloatsAvatar("float")
  fishing:SetBoxAvatar("box")
  fishing:SetLineColor("#f4f1e8")
  local index, spent, fought = 0, math.huge, 0
  ScriptTimer.New():BeginTimer(0, 0, function()
    local dt = Engine.Time.deltaTime
    spent = spent + dt
    if index == #plan then
      fought = fought + dt
      local angle = fought * 0.8
      local dir = V3(math.sin(angle), 0, math.cos(angle))
      fishing:SetFishAIDir(dir)
      fishing:SetFishMoveDir(dir)
      fishing:SetFishMovePos(V3(math.sin(angle) * 2.5, 0, 6 + math.cos(angle) * 2))
      fishing:SetFishHPRate(50 + math.floor(40 * math.sin(fought)))
      fishing:SetJoystickPosition(true, V2(-math.sin(angle) * 0.8, -1))
      return
    end
    if spent < plan[math.max(index, 1)][2] and index > 0 then return end
    index, spent = index + 1, 0
    if index == 2 then fishing:SetCastTime(1.6) fishing:SetCastPosition(V3(0, 0, 9)) end
    fishing:SetStatus(plan[index][1], 0)
    if index == 4 then
      fishing:SetFishAvatar(1, 0, "101", 0.6, 0.3, 2, 0, true, V3(0, 0, 0), V3(0, 0, 0), 1)
      fishing:SetFishAIRangeFXEnable(true, 6, 4, 0.5)
    elseif index == 5 then
      fishing:PlayFightBGM(0)
      fishing:PlayFightSound(0)
    end
  end)
end)
)";

/// The player started on the packed sample with the entry above, stepped a second into the fight.
class Fight {
 public:
  explicit Fight(bool drawing) {
    engine::OpenInstalledApp(testing_support::BuildPath("sample"));
    State<engine::Paths>().persistentData = data_.path();
    State<engine::Screen>().width = 1334;
    State<engine::Screen>().height = 750;
    auto& application = State<engine::Application>();
    application.headless = true;
    application.drawing = drawing;
    application.entryScript = folder_.Write("fight.lua", kEntry);
    State<engine::Library>().LoadScene("Boot", engine::LoadSceneMode::Single);
    for (int frame = 0; frame < 900 && !Fighting(); ++frame) Step();
    for (int frame = 0; frame < 30; ++frame) Step();
  }

  bool Fighting() const {
    if (!FishingManager::Exists()) return false;
    const auto& view = FishingManager::Instance().fishingObject;
    return view && view->fishingStatus == FISHING_STATUS::Fight;
  }

  /// The whole frame; when drawing, until the rasteriser has finished it.
  void Step() {
    world_.Step(kFrame);
    if (State<engine::Application>().drawing) pixel_.ReadPixels({0, 0, 1, 1});
  }

  Fishing::FishingObject& view() const { return *FishingManager::Instance().fishingObject; }

 private:
  testing_support::TemporaryFolder folder_;
  testing_support::TemporaryFolder data_;
  engine::World world_;
  engine::Texture2D pixel_{1, 1};
};

/// The view's own work in a frame of the fight, as its root ticks it: the camera follows and mixes, the rod turns,
/// bends and quivers, the float, the line and its effects, the fish's pose, rocking and markers, the touch input.
void FishingViewFightFrame(benchmark::State& state) {
  Fight fight(false);
  if (!fight.Fighting()) return state.SkipWithError("the bout never reached its fight");
  Fishing::FishingObject& view = fight.view();
  // Three sparks on their way down the line, which never arrive.
  for (int i = 0; i < 3; ++i) {
    auto& spark = engine::Node::Create("Spark").AddComponent<Fishing::Line::LineFightFX>();
    view.line->AddLineFightFX(i, &spark, nullptr, 1e9f);
  }
  if (view.line->listFightFx.size() != 3) return state.SkipWithError("the line took no sparks");
  float t = 0;
  bench::Measure(state, [&] {
    t += kFrame;
    const engine::Vector3 direction{std::sin(t * 0.8f), 0, std::cos(t * 0.8f)};
    view.fish->fishAIDir = direction;
    view.fish->SetFishMoveDir(direction);
    view.fish->fishMovePos = {direction.x * 2.5f, 0, 6 + direction.z * 2};
    view.rod->SetJoystickFollowPosition({-direction.x * 0.8f, 0, -1});
    view.UpdateStatus();
  });
}
BENCHMARK(FishingViewFightFrame)->Unit(benchmark::kMicrosecond);

/// A frame of the player in the fight, scripts, animation, sound and drawing at 1334x750 included.
void FishingFightDrawnFrame(benchmark::State& state) {
  Fight fight(true);
  if (!fight.Fighting()) return state.SkipWithError("the bout never reached its fight");
  const auto& lake = Core::Scene::SceneManager::Instance().sceneObject();
  if (!lake || !lake->water || !lake->water->enabled()) return state.SkipWithError("the water reflects nothing");
  for (auto _ : state) fight.Step();
  state.counters["draws"] = State<engine::Graphics>().drawCalls;
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(FishingFightDrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
