/*
 * Runs whole frames and samples the screen to check what components can do around a camera's
 * drawing: hooks before and after it, image filters, overlays and an immediate GUI. Hooks and
 * Overlay turn those engine callbacks into lambdas and lists that each test supplies. A test sets
 * up its scene and callbacks first, then steps, then reads pixels, because the callbacks run
 * inside Step.
 */
#include "engine/input/input.h"
#include "engine/render/gui.h"
#include "engine/render/image_effect.h"
#include "engine/render/render_hooks.h"
#include "picture_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Effects = PictureTest;

/// A component whose hooks a test fills in.
struct Hooks : Component, BeforeDrawn, AfterCamera, ImageFilter, ImmediateGui {
  // The four overrides call their callback without a check, and tests set only those they need, so
  // an unset Callback must be harmless to call.
  void OnBeforeDrawn(Camera& camera) override { before(camera); }
  void OnAfterCamera(Camera&) override { after(); }
  void OnFilterImage(RenderTexture& source, RenderTexture& destination) override { filter(source, destination); }
  void OnGui(Gui& gui) override { paint(gui); }

  Callback<void(Camera&)> before;
  Callback<> after;
  Callback<void(RenderTexture&, RenderTexture&)> filter;
  Callback<void(Gui&)> paint;
};

struct Overlay : Component, Drawable {
  void OnEnable() override { SetShown(true); }
  void Submit(DrawList& list) override {
    // A list that belongs to a camera is left alone, so the calls land only in the list drawn
    // without one, where positions are in screen pixels.
    if (list.camera()) return;
    for (const DrawCall& call : calls) list.Add(call);
  }

  std::vector<DrawCall> calls;
};

TEST_F(Effects, ACameraRenderedInsideAnotherFillsItsTextureInTime) {
  // At z -20 the red quad is behind the viewing camera, which stands at z -10, so it can reach the
  // screen only through the mirrored texture.
  AddShape(Paint(Color::Red()), {-2, 2, -20}, 4).transform().SetEulerAngles({0, 180, 0});
  Camera& mirrored = AddCamera();
  mirrored.SetEnabled(false);
  mirrored.targetTexture = std::make_shared<RenderTexture>(32, 32, 16);
  // Scaling z by -1 moves the quad from z -20 to z 20, in front of the mirrored camera.
  mirrored.SetWorldToCamera(camera->worldToCamera() * Matrix4::Scaling({1, 1, -1}));
  auto& mirror = AddShape(Paint(Color::White(), "Unlit/Texture"), {}, 8);
  mirror.sharedMaterial()->SetTexture("_MainTex", mirrored.targetTexture);
  mirror.node().SetLayer(4);
  // The mirror is kept out of its own picture; otherwise its hook would also run for the mirrored
  // camera and fail the check on Camera::Current.
  mirrored.cullingMask = {~LayerBit(4)};
  mirror.node().AddComponent<Hooks>().before = [&](Camera& viewer) {
    EXPECT_EQ(Camera::Current(), camera);
    // The reflection reverses the winding of triangles, so culling is swapped for the nested
    // render only and put back before the viewer goes on.
    State<Graphics>().invertCulling = true;
    mirrored.Render();
    State<Graphics>().invertCulling = false;
    // The viewer is already rendering here. Asking it again must not start this hook over, or the
    // two would call each other without end.
    viewer.Render();
  };
  Step();
  EXPECT_THAT(At(-2, 2), Looks(Color::Red()));
  EXPECT_THAT(At(2, -2), Looks(Color::Black()));
}

TEST_F(Effects, FiltersChainAndOneThatDrawsNothingChangesNothing) {
  AddShape(Paint(Color::Red()), {0, 2, 0});
  // Each pass moves red to green and green to blue. Two drawing filters therefore turn red into
  // blue, and the idle one between them must hand on its input.
  const auto rotate = Shaded(
      "#pragma name Rotate\n#pragma texture _MainTex\n#pragma fragment\n"
      "void main() { fragColor = texture(_MainTex, uv).brga; }");
  for (const bool draws : {true, false, true}) {
    // The flag is captured by value because the loop variable is gone by the time Step calls the
    // filter.
    camera->node().AddComponent<Hooks>().filter = [&rotate, draws](RenderTexture& from, RenderTexture& to) {
      if (draws) Blit(from, to, *rotate);
    };
  }
  Step(2);
  EXPECT_THAT(At(0, 2), Looks(Color::Blue()));
  EXPECT_THAT(At(0, -2), Looks(Color::Black()));
}

TEST_F(Effects, BlurSoftensAnEdgeAndBloomSpreadsOnlyWhatIsBright) {
  AddShape(Paint(Color::White()), {-2, 0, 0});
  AddShape(Paint(Color::Gray()), {2, 0, 0});
  auto& blur = camera->node().AddComponent<Blur>();
  Step();
  // The white square ends at y 1, the border between pixel rows 39 and 40. Height 1.1 falls in row
  // 40, just outside, and 0.9 in row 39, just inside.
  EXPECT_GT(At(-2, 1.1f).r, 0.2f);
  EXPECT_LT(At(-2, 0.9f).r, 0.8f);

  blur.SetEnabled(false);
  auto& bloom = camera->node().AddComponent<Bloom>();
  bloom.colorMix = Color::Red();
  bloom.colorMixBlend = 1;
  Step();
  EXPECT_GT(At(-2, 1.2f).r, 0.1f);
  // The glow is mixed wholly to red, so any green here would be light that escaped the mix. The
  // gray square must give off no glow at all.
  EXPECT_EQ(At(-2, 1.2f).g, 0);
  EXPECT_THAT(At(2.5f, 1.2f), Looks(Color::Black()));
  EXPECT_THAT(At(-2, 0), Looks(Color::White()));
}

