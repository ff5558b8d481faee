/*
 * Runs the painters' OnGui once a frame and turns what they ask for into draw calls over the
 * screen. Controls go to Dear ImGui, whose frame opens with the first control and is closed and
 * copied into a mesh after the last painter. Textures go by a shorter way: each adds a square to a
 * second mesh and an entry to a parallel list. Both meshes count y downwards and share one
 * flipping matrix and one material.
 */
#include "engine/render/gui.h"

#include <imgui.h>

#include <algorithm>
#include <bit>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/scope_exit.h"
#include "engine/device/system_font.h"
#include "engine/input/input.h"
#include "engine/render/pipeline.h"
#include "engine/world/world.h"

namespace engine {
namespace {

constexpr float kFontSize = 18;
constexpr ImGuiWindowFlags kFixed = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse;
// Without NoBringToFrontOnFocus, a click on this full-screen window would raise it over the
// others.
constexpr ImGuiWindowFlags kBackdrop =
    kFixed | ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoBringToFrontOnFocus;
// ImGui takes a negative size as a distance from the far edge. A plain 0 would mean the control's
// default size instead.
const ImVec2 kAllTheRoom(-FLT_MIN, -FLT_MIN);

Vector2 ScreenSize() { return State<Pipeline>().screen().size(); }

void PlaceNextWindow(Rect area) {
  ImGui::SetNextWindowPos({area.x, area.y});
  ImGui::SetNextWindowSize({area.width, area.height});
}

}  // namespace

/// Dear ImGui's context, fed from the Input and drawn as a mesh.
class Gui::Controls {
 public:
  Controls() {
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from saving window positions to a settings file.
    io.IniFilename = nullptr;
    Guarded([this] { font_ = ReadFile(kSystemFontPath); });
    // When no font is added, ImGui builds its atlas from its own built-in font.
    if (!font_.empty()) {
      ImFontConfig config;
      // The bytes belong to `font_`. ImGui would otherwise free them itself.
      config.FontDataOwnedByAtlas = false;
      // Keeps the atlas small, as the Chinese range holds thousands of glyphs.
      config.OversampleH = 1;
      io.Fonts->AddFontFromMemoryTTF(font_.data(), static_cast<int>(font_.size()), kFontSize, &config,
                                     io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    }
    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsAlpha8(&coverage, &width, &height);
    glyphs_.Resize(width, height);
    // ImGui gives one byte for each pixel, which becomes its alpha. The rows keep their order, so
    // Append can use ImGui's uv unchanged.
    for (Color32& pixel : glyphs_.pixels()) pixel.a = *coverage++;
  }

  // Only the first call of a frame has an effect, until End clears `begun_`.
  void Begin() {
    if (std::exchange(begun_, true)) return;
    const Input& input = State<Input>();
    const Vector2 screen = ScreenSize();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {screen.x, screen.y};
    // ImGui demands a step above zero, which a frame without elapsed time would not give.
    io.DeltaTime = std::max(1e-4f, Time().unscaledDeltaTime());
    // The input counts y from the bottom, ImGui from the top: on a screen 720 high, 700 becomes
    // 20.
    io.MousePos = {input.mousePosition().x, screen.y - input.mousePosition().y};
    io.MouseDown[0] = input.IsHeld(MouseButton::Primary);
    io.MouseWheel = input.scrollDelta().y;
    ImGui::NewFrame();
    PlaceNextWindow(Rect::FromCorners({}, screen));
    ImGui::Begin("##screen", nullptr, kBackdrop);
  }

  /// Adds the draws of what has been asked for since Begin, each starting as a copy of `call`.
  void End(DrawCall call, std::vector<DrawCall>& calls) {
    if (!std::exchange(begun_, false)) return;
    ImGui::End();
    ImGui::Render();
    MeshData& mesh = mesh_.Edit();
    mesh.Clear();
    call.mesh = &mesh_;
    call.mainTexture = &glyphs_;
    const ImDrawData& frame = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(frame.CmdLists, frame.CmdListsCount)) {
      // Taken before Append adds this list's indices. If earlier lists left 300, a command with
      // offset 60 starts at 360.
      const auto firstIndex = static_cast<std::uint32_t>(mesh.indices.size());
      Append(*list, mesh);
      for (const ImDrawCmd& command : list->CmdBuffer) {
        const ImVec4 clip = command.ClipRect;
        call.clip = Rect::FromCorners({clip.x, clip.y}, {clip.z, clip.w});
        call.subMesh = static_cast<int>(mesh.subMeshes.size());
        mesh.subMeshes.push_back({firstIndex + command.IdxOffset, command.ElemCount});
        calls.push_back(call);
      }
    }
  }

