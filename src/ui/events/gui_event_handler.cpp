#include "ui/events/gui_event_handler.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/widgets/controls/dropdown.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/controls/scroller.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/world/node.h"
#include "shell/events/host_dispatcher.h"
#include "ui/events/button_listener_record.h"
#include "ui/events/long_press_button.h"
#include "ui/events/press_button.h"
#include "ui/text/text_pic.h"

using namespace engine;
using Core::Events::ButtonListenerRecord;
using GameEvent::HostDispatcher::DispatchToLua;

namespace {

GuiEventHandler::Maps& Kept() { return State<GuiEventHandler::Maps>(); }

GuiEventHandler::BaseEvtCallBackFunc::Function Wrap(const GuiEventHandler::LuaFunc& f) {
  return GuiEventHandler::BaseEvtCallBackFunc::Function([f](Node& node, UiEvent* event) { f(node, event); });
}

/// Calls `f` with the button's object, then asks the scripts for the click's sound.
GuiEventHandler::ClickCallback ClickOf(const Ref<Button>& button, const GuiEventHandler::ButtonFunc& f) {
  return [button, f] {
    if (!button) return;
    const Ref<Node> node = &button->node();
    f(*node);
    if (node) DispatchToLua(HostEvent::CLICK_BUTTON_PLAY_AUDIO_TO_LUA, Value(node));
  };
}

/// Makes the ordered list, with those that waited, what the click runs, in place of all its other listeners.
void AddOrdered(const Ref<Button>& button, const GuiEventHandler::ButtonFunc& f, bool regLuafunc, bool toHead) {
  if (!button) return;
  const GuiEventHandler::ClickCallback callback = ClickOf(button, f);
  GuiEventHandler::OrderedClicks& ordered = Kept().btnCallDic[button];
  for (const GuiEventHandler::ClickCallback& waiting : ordered.waiting)
    ordered.running->Add(waiting.identity(), waiting);
  ordered.waiting.clear();
  if (toHead) {
    ordered.running->AddFirst(callback.identity(), callback);
  } else {
    ordered.running->Add(callback.identity(), callback);
  }
  if (regLuafunc) Kept().luafuncCallDic.insert_or_assign(f, callback);
  button->onClick.Clear();
  button->onClick.Add(
      [running = ordered.running] { running->Fire([](const GuiEventHandler::ClickCallback& call) { call(); }); });
}

bool ClickRelay(Node& target) {
  const Ref<GuiEventHandlerBase> relay = target.GetComponent<GuiEventHandlerBase>();
  if (!relay) return false;
  relay->onPointerClick(target, nullptr);
  return true;
}

bool ClickButton(Node& target) {
  const Ref<Button> button = target.GetComponent<Button>();
  if (!button || !button->enabled() || !button->interactable()) return false;
  button->Click();
  return true;
}

/// Shows the check mark and reports the change to on, but leaves the toggle's own state alone.
bool ClickToggle(Node& target) {
  const Ref<Toggle> toggle = target.GetComponent<Toggle>();
  if (!toggle) return false;
  if (toggle->graphic) toggle->graphic->CrossFadeAlpha(1, 1, false);
  toggle->onValueChanged(true);
  return true;
}

}  // namespace

GuiEventHandler::ButtonCallbackLists GuiEventHandler::Maps::Lists() const {
  ButtonCallbackLists lists;
  for (const auto& [button, ordered] : btnCallDic) {
    std::vector<ClickCallback>& list = lists[button];
    list = ordered.running->items();
    list.insert(list.end(), ordered.waiting.begin(), ordered.waiting.end());
  }
  return lists;
}

void GuiEventHandler::Maps::SetLists(const ButtonCallbackLists& lists) {
  btnCallDic.clear();
  for (const auto& [button, list] : lists) btnCallDic[button].waiting = list;
}

void GuiEventHandler::AddSingleListener(const Ref<Node>& target, GuiEventType type, const LuaFunc& f) {
  if (!target) return;
  const auto adapter = BaseEvtCallBackFunc::Function([f, type](Node& node, UiEvent* event) {
    const Ref<Node> alive = &node;
    f(node, event);
    if (alive) DispatchToLua(HostEvent::POINTER_UI_WIDGET_PLAY_AUDIO_TO_LUA, Value(alive), static_cast<int>(type));
  });
  GuiEventHandlerBase::AddSingleListener(target, type, adapter);
}

void GuiEventHandler::AddListener(const Ref<Node>& target, GuiEventType type, const LuaFunc& f) {
  if (!target) return;
  AddListenerOf(target, type, f, Wrap(f), false);
}

void GuiEventHandler::AddListenerToHead(const Ref<Node>& target, GuiEventType type, const LuaFunc& f) {
  if (!target) return;
  AddListenerOf(target, type, f, Wrap(f), true);
}

void GuiEventHandler::AddDragingListener(const Ref<Node>& target, const LuaFunc& f) {
  GuiEventHandlerBase::AddSingleListener(target, GuiEventType::ON_DRAG, Wrap(f));
}

void GuiEventHandler::AddToggleListener(const Ref<Toggle>& toggle, const Callback<void(Toggle&, bool)>& f) {
  if (!toggle) return;
  toggle->onValueChanged.Clear();
  toggle->onValueChanged.Add([toggle, f](bool on) {
    if (!toggle) return;
    f(*toggle, on);
    if (on && toggle) DispatchToLua(HostEvent::CLICK_TOGGLE_PLAY_AUDIO_TO_LUA, Value(&toggle->node()));
  });
}

