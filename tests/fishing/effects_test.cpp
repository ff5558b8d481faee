/*
 * Renders a small scene through the screen effects and checks both the pixels and the progress
 * values they expose. The fixture places two coloured squares before a camera, and each test adds
 * an effect to that camera's node, starts it and steps frames. Most timed effects advance by a
 * fixed amount a frame, but the ripple follows the frame time, so the tests pass different step
 * lengths to tell the two apart. Pictures are compared only after a step, when a frame has been
 * drawn in the new state.
 */
#include <cmath>
#include <functional>

#include "engine/core/files.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/world/node.h"
#include "fishing/effects/dissolve.h"
#include "fishing/effects/flash.h"
#include "fishing/effects/shutter.h"
#include "fishing/effects/take_photo.h"
#include "fishing/effects/under_water.h"
#include "fishing/effects/water_ripple.h"
#include "shell/assets/shader_manager.h"
#include "support/shell_test.h"

namespace Fishing::ImageEffect {
namespace {

using engine::Camera;
using engine::Color;
using engine::Node;
using engine::Ref;

// It is used for the width and height of the screen and as the bound of the pixel loops, so the
// two must stay the same number.
constexpr int kSide = 64;
constexpr float kStep = 0.02f;  // The fixed step by which the timed effects advance once a frame.

/// A camera that sees a red square on the left and a blue one on the right, on black, with the sample's shaders.
class EffectsTest : public testing_support::ShellTest {
 public:
  // Only the red square is kept in a field, because the photo test has to hide it later while its
  // place on the screen is still being read.
  EffectsTest() {
    engine::State<engine::Screen>().width = engine::State<engine::Screen>().height = kSide;
    camera = Node::Create("Camera").AddComponent<Camera>();
    camera->transform().SetPosition({0, 0, -10});
    camera->orthographic = true;
    camera->orthographicSize = 4;
    camera->backgroundColor = Color::Black();
    red = AddSquare(Color::Red(), -2);
    AddSquare(Color::Blue(), 2);
  }

  // Each square gets a material of its own. With a shared one, the second colour would replace the
  // first.
  engine::MeshRenderer& AddSquare(Color color, float x) {
    auto& square = Node::Create().AddComponent<engine::MeshRenderer>();
    square.transform().SetPosition({x, 0, 0});
    square.transform().SetLocalScale(engine::Vector3::One() * 3);
    square.mesh = engine::Mesh::Shape("Quad");
    auto paint = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Color"));
    paint->SetColor("_Color", color);
    square.SetSharedMaterial(paint);
    return square;
  }

  // Only adds the effect and gives it its shader; the caller starts it. The shader has to come
  // first, since starting an effect without one leaves it off.
  template <class Effect>
  Effect& Add(const char* shader) {
    Effect& effect = camera->node().AddComponent<Effect>();
    effect.shader = Core::ShaderX::ShaderManager::Instance().GetShader(shader);
    return effect;
  }

  static std::shared_ptr<engine::Texture2D> Picture() { return engine::CaptureScreen(); }

  /// How far apart two pictures are: the largest difference of a channel over all pixels.
  static float Difference(const engine::Texture2D& a, const engine::Texture2D& b) {
    // One changed channel in one pixel is enough to raise the result. A large value therefore says
    // that something changed somewhere, while a value near 0 says that no pixel differs.
    float most = 0;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const Color d = a.GetPixel(x, y) - b.GetPixel(x, y);
        most = std::max({most, std::abs(d.r), std::abs(d.g), std::abs(d.b)});
      }
    }
    return most;
  }

  Ref<Camera> camera;
  Ref<engine::MeshRenderer> red;
};

// The start function adds the effect, switches it on with its own arguments and returns it as the
// common base, so that one loop can handle effects whose SetEnable signatures differ.
struct Case {
  const char* name;
  const char* shader;
  std::function<ScreenEffect&(EffectsTest&)> start;
};