 private:
  // A list numbers its vertices from 0, so its indices are shifted by the vertices already there:
  // after 40 of them, 3 becomes 43. The indices must go first, because adding the vertices changes
  // that shift.
  static void Append(const ImDrawList& list, MeshData& mesh) {
    for (const ImDrawIdx index : list.IdxBuffer) mesh.indices.push_back(mesh.positions.size() + index);
    for (const ImDrawVert& vertex : list.VtxBuffer) {
      mesh.positions.push_back({vertex.pos.x, vertex.pos.y});
      mesh.uv[0].push_back({vertex.uv.x, vertex.uv.y});
      // Compiles only while both colour types have the same size, and relies on the same order of
      // channels.
      mesh.colors.push_back(std::bit_cast<Color32>(vertex.col));
    }
  }

  // Declared before `context_`, so that it is destroyed after it: the font atlas points into these
  // bytes.
  std::string font_;
  // Created before the constructor's body runs, which needs a current context.
  std::unique_ptr<ImGuiContext, decltype(&ImGui::DestroyContext)> context_{ImGui::CreateContext(),
                                                                           &ImGui::DestroyContext};
  Texture2D glyphs_{1, 1};
  Mesh mesh_;
  bool begun_ = false;
};

// Listed from construction on, enabled or not, so RunFrame has to check that each frame.
ImmediateGui::ImmediateGui() { listed_.Join(State<Gui>().painters_, *this); }

Gui::Gui() {
  World::Current().Schedule(Phase::Gui, [this] { RunFrame(); });
}

// Defined here because `Controls` must be a complete type where its owner is destroyed.
Gui::~Gui() = default;

void Gui::RunFrame() {
  squares_.Edit().Clear();
  pictures_.clear();
  running_ = true;
  painters_.ForEach([this](ImmediateGui& painter) {
    // The cast requires that a painter is a Component as well.
    if (dynamic_cast<Component&>(painter).isActiveAndEnabled()) Guarded([&] { painter.OnGui(*this); });
  });
  running_ = false;
  // Once made, the controls are kept, so later frames pass here even if they ask for none. End
  // then adds nothing.
  if (!controls_ && pictures_.empty()) return;

  if (!IsAlive(material_.shader)) material_.shader = Shader::Find("UI/Default");
  // Turns y into height minus y, so that y = 0 lands on the top edge.
  const Matrix4 fromTop = Matrix4::TRS({0, ScreenSize().y, 0}, {}, {1, -1, 1});
  DrawCall call{.mesh = &squares_, .material = &material_, .localToWorld = fromTop};
  calls_.clear();
  // End gets a copy of `call`, so the pictures below still start from the squares' mesh without a
  // clip. Coming first, the controls lie under the pictures.
  if (controls_) controls_->End(call, calls_);
  for (const std::shared_ptr<Texture>& picture : pictures_) {
    // A plain pointer: `pictures_` keeps the texture alive until the next RunFrame.
    call.mainTexture = picture.get();
    calls_.push_back(call);
    ++call.subMesh;
  }
  State<Pipeline>().DrawOverScreen(calls_);
}

void Gui::Open() {
  if (!running_) throw InvalidOperationError("the immediate GUI works inside OnGui only");
  if (!controls_) controls_ = std::make_unique<Controls>();
  controls_->Begin();
}

// Does not call Open, so a run that draws only textures creates no ImGui context.
void Gui::DrawTexture(Rect area, std::shared_ptr<Texture> texture, Color tint) {
  // Written this way round, the test turns away an alpha that is not a number too.
  if (!(tint.a > 0)) return;
  MeshData& squares = squares_.Edit();
  // The start is read before AddSquare adds its six indices, so the third square starts at 12.
  squares.subMeshes.push_back({static_cast<std::uint32_t>(squares.indices.size()), 6});
  // Here yMax is the lower edge, so the corners run from the lower left on the screen by way of
  // the upper left.
  squares.AddSquare({{{area.x, area.yMax()}, {area.x, area.y}, {area.xMax(), area.y}, {area.xMax(), area.yMax()}}},
                    Color32::From(tint));
  pictures_.push_back(std::move(texture));
}

void Gui::Label(const std::string& text, Color color) {
  Open();
  // Passed through "%s", so that a percent sign in the text is not taken for a format.
  ImGui::TextColored({color.r, color.g, color.b, color.a}, "%s", text.c_str());
}

void Gui::Box(const std::string& text) {
  Open();
  ImGui::CollapsingHeader(text.c_str(), ImGuiTreeNodeFlags_Leaf);
}

void Gui::Space(float height) {
  Open();
  ImGui::Dummy({0, height});
}

bool Gui::Button(const std::string& text) {
  Open();
  return ImGui::Button(text.c_str(), {kAllTheRoom.x, 0});
}

bool Gui::Button(Rect area, const std::string& text) {
  Open();
  // The stack's place is put back afterwards, so this button does not move the controls that
  // follow.
  const ImVec2 stackEnd = ImGui::GetCursorScreenPos();
  ImGui::SetCursorScreenPos({area.x, area.y});
  // Known by its place, so that a text that changes during a click does not lose the click.
  const std::string label = text + "###" + std::to_string(area.x) + "," + std::to_string(area.y);
  // ImGui shows what stands before "###" and takes the identity from the rest, so two buttons with
  // the same corner in one window would count as one.
  const bool clicked = ImGui::Button(label.c_str(), {area.width, area.height});
  ImGui::SetCursorScreenPos(stackEnd);
  return clicked;
}

bool Gui::Toggle(bool on, const std::string& text) {
  Open();
  // Changes only the local copy, so the caller has to store the result.
  ImGui::Checkbox(text.c_str(), &on);
  return on;
}

int Gui::Toolbar(int selected, std::span<const std::string> titles) {
  Open();
  const float gap = ImGui::GetStyle().ItemSpacing.x;
  // Each button but the last is followed by a gap. With 316 pixels, a gap of 8 and 3 titles, each
  // gets (316 + 8) / 3 - 8 = 100.
  const float width = (ImGui::GetContentRegionAvail().x + gap) / titles.size() - gap;
  int chosen = selected;
  for (int i = 0; i < std::ssize(titles); ++i) {
    if (i > 0) ImGui::SameLine();
    // Compared with `selected`, not `chosen`, so a click changes the highlight only once the
    // caller passes the new value in.
    const ImGuiCol shade = i == selected ? ImGuiCol_ButtonActive : ImGuiCol_Button;
    ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(shade));
    if (ImGui::Button(titles[i].c_str(), {width, 0})) chosen = i;
    ImGui::PopStyleColor();
  }
  return chosen;
}

void Gui::TextField(const std::string& text) {
  Open();
  // ImGui wants a writable buffer, hence the copy. The size counts the closing null as well.
  std::string shown = text;
  ImGui::InputTextMultiline("##text", shown.data(), shown.size() + 1, kAllTheRoom, ImGuiInputTextFlags_ReadOnly);
}

void Gui::Window(Rect area, const std::string& title, const std::function<void()>& body) {
  Open();
  PlaceNextWindow(area);
  // The title is part of the window's identity, so a changed title makes a new window.
  ImGui::Begin((title + "##window").c_str(), nullptr, kFixed);
  // ImGui needs an End for each Begin, even if `body` throws.
  const ScopeExit end(&ImGui::End);
  body();
}

void Gui::ScrollView(const std::function<void()>& body) {
  Open();
  ImGui::BeginChild("##scroll");
  const ScopeExit end(&ImGui::EndChild);
  body();
}

}  // namespace engine
