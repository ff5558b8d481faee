/*
 * Describes the controls and scrolling widgets to the type registry, each under a name with its
 * base type, members, events and methods. RegisterControlTypes is the way in; it ends with
 * RegisterScrollTypes, which has DescribeAxis add the settings that exist once for each axis.
 * Several names are registered twice, as a Field for reading values in and as a Property or Event
 * for use at run time. The names are plain strings that the compiler does not check against the
 * members, so renaming a member does not rename what is registered.
 */
#include "engine/widgets/bindings.h"

#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/widgets/controls/dropdown.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/controls/scroller.h"

namespace engine {
namespace {

// The axis is a template argument because the scrollbar accessors are templates on it, and a
// pointer to one must be chosen at compile time. With axis 0 and the prefix `horizontal`, the
// names come out as `horizontalScrollbar`, `horizontalScrollbarVisibility`,
// `horizontalScrollbarSpacing` and `horizontalNormalizedPosition`.
template <int kAxis>
void DescribeAxis(Description<Scroller>& type, const std::string& prefix) {
  // The normalized position goes through lambdas because its methods take the axis as an ordinary
  // argument, which a member pointer alone could not supply.
  type.Member(prefix + "Scrollbar", &Scroller::scrollbar<kAxis>, &Scroller::SetScrollbar<kAxis>)
      .Member(prefix + "ScrollbarVisibility", &Scroller::scrollbarVisibility<kAxis>,
              &Scroller::SetScrollbarVisibility<kAxis>)
      .Member(prefix + "ScrollbarSpacing", &Scroller::scrollbarSpacing<kAxis>, &Scroller::SetScrollbarSpacing<kAxis>)
      .Property(
          prefix + "NormalizedPosition", [](Scroller& self) { return self.NormalizedPosition(kAxis); },
          [](Scroller& self, float value) { self.SetNormalizedPosition(value, kAxis); });
}

void RegisterScrollTypes(Types& types) {
  // Constants are listed by hand, so an enumerator added to the C++ type has no registered name
  // until it gets a line here. The same holds for the other enums below.
  types.Enum<Scroller::MovementType>("Engine.ScrollMovement")
      .Constant("Unrestricted", Scroller::MovementType::Unrestricted)
      .Constant("Elastic", Scroller::MovementType::Elastic)
      .Constant("Clamped", Scroller::MovementType::Clamped);
  types.Enum<Scroller::ScrollbarVisibility>("Engine.ScrollbarVisibility")
      .Constant("Permanent", Scroller::ScrollbarVisibility::Permanent)
      .Constant("AutoHide", Scroller::ScrollbarVisibility::AutoHide)
      .Constant("AutoHideAndExpandViewport", Scroller::ScrollbarVisibility::AutoHideAndExpandViewport);
  // Kept in a variable, unlike the other descriptions, so that DescribeAxis can go on adding to
  // it. `velocity` and `normalizedPosition` are Properties and not Members, which sets the state
  // of a scroll apart from its settings.
  Description<Scroller> scroller =
      types.Component<Scroller, Widget>("Engine.Scroller")
          .Member("content", &Scroller::content)
          .Member("horizontal", &Scroller::horizontal)
          .Member("vertical", &Scroller::vertical)
          .Member("movementType", &Scroller::movementType)
          .Member("elasticity", &Scroller::elasticity)
          .Member("inertia", &Scroller::inertia)
          .Member("decelerationRate", &Scroller::decelerationRate)
          .Member("scrollSensitivity", &Scroller::scrollSensitivity)
          .Member("viewport", &Scroller::viewport, &Scroller::SetViewport)
          .Property("velocity", &Scroller::velocity)
          .Property("normalizedPosition", &Scroller::normalizedPosition, &Scroller::SetNormalizedPositions)
          .Event("onValueChanged", &Scroller::onValueChanged)
          .Method("StopMovement", &Scroller::StopMovement)
          .Method("OnInitializePotentialDrag", &Scroller::OnInitializePotentialDrag)
          .Method("OnBeginDrag", &Scroller::OnBeginDrag)
          .Method("OnDrag", &Scroller::OnDrag)
          .Method("OnEndDrag", &Scroller::OnEndDrag)
          .Method("OnScroll", &Scroller::OnScroll);
  // The prefix must match the axis, 0 for horizontal and 1 for vertical. The compiler would accept
  // them swapped, and each name would then drive the other direction.
  DescribeAxis<0>(scroller, "horizontal");
  DescribeAxis<1>(scroller, "vertical");
  // Adds no members of its own; it is registered so that the type has a name and Scroller as its
  // base.
  types.Component<ScrollView, Scroller>("Engine.ScrollView");
}

}  // namespace

// Values are read into the members themselves: the setters would limit them by settings that have not been read yet,
// and tell listeners.
void RegisterControlTypes(Types& types) {
  types.Enum<Control::Transition>("Engine.ControlTransition")
      .Constant("Plain", Control::Transition::Plain)
      .Constant("Tint", Control::Transition::Tint)
      .Constant("SwapSprite", Control::Transition::SwapSprite);
  // Button, Toggle, TrackControl, Dropdown and InputField name this as their base, so the members
  // here are not repeated in their descriptions. It is registered ahead of them, as each base in
  // these functions is ahead of the types built on it.
  types.Component<Control, Widget>("Engine.Control")
      .Member("targetGraphic", &Control::targetGraphic)
      .Member("transition", &Control::transition)
      .Member("normalColor", &Control::normalColor)
      .Member("hoverColor", &Control::hoverColor)
      .Member("pressedColor", &Control::pressedColor)
      .Member("disabledColor", &Control::disabledColor)
      .Member("fadeSeconds", &Control::fadeSeconds)
      .Member("hoverSprite", &Control::hoverSprite)
      .Member("pressedSprite", &Control::pressedSprite)
      .Member("disabledSprite", &Control::disabledSprite)
      .Member("interactable", &Control::interactable, &Control::SetInteractable)
      .Method("IsInteractable", &Control::IsInteractable)
      .Method("Select", &Control::Select);
  // One name leads to two members: `onClick` is `wires` as a Field and the event itself as an
  // Event. `onValueChanged` is split in the same way in the controls below.
  types.Component<Button, Control>("Engine.Button")
      .Field("onClick", &Button::wires)
      .Event("onClick", &Button::onClick)
      .Method("Click", &Button::Click);

  types.Component<ToggleGroup, Widget>("Engine.ToggleGroup")
      .Member("allowSwitchOff", &ToggleGroup::allowSwitchOff)
      .Method("ActiveToggles", &ToggleGroup::ActiveToggles)
      .Method("AnyTogglesOn", &ToggleGroup::AnyTogglesOn)
      .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
  // With the Fields going straight to `isOn_` and `group_`, it does not matter which of the two is
  // read first. SetIsOn and SetGroup run only for assignments through the Properties.
  types.Component<Toggle, Control>("Engine.Toggle")
      .Member("graphic", &Toggle::graphic)
      .Field("isOn", &Toggle::isOn_)
      .Property("isOn", &Toggle::isOn, &Toggle::SetIsOn)
      .Field("group", &Toggle::group_)
      .Property("group", &Toggle::group, &Toggle::SetGroup)
      .Field("onValueChanged", &Toggle::wires)
      .Event("onValueChanged", &Toggle::onValueChanged)
      .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);

