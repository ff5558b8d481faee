#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/text.h"
#include "engine/math/color.h"
#include "engine/world/node.h"
#include "engine/world/ui_rect.h"

namespace engine {
class Canvas;
class Image;
class Scroller;
class Text;
}  // namespace engine

namespace UI {
class ButtonEffectShowCtrl;
}

/// The scripts' small chores round their windows. Those that only pass a call on to the engine are in bindings.cpp.
namespace UtilsForUI {

/// Puts `child` at the origin of `parent`, on its layer. With either missing nothing happens. Gives `child`.
engine::Ref<engine::Node> AddChild(const engine::Ref<engine::Node>& parent, const engine::Ref<engine::Node>& child);
/// The same, and the panel fills its parent.
engine::Node& AddPanel(const engine::Ref<engine::Node>& parent, engine::Node& panel);
/// Parks it below the scene's node "Recycle", if there is one.
engine::Ref<engine::Node> RecycleGameObject(const engine::Ref<engine::Node>& object);
/// The canvas of the layer that holds the window with this full path.
engine::Ref<engine::Canvas> GetCanvas(std::string_view path);
engine::Ref<engine::Node> GetChildObject(const engine::Ref<engine::Node>& parent, std::string_view path);
engine::UiRect& CreateUIWidgetRect(std::string name, const engine::Ref<engine::Node>& parent);
engine::UiRect& CreateImageRect(std::string name, const engine::Ref<engine::Node>& parent);
/// The copy is a sibling of `source`, which must have a parent.
engine::Node& CopyGameObject(const engine::Node& source);
void RemoveAllChildren(engine::Node& node);

/// A number outside 1 to 8 aligns to the upper left.
void SetTextAlignment(const engine::Ref<engine::Text>& text, int alignment);
/// Round its pivot, whatever its anchors are.
void RectTransformResize(engine::UiRect& rect, engine::Vector2 size);

using Pieces = std::optional<std::vector<std::string>>;
/// At one of , / { } ; and _; any other `separator` means the comma. Nothing for an absent or empty text.
Pieces StringSplit(const engine::MaybeText& text, const engine::MaybeText& separator);
/// At each of the characters of `separators`, or at white space when there are none.
Pieces StringSplit2(const engine::MaybeText& text, std::string_view separators);
/// Throws an ArgumentError when `from` is empty.
std::string StringReplace(std::string_view text, std::string_view from, const engine::MaybeText& to);
/// The UTF-16 unit at `index`.
int GetChar(std::string_view text, int index);
/// -1, after an error line, for anything but a number.
int StringToInt32(const engine::MaybeText& text);
/// -1 for anything but a number.
int HexStrToInt32(const engine::MaybeText& text);
/// "rrggbb"; white when those are no digits. Throws a RangeError for a shorter text.
engine::Color HexStrToColor(std::string_view text);
/// "[1,2,3]". Throws a FormatError.
std::vector<int> GetArrayStringToInt(std::string_view text);
/// The decimal digits, the highest first. Those of a negative number are negative.
std::vector<int> DataValueToArray(int value);
/// The zeros go before a minus sign.
std::string PadLeft(int value, int totalWidth);
/// "yyMMdd_HHmmss", which is printed too.
std::string GetDateTimeStr();

UI::ButtonEffectShowCtrl& AddBtnEffectShowCtrlComp(engine::Node& object);
engine::Ref<UI::ButtonEffectShowCtrl> GetBtnEffectShowCtrlComp(const engine::Ref<engine::Node>& object);

/// Shows `value` with one digit image a child of `parent`, making children from `unitTemplate` while there are too
/// few; the image of digit d below the child at `imagePath` asks for the sprite prefix + d + "_cn".
void SetImageData(const engine::Node& unitTemplate, std::string_view imagePath, std::string_view spritePrefix,
                  int value, engine::Node& parent);
/// Where a point of the world lies in `rect`, as the UI camera sees both; (0, 0) when it cannot be seen.
engine::Vector2 WorldPosToAnchored(engine::Vector2 worldPos, engine::UiRect& rect);
/// Hands `f` the path of the picture to upload: the same one, a smaller copy, or none for a missing file.
void CompressImage(const std::string& path, const engine::Callback<void(engine::MaybeText)>& f);

/// Keeps the file's bytes for `GetBase64String`. A failure is an info line, and leaves nothing kept.
void Image2Base64String(const engine::MaybeText& path);
const engine::MaybeText& GetBase64String();
/// Shows a PNG or JPEG picture, then lets go of what nothing uses any more: the scripts' garbage, and the heap's free
/// pages. Throws a FormatError for text that is not Base64.
void Base64String2Image(std::string_view base64, engine::Image& image);

/// Clips the content of the scroll view at once, when the view has a rectangular mask; no other canvas is touched.
void ScrollRebuild(engine::Scroller& scroll);

}  // namespace UtilsForUI
