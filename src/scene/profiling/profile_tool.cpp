/*
 * Measures the frame rate, shows it on a button and, while that is toggled open, draws a window of
 * developer pages. OnUpdate does the counting; OnGui draws in immediate mode, so a click is acted
 * on in the very call that draws its control. The camera and shader pages keep no state: they read
 * the live camera and the global graphics state on each draw and write straight back to them.
 */
#include "scene/profiling/profile_tool.h"

#include <array>

#include "engine/core/format.h"
#include "engine/device/screen.h"
#include "engine/render/graphics.h"
#include "engine/world/clock.h"
#include "scene/profiling/device_facts.h"
#include "scene/world_cameras.h"
#include "shell/settings/game_layer.h"

using namespace engine;

namespace {

// Compared with the index that the toolbar returns, so the order must follow _ToolBar: 0 is the
// device page, 1 the camera, 2 the shaders.
enum Page { kDevicePage, kCameraPage, kShaderPage };
constexpr float kGap = 30;

const std::array<std::string, 4> _ToolBar{"硬件信息", "Camera", "Shader", "Scene"};
constexpr std::array _CameraCulling{"Default",      "Interaction", "Character",     "Fishing",    "MyAvatar",
                                    "SceneTerrain", "SceneWater",  "SceneBuilding", "SceneNature"};

/// A global shader keyword that turns one shading feature off, with the shader page's label and button for it. The
/// texts are the ones the artists know from the shaders: GI is the global illumination, SPEC the specular highlight.
struct KeywordSwitch {
  const char *keyword, *label, *button;
};
constexpr std::array<KeywordSwitch, 6> kSwitches{{
    {"SPLAT_NORMAL_OFF", "Is Splat Normal Off: ", "Terrain Splat Normal OFF"},
    {"GLOBAL_NORMAL_OFF", "Is Global Normal Off: ", "Terrain Global Normal OFF"},
    {"_GI_OFF", "Is GI Off: ", "GI OFF"},
    {"_METALLIC_OFF", "Is METALLIC Off: ", "METALLIC OFF"},
    {"_SPEC_OFF", "Is SPEC Off: ", "SPEC OFF"},
    {"_FRESNEL_OFF", "Is FRESNEL Off: ", "FRESNEL OFF"},
}};

void DrawCameraPage(Gui& gui) {
  const Ref<Camera> camera = ProfileTool::PagedCamera();
  if (!camera) return;
  gui.Label("Current Camera: " + camera->name());

  gui.Space(kGap);
  gui.Box("Depth Mode");
  gui.Label(ToText(camera->depthTextureMode));
  if (gui.Button("None")) camera->depthTextureMode = DepthTextureMode::None;
  if (gui.Button("Depth")) camera->depthTextureMode = DepthTextureMode::Depth;

  gui.Space(kGap);
  gui.Box("Culling Mask");
  // The toggles make the whole mask, so a layer that the page does not offer is dropped whenever it is drawn.
  int shown = 0;
  for (const char* name : _CameraCulling) {
    const int bit = LayerBit(Core::LayerExt::GameLayer::GetLayer(name));
    // Each toggle shows the camera's present bit and returns its state after any click. If bits 1
    // and 256 are on and the second is clicked off, shown ends as 1.
    if (gui.Toggle((camera->cullingMask.bits & bit) != 0, name)) shown |= bit;
  }
  camera->cullingMask.bits = shown;
}

void DrawShaderPage(Gui& gui) {
  Graphics& graphics = State<Graphics>();
  gui.Label("Current LOD: " + ToText(graphics.maximumShaderLod));
  for (const KeywordSwitch& entry : kSwitches) gui.Label(entry.label + ToText(graphics.keywords.Has(entry.keyword)));

  for (const int lod : {100, 200}) {
    gui.Space(kGap);
    if (gui.Button("LOD " + ToText(lod))) graphics.maximumShaderLod = lod;
  }
  for (const KeywordSwitch& entry : kSwitches) {
    gui.Space(kGap);
    // A second press clears the keyword again and so brings the feature back.
    if (gui.Button(entry.button)) graphics.keywords.Set(entry.keyword, !graphics.keywords.Has(entry.keyword));
  }
}

}  // namespace

// Chosen anew on each draw, so the page follows when the fishing view opens or closes. The result
// can be null, and DrawCameraPage then draws nothing.
Ref<Camera> ProfileTool::PagedCamera() {
  return scene::IsFishingViewShown() ? scene::FishingCamera() : scene::SceneCamera();
}

// Without this the first rate would be spread over the clock's whole reading, since the field
// starts at 0.
void ProfileTool::OnStart() { _LastInterval = Time().realTime(); }

void ProfileTool::OnUpdate() {
  ++_Frames;
  const float now = Time().realTime();
  // The rate is an average over the interval: 31 frames in 0.52 seconds give about 59.6. The
  // strict comparison keeps the divisor above 0 even with an interval of 0.
  if (now > _LastInterval + _UpdateInterval) {
    _FPS = static_cast<float>(std::exchange(_Frames, 0)) / (now - _LastInterval);
    _LastInterval = now;
  }
}

void ProfileTool::OnGui(Gui& gui) {
  // Drawn before the test below, so that the button stays on screen while the window is closed.
  if (gui.Button({_Pos.x, _Pos.y, 100, 24}, "FPS: " + ToText(_FPS, "f2"))) _IsOpen = !_IsOpen;
  if (!_IsOpen) return;
  const Screen& screen = State<Screen>();
  // A screen of 1280 by 720 with margins 10, 10, 40, 20 gives a window of 1260 by 660 at (10, 40).
  const Rect area{_Padding.x, _Padding.z, static_cast<float>(screen.width) - _Padding.x - _Padding.y,
                  static_cast<float>(screen.height) - _Padding.z - _Padding.w};
  gui.Window(area, "Profile Tool", [&] { DrawPages(gui); });
}

void ProfileTool::DrawPages(Gui& gui) {
  _ToolBarSelect = gui.Toolbar(_ToolBarSelect, _ToolBar);
  if (_ToolBarSelect == kDevicePage) {
    // Filled when the page is first drawn, and then kept as long as the component, so later
    // changes of the device do not show.
    if (deviceFacts.empty()) deviceFacts = scene::DescribeDevice();
    gui.ScrollView([&] { gui.TextField(deviceFacts); });
  }
  if (_ToolBarSelect == kCameraPage) DrawCameraPage(gui);
  if (_ToolBarSelect == kShaderPage) DrawShaderPage(gui);
}