  // Take a slider stored with a maximum of 10 and a value of 7: SetValue, called while the maximum
  // still had its initial value, could cut the 7 down. Writing `value_` keeps it whatever the
  // order.
  types.Component<TrackControl, Control>("Engine.TrackControl")
      .Field("value", &TrackControl::value_)
      .Property("value", &TrackControl::value, &TrackControl::SetValue)
      .Member("direction", &TrackControl::direction, &TrackControl::SetDirection)
      .Member("handleRect", &TrackControl::handleRect, &TrackControl::SetHandleRect)
      .Field("onValueChanged", &TrackControl::wires)
      .Event("onValueChanged", &TrackControl::onValueChanged)
      .Method("SetValueWithoutNotify", &TrackControl::SetValueWithoutNotify);
  // Both ends of the range and `wholeNumbers` bypass their setters too, since a half-read range
  // could otherwise change the value. `normalizedValue` has no Field: `value` is already one in
  // the base, and a second stored form could disagree with it.
  types.Component<Slider, TrackControl>("Engine.Slider")
      .Field("minValue", &Slider::minValue_)
      .Property("minValue", &Slider::minValue, &Slider::SetMinValue)
      .Field("maxValue", &Slider::maxValue_)
      .Property("maxValue", &Slider::maxValue, &Slider::SetMaxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers_)
      .Property("wholeNumbers", &Slider::wholeNumbers, &Slider::SetWholeNumbers)
      .Member("fillRect", &Slider::fillRect, &Slider::SetFillRect)
      .Property("normalizedValue", &Slider::normalizedValue, &Slider::SetNormalizedValue);
  // Only the size is added; value, direction, handle and event come with the TrackControl
  // description.
  types.Component<Scrollbar, TrackControl>("Engine.Scrollbar").Member("size", &Scrollbar::size, &Scrollbar::SetSize);

