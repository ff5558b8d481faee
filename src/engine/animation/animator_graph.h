#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

/// The id of a state or a parameter: its name's 32-bit FNV-1a hash, the same in every run.
constexpr int NameHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return static_cast<int>(hash);
}

/// What an Animator can play and when it changes: an .animator.json file. Its parts refer to each other by index.
class AnimatorGraph : public Resource {
 public:
  static constexpr int kNone = -1;

  struct Parameter {
    int id = 0;
    double initial = 0;
    bool trigger = false;
  };
  struct Motion {
    float position = 0;  ///< The value of the blend parameter at which this clip plays alone.
    std::shared_ptr<AnimationClip> clip;
  };
  struct State {
    std::string name;
    int id = 0;
    std::vector<Motion> motions;  ///< In order of position.
    int blendParameter = kNone;
    float speed = 1;
    int speedParameter = kNone;
    bool loop = true;
    std::vector<ClipEvent> events;
  };
  struct Condition {
    enum class Test { Equal, NotEqual, Less, Greater };

    int parameter = 0;
    Test test = Test::NotEqual;
    double operand = 0;

    bool Holds(double value) const;
  };
  struct Transition {
    int from = kNone;  ///< kNone for every state but `to`.
    int to = 0;
    std::vector<Condition> conditions;
    std::optional<float> after;  ///< How many passes the state must have played.
    float duration = 0;
  };
  struct Layer {
    std::string name;
    float weight = 1;
    std::vector<State> states;  ///< It starts in the first.
    std::vector<Transition> transitions;

    int FindState(int id) const;
  };

  std::vector<Parameter> parameters;
  std::vector<Layer> layers;

  int FindParameter(int id) const;
};

void ReadData(const DataReader& data, AnimatorGraph& graph);

}  // namespace engine
