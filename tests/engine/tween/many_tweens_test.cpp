#include <algorithm>
#include <cstdint>
#include <random>

#include "engine/tween/tweener.h"
#include "engine/tween/tweens.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing_support::WorldTest;

constexpr int kCount = 100'000;

/// Tweens of a frame's length that count their completions.
class ManyTweens : public WorldTest {
 protected:
  Node& node = Node::Create();
  int completed = 0;

  Tween& Counted(const Ref<Object>& target) {
    return tween::Wait(target, kFrame).OnComplete([this] { ++completed; });
  }
  std::vector<Tween*> OnTheNode() {
    std::vector<Tween*> tweens;
    for (int i = 0; i < kCount; ++i) tweens.push_back(&tween::Wait(node, 1));
    return tweens;
  }
};

// Each shape used to cost in proportion to the square of the count, so that this many took minutes.
TEST_F(ManyTweens, CostAConstantEachWhateverTheirCount) {
  const struct {
    const char* shape;
    std::function<void()> run;
    int completions;  ///< Afterwards, when they have all gone.
  } shapes[] = {
      {"killed by their target",
       [&] {
         OnTheNode();
         EXPECT_EQ(tween::Kill(node), kCount);
       },
       0},
      {"killed one by one in any order",
       [&] {
         std::vector<Tween*> tweens = OnTheNode();
         std::ranges::shuffle(tweens, std::mt19937(7));
         for (Tween* tween : tweens) tween->Kill();
       },
       0},
      {"killing themselves while the tweens step",
       [&] {
         for (Tween* tween : OnTheNode()) tween->OnUpdate([tween] { tween->Kill(); });
         Step();
       },
       0},
      {"in a sequence on one target, killed with completion",
       [&] {
         Sequence& sequence = tween::NewSequence();
         for (int i = 0; i < kCount; ++i) sequence.Append(Counted(node));
         sequence.Kill(true);
       },
       kCount},
      {"in a sequence, played to its end a part a frame",
       [&] {
         const Ref<Sequence> sequence(tween::NewSequence());
         for (int i = 0; i < kCount; ++i) sequence->Append(Counted(nullptr));
         // The sum of so many frames is not exact.
         Step(kCount / 2);
         EXPECT_NEAR(completed, kCount / 2, kCount / 100);
         Step(kCount / 2 + kCount / 100);
         EXPECT_FALSE(sequence);
       },
       kCount},
      {"in a sequence that runs back over them a part a frame",
       [&] {
         const Ref<Sequence> sequence(tween::NewSequence());
         for (int i = 0; i < kCount; ++i) sequence->Append(Counted(nullptr));
         sequence->SetLoops(6, LoopType::Yoyo);
         Step(6 * kCount + kCount / 50);
         EXPECT_FALSE(sequence);
       },
       // The last ends where the sequence turns, which no frame shows going onward.
       3 * (kCount - 1)},
      {"in a sequence whose ease runs back over them",
       [&] {
         const Ref<Sequence> sequence(tween::NewSequence());
         for (int i = 0; i < kCount; ++i) sequence->Append(Counted(nullptr));
         sequence->SetEase(Ease::OutBack);
         Step(kCount + kCount / 50);
         EXPECT_FALSE(sequence);
       },
       kCount},
      {"in a sequence, each put in before the others",
       [&] {
         Sequence& sequence = tween::NewSequence();
         for (int i = kCount; i > 0; --i) {
           sequence.InsertCallback(static_cast<float>(i), [this, i] { EXPECT_EQ(++completed, i); });
         }
         sequence.Kill(true);
       },
       kCount},
  };
  for (const auto& [shape, run, completions] : shapes) {
    completed = 0;
    run();
    Step();
    EXPECT_EQ(completed, completions) << shape;
    EXPECT_EQ(State<Tweener>().count(), 0u) << shape;
    EXPECT_FALSE(tween::IsTweening(node)) << shape;
  }
}

// A sequence plays each part only from its start until it completes, yet as it did when it played them all: parts
// that overlap, an ease that runs back and forth over them, and a loop back through the whole. Lower case is a
// part's update, upper case its completion, and a dot the end of a frame.
TEST_F(ManyTweens, ASequenceShowsItsPartsAsItPlaysOnAndBack) {
  const std::pair<Ease, const char*> cases[] = {
      {Ease::Linear, "abd.abd.abdc.abdc.aAbBdDc.c.c.c.c.c.abdc.abdc.abdc.abd.abd......"},
      {Ease::InOutBack, "..abd.aAbBdDc.cC......c.abdc.abd..abd......"},
      {Ease::OutElastic, "aAbBdDcC.c.cC.c.c.cC.c.c.cC.c.c.cC.c.cC.abdc......"},
  };
  for (const auto& [ease, expected] : cases) {
    std::string heard;
    Sequence& sequence = tween::NewSequence();
    for (const char part : std::string_view("abcd")) {
      sequence.Insert(part == 'c' ? 0.25f : 0.f,
                      tween::Wait(nullptr, 0.5f).OnUpdate([&heard, part] { heard += part; }).OnComplete([&heard, part] {
                        heard += char(toupper(part));
                      }));
    }
    sequence.SetEase(ease).SetLoops(2, LoopType::Yoyo);
    for (int frame = 0; frame < 20; ++frame) {
      Step(1, 0.1f);
      heard += '.';
    }
    EXPECT_EQ(heard, expected) << static_cast<int>(ease);
  }
}

// Many parts of many lengths, looping on their own, some killing others, under eases that run back and forth and a
// yoyo loop: each frame shows the parts, in the same order, that it showed when the sequence played every part that
// had started. The digests are of what that older way heard.
TEST_F(ManyTweens, ASequenceRunsBackOverManyPartsAsWhenItPlayedThemAll) {
  constexpr int kParts = 3'000;
  const std::pair<Ease, std::uint64_t> cases[] = {
      {Ease::Linear, 16299429713696784527u},
      {Ease::OutBack, 11465292191861418734u},
      {Ease::InOutElastic, 10263553790416147514u},
      {Ease::OutBounce, 16084049170847343907u},
  };
  for (const auto& [ease, expected] : cases) {
    std::uint64_t heard = 14695981039346656037u;
    int frame = 0;
    const auto hear = [&](int part, int what) {
      for (const int word : {frame, part, what}) heard = (heard ^ static_cast<std::uint32_t>(word)) * 1099511628211u;
    };
    std::mt19937 random(31);
    std::vector<Tween*> parts;
    Sequence& sequence = tween::NewSequence();
    for (int part = 0; part < kParts; ++part) {
      const float start = static_cast<float>(random() % 3000) / 100;
      Tween& tween = tween::Wait(nullptr, static_cast<float>(random() % 200) / 100);
      tween.SetDelay(random() % 4 == 0 ? 0.25f : 0.f).SetLoops(static_cast<int>(random() % 3) + 1, LoopType::Yoyo);
      tween.OnUpdate([&hear, part] { hear(part, 0); }).OnComplete([&hear, part] { hear(part, 1); });
      if (part % 97 == 0 && part > 50) {
        Tween* victim = parts[part - 50];
        tween.OnComplete([&hear, part, victim] { hear(part, 1), victim->Kill(); });
      }
      sequence.Insert(start, tween);
      parts.push_back(&tween);
    }
    sequence.SetEase(ease).SetLoops(2, LoopType::Yoyo);
    for (; frame < 2'000; ++frame) Step(1, 0.05f);
    EXPECT_EQ(heard, expected) << static_cast<int>(ease);
  }
}

}  // namespace
}  // namespace engine
