/*
 * Renders widgets onto a black 400 by 300 screen and checks the pixels, meshes, letters and work
 * counters that result. Tests put JSON templates or single components on the canvas, and LitAt,
 * Picture and CountPixels go through Draw to step the world and capture a new image. Offsets run
 * from the middle of the screen with y upwards, and an empty rect comes out 100 by 100, so its
 * edges lie 50 from the middle. Widgets shown earlier in a test stay on the canvas unless the test
 * turns them off.
 */
#include <algorithm>

#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/widget_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Draws on black.
class DrawingTest : public WidgetTest {
 protected:
  DrawingTest() {
    camera.clearMode = ClearMode::Color;
    camera.backgroundColor = Color::Black();
  }

  void Draw() {
    Step();
    screen = CaptureScreen();
  }

  /// The channels that are lit at those offsets from the middle: "r", "rg" and so on, or "" for black.
  std::vector<std::string> LitAt(std::initializer_list<Vector2> offsets) {
    Draw();
    std::vector<std::string> lit;
    for (const Vector2 offset : offsets) {
      const Color color = screen->GetPixel(200 + Truncate(offset.x), 150 + Truncate(offset.y));
      // A channel counts as lit only above 0.6, so one at half strength reads as dark.
      lit.push_back(std::string(color.r > 0.6f ? "r" : "") + (color.g > 0.6f ? "g" : "") + (color.b > 0.6f ? "b" : ""));
    }
    return lit;
  }

  std::vector<Color32> Picture() {
    Draw();
    return {screen->pixels().begin(), screen->pixels().end()};
  }

  // Takes a plain function pointer, so a lambda passed here cannot capture. Draws a new frame on
  // each call.
  int CountPixels(bool (*counts)(Color32)) { return static_cast<int>(std::ranges::count_if(Picture(), counts)); }

  // The settings are spliced into the JSON as they stand, while the text goes in through SetText
  // and so needs no JSON escaping. ForceUpdate runs before returning, so callers can read vertices
  // and carets without a Step.
  Text& ShowText(const std::string& text, const std::string& settings = R"("fontSize": 20)") {
    Text& shown = *Show(R"({"rect": {}, "components": [{"type": "Text", )" + settings + "}]}").GetComponent<Text>();
    shown.SetText(text);
    State<Canvases>().ForceUpdate();
    return shown;
  }

  /// 6 by 6, with a red border of 2 round a middle whose left half is green and whose right half is blue.
  static std::shared_ptr<Sprite> FramedSprite() {
    auto texture = std::make_shared<Texture2D>(6, 6);
    texture->filter = TextureFilter::Nearest;
    texture->Resize(6, 6, {255, 0, 0, 255});
    for (const int y : {2, 3}) {
      texture->SetPixel(2, y, Color::Green());
      texture->SetPixel(3, y, Color::Blue());
    }
    texture->Apply();
    auto sprite = std::make_shared<Sprite>(texture, Rect{0, 0, 6, 6});
    sprite->border = {2, 2, 2, 2};
    return sprite;
  }

  // Set before the constructor's body runs, which relies on it.
  Camera& camera = Node::Create().AddComponent<Camera>();
  std::shared_ptr<Texture2D> screen;
};

// The blue square is the first sibling, yet its nested canvas with sorting order 1 puts it on top.
// Half the sizes give the edges: blue reaches 5, green 20 and red 50, so offset 19 is green, 20 is
// red and 50 is background.
TEST_F(DrawingTest, LaterAndHigherSortedGraphicsCoverOthersInEitherMode) {
  Show(R"({"rect": {}, "children": [
      {"rect": {"sizeDelta": [10, 10]}, "components": [{"type": "Image", "color": "#0000ff"},
          {"type": "Canvas", "overrideSorting": true, "sortingOrder": 1}]},
      {"rect": {}, "components": [{"type": "Image", "color": "#ff0000"}]},
      {"rect": {"sizeDelta": [40, 40]}, "components": [{"type": "Image", "color": "#00ff00"}]}]})");
  Canvas& canvas = *root->GetComponent<Canvas>();
  camera.orthographic = true;
  canvas.worldCamera = camera;
  for (const Canvas::Mode mode : {Canvas::Mode::Overlay, Canvas::Mode::Camera}) {
    canvas.mode = mode;
    EXPECT_THAT(LitAt({{0, 0}, {19, 0}, {20, 0}, {49, 49}, {50, 49}}), ElementsAre("b", "g", "r", "r", ""));
  }
  root->AddComponent<CanvasGroup>().alpha = 0.5f;
  Draw();
  // Pixel 240 is 40 from the middle, past the green square, so this is red at half alpha over
  // black.
  EXPECT_NEAR(screen->GetPixel(240, 150).r, 0.5, 0.01);
  canvas.SetEnabled(false);
  // Turning off the outer canvas also takes away the square on the nested one.
  EXPECT_EQ(CountPixels([](Color32 pixel) { return pixel != Color32(); }), 0);
}

