/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into calls on the
 * shared Input. The constructor hooks Poll to Input's onPoll, and each poll drains SDL's queue
 * through Native::Handle. SDL counts rows from the top and the engine from the bottom, so mouse
 * and finger positions are flipped with the height in Screen, which MeasureScreen keeps equal to
 * the drawable area.
 */
#include "engine/device/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/device/application.h"
#include "engine/device/screen.h"
#include "engine/device/settings.h"
#include "engine/input/input.h"
#include "engine/world/world.h"

namespace engine {
namespace {

[[noreturn]] void Fail(std::string_view reason) {
  throw InvalidOperationError(
      fmt::format("cannot open a window ({}); try --headless, or --no-render to draw nothing", reason));
}

/// SDL's video system, on a real display.
struct Video {
  // The hints come before SDL starts, which is when it decides on its signal handlers. They leave
  // interrupt signals to the process, keep a touch from arriving a second time as a mouse event,
  // and let the click that focuses the window count as a click.
  Video() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(SDL_GetError());
    // Without a display SDL falls back on a driver whose windows nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver != "offscreen" && driver != "dummy") return;
    // The destructor does not run when a constructor throws, so SDL has to be shut down here.
    SDL_Quit();
    Fail("there is no display");
  }
  ~Video() { SDL_Quit(); }
};

// SDL gives keys with a character that character's code, so A arrives as 97 and is passed on as it
// is, up to SDLK_DELETE at 127. Arrows, modifiers and the like have codes far above that and are
// mapped by name; what remains gives nothing.
std::optional<Key> KeyOf(SDL_Keycode code) {
  // clang-format off
  switch (code) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return Key::Shift;
    case SDLK_LCTRL: case SDLK_RCTRL: return Key::Control;
    case SDLK_LALT: case SDLK_RALT: return Key::Alt;
  }
  // clang-format on
  return code > 0 && code <= SDLK_DELETE ? std::optional(Key{code}) : std::nullopt;
}

std::optional<MouseButton> ButtonOf(int button) {
  if (button == SDL_BUTTON_LEFT) return MouseButton::Primary;
  if (button == SDL_BUTTON_RIGHT) return MouseButton::Secondary;
  if (button == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
  return std::nullopt;
}

/// The middle of the window's pixel, whose rows count from the top.
Vector2 ScreenPoint(int x, int y) { return {x + 0.5f, State<Screen>().height - (y + 0.5f)}; }

/// Numbers the fingers: each takes the lowest number that is free.
class Fingers {
 public:
  // A finger's number is its index in down_. With fingers 0 and 1 down, lifting 0 empties its slot
  // and leaves 1 as it is, and the next finger to land takes 0.
  void Feed(const SDL_TouchFingerEvent& event) {
    auto slot = std::ranges::find(down_, event.fingerId);
    if (slot == down_.end()) {
      // A move or lift of a finger that holds no slot, as after Forget, is ignored until it lands
      // anew.
      if (event.type != SDL_FINGERDOWN) return;
      slot = std::ranges::find(down_, std::optional<SDL_FingerID>());
      if (slot == down_.end()) slot = down_.emplace(slot);
      *slot = event.fingerId;
    }
    const int finger = static_cast<int>(slot - down_.begin());
    const Screen& screen = State<Screen>();
    // SDL gives fractions of the window: y = 0.25 on a height of 750 becomes 562.5 from the
    // bottom. A lift feeds its last position first.
    State<Input>().FeedTouch(finger, {event.x * screen.width, (1 - event.y) * screen.height});
    if (event.type != SDL_FINGERUP) return;
    State<Input>().FeedLift(finger);
    // Emptied and not erased, since erasing would renumber the fingers after it.
    slot->reset();
  }

  void Forget() { down_.clear(); }

 private:
  std::vector<std::optional<SDL_FingerID>> down_;
};

}  // namespace

// Members are destroyed in reverse order, which the declarations rely on: the context goes before
// its window, and both before Video shuts SDL down.
struct Window::Native {
  void Handle(const SDL_Event& event);
  void Handle(const SDL_WindowEvent& event);
  void MeasureScreen() const;

  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, &SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, &SDL_GL_DeleteContext};
  Fingers fingers;
  bool focused = true;
};

Window::Window() : native_(std::make_unique<Native>()) {
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }

  const Screen& screen = State<Screen>();
  const std::string title = State<Settings>().Text("window.title", "Tightline");
  native_->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen.width,
                                         screen.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
  if (native_->window) native_->context.reset(SDL_GL_CreateContext(native_->window.get()));
  // One check covers both steps, because without a window no context is attempted.
  if (!native_->context) Fail(SDL_GetError());
  SDL_GL_SetSwapInterval(0);  // The player paces the frames.
  // The drawable area may differ from the size that was asked for.
  native_->MeasureScreen();
  // SDL can start with text input on; Poll turns it on once Input wants text.
  SDL_StopTextInput();
  State<Input>().onPoll.Add({this, &Window::Poll});
}

// Defined here because Native is complete only in this file, and unique_ptr needs that to delete
// it.
Window::~Window() = default;

void Window::Swap() { SDL_GL_SwapWindow(native_->window.get()); }

void Window::Poll() {
  const bool wantsText = State<Input>().wantsText;
  // Calls SDL only when the wish and the actual state differ, not on every poll.
  if (wantsText != (SDL_IsTextInputActive() == SDL_TRUE)) (wantsText ? SDL_StartTextInput : SDL_StopTextInput)();
  for (SDL_Event event; SDL_PollEvent(&event);) native_->Handle(event);
}

void Window::Native::Handle(const SDL_Event& event) {
  Input& input = State<Input>();
  switch (event.type) {
    case SDL_QUIT: return State<Application>().Quit();
    case SDL_WINDOWEVENT: return Handle(event.window);
    case SDL_MOUSEMOTION: return input.FeedMouseMove(ScreenPoint(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The position goes first, so that the press or release lands where it happened even if no
      // motion event came before it.
      input.FeedMouseMove(ScreenPoint(event.button.x, event.button.y));
      if (const auto button = ButtonOf(event.button.button)) input.FeedMouseButton(*button, event.button.state);
      return;
    case SDL_MOUSEWHEEL: return input.FeedScroll({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return fingers.Feed(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const auto key = KeyOf(event.key.keysym.sym)) input.FeedKey(*key, event.key.state);
      return;
    case SDL_TEXTINPUT: return input.FeedText(event.text.text);
  }
}

void Window::Native::Handle(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) MeasureScreen();
  if (event.event != SDL_WINDOWEVENT_FOCUS_GAINED && event.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
  const bool gained = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
  // Stores the new state and compares the old one, so a repeated focus event goes no further.
  if (std::exchange(focused, gained) == gained) return;
  // Releases that happen while another window has the focus are not delivered here, so keys,
  // buttons and fingers would otherwise stay held. They are let go before the world hears of the
  // loss.
  if (!focused) {
    fingers.Forget();
    State<Input>().FeedReleaseAll();
  }
  World::Current().NotifyFocus(focused);
}

void Window::Native::MeasureScreen() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window.get(), &width, &height);
  // Keeps Screen's promise that neither side is zero, even if SDL reports an empty area.
  State<Screen>().width = std::max(1, width);
  State<Screen>().height = std::max(1, height);
}

}  // namespace engine
