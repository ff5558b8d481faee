#include "engine/input/replay.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <map>

#include "engine/core/files.h"
#include "engine/core/parse.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/world/clock.h"

namespace engine {
namespace {

constexpr int kLongestDrag = 100'000;

/// What to feed, by frame; actions of one frame keep their order.
using Timeline = std::multimap<int, std::function<void(Input&)>>;

class Line {
 public:
  explicit Line(std::string_view text) : rest_(Trim(text)) {}

  bool done() const { return rest_.empty() || rest_.front() == '#'; }
  std::string_view Rest() { return std::exchange(rest_, {}); }

  std::string_view Word() {
    if (done()) throw FormatError("the line ends too soon");
    const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
    rest_ = Trim(rest_.substr(word.size()));
    return word;
  }

  Vector2 Point() {
    const Vector2 point{Parse<float>(Word()), Parse<float>(Word())};
    if (!IsFinite(point)) throw FormatError("a position must be finite");
    return point;
  }

  int Count(int low, int high) {
    const int count = Parse<int>(Word());
    if (count < low || count > high) throw FormatError(fmt::format("{} is not from {} to {}", count, low, high));
    return count;
  }

  int Finger() { return done() ? 0 : Count(0, 31); }

 private:
  std::string_view rest_;
};

class Reader {
 public:
  explicit Reader(ShotListener onShot) : onShot_(std::move(onShot)) {}

  Timeline timeline;

  void Read(Line line) {
    if (line.done()) return;
    const std::string_view when = line.Word();
    frame_ = WrappingAdd(when.starts_with('+') ? frame_ : 0, Parse<int>(when));
    if (frame_ < 0) throw FormatError("the frame is out of range");
    ReadAction(line.Word(), line);
    if (!line.done()) throw FormatError(fmt::format("\"{}\" is one word too many", line.Word()));
  }

 private:
  template <class... P>
  void Add(void (Input::*feed)(P...), std::type_identity_t<P>... arguments) {
    timeline.emplace(frame_, [=](Input& input) { (input.*feed)(arguments...); });
  }

  void NextFrame() { frame_ = WrappingAdd(frame_, 1); }

  void ReadAction(std::string_view action, Line& line) {
    if (action == "touch" || action == "tap") {
      const Vector2 position = line.Point();
      const int finger = line.Finger();
      Add(&Input::FeedTouch, finger, position);
      if (action == "tap") LiftNextFrame(finger);
    } else if (action == "drag") {
      ReadDrag(line);
    } else if (action == "lift" || action == "cancel") {
      Add(action == "lift" ? &Input::FeedLift : &Input::FeedCancel, line.Finger());
    } else if (action == "mouse" || action == "scroll") {
      Add(action == "mouse" ? &Input::FeedMouseMove : &Input::FeedScroll, line.Point());
    } else if (action == "hold" || action == "release") {
      AddSwitch(line.Word(), action == "hold");
    } else if (action == "press") {
      const std::string_view name = line.Word();
      AddSwitch(name, true);
      NextFrame();
      AddSwitch(name, false);
    } else if (action == "type") {
      Add(&Input::FeedText, std::string(line.Rest()));
    } else if (action == "shot") {
      AddShot(std::string(line.Word()));
    } else {
      throw FormatError(fmt::format("there is no action \"{}\"", action));
    }
  }

  void ReadDrag(Line& line) {
    const Vector2 from = line.Point(), to = line.Point();
    const int frames = line.Count(1, kLongestDrag), finger = line.Finger();
    Add(&Input::FeedTouch, finger, from);
    for (int step = 1; step <= frames; ++step) {
      NextFrame();
      Add(&Input::FeedTouch, finger, Lerp(from, to, static_cast<float>(step) / static_cast<float>(frames)));
    }
    LiftNextFrame(finger);
  }

  void AddShot(std::string name) {
    if (!StaysInside(name)) throw FormatError(fmt::format("\"{}\" is no name for a picture", name));
    if (onShot_) timeline.emplace(frame_, [onShot = onShot_, name = std::move(name)](Input&) { onShot(name); });
  }

  void LiftNextFrame(int finger) {
    NextFrame();
    Add(&Input::FeedLift, finger);
  }

  void AddSwitch(std::string_view name, bool down) {
    static constexpr std::string_view kButtons[] = {"mouse1", "mouse2", "mouse3"};
    if (const auto* button = std::ranges::find(kButtons, name); button != std::end(kButtons)) {
      Add(&Input::FeedMouseButton, static_cast<MouseButton>(button - kButtons), down);
    } else if (const auto key = KeyByName(name)) {
      Add(&Input::FeedKey, *key, down);
    } else {
      throw FormatError(fmt::format("there is no key \"{}\"", name));
    }
  }

  ShotListener onShot_;
  int frame_ = 0;
};

}  // namespace

void PlayInput(std::string_view recording, ShotListener onShot) {
  Reader reader(std::move(onShot));
  int number = 0;
  for (const std::string& line : Split(WithoutByteOrderMark(recording), "\n")) {
    ++number;
    try {
      reader.Read(Line(line));
    } catch (const Error& error) {
      throw FormatError(fmt::format("line {}: {}", number, error.what()));
    }
  }
  State<Input>().onPoll.Add([timeline = std::move(reader.timeline)]() mutable {
    while (!timeline.empty() && timeline.begin()->first <= Time().frameCount()) {
      timeline.extract(timeline.begin()).mapped()(State<Input>());
    }
  });
}

}  // namespace engine
