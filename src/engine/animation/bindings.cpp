/*
 * Makes the animation components, resources and info structs known to the type registry under
 * their Engine names, and registers a loader for each kind of animation file. The loaders are only
 * handed over here; they run when a file with their ending is loaded. A loader either decodes a
 * binary model or fills a new resource from JSON through the ReadData overload of its type.
 */
#include "engine/animation/bindings.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/model.h"
#include "engine/animation/spring_bone.h"
#include "engine/assets/loaders.h"
#include "engine/core/describe.h"

namespace engine {

// Lets a caller name an AnimatorId by number or by text. A number is taken as the id itself, such
// as one that NameHash returned earlier.
template <>
struct Convert<AnimatorId> {
  static bool Accepts(const Value& value) { return value.isNumber() || value.kind() == Value::Kind::Text; }
  static std::string Name() { return "name or hash"; }
  // Expects a value that Accepts has approved: whatever is not a number is read as text.
  static AnimatorId From(const Value& value) {
    return value.isNumber() ? AnimatorId(Convert<int>::From(value)) : AnimatorId(value.text());
  }
};

namespace {

std::shared_ptr<Resource> LoadModel(const ResourceFile& file) { return Model::Decode(file.name, file.bytes); }

// T needs a default constructor and a ReadData overload, which is chosen by the type of
// `*resource`. A new JSON resource type needs just that and a RegisterLoader line.
template <class T>
std::shared_ptr<Resource> LoadJson(const ResourceFile& file) {
  auto resource = std::make_shared<T>();
  resource->name = file.name;
  file.ReadJson([&](const DataReader& data) { ReadData(data, *resource); });
  return resource;
}

void RegisterAnimator(Types& types) {
  // AnimatorLayer returns these infos by value, as snapshots. Their fields are read-only because
  // writing to a copy would not reach the animator.
  types.Struct<AnimatorStateInfo>("Engine.AnimatorStateInfo")
      .ReadOnly("nameHash", &AnimatorStateInfo::nameHash)
      .ReadOnly("normalizedTime", &AnimatorStateInfo::normalizedTime)
      .ReadOnly("length", &AnimatorStateInfo::length)
      .ReadOnly("speed", &AnimatorStateInfo::speed)
      .ReadOnly("loop", &AnimatorStateInfo::loop)
      .Method("IsName", [](AnimatorStateInfo self, std::string_view name) { return self.IsName(name); });
  types.Struct<AnimatorTransitionInfo>("Engine.AnimatorTransitionInfo")
      .ReadOnly("fromHash", &AnimatorTransitionInfo::fromHash)
      .ReadOnly("toHash", &AnimatorTransitionInfo::toHash)
      .ReadOnly("duration", &AnimatorTransitionInfo::duration)
      .ReadOnly("normalizedTime", &AnimatorTransitionInfo::normalizedTime);

  // Assigning `graph` goes through SetGraph, while `speed` is written straight to its field. The
  // braced lists give the values of trailing arguments that a caller leaves out: Play, CrossFade
  // and HasState fall back to kAnyLayer, the queries at the end to layer 0.
  types.Component<Animator>("Engine.Animator")
      .Member("graph", &Animator::graph, &Animator::SetGraph)
      .Member("speed", &Animator::speed)
      .Property("layerCount", &Animator::layerCount)
      .Static("NameHash", &NameHash)
      .Method("Play", &Animator::Play, {Animator::kAnyLayer, nullptr})
      .Method("CrossFade", &Animator::CrossFade, {Animator::kAnyLayer, nullptr})
      .Method("HasState", &Animator::HasState, {Animator::kAnyLayer})
      .Method("Update", &Animator::Update)
      .Method("GetFloat", &Animator::GetFloat)
      .Method("GetInteger", &Animator::GetInteger)
      .Method("GetBool", &Animator::GetBool)
      .Method("SetFloat", &Animator::SetFloat)
      .Method("SetInteger", &Animator::SetInteger)
      .Method("SetBool", &Animator::SetBool)
      .Method("SetTrigger", &Animator::SetTrigger)
      .Method("ResetTrigger", &Animator::ResetTrigger)
      .Method("LayerWeight", &Animator::LayerWeight)
      .Method("SetLayerWeight", &Animator::SetLayerWeight)
      .Method("CurrentState", &Animator::CurrentState, {0})
      .Method("CurrentStateName", &Animator::CurrentStateName, {0})
      .Method("IsInTransition", &Animator::IsInTransition, {0})
      .Method("CurrentTransition", &Animator::CurrentTransition, {0});
}

}  // namespace

void RegisterAnimationTypes(Types& types) {
  types.Class<Model, Template>("Engine.Model");
  types.Class<AnimationClip, Resource>("Engine.AnimationClip").ReadOnly("length", &AnimationClip::length);
  types.Class<AnimatorGraph, Resource>("Engine.AnimatorGraph");
  // A clip can come from a file of its own or as a part of a .glb model. The two JSON kinds need
  // their double endings, since .json alone would not tell them apart.
  RegisterLoader({".glb", LoadModel});
  RegisterLoader({".clip.json", LoadJson<AnimationClip>});
  RegisterLoader({".animator.json", LoadJson<AnimatorGraph>});

  RegisterAnimator(types);
  // Play has two forms, so Overload picks each by its parameter types; a plain `&ClipPlayer::Play`
  // would be ambiguous.
  types.Component<ClipPlayer>("Engine.ClipPlayer")
      .Member("clip", &ClipPlayer::clip)
      .Member("clips", &ClipPlayer::clips)
      .Member("playOnLoad", &ClipPlayer::playOnLoad)
      .Member("loop", &ClipPlayer::loop)
      .Member("speed", &ClipPlayer::speed)
      .Property("isPlaying", &ClipPlayer::isPlaying)
      .Method("Play", Overload<>(&ClipPlayer::Play))
      .Method("Play", Overload<std::string_view>(&ClipPlayer::Play))
      .Method("Stop", &ClipPlayer::Stop);
  types.Component<SpringBone>("Engine.SpringBone")
      .Member("root", &SpringBone::root, &SpringBone::SetRoot)
      .Member("stiffness", &SpringBone::stiffness)
      .Member("damping", &SpringBone::damping)
      .Member("gravity", &SpringBone::gravity);
}

}  // namespace engine
