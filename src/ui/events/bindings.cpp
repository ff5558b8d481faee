#include "ui/bindings.h"
#include "engine/core/describe.h"
#include "engine/widgets/controls/dropdown.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/controls/scroller.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/toggle.h"
#include "ui/events/button_listener_record.h"
#include "ui/events/button_scale.h"
#include "ui/events/gui_event_handler.h"
#include "ui/events/long_press_button.h"
#include "ui/events/pointer_down_up_handler.h"
#include "ui/events/pointer_pass_handler.h"
#include "ui/events/press_button.h"
#include "ui/events/touch_target_ctrl.h"
#include "ui/text/text_pic.h"

using namespace engine;
using GuiExtend::GuiEventType;

namespace {

void RegisterEventType(Types& types) {
  using enum GuiEventType;
  types.Enum<GuiEventType>("GuiExtend.GuiEventType")
      .Constant("ON_POINTER_ENTER", ON_POINTER_ENTER)
      .Constant("ON_POINTER_EXIT", ON_POINTER_EXIT)
      .Constant("ON_POINTER_DOWN", ON_POINTER_DOWN)
      .Constant("ON_POINTER_UP", ON_POINTER_UP)
      .Constant("ON_POINTER_CLICK", ON_POINTER_CLICK)
      .Constant("ON_POINTER_DOUBLE_CLICK", ON_POINTER_DOUBLE_CLICK)
      .Constant("ON_BEGIN_DRAG", ON_BEGIN_DRAG)
      .Constant("ON_DRAG", ON_DRAG)
      .Constant("ON_END_DRAG", ON_END_DRAG)
      .Constant("ON_SCROLL", ON_SCROLL)
      .Constant("ON_UPDATE_SELECTED", ON_UPDATE_SELECTED)
      .Constant("ON_DESELECT", ON_DESELECT)
      .Constant("ON_MOVE", ON_MOVE)
      .Constant("ON_SUBMIT", ON_SUBMIT)
      .Constant("ON_CANCEL", ON_CANCEL)
      .Constant("ON_END_EDIT", ON_END_EDIT)
      .Constant("ON_VALUE_CHANGE", ON_VALUE_CHANGE)
      .Constant("DEFAULT", DEFAULT);
}

void RegisterRelay(Types& types) {
  using Base = GuiEventHandlerBase;
  types.Component<Base>("GuiEventHandlerBase")
      .Property("onPointerEnter", &Base::onPointerEnter)
      .Property("onPointerExit", &Base::onPointerExit)
      .Property("onPointerDown", &Base::onPointerDown)
      .Property("onPointerUp", &Base::onPointerUp)
      .Property("onPointerClick", &Base::onPointerClick)
      .Property("onPointerDoubleClick", &Base::onPointerDoubleClick)
      .Property("onBeginDrag", &Base::onBeginDrag)
      .Property("onDrag", &Base::onDrag)
      .Property("onEndDrag", &Base::onEndDrag)
      .Property("onDrop", &Base::onDrop)
      .Property("onScroll", &Base::onScroll)
      .Property("onUpdateSelected", &Base::onUpdateSelected)
      .Property("onDeselect", &Base::onDeselect)
      .Property("onMove", &Base::onMove)
      .Property("onSubmit", &Base::onSubmit)
      .Property("onCancel", &Base::onCancel)
      .Method("OnPointerEnter", &Base::OnPointerEnter)
      .Method("OnPointerExit", &Base::OnPointerExit)
      .Method("OnPointerDown", &Base::OnPointerDown)
      .Method("OnPointerUp", &Base::OnPointerUp)
      .Method("OnPointerClick", &Base::OnPointerClick)
      .Method("OnBeginDrag", &Base::OnBeginDrag)
      .Method("OnDrag", &Base::OnDrag)
      .Method("OnEndDrag", &Base::OnEndDrag)
      .Method("OnDrop", &Base::OnDrop)
      .Method("OnScroll", &Base::OnScroll)
      .Method("OnUpdateSelected", &Base::OnUpdateSelected)
      .Method("OnDeselect", &Base::OnDeselect)
      .Method("OnMove", &Base::OnMove)
      .Method("OnSubmit", &Base::OnSubmit)
      .Method("OnCancel", &Base::OnCancel)
      .Static("PointerEvetCallBackFunc", [](const Base::PointerEvetCallBackFunc& f) { return f; })
      .Static("BaseEvtCallBackFunc", [](const Base::BaseEvtCallBackFunc& f) { return f; })
      .Static("AxisEvtCallBackFunc", [](const Base::AxisEvtCallBackFunc& f) { return f; })
      .Static("AddSingleListener", &Base::AddSingleListener)
      .Static("AddListener", &Base::AddListener)
      .Static("RegLuaFunc", &Base::RegLuaFunc)
      .Static("UpdateRegLuaFunc", &Base::UpdateRegLuaFunc)
      .Static("RemoveListener", &Base::RemoveListener)
      .Static("PlayClickSound", &Base::PlayClickSound);
}

/// A list of callbacks would cross as a plain array of values, which the converter cannot build from callbacks.
Value ButtonCallbacksValue() {
  std::vector<Value> entries;
  for (const auto& [button, callbacks] : State<GuiEventHandler::Maps>().Lists()) {
    std::vector<Value> items;
    for (const auto& callback : callbacks) items.push_back(ToValue(callback));
    entries.push_back(Value(button));
    entries.push_back(Value(Value::Kind::List, std::move(items)));
  }
  return Value(Value::Kind::Map, std::move(entries));
}

void RegisterListenerApi(Types& types) {
  using H = GuiEventHandler;
  types.Component<H, GuiEventHandlerBase>("GuiEventHandler")
      .StaticProperty(
          "btnCallDic", [] { return ButtonCallbacksValue(); },
          [](const H::ButtonCallbackLists& value) { State<H::Maps>().SetLists(value); })
      .StaticState("luafuncCallDic", &H::Maps::luafuncCallDic)
      .StaticState("dicTest", &H::Maps::dicTest)
      .Static("AddSingleListener", &H::AddSingleListener)
      .Static("AddListener", &H::AddListener)
      .Static("AddListenerToHead", &H::AddListenerToHead)
      .Static("AddDragingListener", &H::AddDragingListener)
      .Static("AddToggleListener", &H::AddToggleListener)
      .Static("AddInputValidateListener", &H::AddInputValidateListener)
      .Static("AddInputChangeListener", &H::AddInputChangeListener)
      .Static("AddInputendEditListener", &H::AddInputendEditListener)
      .Static("AddDropdownListener", &H::AddDropdownListener)
      .Static("AddSliderValueChangeListener", &H::AddSliderValueChangeListener)
      .Static("AddScrollRectValueChangeListener", &H::AddScrollRectValueChangeListener)
      .Static("AddScrollbarValueChangeListener", &H::AddScrollbarValueChangeListener)
      .Static("AddTextPicHrefClickListener", &H::AddTextPicHrefClickListener)
      .Static("AddButtonClickListener", &H::AddButtonClickListener)
      .Static("RemoveButtonClickListener", &H::RemoveButtonClickListener)
      .Static("AddButtonClickListenerToHead", &H::AddButtonClickListenerToHead)
      .Static("AddButtonClickListenerToTail", &H::AddButtonClickListenerToTail)
      .Static("RegBtnHostCallback", &H::RegBtnHostCallback)
      .Static("PlayClickButtonAudio", &H::PlayClickButtonAudio)
      .Static("AddButtonPressListener", &H::AddButtonPressListener)
      .Static("AddDelayPressListener", &H::AddDelayPressListener)
      .Static("AddLongPressButtonListener", &H::AddLongPressButtonListener)
      .Static("AddLongPressButtonListenerHost", &H::AddLongPressButtonListenerHost)
      .Static("InvokeClickListener", &H::InvokeClickListener)
      .Static("NewInvokeClickListener", &H::NewInvokeClickListener)
      .Static("SaveLuaFunc", &H::SaveLuaFunc)
      .Static("LoadLuaFunc", &H::LoadLuaFunc);

  types.Component<Core::Events::ButtonListenerRecord>("Core.Events.ButtonListenerRecord");
}

void RegisterPressComponents(Types& types) {
  types.Component<PressButton>("PressButton")
      .Property("isPointerDown", &PressButton::isPointerDown)
      .Method("AddListener", &PressButton::AddListener)
      .Method("AddDelayListener", &PressButton::AddDelayListener)
      .Method("OnPointerDown", &PressButton::OnPointerDown)
      .Method("OnPointerUp", &PressButton::OnPointerUp)
      .Method("OnPointerExit", &PressButton::OnPointerExit);
  types.Component<LongPressButton>("LongPressButton")
      .Method("AddListener", &LongPressButton::AddListener)
      .Method("DoAction", &LongPressButton::DoAction);
  types.Component<ButtonScale>("ButtonScale")
      .Method("OnPointerDown", &ButtonScale::OnPointerDown)
      .Method("OnPointerUp", &ButtonScale::OnPointerUp)
      .Method("UpdateState", &ButtonScale::UpdateState);
  types.Component<ComponentExt::TouchTargetCtrl>("ComponentExt.TouchTargetCtrl")
      .Method("Init", &ComponentExt::TouchTargetCtrl::Init);
}

void RegisterPassComponents(Types& types) {
  using namespace Core::Events;
  types.Component<PointerPassHandler>("Core.Events.PointerPassHandler")
      .Member("isPassOneLayer", &PointerPassHandler::isPassOneLayer);
  types.Component<BaseUnblockPointerHandler>("Core.Events.BaseUnblockPointerHandler");
  types.Component<PointerDownUpHandler, BaseUnblockPointerHandler>("Core.Events.PointerDownUpHandler")
      .Property("onPointerDown", &PointerDownUpHandler::onPointerDown)
      .Property("onPointerUp", &PointerDownUpHandler::onPointerUp);
  types.Statics("Core.Events.PointerHandlerLuaExtend")
      .Static("AddDownUpListener", &PointerHandlerLuaExtend::AddDownUpListener);
}

}  // namespace

void UI::RegisterEventTypes(Types& types) {
  RegisterEventType(types);
  RegisterRelay(types);
  RegisterListenerApi(types);
  RegisterPressComponents(types);
  RegisterPassComponents(types);
}
