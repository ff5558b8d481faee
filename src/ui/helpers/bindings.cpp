/*
 * Publishes the UI helper functions to the scripts as one table of static functions named
 * UtilsForUI. Entries either point straight at a C++ helper or wrap a small engine call in a
 * lambda. The strings are the names that scripts call, so a C++ function can be renamed freely
 * while its string cannot. Registration itself runs none of the helpers.
 */
#include "ui/bindings.h"

#include "engine/core/bytes.h"
#include "engine/core/describe.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/controls/dropdown.h"
#include "engine/widgets/controls/scroller.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "ui/helpers/component_tables.h"
#include "ui/helpers/utils_for_ui.h"
#include "ui/layers/resolution_fitter.h"
#include "ui/widgets/button_effect_show_ctrl.h"

using namespace engine;
using namespace UI::UIFramework;
using namespace UtilsForUI;

void UI::RegisterHelperTypes(Types& types) {
  // Both conversions are bound twice below, under a plain name and one ending in 2, so a change
  // here reaches both.
  const auto toWorld = [](Transform& space, Vector3 point) { return space.TransformPoint(point); };
  const auto toLocal = [](Transform& space, Vector3 point) { return space.InverseTransformPoint(point); };

  // Several names share one function: StringReplace, StringGsub and ReplaceString behave alike, so
  // StringGsub can do no more than that function does. StringContains compares bytes exactly and
  // finds an empty part in every text. GetStringLength, SubString and GetChar all count UTF-16
  // units, so an index worked out with one fits the others. AddDropdownOptions appends a single
  // option per call, and SetResolutionFitType merely stores the field.
  types.Statics("UtilsForUI")
      .Static("AddChild", &AddChild)
      .Static("AddPanel", &AddPanel)
      .Static("RecycleGameObject", &RecycleGameObject)
      .Static("GetCanvas", &GetCanvas)
      .Static("GetChildObject", &GetChildObject)
      .Static("CreateUIWidgetRect", &CreateUIWidgetRect)
      .Static("CreateImageRect", &CreateImageRect)
      .Static("CopyGameObject", &CopyGameObject)
      .Static("RemoveAllChildren", &RemoveAllChildren)

      .Static("SetImageType", [](Image& image, Image::Type type) { image.SetDrawType(type); })
      .Static("SetResolutionFitType",
              [](ResolutionFitter& fitter, ResolutionFitterType type) { fitter.fitterType = type; })
      .Static("SetTextAlignment", &SetTextAlignment)
      .Static("ScrollRebuild", &ScrollRebuild)
      .Static("AddDropdownOptions",
              [](Dropdown& dropdown, DropdownOption& option) { dropdown.options.push_back(Object::Share(option)); })
      .Static("GetActiveToggle", [](ToggleGroup& group) { return group.ActiveToggles(); })

      .Static("RectTransformResize", &RectTransformResize)
      .Static("TransformPoint", toWorld)
      .Static("TransformPoint2", toWorld)
      .Static("InverseTransformPoint", toLocal)
      .Static("InverseTransformPoint2", toLocal)
      .Static("MoveTowardsVector2ForLua",
              [](Vector2 from, Vector2 to, float step) {
                // The points are widened to three dimensions for the move and z is dropped from
                // the result, so scripts get a two-dimensional point back.
                return MoveTowards(Vector3::From(from), Vector3::From(to), step).xy();
              })

      .Static("StringSplit", &StringSplit)
      .Static("StringSplit2", &StringSplit2)
      .Static("StringReplace", &StringReplace)
      .Static("StringGsub", &StringReplace)
      .Static("ReplaceString", &StringReplace)
      .Static("StringContains",
              [](std::string_view text, std::string_view part) { return text.find(part) != text.npos; })
      .Static("GetStringLength", &Utf16Length)
      .Static("SubString", &Utf16Substring)
      .Static("GetChar", &GetChar)
      .Static("StringToInt32", &StringToInt32)
      .Static("HexStrToInt32", &HexStrToInt32)
      .Static("HexStrToColor", &HexStrToColor)
      .Static("GetArrayStringToInt", &GetArrayStringToInt)
      .Static("DataValueToArray", &DataValueToArray)
      .Static("PadLeft", &PadLeft)
      .Static("GetDateTimeStr", &GetDateTimeStr)
      .Static("GetTestData", [] { return Bytes::Make("\1\2\3\4\5\6"); })

      .Static("AddBtnEffectShowCtrlComp", &AddBtnEffectShowCtrlComp)
      .Static("GetBtnEffectShowCtrlComp", &GetBtnEffectShowCtrlComp)
      .Static("SetImageData", &SetImageData)
      .Static("WorldPosToAnchored", &WorldPosToAnchored)
      .Static("CompressImage", &CompressImage)
      .Static("AddComponent", &UtilsForUI::AddComponent)
      .Static("GetComponent", &UtilsForUI::GetComponent)

      .Static("Image2Base64String", &Image2Base64String)
      .Static("GetBase64String", &GetBase64String)
      .Static("Base64String2Image", &Base64String2Image);
}