TEST_F(Effects, ImmediateLinesAreDrawnIntoTheScene) {
  AddShape(Paint(Color::Blue()), {2, 1, -1});
  const auto ink = Paint(Color::Green());
  camera->node().AddComponent<Hooks>().after = [&] {
    // Height 1.06 is 1.06 * 8 + 32 = 40.48, close to the middle of pixel row 40, so the line fills
    // the row that At reads. The blue quad is nearer and must still hide it.
    DrawLines(std::array{Vector3{-3, 1.06f, 0}, Vector3{3, 1.06f, 0}}, *ink);
  };
  Step();
  EXPECT_THAT(At(-2, 1.06f), Looks(Color::Green()));
  EXPECT_THAT(At(2, 1.06f), Looks(Color::Blue()));
}

TEST_F(Effects, AnOverlayIsCutByMasksAndClipRectangles) {
  const auto red = Paint(Color::Red(), "UI/Default"), green = Paint(Color::Green(), "UI/Default");
  const auto square = [](const Material& material, float size, Stencil stencil, bool writesColor = true) {
    // The call keeps the material's address only, so red and green must outlive the frame that
    // draws them.
    return DrawCall{.mesh = Mesh::Shape("Quad").get(),
                    .material = &material,
                    .localToWorld = Matrix4::TRS({32, 32, 500}, {}, Vector3::One() * size),
                    .stencil = stencil,
                    .writesColor = writesColor};
  };
  DrawCall corner = square(*green, 64, {});
  // The expectations fit a clip in the quad's own units, from -0.5 to 0.5: 0.25 * 64 = 16 pixels
  // from the centre, so green begins at pixel 48. Pixel 44 stays black and pixel 56 is green.
  corner.clip = Rect{0.25f, 0.25f, 1, 1};
  // Push raises the stencil to 1 inside the 16-pixel square without showing it, so red is confined
  // there. Pop lowers it again, and the next green square, which asks for 1, finds no place to
  // draw.
  Node::Create().AddComponent<Overlay>().calls = {
      square(*green, 16, {0, Stencil::Change::Push}, false), square(*red, 64, {1}),
      square(*green, 16, {1, Stencil::Change::Pop}, false), square(*green, 64, {1}), corner};
  Step();
  EXPECT_THAT(At(0, 0), Looks(Color::Red()));
  EXPECT_THAT(At(1.5f, 1.5f), Looks(Color::Black()));
  EXPECT_THAT(At(3, 3), Looks(Color::Green()));
  EXPECT_THAT(At(3, -3), Looks(Color::Black()));
}

TEST_F(Effects, HooksRunAlikeWithDrawingOffAndMayDestroyWhatIsRendering) {
  for (const bool drawing : {false, true}) {
    State<Application>().drawing = drawing;
    std::vector<std::string> calls;
    Camera& doomed = AddCamera();
    // The lower depth makes this camera render before the fixture's, so the shape is gone before
    // the second camera could call its hook.
    doomed.depth = -1;
    auto& blur = doomed.node().AddComponent<Blur>();
    Node& seen = AddShape(Paint(Color::Red())).node();
    seen.AddComponent<Hooks>().before = [&](Camera&) { calls.push_back("before"); };
    AddShape(nullptr, {20, 0, 0}).node().AddComponent<Hooks>().before = [](Camera&) { FAIL() << "out of view"; };
    Hooks& hooks = doomed.node().AddComponent<Hooks>();
    // The call is recorded before the throw. The error may end this hook alone: the filter must
    // still run, and the message is reported once.
    hooks.after = [&] { calls.push_back("after"), throw ArgumentError("only this call"); };
    hooks.filter = [&](RenderTexture& source, RenderTexture&) {
      calls.push_back(blur.enabled() ? "filter" : "unsupported");
      // Destroying both nodes also retires the callbacks that hold references to this round's
      // locals, so none is called in a later frame or round.
      DestroyImmediate(doomed.node());
      DestroyImmediate(seen);
      DestroyImmediate(source);
    };
    Step(2);
    EXPECT_THAT(calls, ElementsAre("before", "after", "filter"));
    EXPECT_THAT(TakeErrors(), ElementsAre("only this call"));
    EXPECT_THAT(At(0, 0), Looks(Color::Black()));
  }
}

TEST_F(Effects, TheImmediateGuiTintsShowsChineseAndTakesClicks) {
  int clicks = 0;
  Node::Create().AddComponent<Hooks>().paint = [&](Gui& gui) {
    gui.Label("硬件", Color::Green());
    // The caption changes with each frame, so the button has to be recognised by something other
    // than its text between press and lift.
    clicks += gui.Button({0, 40, 30, 24}, std::to_string(Time().frameCount()));
    gui.DrawTexture({32, 32, 32, 32}, Texture2D::White(), {1, 0, 0, 0.5f});
  };
  Step(2);
  EXPECT_THAT(At(3, -3), Looks(Color{0.5f, 0, 0}));
  const auto screen = CaptureScreen();
  const auto isInk = [](Color32 pixel) { return pixel.g > 100 && pixel.r == 0; };
  // Pixel rows start at the bottom, so skipping 32 rows of 64 leaves the upper half, where the
  // label is.
  EXPECT_GT(std::ranges::count_if(screen->pixels().subspan(32 * 64), isInk), 100);

  // Touches count y from the bottom and GUI rectangles from the top: 12 becomes 52, inside the
  // button's 40 to 64.
  State<Input>().FeedTouch(0, {15, 12});
  Step(2);
  State<Input>().FeedLift(0);
  Step(2);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