void GuiEventHandler::AddInputValidateListener(const Ref<InputField>& field,
                                               const Callback<void(InputField&, std::string, int, int)>& f) {
  if (!field) return;
  // The script only watches: the character goes in as it was typed.
  field->onValidateInput = [field, f](const std::string& text, int index, char16_t added) {
    if (field) f(*field, text, index, added);
    return added;
  };
}

void GuiEventHandler::AddInputChangeListener(const Ref<InputField>& field,
                                             const Callback<void(InputField&, std::string)>& f) {
  if (field) field->onValueChanged.Add([field, f](const std::string& text) { f(*field, text); });
}

void GuiEventHandler::AddInputendEditListener(const Ref<InputField>& field,
                                              const Callback<void(InputField&, std::string)>& f) {
  if (field) field->onEndEdit.Add([field, f](const std::string& text) { f(*field, text); });
}

void GuiEventHandler::AddDropdownListener(const Ref<Dropdown>& dropdown, const Callback<void(int)>& f) {
  if (dropdown) dropdown->onValueChanged.Add(f);
}

void GuiEventHandler::AddSliderValueChangeListener(const Ref<Slider>& slider, const Callback<void(Slider&, float)>& f) {
  if (slider) slider->onValueChanged.Add([slider, f](float value) { f(*slider, value); });
}

void GuiEventHandler::AddScrollRectValueChangeListener(const Ref<Scroller>& scroller,
                                                       const Callback<void(Vector2)>& f) {
  if (scroller) scroller->onValueChanged.Add(f);
}

void GuiEventHandler::AddScrollbarValueChangeListener(const Ref<Scrollbar>& scrollbar, const Callback<void(float)>& f) {
  if (scrollbar) scrollbar->onValueChanged.Add(f);
}

void GuiEventHandler::AddTextPicHrefClickListener(const Ref<TextPic>& textPic, const Callback<void(std::string)>& f) {
  if (textPic) textPic->m_OnHrefClick.Add(f);
}

void GuiEventHandler::AddButtonClickListener(const Ref<Button>& button, const ButtonFunc& f) {
  if (!button) return;
  auto& record = button->node().GetOrAddComponent<ButtonListenerRecord>();
  if (record.Find(f)) {
    LogError("已经添加了同样的LuaFunction监听！");
    return;
  }
  const ClickCallback callback = ClickOf(button, f);
  record.AddFuncRecord(f, callback);
  button->onClick.Add(callback);
}

void GuiEventHandler::RemoveButtonClickListener(const Ref<Button>& button, const ButtonFunc& f) {
  if (!button) return;
  const Ref<ButtonListenerRecord> record = button->node().GetComponent<ButtonListenerRecord>();
  if (!record) return;
  if (const ClickCallback callback = record->Find(f)) {
    button->onClick.Remove(callback);
    record->RemoveFuncRecord(f);
  }
}

void GuiEventHandler::AddButtonClickListenerToHead(const Ref<Button>& button, const ButtonFunc& f, bool regLuafunc) {
  AddOrdered(button, f, regLuafunc, true);
}

void GuiEventHandler::AddButtonClickListenerToTail(const Ref<Button>& button, const ButtonFunc& f, bool regLuafunc) {
  AddOrdered(button, f, regLuafunc, false);
}

void GuiEventHandler::RegBtnHostCallback(const Ref<Button>& button, const ClickCallback& callback) {
  if (button) Kept().btnCallDic[button].waiting.push_back(callback);
}

void GuiEventHandler::PlayClickButtonAudio(const Ref<Button>& button) {
  if (button) DispatchToLua(HostEvent::CLICK_BUTTON_PLAY_AUDIO_TO_LUA, Value(&button->node()));
}

void GuiEventHandler::AddButtonPressListener(const Ref<Node>& target, const PressFunc& f) {
  AddDelayPressListener(target, 0, f);
}

void GuiEventHandler::AddDelayPressListener(const Ref<Node>& target, float delay, const PressFunc& f) {
  if (!target) return;
  target->GetOrAddComponent<PressButton>().AddDelayListener(
      [target, f](bool pressed) {
        if (target) f(*target, pressed);
      },
      delay);
}

void GuiEventHandler::AddLongPressButtonListener(const Ref<Node>& target, const ButtonFunc& f, float delay,
                                                 float interval) {
  if (!target) return;
  target->GetOrAddComponent<LongPressButton>().AddListener(
      [target, f] {
        if (target) f(*target);
      },
      delay, interval);
}

void GuiEventHandler::AddLongPressButtonListenerHost(const Ref<Node>& target, const Callback<void()>& action,
                                                     float delay, float interval) {
  if (target) target->GetOrAddComponent<LongPressButton>().AddListener(action, delay, interval);
}

void GuiEventHandler::InvokeClickListener(const Ref<Node>& target) {
  if (target) ClickRelay(*target) || ClickButton(*target) || ClickToggle(*target);
}

void GuiEventHandler::NewInvokeClickListener(const Ref<Node>& target) {
  if (target) ClickButton(*target) || ClickToggle(*target) || ClickRelay(*target);
}

void GuiEventHandler::SaveLuaFunc(const LuaFunc& f, const std::string& name) {
  if (!Kept().dicTest.try_emplace(f, name).second) {
    throw ArgumentError("an item with the same key has already been added");
  }
  LogInfo(std::to_string(reinterpret_cast<std::uintptr_t>(f.identity().target)));
}

void GuiEventHandler::LoadLuaFunc(const LuaFunc& f) {
  const auto found = Kept().dicTest.find(f);
  if (found == Kept().dicTest.end()) throw KeyNotFoundError("the function was never saved");
  LogInfo(found->second);
}