  // A Class and not a Component, since an option is a shared object in a dropdown's list and not a
  // part of a node. The braces give the defaults of the two constructor arguments, so an option
  // made without an image has a null one.
  types.Class<DropdownOption>("Engine.DropdownOption")
      .Constructor<std::string, std::shared_ptr<Sprite>>({"", nullptr})
      .Member("text", &DropdownOption::text)
      .Member("image", &DropdownOption::image);
  // `AddOption` is registered twice under one name. The second form takes a bare text, wraps it in
  // a new DropdownOption and passes that to the first, so both end in the same method. `isOpen`
  // can only be read; opening and closing go through Show and Hide.
  types.Component<Dropdown, Control>("Engine.Dropdown")
      .Member("listTemplate", &Dropdown::listTemplate)
      .Member("itemText", &Dropdown::itemText)
      .Member("itemImage", &Dropdown::itemImage)
      .Member("captionText", &Dropdown::captionText)
      .Member("captionImage", &Dropdown::captionImage)
      .Field("options", &Dropdown::options)
      .LiveList("options", &Dropdown::options)
      .Field("value", &Dropdown::value_)
      .Property("value", &Dropdown::value, &Dropdown::SetValue)
      .ReadOnly("isOpen", &Dropdown::isOpen)
      .Field("onValueChanged", &Dropdown::wires)
      .Event("onValueChanged", &Dropdown::onValueChanged)
      .Method("AddOption", &Dropdown::AddOption)
      .Method("AddOption",
              [](Dropdown& self, const std::string& text) { self.AddOption(std::make_shared<DropdownOption>(text)); })
      .Method("ClearOptions", &Dropdown::ClearOptions)
      .Method("RefreshShownValue", &Dropdown::RefreshShownValue)
      .Method("SetValueWithoutNotify", &Dropdown::SetValueWithoutNotify)
      .Method("Show", &Dropdown::Show)
      .Method("Hide", &Dropdown::Hide);

  types.Enum<InputField::ContentType>("Engine.InputContent")
      .Constant("Any", InputField::ContentType::Any)
      .Constant("Integer", InputField::ContentType::Integer)
      .Constant("Decimal", InputField::ContentType::Decimal)
      .Constant("Alphanumeric", InputField::ContentType::Alphanumeric)
      .Constant("Password", InputField::ContentType::Password);
  // The Field for `text` has a setter, unlike most others here, but the one that does not notify,
  // so that reading a field in tells no listeners. The Property accepts a missing text and turns
  // it into an empty one before SetText sees it. `onEndEdit` is an Event alone, with no Field
  // beside it as `onValueChanged` has.
  types.Component<InputField, Control>("Engine.InputField")
      .Member("textComponent", &InputField::textComponent)
      .Member("placeholder", &InputField::placeholder)
      .Member("contentType", &InputField::contentType)
      .Member("characterLimit", &InputField::characterLimit)
      .Member("multiline", &InputField::multiline)
      .Member("readOnly", &InputField::readOnly)
      .Field("text", &InputField::text, &InputField::SetTextWithoutNotify)
      .Property("text", &InputField::text,
                [](InputField& self, const MaybeText& text) { self.SetText(text.value_or("")); })
      .Property("caretPosition", &InputField::caretPosition, &InputField::SetCaretPosition)
      .ReadOnly("isFocused", &InputField::isFocused)
      .Property("onValidateInput", &InputField::onValidateInput)
      .Field("onValueChanged", &InputField::wires)
      .Event("onValueChanged", &InputField::onValueChanged)
      .Event("onEndEdit", &InputField::onEndEdit)
      .Method("SetTextWithoutNotify", &InputField::SetTextWithoutNotify)
      .Method("Activate", &InputField::Activate)
      .Method("Deactivate", &InputField::Deactivate);

  // RegisterScrollTypes is local to these sources, so without this call neither Scroller nor
  // ScrollView would be registered by it.
  RegisterScrollTypes(types);
}

}  // namespace engine
