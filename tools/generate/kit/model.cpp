/*
 * Builds a model up from named nodes. Bones and meshes both go through the node tree first, so a
 * taken name or an unknown parent throws before either list changes. Clips copy the tree as it
 * stands at that moment.
 */
#include "kit/model.h"

#include <fmt/core.h>

#include <stdexcept>

namespace generate {

void Model::AddBone(const std::string& name, std::string_view parent, Vec3 position) {
  nodes.Add(name, parent, position);
  bones.push_back(name);
}

int Model::Bone(std::string_view name) const {
  const auto found = std::ranges::find(bones, name);
  if (found == bones.end()) throw std::logic_error(fmt::format("no bone named {}", name));
  return static_cast<int>(found - bones.begin());
}

void Model::AddMesh(const std::string& name, std::vector<Mesh> slots, std::string_view parent, Vec3 position) {
  nodes.Add(name, parent, position);
  parts.push_back({name, std::move(slots)});
}

void Model::AddSkinnedMesh(const std::string& name, std::vector<Mesh> slots) {
  AddMesh(name, std::move(slots));
  parts.back().skinned = true;
}

void Model::AddClip(std::string name, float seconds, const Motion& motion) {
  constexpr float kKeysPerSecond = 30;
  // At 30 keys a second, 0.5 s gives 15 steps and so 16 poses. A very short clip still gets its
  // two ends, and the step count is never zero.
  const int steps = std::max(1, static_cast<int>(seconds * kKeysPerSecond));
  Clip clip{std::move(name), seconds, std::vector(steps + 1, nodes)};
  for (int step = 0; step <= steps; ++step) motion(clip.poses[step], Fraction(step, steps));
  clips.push_back(std::move(clip));
}

}  // namespace generate