// The effects run one at a time on the same camera. Each is destroyed and the plain picture must
// be back before the next starts, or a leftover would count as the next one's change.
TEST_F(EffectsTest, EachEffectIsSupportedAndChangesThePicture) {
  const std::vector<Case> cases{
      {"ripple", "Fishing/ImageEffect/WaterRipple",
       [](EffectsTest& t) -> ScreenEffect& {
         auto& e = t.Add<WaterRipple>("Fishing/ImageEffect/WaterRipple");
         e.SetEnableWaterRipple(true, nullptr);
         return e;
       }},
      {"photo", "Fishing/ImageEffect/TakePhoto",
       [](EffectsTest& t) -> ScreenEffect& {
         auto& e = t.Add<TakePhoto>("Fishing/ImageEffect/TakePhoto");
         e.SetEnable(true, 1);
         return e;
       }},
      {"shutter", "Fishing/ImageEffect/Shutter",
       [](EffectsTest& t) -> ScreenEffect& {
         auto& e = t.Add<Shutter>("Fishing/ImageEffect/Shutter");
         e.SetEnable(true, 1, 4, nullptr);
         return e;
       }},
      {"flash", "Fishing/ImageEffect/Flash",
       [](EffectsTest& t) -> ScreenEffect& {
         auto& e = t.Add<Flash>("Fishing/ImageEffect/Flash");
         e.SetEnable(true, 0.4f, Color::White(), false, false);
         return e;
       }},
      {"dissolve", "Fishing/ImageEffect/Dissolve",
       [](EffectsTest& t) -> ScreenEffect& {
         auto& e = t.Add<Dissolve>("Fishing/ImageEffect/Dissolve");
         e.SetEnable(true, 0.4f, nullptr, nullptr, Color::White(), Color::White(), 0.5f, 0.5f);
         return e;
       }},
      {"underwater", "Fishing/ImageEffect/UnderWater",
       [](EffectsTest& t) -> ScreenEffect& {
         auto& e = t.Add<UnderWater>("Fishing/ImageEffect/UnderWater");
         e._DistortionIntensity = 0.03f;
         e._DistortionSpeed = 1;
         e.SetEnable(true);
         return e;
       }},
  };
  Step();
  const auto plain = Picture();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    ScreenEffect& effect = each.start(*this);
    // Ten frames are 0.2 s of fixed steps. That is half of the 0.4 s flash and dissolve and a
    // fifth of the 1 s shutter, so they are caught midway and are still enabled.
    Step(10);
    EXPECT_TRUE(effect.isSupported());
    EXPECT_TRUE(effect.enabled());
    const auto shown = Picture();
    // The pictures are written to a folder only when this variable is set, for looking at them by
    // eye. The checks do not depend on it.
    if (const char* folder = std::getenv("TIGHTLINE_PICTURES")) {
      engine::WriteFileAtomically(std::string(folder) + "/effect_" + each.name + ".png", shown->EncodePng());
    }
    EXPECT_GT(Difference(*plain, *shown), 0.2f);
    engine::Destroy(&effect);
    Step(2);
    EXPECT_LT(Difference(*plain, *Picture()), 0.01f);
  }
}

TEST_F(EffectsTest, TimedEffectsRunByTheFixedStepAndEndByTheirRule) {
  // Five frames make 0.1 s of fixed steps, whatever the frame time: an effect of a little less ends in the fifth.
  constexpr float kTime = 0.099f;
  auto& rising = Add<Flash>("Fishing/ImageEffect/Flash");
  rising.SetEnable(true, kTime, Color::White(), false, false);
  EXPECT_FLOAT_EQ(rising.value(), 0);
  // Two frames of 0.25 s would be far past the end if the frame time counted. By fixed steps the
  // value is 0.04 / 0.099, about 0.40.
  Step(2, 0.25f);
  EXPECT_NEAR(rising.value(), 2 * kStep / kTime, 1e-5f);
  Step(5, 0.25f);
  EXPECT_FLOAT_EQ(rising.value(), 1);
  EXPECT_TRUE(rising.enabled()) << "without auto-disable it holds";

  // This one runs from 1 down to 0 and switches itself off. After four frames it is 1 - 0.08 /
  // 0.099, about 0.19, and the fifth frame would pass below 0, so the value is held there.
  auto& fading = Add<Flash>("Fishing/ImageEffect/Flash");
  fading.SetEnable(true, kTime, Color::White(), true, true);
  EXPECT_FLOAT_EQ(fading.value(), 1);
  Step(4);
  EXPECT_NEAR(fading.value(), 1 - 4 * kStep / kTime, 1e-5f);
  EXPECT_TRUE(fading.enabled());
  Step();
  EXPECT_FLOAT_EQ(fading.value(), 0);
  EXPECT_FALSE(fading.enabled());

  // The shutter has no flag for it: reaching 1 switches it off.
  auto& shutter = Add<Shutter>("Fishing/ImageEffect/Shutter");
  shutter.SetEnable(true, kTime, 6, nullptr);
  Step(3);
  EXPECT_NEAR(shutter.factor(), 3 * kStep / kTime, 1e-5f);
  Step(2);
  EXPECT_FLOAT_EQ(shutter.factor(), 1);
  EXPECT_FALSE(shutter.enabled());

  auto& instant = Add<Dissolve>("Fishing/ImageEffect/Dissolve");
  instant.SetEnable(true, 0, nullptr, nullptr, Color::White(), Color::White(), 0, 0);
  EXPECT_FLOAT_EQ(instant.threshold(), 1);
  EXPECT_FALSE(instant.enabled()) << "a zero duration ends in the call itself";
}

