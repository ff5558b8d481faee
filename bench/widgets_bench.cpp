/*
 * Measures what a window of 500 images and 100 texts costs a frame, first with drawing and then
 * without. BuildWindow makes the same grid for both, and two untimed steps come before the loop so
 * that the first build is not counted. WindowDraws compares sprites of one atlas with sprites of
 * separate textures and reports draw calls. WindowUpdates turns drawing off, compares a still
 * window with a moving one, and reports the meshes and layouts rebuilt.
 */
#include <benchmark/benchmark.h>

#include "engine/device/application.h"
#include "engine/render/graphics.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/canvas/canvases.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/layout/grid_layout.h"
#include "engine/widgets/text/text.h"
#include "engine/world/world.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.f / 60;

/// 100 cells in a grid, each a background with four icons and a text between them: 500 images and 100 texts. The
/// sprites are 16 parts of one atlas or, when `loose`, 16 textures.
UiRect& BuildWindow(bool loose) {
  // Wide enough for 16 sprites of 16 side by side: sprite i starts at x = 16 * i, and the last
  // covers 240 to 256.
  const auto atlas = std::make_shared<Texture2D>(256, 16);
  std::vector<std::shared_ptr<Sprite>> sprites;
  for (int i = 0; i < 16; ++i) {
    sprites.push_back(loose ? std::make_shared<Sprite>(std::make_shared<Texture2D>(16, 16), Rect{0, 0, 16, 16})
                            : std::make_shared<Sprite>(atlas, Rect{16.f * static_cast<float>(i), 0, 16, 16}));
  }

  Node& root = Node::Create("Canvas");
  root.AddComponent<Canvas>();
  GridLayout& grid = CreateWidgetNode("Window", root).AddComponent<GridLayout>();
  FillParent(grid.rect());
  grid.SetCellSize({130, 72});
  for (int i = 0; i < 100; ++i) {
    Node& cell = CreateWidgetNode("Cell", grid.node());
    cell.AddComponent<Image>().SetSprite(sprites[0]);
    for (int icon = 0; icon < 4; ++icon) {
      // Makes the label after two icons and before the other two, so it stands between them in the
      // cell's child order.
      if (icon == 2) {
        Text& label = CreateWidgetNode("Label", cell).AddComponent<Text>();
        label.SetText("鲈鱼 Perch " + std::to_string(i));
        label.SetAlignment(Alignment::MiddleCenter);
      }
      Image& image = CreateWidgetNode("Icon", cell).AddComponent<Image>();
      // Sprite 0 is kept for the backgrounds, and the icons cycle through 1 to 15: cell 14 gets
      // 15, 1, 2 and 3.
      image.SetSprite(sprites[1 + (i + icon) % 15]);
      image.rect().SetSizeDelta({24, 24});
      // The icons stand at x = -45, -15, 15 and 45, centred on the cell with gaps of 6.
      image.rect().SetAnchoredPosition({30.f * static_cast<float>(icon) - 45, 0});
    }
  }
  return grid.rect();
}

void WindowDraws(benchmark::State& state, bool loose) {
  World world;
  BuildWindow(loose);
  for (int i = 0; i < 2; ++i) world.Step(kFrame);
  for (auto _ : state) world.Step(kFrame);
  state.counters["draw calls"] = State<Graphics>().drawCalls;
}
BENCHMARK_CAPTURE(WindowDraws, one_atlas, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WindowDraws, loose_sprites, true)->Unit(benchmark::kMillisecond);

/// What the canvas itself costs a frame, without drawing.
void WindowUpdates(benchmark::State& state, bool moving) {
  World world;
  State<Application>().drawing = false;
  UiRect& window = BuildWindow(false);
  for (int i = 0; i < 2; ++i) world.Step(kFrame);
  // Read after the untimed steps, so the differences below count just the rebuilds of the timed
  // frames, as totals and not per frame.
  const auto meshes = State<Canvases>().meshBuildCount(), layouts = State<Layouts>().rebuildCount();
  for (auto _ : state) {
    // Flips y between 0 and 1 when it starts at 0, so the window moves in each timed frame yet
    // does not drift away.
    if (moving) window.SetAnchoredPosition({0, 1 - window.anchoredPosition().y});
    world.Step(kFrame);
  }
  state.counters["meshes built"] = static_cast<double>(State<Canvases>().meshBuildCount() - meshes);
  state.counters["layouts"] = static_cast<double>(State<Layouts>().rebuildCount() - layouts);
}
BENCHMARK_CAPTURE(WindowUpdates, unchanged, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WindowUpdates, moving, true)->Unit(benchmark::kMicrosecond);

}  // namespace