TEST_F(DrawingTest, MasksClipAndNestAndLeaveTheirNeighboursAlone) {
  Show(R"({"rect": {"sizeDelta": [300, 60]}, "components": [{"type": "RectMask"}], "children": [
      {"rect": {"anchoredPosition": [-100, 0]}, "components": [{"type": "Mask", "showGraphic": false},
          {"type": "Image"}],
       "children": [{"rect": {"sizeDelta": [800, 800]}, "components": [{"type": "Image", "color": "#ff0000"}]},
         {"rect": {"sizeDelta": [200, 10]}, "components": [{"type": "Mask"}, {"type": "Image"}],
          "children": [{"rect": {"sizeDelta": [20, 800]}, "components": [{"type": "Image", "color": "#00ff00"}]}]}]},
      {"rect": {"anchoredPosition": [100, 0], "sizeDelta": [40, 40]}, "rotation": [0, 0, 45],
       "components": [{"type": "Mask"}, {"type": "Image"}],
       "children": [{"rect": {}, "components": [{"type": "Image", "color": "#0000ff"}]}]}]})");
  // The RectMask cuts at 30 above the middle, so (-100, 40) is dark. The hidden mask spans x from
  // -150 to -50, which cuts the nested white bar at -30 though the bar itself reaches 0. The
  // turned square is a diamond whose corners lie 20 * 1.41 = 28.3 from its centre: 24 along the
  // axis is inside, while (18, 18) is outside, though it would be inside the unturned square.
  EXPECT_THAT(LitAt({{-100, 20}, {-100, 40}, {-100, 0}, {-70, 0}, {-30, 0}, {124, 0}, {118, 18}}),
              ElementsAre("r", "", "g", "rgb", "", "b", ""));
}

TEST_F(DrawingTest, AnImageStretchesRepeatsOrKeepsItsSprite) {
  Image& image = Show(R"({"rect": {"sizeDelta": [100, 60]}})").AddComponent<Image>();
  image.SetSprite(FramedSprite());
  // Simple stretches a texel to 100 / 6 = 16.7 pixels, so the red border covers the first 33.
  // Sliced keeps the border at 2 pixels and stretches the middle, whose left half is green. Tiled
  // repeats the middle every 2 pixels: offset -5 is pixel 45 from the left, 43 past the border,
  // and odd ones are blue.
  const std::pair<Image::Type, std::vector<std::string>> cases[] = {
      {Image::Type::Simple, {"r", "r", "r", "g"}},
      {Image::Type::Sliced, {"r", "g", "g", "g"}},
      {Image::Type::Tiled, {"r", "g", "b", "b"}},
  };
  for (const auto& [type, expected] : cases) {
    image.SetDrawType(type);
    EXPECT_EQ(LitAt({{-49, 0}, {-48, 0}, {-47, 0}, {-5, 0}}), expected);
  }
  image.SetDrawType(Image::Type::Simple);
  image.SetPreserveAspect(true);
  // The square sprite shrinks to 60 by 60 to keep its shape, so it starts at -30.
  EXPECT_THAT(LitAt({{-31, 0}, {-29, 0}}), ElementsAre("", "r"));
}

