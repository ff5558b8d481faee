// The sample's interactive tank as the player draws it without a window, on the software rasteriser.

#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/device/application.h"
#include "engine/render/graphics.h"
#include "engine/render/texture_2d.h"
#include "engine/world/world.h"
#include "player/player.h"
#include "support/build_paths.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using testing_support::BuildPath;
using testing_support::TemporaryFolder;

constexpr int kFish = 30;
constexpr float kFrame = 1.f / 30;
/// The start-up's preloading, the script, and the fish bodies loading and settling in.
constexpr int kSettlingFrames = 150;

/// The tank of the sample's aquarium script, on its reef, with more fish.
std::string TankScript(int fish) {
  return R"(require 'events'
    local tank = Tankora.TankoraManager.Instance
    tank:InitTankora()
    tank:SetBG("reef")
    local kinds = {101, 102, 103}
    for index = 1, )" +
         std::to_string(fish) + R"( do tank:AddFish(index, kinds[(index - 1) % 3 + 1], 0.7 + 0.01 * index, "", 1) end
    )";
}

/// A whole frame of the tank at 1334x750: fish logic, animation, physics and drawing, until the last pixel is done.
void TankFrame(benchmark::State& state) {
  const TemporaryFolder folder;
  player::Options options;
  options.content = BuildPath("sample");
  options.data = folder / "data";
  options.headless = true;
  options.seed = 1;
  options.script = folder.Write("tank.lua", TankScript(static_cast<int>(state.range(0))));
  player::Player player(options);

  Texture2D pixel(1, 1);
  const auto frame = [&] {
    World::Current().Step(kFrame);
    pixel.ReadPixels({0, 0, 1, 1});
  };
  for (int i = 0; i < kSettlingFrames; ++i) frame();
  if (const auto status = engine::State<Application>().exitStatus()) {
    state.SkipWithError(("the tank script ended with status " + std::to_string(*status)).c_str());
    return;
  }
  bench::Measure(state, frame);
  state.counters["draws"] = engine::State<Graphics>().drawCalls;
  state.counters["frames a second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(TankFrame)->Arg(kFish)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine
