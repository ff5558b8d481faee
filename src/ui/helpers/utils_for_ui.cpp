/*
 * Collects helpers that UI scripts call for placing nodes, cutting and parsing text, building
 * digit images and moving pictures to and from Base64. Helpers that create, copy or park nodes go
 * through AddChild, which does the reparenting. Text indexes count UTF-16 units. Two things
 * outlive a call in shared state: the recycle node once found, and the Base64 text that
 * Image2Base64String leaves for GetBase64String to read.
 */
#include "ui/helpers/utils_for_ui.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/date_time.h"
#include "engine/core/digest.h"
#include "engine/core/files.h"
#include "engine/core/free_memory.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/canvas/canvases.h"
#include "engine/widgets/controls/scroller.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/mask.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/widget.h"
#include "foundation/logging/log.h"
#include "scene/capture/screen_shot_tool.h"
#include "shell/script/lua_scr_manager.h"
#include "ui/layers/ui_layer_tree.h"
#include "ui/widgets/button_effect_show_ctrl.h"
#include "ui/widgets/sprite_manager.h"

namespace UtilsForUI {

using namespace engine;

namespace {

// An upper bound of 65536 characters keeps a wrong width from a script from asking for a huge
// string.
constexpr int kWidestPadding = 1 << 16;

struct Kept {
  Ref<Node> recycle;
  MaybeText base64;
};

}  // namespace

Ref<Node> AddChild(const Ref<Node>& parent, const Ref<Node>& child) {
  if (!parent || !child) return child;
  // The layer is read before the move and the child is tested again after it, so neither reference
  // is relied on once SetParent has run.
  const int layer = parent->layer();
  child->SetParent(parent, Keep::LocalPose);
  if (child) {
    child->transform().ResetLocalPose();
    child->SetLayerRecursively(layer);
  }
  return child;
}

Node& AddPanel(const Ref<Node>& parent, Node& panel) {
  UiRect& rect = *panel.rect();
  AddChild(parent, panel);
  // Filling comes after AddChild, which resets the local pose. The panel needs a rect even when
  // there is no parent.
  FillParent(rect);
  return panel;
}

Ref<Node> RecycleGameObject(const Ref<Node>& object) {
  Ref<Node>& recycle = State<Kept>().recycle;
  // The search runs again whenever the kept reference is empty. Without such a node AddChild
  // returns the object where it is.
  if (!recycle) recycle = Node::Find("Recycle");
  return AddChild(recycle, object);
}

Ref<Canvas> GetCanvas(std::string_view path) {
  const std::vector<std::string> names = Split(path, "/");
  if (names.size() < 2) return nullptr;
  // The layer is the second piece of the path: Root/Layer/Window gives Layer. The first piece is
  // ignored, as the root canvas name takes its place.
  const Ref<Node> layer = Node::Find(std::string(UI::UIFramework::kRootCanvasName) + "/" + names[1]);
  return layer ? layer->GetComponent<Canvas>() : nullptr;
}

Ref<Node> GetChildObject(const Ref<Node>& parent, std::string_view path) {
  return parent ? parent->FindChild(path) : nullptr;
}

UiRect& CreateUIWidgetRect(std::string name, const Ref<Node>& parent) {
  UiRect& rect = Node::Create(std::move(name)).AddComponent<UiRect>();
  AddChild(parent, rect.node());
  return rect;
}

UiRect& CreateImageRect(std::string name, const Ref<Node>& parent) {
  UiRect& rect = CreateUIWidgetRect(std::move(name), parent);
  rect.node().AddComponent<CanvasRenderer>();
  rect.node().AddComponent<Image>();
  return rect;
}

Node& CopyGameObject(const Node& source) {
  Node& parent = *source.parent();
  return *AddChild(parent, Instantiate(source));
}

void RemoveAllChildren(Node& node) {
  for (const Ref<Node>& child : node.Children()) DestroyImmediate(child);
}

void SetTextAlignment(const Ref<Text>& text, int alignment) {
  if (text) text->SetAlignment(alignment >= 1 && alignment <= 8 ? Alignment{alignment} : Alignment::UpperLeft);
}

void RectTransformResize(UiRect& rect, Vector2 size) {
  // Size delta excludes the part that the anchors contribute. With a delta of 20, a width of 120
  // and a wanted 150, the new delta is 50, and the anchors' 100 make up the rest.
  rect.SetSizeDelta(rect.sizeDelta() + size - rect.rect().size());
}

Pieces StringSplit(const MaybeText& text, const MaybeText& separator) {
  const bool known = separator && separator->size() == 1 && separator->find_first_of("/{};_") == 0;
  return StringSplit2(text, known ? *separator : ",");
}

Pieces StringSplit2(const MaybeText& text, std::string_view separators) {
  if (IsAbsentOrEmpty(text)) return std::nullopt;
  // In UTF-16 a full-width comma counts as one unit, where a search in UTF-8 would match its
  // single bytes.
  const std::u16string units = ToUtf16(*text);
  const std::u16string breaks = separators.empty() ? u" \t\n\v\f\r" : ToUtf16(separators);

  std::vector<std::string> pieces;
  // The loop runs once more when begin equals the length, so a separator at the end gives a last
  // empty piece: "a," becomes "a" and "". Neighbouring separators give empty pieces too.
  for (std::size_t begin = 0; begin <= units.size();) {
    const std::size_t end = std::min(units.find_first_of(breaks, begin), units.size());
    pieces.push_back(ToUtf8(std::u16string_view(units).substr(begin, end - begin)));
    begin = end + 1;
  }
  return pieces;
}

std::string StringReplace(std::string_view text, std::string_view from, const MaybeText& to) {
  if (from.empty()) throw ArgumentError("the text to replace is empty");
  return ReplaceAll(text, from, to.value_or(""));
}

int GetChar(std::string_view text, int index) {
  const std::u16string units = ToUtf16(text);
  return At(units, index);
}

int StringToInt32(const MaybeText& text) {
  try {
    return Parse<int>(Require(text));
  } catch (const Error& error) {
    GameBase::LogExt::Log::Error(error.what());
    return -1;
  }
}

int HexStrToInt32(const MaybeText& text) {
  if (!text || text->find_first_of("+-") != std::string::npos) return -1;
  // A full FFFFFFFF also comes out as -1, and 80000000 as the lowest int.
  return static_cast<int>(TryParse<unsigned>(*text, 16).value_or(~0u));
}

Color HexStrToColor(std::string_view text) {
  const auto channel = [text](int index) { return static_cast<float>(HexStrToInt32(Utf16Substring(text, index, 2))); };
  const float red = channel(0), green = channel(2), blue = channel(4);
  // For ff8000 the channels are 255, 128 and 0. A pair that does not parse gives -1, which makes
  // the lowest channel negative and the whole colour white.
  return std::min({red, green, blue}) < 0 ? Color::White() : Color{red / 255, green / 255, blue / 255};
}

std::vector<int> GetArrayStringToInt(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string& piece : Split(Utf16Substring(text, 1, Utf16Length(text) - 2), ",")) {
    numbers.push_back(Parse<int>(piece));
  }
  return numbers;
}

std::vector<int> DataValueToArray(int value) {
  std::vector<int> digits;
  // The body runs at least once, so 0 gives one digit. -12 gives -1 and -2, as the remainder takes
  // the sign of the value.
  do {
    digits.insert(digits.begin(), value % 10);
    value /= 10;
  } while (value != 0);
  return digits;
}

std::string PadLeft(int value, int totalWidth) {
  if (totalWidth < 0 || totalWidth > kWidestPadding) throw RangeError("the width is out of range");
  const std::string text = std::to_string(value);
  // PadLeft(-5, 4) puts two zeros before the text and gives 00-5; a text already wide enough stays
  // whole.
  return std::string(std::max(0, totalWidth - static_cast<int>(text.size())), '0') + text;
}

std::string GetDateTimeStr() {
  std::string text = DateTime::Now().Format("yyMMdd_HHmmss");
  std::puts(text.c_str());
  return text;
}

UI::ButtonEffectShowCtrl& AddBtnEffectShowCtrlComp(Node& object) {
  return object.AddComponent<UI::ButtonEffectShowCtrl>();
}

Ref<UI::ButtonEffectShowCtrl> GetBtnEffectShowCtrlComp(const Ref<Node>& object) {
  return object ? object->GetComponent<UI::ButtonEffectShowCtrl>() : nullptr;
}

void SetImageData(const Node& unitTemplate, std::string_view imagePath, std::string_view spritePrefix, int value,
                  Node& parent) {
  const std::vector<int> digits = DataValueToArray(value);
  // A parent inside the template would make each copy hold the copies before it, and the tree would double with each
  // digit: there every copy is made of the one before, which is the template as it was before the first.
  const bool growsTheTemplate = parent.IsChildOf(unitTemplate);
  Ref<Node> previous;
  // For 305 and a parent with one child, two copies are made; existing children are reused.
  while (parent.childCount() < static_cast<int>(digits.size())) {
    Node& copy = Instantiate(previous ? *previous : unitTemplate);
    AddChild(&parent, &copy);
    if (growsTheTemplate) previous = &copy;
  }
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A child without a node at imagePath fails in Require, when the digits before it have already
    // been set.
    const Ref<Node> holder = parent.GetChild(static_cast<int>(i)).FindChild(imagePath);
    const Ref<Image> image = Require(holder).GetComponent<Image>();
    SpriteManager::Instance().SetImage(image, std::string(spritePrefix) + std::to_string(digits[i]) + "_cn", true);
  }
}

Vector2 WorldPosToAnchored(Vector2 worldPos, UiRect& rect) {
  const Ref<Camera> camera = UI::UIFramework::UILayerTree::UICamera();
  if (!camera) throw NullReferenceError("there is no UI camera");
  const Vector3 screen = camera->WorldToScreenPoint(Vector3::From(worldPos));
  return ScreenToLocal(rect, screen.xy(), camera).value_or(Vector2());
}

void CompressImage(const std::string& path, const Callback<void(MaybeText)>& f) {
  Node& driver = Require(Node::Find("Driver"));
  driver.GetOrAddComponent<ScreenShotTool>().CompressImage(path, [f](const MaybeText& chosen) { f(chosen); });
}

void Image2Base64String(const MaybeText& path) {
  MaybeText& kept = State<Kept>().base64;
  // Cleared first, so a failed read cannot leave the previous picture's text behind.
  kept.reset();
  try {
    kept = ToBase64(ReadFile(Require(path)));
  } catch (const Error& error) {
    LogInfo(std::string("img to base64String error! ") + error.what());
  }
}

// The reference is to shared state, which the next Image2Base64String changes.
const MaybeText& GetBase64String() { return State<Kept>().base64; }

void Base64String2Image(std::string_view base64, Image& image) {
  const auto texture = std::make_shared<Texture2D>(100, 100);
  texture->LoadImage(FromBase64(base64));
  texture->wrap = TextureWrap::Clamp;
  // The rect is read after loading, so that it follows the picture and not the 100 by 100 start
  // size.
  image.SetSprite(std::make_shared<Sprite>(texture, Rect::FromCorners({}, texture->size())));
  // An asset goes as soon as nothing holds it, so what may still hold the earlier picture is the scripts' garbage.
  if (LuaState* lua = LuaScrManager::Instance().GetMainState()) lua->CollectGarbage();
  // Comes after the collection, so that memory freed by it can be returned as well.
  ReturnFreeMemory();
}

void ScrollRebuild(Scroller& scroll) {
  // Clipping is worked out as the canvas merges its graphics. A scroll view has nothing to rebuild once they are.
  const Ref<RectMask> mask = scroll.node().GetComponent<RectMask>();
  if (mask && mask->IsActive()) State<Canvases>().UpdateBatches(mask->node());
}

}  // namespace UtilsForUI
