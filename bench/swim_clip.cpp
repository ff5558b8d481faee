/*
 * Builds the swimming animation by formula: one rotation track for each bone, in a clip that is
 * the only motion of a one-state graph.
 */
#include "swim_clip.h"

#include <cmath>
#include <string>

namespace bench {

std::shared_ptr<engine::AnimatorGraph> SwimGraph() {
  using namespace engine;
  constexpr int kKeys = 31;
  constexpr float kFrame = 1.f / 30;
  auto clip = std::make_shared<AnimationClip>();
  for (int bone = 0; bone < kSwimBones; ++bone) {
    Track track{"Bone" + std::to_string(bone), PoseProperty::Rotation};
    for (int key = 0; key < kKeys; ++key) {
      // Key 30, at 1 s, has the phase 0.21 * 30 = 6.3, nearly a full turn of 6.28, so the loop
      // closes almost without a jump. Each bone runs one radian ahead of its parent.
      const Quaternion q = Quaternion::Euler(0, 10 * std::sin(0.21f * key + bone), 0);
      track.times.push_back(key * kFrame);
      track.values.push_back({q.x, q.y, q.z, q.w});
    }
    clip->AddTrack(std::move(track));
  }
  auto graph = std::make_shared<AnimatorGraph>();
  graph->layers.push_back({.states = {{.name = "Swim", .motions = {{0, clip}}}}});
  return graph;
}

}  // namespace bench