TEST_F(EffectsTest, AnEffectWithoutAWorkingShaderStaysOff) {
  // The component is added directly and not through Add, so its shader stays empty. The second
  // check makes sure that the next frame does not switch it on again.
  auto& flash = camera->node().AddComponent<Flash>();
  flash.SetEnable(true, 1, Color::White(), false, false);
  EXPECT_FALSE(flash.enabled());
  Step();
  EXPECT_FALSE(flash.enabled());
}

TEST_F(EffectsTest, ThePhotoFreezesTheCatchAndFadesItsFlash) {
  auto& photo = Add<TakePhoto>("Fishing/ImageEffect/TakePhoto");
  photo.SetEnable(true, 0.099f);
  // The photo is taken while a frame is drawn, so there is none right after the call. The flash
  // still stands at 1 in that first frame and fades over the following ones.
  EXPECT_EQ(photo.GetRT(), nullptr);
  Step();
  const auto first = photo.GetRT();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->width(), kSide);
  EXPECT_FLOAT_EQ(photo.flashValue(), 1);
  Step(5);
  EXPECT_FLOAT_EQ(photo.flashValue(), 0);
  EXPECT_TRUE(photo.enabled()) << "it never switches itself off";

  // The red square goes, but the screen keeps showing it.
  red->node().SetActive(false);
  Step();
  const engine::Vector3 left = camera->WorldToScreenPoint({-2, 0, 0});
  EXPECT_GT(Picture()->GetPixel(static_cast<int>(left.x), static_cast<int>(left.y)).r, 0.9f);

  photo.SetEnable(false, 0);
  EXPECT_EQ(photo.GetRT(), first) << "switching it off keeps the photo";

  // The red square is hidden by now, so a dark pixel at its place shows the new capture. It also
  // rules out a white flash, which would raise the red channel as well.
  photo.SetEnable(true, 0);
  EXPECT_EQ(photo.GetRT(), nullptr) << "a new photo lets the old one go";
  Step();
  EXPECT_NE(photo.GetRT(), nullptr);
  EXPECT_NE(photo.GetRT(), first);
  EXPECT_FLOAT_EQ(photo.flashValue(), 0) << "no duration means no flash, not 0/0";
  EXPECT_LT(Picture()->GetPixel(static_cast<int>(left.x), static_cast<int>(left.y)).r, 0.1f);
}

// Intensity falls by 0.039 a second from 0.39, which makes the ten seconds, and speed grows by
// 0.007 a second. Thirty frames of 0.1 s give 0.273 and 0.121.
TEST_F(EffectsTest, TheRippleRestartsEachTimeAndFadesOutInTenSeconds) {
  auto& ripple = Add<WaterRipple>("Fishing/ImageEffect/WaterRipple");
  // The starting speed is read again at each start, so it must be set before the first one.
  ripple.originRippleSpeed = 0.1f;
  ripple.SetEnableWaterRipple(true, nullptr);
  const float firstOffset = ripple.uvOffset().x;
  Step(30, 0.1f);
  EXPECT_NEAR(ripple.rippleIntensity(), 0.39f - 0.039f * 3, 1e-4f);
  EXPECT_NEAR(ripple.rippleSpeed(), 0.1f + 0.007f * 3, 1e-4f);

  ripple.SetEnableWaterRipple(true, nullptr);
  EXPECT_FLOAT_EQ(ripple.rippleIntensity(), 0.39f);
  EXPECT_FLOAT_EQ(ripple.rippleSpeed(), 0.1f);
  EXPECT_NE(ripple.uvOffset().x, firstOffset);
  EXPECT_GE(ripple.uvOffset().x, 0);
  EXPECT_LE(ripple.uvOffset().x, 1);

  // After 9.9 s the intensity is still about 0.004 and the effect stays on. Two more frames are
  // used, not one, so that rounding in the summed time cannot decide the result.
  Step(99, 0.1f);
  EXPECT_TRUE(ripple.enabled());
  Step(2, 0.1f);
  EXPECT_FALSE(ripple.enabled());
  EXPECT_FLOAT_EQ(ripple.rippleIntensity(), 0);
}

}  // namespace
}  // namespace Fishing::ImageEffect