TEST_F(DrawingTest, AFilledImageShowsItsShare) {
  using enum Image::FillMethod;
  struct Case {
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    Vector2 inside, outside;
  };
  // The points lie on either side of the fill's edge. A quarter from the right covers x from 25 to
  // 50, so 30 is lit and 20 is not. The radial cases use a corner or a point near the pivot, to
  // pin down both the starting side and the direction of the sweep.
  const Case cases[] = {
      {Horizontal, 1, true, 0.25f, {30, 0}, {20, 0}},  {Vertical, 0, true, 0.25f, {0, -30}, {0, -20}},
      {Radial360, 2, true, 0.25f, {48, 48}, {10, -5}}, {Radial360, 0, false, 0.75f, {-48, 5}, {-10, -10}},
      {Radial180, 1, true, 0.5f, {48, 48}, {0, -5}},   {Radial90, 2, true, 0.5f, {45, -48}, {-10, 10}},
  };
  Image& image = Show(R"({"rect": {}})").AddComponent<Image>();
  image.SetDrawType(Image::Type::Filled);
  for (const Case& one : cases) {
    image.SetFillMethod(one.method);
    image.SetFillOrigin(one.origin);
    image.SetFillClockwise(one.clockwise);
    image.SetFillAmount(one.amount);
    EXPECT_THAT(LitAt({one.inside, one.outside}), ElementsAre("rgb", "")) << &one - cases;
    // The whole image has 100 * 100 pixels, so a quarter fill must light about 2500. This catches
    // a wrong shape that still happens to pass at the two points.
    EXPECT_NEAR(CountPixels([](Color32 pixel) { return pixel.r > 128; }), one.amount * 10'000, 100) << &one - cases;
  }
}

TEST_F(DrawingTest, ChineseTextHasInkInItsColourAndAnOutlineSurroundsIt) {
  Text& text = ShowText("<color=#00ff00>钓</color>", R"("fontSize": 40)");
  // Wants no red at all, so white ink, and edge pixels blended with a red outline, do not count.
  const auto isGreen = [](Color32 pixel) { return pixel.g > 128 && pixel.r == 0; };
  const auto isRed = [](Color32 pixel) { return pixel.r > 128; };
  EXPECT_GT(CountPixels(isGreen), 250);
  EXPECT_EQ(CountPixels(isRed), 0);
  const auto first = Picture();
  text.SetText("<color=#00ff00>鱼</color>");
  // Two different characters must give different pictures, since a font that lacks them would draw
  // the same sign for both.
  EXPECT_TRUE(Picture() != first) << "both are the sign for a missing glyph";

  Show(R"({"rect": {}, "components": [{"type": "Text", "fontSize": 40, "text": "鱼", "color": "#00ff00"},
      {"type": "Outline", "color": "#ff0000", "distance": [2, 2]}]})");
  EXPECT_GT(CountPixels(isRed), 250);
  EXPECT_GT(CountPixels(isGreen), 200);
}

TEST_F(DrawingTest, TextSurvivesTheAtlasStartingAfresh) {
  ShowText("Tightline 钓鱼");
  const auto before = Picture();
  const int side = Font::Default()->atlas().width();
  std::u16string many;
  // 300 different characters at size 60 need more room than the atlas has, which forces it to
  // grow.
  for (char16_t code = 0x4E00; code < 0x4E00 + 300; ++code) many += code;
  // ShowText has already updated the canvas by the time the node is hidden, so the glyphs have
  // gone into the atlas but do not show in the picture compared below.
  ShowText(ToUtf8(many), R"("fontSize": 60)").node().SetActive(false);
  EXPECT_GT(Font::Default()->atlas().width(), side);
  EXPECT_TRUE(Picture() == before);
}

TEST_F(DrawingTest, EveryUnitOfATextHasFourVerticesAndAQuadTagItsBox) {
  const std::string source = "a <b>😀</b><quad name=coin size=30 width=2 height=1 />b";
  const UiMesh& mesh = ShowText(source, R"("fontSize": 20, "wrap": false)").mesh();
  // Units are counted in UTF-16, so the emoji counts as two, and the characters of hidden tags
  // have vertices as well.
  ASSERT_EQ(mesh.vertexCount(), 4 * Utf16Length(source));
  const auto at = [&mesh](int vertex) { return mesh.vertices()[vertex].position.xy(); };
  // The quad tag begins at unit 11: "a " takes 2, "<b>" 3, the emoji 2 and "</b>" 4. Its box is
  // size * width = 60 wide and size * height = 30 high, held by the tag's first four vertices.
  const int box = 4 * 11, last = mesh.vertexCount() - 4;
  EXPECT_EQ(at(box) - at(box + 3), (Vector2{0, 30}));
  EXPECT_EQ(at(box + 2) - at(box + 3), (Vector2{60, 0}));
  // The tag's last unit has shrunk to the bottom-left corner of the box, and the letter after the
  // tag starts at the box's right edge.
  EXPECT_EQ(at(last - 1), at(box + 3));
  EXPECT_NEAR(at(last).x, at(box + 2).x, 3);
}

