#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/listener_list.h"
#include "engine/widgets/controls/control.h"
#include "ui/events/gui_event_handler_base.h"

namespace engine {
class Dropdown;
class InputField;
class Scroller;
class Scrollbar;
class Slider;
class Toggle;
}  // namespace engine
class TextPic;

/// The scripts' way to listen to UI objects: each call wraps a script function in an adapter and attaches it to the
/// relay, the control's own event, or a press component that it adds when missing. A missing target does nothing.
///
/// The adapters of clicks, of single listeners and of toggles turning on raise the UI sound events after the script
/// function, since the scripts play the sounds.
class GuiEventHandler : public GuiEventHandlerBase {
 public:
  using LuaFunc = engine::Callback<void(engine::Node&, engine::UiEvent*)>;
  using ClickCallback = engine::Callback<void()>;
  using ButtonFunc = engine::Callback<void(engine::Node&)>;

  /// Orders callbacks by identity, so that a script function keys a map.
  struct ByCallback {
    template <class F>
    bool operator()(const F& a, const F& b) const {
      return a.identity() < b.identity();
    }
  };
  /// A button's click callbacks of head and tail registration.
  struct OrderedClicks {
    /// What the click runs, as the last registration left it: a registration adds to it in place.
    std::shared_ptr<engine::ListenerList<ClickCallback>> running =
        std::make_shared<engine::ListenerList<ClickCallback>>();
    /// Joined by `RegBtnHostCallback` since: they run after the others from the next registration on.
    std::vector<ClickCallback> waiting;
  };
  using ButtonCallbacks =
      std::unordered_map<engine::Ref<engine::Button>, OrderedClicks, engine::ByIdentity, engine::ByIdentity>;
  /// Each button's ordered callbacks, as the scripts read and set them.
  using ButtonCallbackLists = std::unordered_map<engine::Ref<engine::Button>, std::vector<ClickCallback>,
                                                 engine::ByIdentity, engine::ByIdentity>;
  using FuncCallbacks = std::map<ButtonFunc, ClickCallback, ByCallback>;
  using FuncNames = std::map<LuaFunc, std::string, ByCallback>;

  /// The class-wide maps, which live as long as the run: entries of destroyed buttons and released functions stay.
  struct Maps {
    /// The ordered click callbacks of the buttons that use head or tail registration.
    ButtonCallbacks btnCallDic;
    /// Script function to the click callback that head or tail registration made for it. Nothing reads it.
    FuncCallbacks luafuncCallDic;
    /// Script function to a name, for the scripts' tests.
    FuncNames dicTest;

    /// The lists of the buttons' ordered callbacks, each with those that wait for the next registration last.
    ButtonCallbackLists Lists() const;
    /// Sets them: each list waits for the next registration on its button, while the click runs on as it was.
    void SetLists(const ButtonCallbackLists& lists);
  };

  static void AddSingleListener(const engine::Ref<engine::Node>& target, GuiEventType type, const LuaFunc& f);
  static void AddListener(const engine::Ref<engine::Node>& target, GuiEventType type, const LuaFunc& f);
  static void AddListenerToHead(const engine::Ref<engine::Node>& target, GuiEventType type, const LuaFunc& f);
  static void AddDragingListener(const engine::Ref<engine::Node>& target, const LuaFunc& f);

  static void AddToggleListener(const engine::Ref<engine::Toggle>& toggle,
                                const engine::Callback<void(engine::Toggle&, bool)>& f);
  static void AddInputValidateListener(const engine::Ref<engine::InputField>& field,
                                       const engine::Callback<void(engine::InputField&, std::string, int, int)>& f);
  static void AddInputChangeListener(const engine::Ref<engine::InputField>& field,
                                     const engine::Callback<void(engine::InputField&, std::string)>& f);
  static void AddInputendEditListener(const engine::Ref<engine::InputField>& field,
                                      const engine::Callback<void(engine::InputField&, std::string)>& f);
  static void AddDropdownListener(const engine::Ref<engine::Dropdown>& dropdown, const engine::Callback<void(int)>& f);
  static void AddSliderValueChangeListener(const engine::Ref<engine::Slider>& slider,
                                           const engine::Callback<void(engine::Slider&, float)>& f);
  static void AddScrollRectValueChangeListener(const engine::Ref<engine::Scroller>& scroller,
                                               const engine::Callback<void(engine::Vector2)>& f);
  static void AddScrollbarValueChangeListener(const engine::Ref<engine::Scrollbar>& scrollbar,
                                              const engine::Callback<void(float)>& f);
  /// `f` hears the href of each link that is clicked.
  static void AddTextPicHrefClickListener(const engine::Ref<TextPic>& textPic,
                                          const engine::Callback<void(std::string)>& f);

  /// Refused, with an error line, for a function already attached to this button.
  static void AddButtonClickListener(const engine::Ref<engine::Button>& button, const ButtonFunc& f);
  static void RemoveButtonClickListener(const engine::Ref<engine::Button>& button, const ButtonFunc& f);
  /// These rebuild the click's listeners from the button's ordered list, which drops those of
  /// `AddButtonClickListener` (their records stay).
  static void AddButtonClickListenerToHead(const engine::Ref<engine::Button>& button, const ButtonFunc& f,
                                           bool regLuafunc);
  static void AddButtonClickListenerToTail(const engine::Ref<engine::Button>& button, const ButtonFunc& f,
                                           bool regLuafunc);
  /// Only joins the ordered list: it runs after the next head or tail registration on the button.
  static void RegBtnHostCallback(const engine::Ref<engine::Button>& button, const ClickCallback& callback);
  static void PlayClickButtonAudio(const engine::Ref<engine::Button>& button);

  using PressFunc = engine::Callback<void(engine::Node&, bool)>;
  static void AddButtonPressListener(const engine::Ref<engine::Node>& target, const PressFunc& f);
  static void AddDelayPressListener(const engine::Ref<engine::Node>& target, float delay, const PressFunc& f);
  static void AddLongPressButtonListener(const engine::Ref<engine::Node>& target, const ButtonFunc& f, float delay,
                                         float interval);
  static void AddLongPressButtonListenerHost(const engine::Ref<engine::Node>& target,
                                             const engine::Callback<void()>& action, float delay, float interval);

  /// The relay's click listeners, else the button's click, else the toggle's change to on (its state stays).
  static void InvokeClickListener(const engine::Ref<engine::Node>& target);
  /// The same, tried in the order button, toggle, relay.
  static void NewInvokeClickListener(const engine::Ref<engine::Node>& target);

  static void SaveLuaFunc(const LuaFunc& f, const std::string& name);
  static void LoadLuaFunc(const LuaFunc& f);
};
