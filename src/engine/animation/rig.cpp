#include "engine/animation/rig.h"

#include <ranges>

#include "engine/world/walk_down.h"

namespace engine {
namespace {

Node* FindBelow(const Node& root, std::string_view name) {
  Node* found = nullptr;
  WalkDown(root, [&](Node& node, int level) {
    if (level > 0 && node.name == name) found = &node;
    return !found;
  });
  return found;
}

Vector4 Get(const Transform& target, PoseProperty property) {
  if (property == PoseProperty::Position) return Vector4::From(target.localPosition());
  if (property == PoseProperty::Scale) return Vector4::From(target.localScale());
  const Quaternion q = target.localRotation();
  return {q.x, q.y, q.z, q.w};
}

void Set(Transform& target, PoseProperty property, Vector4 value) {
  switch (property) {
    case PoseProperty::Position: return target.SetLocalPosition(value.xyz());
    case PoseProperty::Rotation: return target.SetLocalRotation({value.x, value.y, value.z, value.w});
    case PoseProperty::Scale: return target.SetLocalScale(value.xyz());
  }
}

/// -1 when `b` is a rotation that must be negated, which leaves it the same rotation, before it is added to `a`.
float Side(const Vector4& a, const Vector4& b, PoseProperty property) {
  return property == PoseProperty::Rotation ? Sign(Dot(a, b)) : 1;
}

}  // namespace

void Rig::Add(Node& root, const std::shared_ptr<AnimationClip>& clip, float phase, float weight) {
  if (!(weight > 0) || !IsAlive(clip)) return;
  const Binding& binding = Bind(root, clip);
  for (std::size_t i = 0; i < binding.channels.size(); ++i) {
    if (binding.channels[i] < 0) continue;
    Channel& channel = channels_[binding.channels[i]];
    const Vector4 value = clip->tracks[i].Sample(phase * clip->length);
    channel.sum += value * (weight * Side(channel.sum, value, channel.property));
    channel.weight += weight;
  }
}

void Rig::EndLayer(float weight) {
  for (Channel& channel : channels_) {
    if (channel.weight == 0) continue;
    const Vector4 below = channel.moved ? channel.blended : channel.rest;
    const float remainder = (1 - channel.weight * weight) * Side(channel.sum, below, channel.property);
    channel.blended = channel.sum * weight + below * remainder;
    channel.moved = true;
    channel.sum = {};
    channel.weight = 0;
  }
}

void Rig::Apply() {
  // The nodes lie apart in memory. Asking for all of them first lets their loads overlap, where one at a time each
  // would wait for the last.
  for (const Channel& channel : channels_) {
    if (const Transform* target = channel.target.get()) target->Prefetch();
  }
  // Last to first: clips mostly list their nodes from the root down, so that each change marks stale only the nodes
  // right below its own, instead of the first walking the whole skeleton one node after another.
  for (Channel& channel : std::views::reverse(channels_)) {
    if (channel.moved || channel.movedBefore) {
      if (Transform* target = channel.target.get()) {
        Set(*target, channel.property, channel.moved ? channel.blended : channel.rest);
      }
    }
    channel.movedBefore = std::exchange(channel.moved, false);
  }
}

void Rig::LetGo() {
  for (Channel& channel : channels_) channel.movedBefore = false;
}

void Rig::Rebind() {
  bindings_.clear();
  std::erase_if(channels_, [](const Channel& channel) { return !channel.target; });
}

const Rig::Binding& Rig::Bind(Node& root, const std::shared_ptr<AnimationClip>& clip) {
  for (const Binding& binding : bindings_) {
    if (binding.clip == clip) return binding;
  }
  Binding binding{clip};
  for (const Track& track : clip->tracks) {
    Node* node = track.node == "." ? &root : FindBelow(root, track.node);
    binding.channels.push_back(node ? ChannelOf(node->transform(), track.property) : -1);
  }
  return bindings_.emplace_back(std::move(binding));
}

int Rig::ChannelOf(Transform& target, PoseProperty property) {
  for (int i = 0; i < std::ssize(channels_); ++i) {
    if (channels_[i].target.get() == &target && channels_[i].property == property) return i;
  }
  channels_.push_back({.target = target, .rest = Get(target, property), .property = property});
  return static_cast<int>(channels_.size()) - 1;
}

}  // namespace engine