// A tag is hidden only as half of a matching pair with a value that can be read. In the crossed
// case the i pair is hidden and both b tags stay as text.
TEST_F(DrawingTest, OnlyWellFormedMarkupIsHidden) {
  const std::pair<std::string, std::string> shown[] = {
      {"<b><i>x</i></b>", "x"},
      {"<color=red>x", "<color=red>x"},
      {"a < b <size=9>c</size>", "a < b c"},
      {"<size=big>x</size>", "<size=big>x</size>"},
      {"<b><i>x</b></i>", "<b>x</b>"},
      {"</b><u>x</u><", "</b><u>x</u><"},
  };
  for (const auto& [source, expected] : shown) {
    std::string glyphs;
    for (const Letter& letter : ReadLetters(ToUtf16(source), {}, true)) {
      if (letter.kind == Letter::Kind::Glyph) glyphs += static_cast<char>(letter.code);
    }
    EXPECT_EQ(glyphs, expected);
  }
}

TEST_F(DrawingTest, LinesBreakBetweenWordsAndNotBeforePunctuation) {
  // The indices count source units, tags included, in a box 100 wide. Five characters of size 20
  // fill a line, but the full stop may not start the next one, so the fifth moves down with it and
  // the break falls at 4. A word with no space breaks where the room ends. The size tag takes 9
  // units and two characters of 50 fill the line, so the third, unit 11, starts the next.
  const std::pair<std::string, std::vector<std::size_t>> lineStarts[] = {{"cast the long line", {9}},
                                                                         {"一二三四五。六", {4}},
                                                                         {"a\n\nb", {2, 3}},
                                                                         {"mmmmmmmm", {5}},
                                                                         {"<size=50>一二三</size>", {11}}};
  for (const auto& [source, expected] : lineStarts) {
    const std::vector<Rect> carets = ShowText(source).Carets();
    std::vector<std::size_t> starts;
    for (std::size_t i = 1; i < carets.size(); ++i) {
      // The y axis points up, so a lower caret begins a new line.
      if (carets[i].y < carets[i - 1].y) starts.push_back(i);
    }
    EXPECT_EQ(starts, expected) << source;
  }
  // Only two lines of size 40 fit into a height of 100, which keeps four units: "1", "2" and the
  // break after each.
  EXPECT_EQ(ShowText("1\n2\n3", R"("fontSize": 40, "truncate": true)").mesh().vertexCount(), 4 * 4);
}

TEST_F(DrawingTest, ACorruptFontIsOneErrorLineThatNamesIt) {
  const auto bundle = OpenFiles({{"Font/broken.ttf", "not a font"}});
  // The font is asked for by its bare name, but the error has to give the file name with its
  // extension.
  EXPECT_FALSE(bundle->Load<Font>("broken"));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("broken.ttf")));
}

TEST_F(DrawingTest, CellsShareTheirDrawsAndAnUnchangedCanvasRedoesNothing) {
  Node& grid =
      Show(R"({"rect": {"sizeDelta": [400, 300]}, "components": [{"type": "GridLayout", "cellSize": [80, 60]}]})");
  // Two calls give two textures with equal pixels, so the two sprites cannot share a draw.
  const auto background = FramedSprite(), badge = FramedSprite();
  for (int i = 0; i < 20; ++i) {
    Node& cell = CreateWidgetNode("Cell", grid);
    cell.AddComponent<Image>().SetSprite(background);
    Text& label = CreateWidgetNode("Label", cell).AddComponent<Text>();
    label.SetText("Fish");
    label.SetAlignment(Alignment::MiddleCenter);
    Image& cover = CreateWidgetNode("Badge", cell).AddComponent<Image>();
    cover.SetSprite(i % 2 ? badge : background);
    cover.rect().SetSizeDelta({30, 30});
  }
  Step(2);
  // One draw for the backgrounds, one for the texts and one for each of the two cover sprites.
  // Even cells reuse the background's texture for their cover, which would hide the text under it
  // if it were merged into the first draw.
  EXPECT_EQ(State<Graphics>().drawCalls, 4) << "the cover must not join the backgrounds under the texts";

  const Batcher& batcher = root->GetComponent<Canvas>()->batcher();
  const auto work = [&] {
    return std::tuple(State<Canvases>().meshBuildCount(), State<Layouts>().rebuildCount(), batcher.revision());
  };
  auto expected = work();
  Step(3);
  EXPECT_EQ(work(), expected);
  grid.rect()->SetAnchoredPosition({5, 0});
  Step();
  // Moving the grid raises the batcher's revision by one, while the counts of mesh builds and
  // layout rebuilds stay as they were.
  ++std::get<2>(expected);
  EXPECT_EQ(work(), expected) << "a move only merges again";
}

}  // namespace
}  // namespace engine
