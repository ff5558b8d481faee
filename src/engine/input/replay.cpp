/*
 * Plays a text recording into the Input. PlayInput parses all of it first: Line cuts a line into
 * words, and Reader turns it into Actions with absolute frames, collected in a Timeline. The
 * Timeline is sorted by frame and moved into an onPoll listener, which feeds the actions that have
 * come due and remembers where it stopped. Since onPoll fires before the Input applies its queue,
 * what is fed for a frame can show in that same frame.
 */
#include "engine/input/replay.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/parse.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/world/clock.h"

namespace engine {
namespace {

// Bounds what one line can expand to: a drag of 100,000 frames makes 100,002 actions, counting its
// first touch and its lift.
constexpr int kLongestDrag = 100'000;
constexpr const char* kFrame =
    "a frame: a line starts with its frame, such as 150, or +60 for 60 frames after the last";

/// One thing to feed. A long recording expands to many of them, so each is small and holds no callable.
struct Action {
  enum class Kind : std::uint8_t { Touch, Lift, Cancel, MouseMove, Scroll, MouseButton, Key, Text, Shot };

  int frame = 0;
  Kind kind = Kind::Touch;
  bool down = false;
  int number = 0;  ///< The finger, button or key; for a text or a shot, its index in `texts`.
  Vector2 point;
};

/// What to feed, by frame; actions of one frame keep their order.
struct Timeline {
  std::vector<Action> actions;
  std::vector<std::string> texts;
  std::size_t next = 0;
};

// Holds a view and not a copy, so the text must outlive the Line and the words taken from it.
class Line {
 public:
  explicit Line(std::string_view text) : rest_(Trim(text)) {}

  // A # starts a comment only where a word would begin; "a#b" is one word.
  bool done() const { return rest_.empty() || rest_.front() == '#'; }
  // Takes everything left, even a leading #, and leaves the line done, so that Read finds no word
  // too many.
  std::string_view Rest() { return std::exchange(rest_, {}); }
  bool NextStartsWith(char c) const { return rest_.starts_with(c); }

  std::string_view Word() {
    if (done()) throw FormatError("the line ends too soon");
    const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
    rest_ = Trim(rest_.substr(word.size()));
    return word;
  }

  /// The word as written is quoted: a recording is the author's own, with nothing in it to hide, unlike the texts that
  /// Parse quotes in part.
  template <class T>
  T Number(const char* what = "a number") {
    const std::string_view word = Word();
    const std::optional<T> number = TryParse<T>(word);
    if (!number) throw FormatError(fmt::format("\"{}\" is not {}", word, what));
    return *number;
  }

  Vector2 Point() {
    // Braces evaluate from left to right, so x is read before y; the arguments of a plain call
    // would not promise that order.
    const Vector2 point{Number<float>(), Number<float>()};
    if (!IsFinite(point)) throw FormatError("a position must be finite");
    return point;
  }

  int Count(int low, int high) {
    const int count = Number<int>("a whole number");
    if (count < low || count > high) throw FormatError(fmt::format("{} is not from {} to {}", count, low, high));
    return count;
  }

  int Finger() { return done() ? 0 : Count(0, 31); }

 private:
  std::string_view rest_;
};

class Reader {
 public:
  Timeline timeline;

  void Read(Line line) {
    if (line.done()) return;
    const bool later = line.NextStartsWith('+');
    // After a line at 150, +60 gives 210. A sum too large for an int wraps below zero, which the
    // next test rejects.
    frame_ = WrappingAdd(later ? frame_ : 0, line.Number<int>(kFrame));
    if (frame_ < 0) throw FormatError("the frame is out of range");
    ReadAction(line.Word(), line);
    if (!line.done()) throw FormatError(fmt::format("\"{}\" is one word too many", line.Word()));
  }

 private:
  void Add(Action::Kind kind, int number = 0, Vector2 point = {}, bool down = false) {
    timeline.actions.push_back({frame_, kind, down, number, point});
  }

  void AddText(Action::Kind kind, std::string text) {
    // The index is the size before the text is pushed, so Add has to come first.
    Add(kind, static_cast<int>(timeline.texts.size()));
    timeline.texts.push_back(std::move(text));
  }

  // Moves the reader's own frame, so a later + counts from the end of a tap, press or drag: a tap
  // at 150 lifts at 151, and +60 after it means 211.
  void NextFrame() { frame_ = WrappingAdd(frame_, 1); }

