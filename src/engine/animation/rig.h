#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/world/transform.h"

namespace engine {

/// Blends clips and writes the result to the nodes they name. A frame is Add for each clip of a layer, EndLayer for
/// each layer from the lowest up, and then Apply.
class Rig {
 public:
  /// Looks for the clip's nodes at or below `root` the first time it comes. A layer's weights add up to 1 at most.
  void Add(Node& root, const std::shared_ptr<AnimationClip>& clip, float phase, float weight);
  /// Lays what was added over the layers below, or over the pose that the nodes had before any clip moved them.
  void EndLayer(float weight);
  /// A node that the last frame's clips moved and this frame's do not goes back to its first pose, and is left alone.
  void Apply();

  /// Leaves the nodes as they are until a clip moves them again.
  void LetGo();
  /// The nodes have changed: looks for them again.
  void Rebind();

 private:
  struct Channel {
    Ref<Transform> target;
    Vector4 rest, blended, sum;
    float weight = 0;
    PoseProperty property;
    bool moved = false;
    bool movedBefore = false;
  };
  struct Binding {
    std::shared_ptr<AnimationClip> clip;
    std::vector<int> channels;  ///< For each track; -1 when its node is missing.
  };

  const Binding& Bind(Node& root, const std::shared_ptr<AnimationClip>& clip);
  int ChannelOf(Transform& target, PoseProperty property);

  std::vector<Channel> channels_;
  std::vector<Binding> bindings_;
};

}  // namespace engine
