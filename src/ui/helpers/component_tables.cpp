/*
 * Lets scripts add or fetch components by name through two fixed tables, one for each direction. A
 * name is looked up in its table, the paired type name is resolved through the engine's type
 * registry, and the resulting type is handed to the node. Because the tables are separate, a type
 * can be open to one direction and closed to the other. An empty object, an unlisted name or an
 * unresolved type gives an empty reference.
 */
#include "ui/helpers/component_tables.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/type_info.h"

using namespace engine;

namespace UtilsForUI {

namespace {

/// A name that the scripts use, and the described type that it stands for.
using Entry = std::pair<std::string_view, std::string_view>;

// For a type whose script name and registered name are the same; engine types are spelled out as
// pairs because theirs carry the prefix Engine.
constexpr Entry Own(std::string_view name) { return {name, name}; }

// clang-format off
constexpr std::array kAddable{
    Own("ButtonScale"), Own("CustomHorizontalLayoutGroup"), Own("CustomVerticalLayoutGroup"), Own("FixScrollRect"),
    Own("OptimizeScrollPixelPerfect"), Own("PressButton"), Own("RenderingAgent"), Own("RendererMaterialContro"),
    Own("ReplaceOverlengthWithText"), Own("ResolutionFitter"), Own("RichText"), Own("SimpleRaycast"),
    Own("SliderText"), Own("SpinWithMouse"), Own("TextOutline"), Own("TweenAnimation"), Own("TweenPosition"),
    Own("UICanvasGroup"), Own("UIEffect"), Own("UIEffectClip"), Own("UIHexagramWidget"), Own("ZoomGesture"),
    Own("uv_speed"), Own("GuiDepth"), Own("KeepOnSceneLoad"),
    Entry{"Outline", "Engine.Outline"}, Entry{"Shadow", "Engine.Shadow"}, Entry{"UiRaycaster", "Engine.UiRaycaster"},
    Entry{"Button", "Engine.Button"}, Entry{"Text", "Engine.Text"}, Entry{"Image", "Engine.Image"},
    Entry{"RawImage", "Engine.RawImage"}, Entry{"ToggleGroup", "Engine.ToggleGroup"},
    Entry{"LayoutElement", "Engine.LayoutElement"}, Entry{"UiRect", "Engine.UiRect"},
    Entry{"VideoPlayer", "Engine.VideoPlayer"}, Entry{"Canvas", "Engine.Canvas"},
    Entry{"CanvasRenderer", "Engine.CanvasRenderer"},
};

// This is not a superset of the table above: PressButton can be added but not fetched, while
// Toggle, Slider and Camera can be fetched but not added. A new component that needs both has to
// be entered twice.
constexpr std::array kFetchable{
    Own("BiSlider"), Own("ButtonScale"), Own("CustomHorizontalLayoutGroup"), Own("CustomVerticalLayoutGroup"),
    Own("ElementList"), Own("FixScrollRect"), Own("LineRenderShow"), Own("LoopVerticalScroll"), Own("MultiMapSlider"),
    Own("RenderingAgent"), Own("RendererMaterialContro"), Own("ReplaceOverlengthWithText"), Own("RichText"),
    Own("SimpleRaycast"), Own("SliderText"), Own("SmartMenu"), Own("SmartMenuUp"), Own("TextPic"),
    Own("TweenAnimation"), Own("TweenPosition"), Own("UIAnimation"), Own("UICanvasGroup"), Own("UIEffect"),
    Own("UIEffectClipViewport"), Own("UIEffectDefaultDepth"), Own("UIHexagramWidget"), Own("ZoomGesture"),
    Own("uv_speed"), Own("GuiEventHandlerBase"), Own("GuiDepth"),
    Entry{"Outline", "Engine.Outline"}, Entry{"Shadow", "Engine.Shadow"}, Entry{"UiRaycaster", "Engine.UiRaycaster"},
    Entry{"Button", "Engine.Button"}, Entry{"Text", "Engine.Text"}, Entry{"Image", "Engine.Image"},
    Entry{"RawImage", "Engine.RawImage"}, Entry{"Toggle", "Engine.Toggle"}, Entry{"ToggleGroup", "Engine.ToggleGroup"},
    Entry{"Slider", "Engine.Slider"}, Entry{"Scrollbar", "Engine.Scrollbar"}, Entry{"Dropdown", "Engine.Dropdown"},
    Entry{"InputField", "Engine.InputField"}, Entry{"ScrollView", "Engine.ScrollView"},
    Entry{"LayoutElement", "Engine.LayoutElement"}, Entry{"RowLayout", "Engine.RowLayout"},
    Entry{"ColumnLayout", "Engine.ColumnLayout"}, Entry{"GridLayout", "Engine.GridLayout"},
    Entry{"SizeFitter", "Engine.SizeFitter"}, Entry{"Canvas", "Engine.Canvas"}, Entry{"CanvasGroup", "Engine.CanvasGroup"},
    Entry{"RectMask", "Engine.RectMask"}, Entry{"Graphic", "Engine.Graphic"}, Entry{"UiRect", "Engine.UiRect"},
    Entry{"Transform", "Engine.Transform"}, Entry{"EventSystem", "Engine.EventSystem"},
    Entry{"DesktopInput", "Engine.DesktopInput"}, Entry{"TouchInput", "Engine.TouchInput"},
    Entry{"VideoPlayer", "Engine.VideoPlayer"}, Entry{"MeshRenderer", "Engine.MeshRenderer"},
    Entry{"Animator", "Engine.Animator"}, Entry{"ClipPlayer", "Engine.ClipPlayer"}, Entry{"Camera", "Engine.Camera"},
};
// clang-format on

/// The component type that `name` stands for in `table`; none for a name outside it, and for a type that this build
/// does not have.
template <std::size_t N>
const TypeInfo* Lookup(const std::array<Entry, N>& table, std::string_view name) {
  // The search compares the script name alone: Button finds its pair and yields Engine.Button,
  // while passing Engine.Button itself finds nothing.
  const auto found = std::ranges::find(table, name, &Entry::first);
  if (found == table.end()) return nullptr;
  const TypeInfo* type = TypeInfo::Find(found->second);
  // The registry may know the name as another kind of type, which a node could not hold as a
  // component.
  return type && type->kind == TypeInfo::Kind::Component ? type : nullptr;
}

// The array length is a template parameter since the two tables differ in size. The views point at
// string literals, so they stay valid after the vector is gone.
template <std::size_t N>
std::vector<std::string_view> Names(const std::array<Entry, N>& table) {
  std::vector<std::string_view> names;
  for (const auto& [name, type] : table) names.push_back(name);
  return names;
}

}  // namespace

Ref<Component> AddComponent(const Ref<Node>& object, std::string_view name) {
  if (!object) return nullptr;
  const TypeInfo* type = Lookup(kAddable, name);
  // No check is made here for a component of that type already on the object.
  return type ? &object->AddComponent(*type) : nullptr;
}

Ref<Component> GetComponent(const Ref<Node>& object, std::string_view name) {
  if (!object) return nullptr;
  const TypeInfo* type = Lookup(kFetchable, name);
  return type ? object->GetComponent(*type) : nullptr;
}

std::vector<std::string_view> AddComponentNames() { return Names(kAddable); }
std::vector<std::string_view> GetComponentNames() { return Names(kFetchable); }

}  // namespace UtilsForUI
