#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/resource.h"
#include "engine/math/vector.h"

namespace engine {

class DataReader;
class Node;

enum class PoseProperty : std::uint8_t { Position, Rotation, Scale };

/// The keys of one local property of one node.
struct Track {
  std::string node;  ///< Its name; "." for the node that plays the clip.
  PoseProperty property = PoseProperty::Position;
  bool stepped = false;
  /// At least one, in order.
  std::vector<float> times;
  /// One for each time: a vector, or a quaternion's four numbers.
  std::vector<Vector4> values;

  /// Level beyond both ends. A rotation is left to be normalised.
  Vector4 Sample(float time) const;
};

/// A moment of a clip at which `call` is called, by name, on the components of the node that plays it.
struct ClipEvent {
  float time = 0;
  std::string call;
};

void ReadData(const DataReader& data, ClipEvent& event);

/// Movement for nodes that are known by name: a part of a Model, or a .clip.json file.
class AnimationClip : public Resource {
 public:
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;
  /// In seconds.
  float length = 0;

  /// Lengthens the clip to hold it. Throws a ContentError unless its keys are finite and in order.
  void AddTrack(Track track);
};

void ReadData(const DataReader& data, AnimationClip& clip);

}  // namespace engine