  void ReadAction(std::string_view action, Line& line) {
    if (action == "touch" || action == "tap") {
      const Vector2 position = line.Point();
      const int finger = line.Finger();
      Add(Action::Kind::Touch, finger, position);
      if (action == "tap") LiftNextFrame(finger);
    } else if (action == "drag") {
      ReadDrag(line);
    } else if (action == "lift" || action == "cancel") {
      Add(action == "lift" ? Action::Kind::Lift : Action::Kind::Cancel, line.Finger());
    } else if (action == "mouse" || action == "scroll") {
      Add(action == "mouse" ? Action::Kind::MouseMove : Action::Kind::Scroll, 0, line.Point());
    } else if (action == "hold" || action == "release") {
      AddSwitch(line.Word(), action == "hold");
    } else if (action == "press") {
      const std::string_view name = line.Word();
      AddSwitch(name, true);
      NextFrame();
      AddSwitch(name, false);
    } else if (action == "type") {
      AddText(Action::Kind::Text, std::string(line.Rest()));
    } else if (action == "shot") {
      AddShot(std::string(line.Word()));
    } else {
      throw FormatError(fmt::format("there is no action \"{}\"", action));
    }
  }

  void ReadDrag(Line& line) {
    const Vector2 from = line.Point(), to = line.Point();
    const int frames = line.Count(1, kLongestDrag), finger = line.Finger();
    Add(Action::Kind::Touch, finger, from);
    // From (0, 0) to (100, 0) over 4 frames, starting at frame 10, the touches are at x = 0, 25,
    // 50, 75 and 100 in frames 10 to 14, and the lift is in frame 15.
    for (int step = 1; step <= frames; ++step) {
      NextFrame();
      Add(Action::Kind::Touch, finger, Lerp(from, to, static_cast<float>(step) / static_cast<float>(frames)));
    }
    LiftNextFrame(finger);
  }

  void AddShot(std::string name) {
    if (!StaysInside(name)) throw FormatError(fmt::format("\"{}\" is no name for a picture", name));
    AddText(Action::Kind::Shot, std::move(name));
  }

  void LiftNextFrame(int finger) {
    NextFrame();
    Add(Action::Kind::Lift, finger);
  }

  void AddSwitch(std::string_view name, bool down) {
    // Feed casts the position in this array back to a MouseButton, so the names must keep the
    // order of that enum: "mouse2" is 1, which is Secondary.
    static constexpr std::string_view kButtons[] = {"mouse1", "mouse2", "mouse3"};
    if (const auto* button = std::ranges::find(kButtons, name); button != std::end(kButtons)) {
      Add(Action::Kind::MouseButton, static_cast<int>(button - kButtons), {}, down);
    } else if (const auto key = KeyByName(name)) {
      Add(Action::Kind::Key, static_cast<int>(*key), {}, down);
    } else {
      throw FormatError(fmt::format("there is no key \"{}\"", name));
    }
  }

  int frame_ = 0;
};

void Feed(const Action& action, const std::vector<std::string>& texts, const ShotListener& onShot, Input& input) {
  switch (action.kind) {
    case Action::Kind::Touch: return input.FeedTouch(action.number, action.point);
    case Action::Kind::Lift: return input.FeedLift(action.number);
    case Action::Kind::Cancel: return input.FeedCancel(action.number);
    case Action::Kind::MouseMove: return input.FeedMouseMove(action.point);
    case Action::Kind::Scroll: return input.FeedScroll(action.point);
    case Action::Kind::MouseButton: return input.FeedMouseButton(static_cast<MouseButton>(action.number), action.down);
    case Action::Kind::Key: return input.FeedKey(static_cast<Key>(action.number), action.down);
    case Action::Kind::Text: return input.FeedText(texts[action.number]);
    case Action::Kind::Shot:
      if (onShot) onShot(texts[action.number]);
      return;
  }
}

}  // namespace

void PlayInput(std::string_view recording, ShotListener onShot) {
  Reader reader;
  int number = 0;
  for (const std::string& line : Split(WithoutByteOrderMark(recording), "\n")) {
    ++number;
    try {
      reader.Read(Line(line));
    } catch (const Error& error) {
      throw FormatError(fmt::format("line {}: {}", number, error.what()));
    }
  }
  Timeline& timeline = reader.timeline;
  // Lines may name frames out of order, and a drag can run past the frames of the lines after it.
  // The sort must be stable, or a hold and a release in the same frame could swap.
  std::ranges::stable_sort(timeline.actions, {}, &Action::frame);
  timeline.actions.shrink_to_fit();
  State<Input>().onPoll.Add([timeline = std::move(timeline), onShot = std::move(onShot)]() mutable {
    const std::vector<Action>& actions = timeline.actions;
    // With <= instead of ==, actions whose frames have already passed when playing starts are fed
    // at the first poll; with == they would block all that follow.
    while (timeline.next < actions.size() && actions[timeline.next].frame <= Time().frameCount()) {
      Feed(actions[timeline.next++], timeline.texts, onShot, State<Input>());
    }
  });
}

}  // namespace engine
