#pragma once

#include <memory>
#include <string>
#include <vector>

#include "aquarium/states/state_type.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/world/component.h"

namespace engine {
class Camera;
}

namespace Aquarium::Feed {
class AFeed;
}

namespace Aquarium::Fish {
class AFish;
}

namespace Aquarium::Fish::State {

class AStateController;

/// The base of the parameter objects that are queued with a state type; a state reads its own kind by checked cast.
struct StateParam {
  virtual ~StateParam() = default;
};
using StateParams = std::vector<std::shared_ptr<StateParam>>;

/// The first parameter as a `T`, or none when the list is empty or holds another kind.
template <class T>
std::shared_ptr<T> FirstParam(const StateParams& params) {
  return params.empty() ? nullptr : std::dynamic_pointer_cast<T>(params.front());
}

using engine::Camera;
using engine::Vector3;
using FishRef = engine::Ref<AFish>;
using FeedRef = engine::Ref<Feed::AFeed>;
using CameraRef = engine::Ref<Camera>;

/// One behaviour of a fish, a component of its template listed by the fish's state controller. The engine never
/// drives it (it disables itself when created); the controller enters, updates and exits it, and hands it input.
class AState : public engine::Component {
 public:
  float _AnimatorSpeed = 1;
  engine::Ref<AStateController> Controller;
  std::string Name;
  bool IsPaused = false;

  void Init(AStateController& controller);
  /// Gives the animator the state's playback speed, then enters.
  bool Enter(const StateParams& params);
  void Exit() { OnExit(); }
  bool Pause();
  bool Resume();
  bool MyUpdate() { return OnMyUpdate(); }
  void MyLateUpdate() { OnMyLateUpdate(); }
  void MyFixedUpdate() {}

  void InputApproachToLure() { OnInputApproachToLure(); }
  void InputBeAttacked(const FishRef& attacker, float speedWeight, float speedWeightDecelDuration) {
    OnInputBeAttacked(attacker, speedWeight, speedWeightDecelDuration);
  }
  void InputFeverAttack(float duration) { OnInputFeverAttack(duration); }
  void InputAttack(const FishRef& target) { OnInputAttack(target); }
  void InputRangeAttack(const FishRef& target) { OnInputRangeAttack(target); }
  void InputSerialAttack(const FishRef& target) { OnInputSerialAttack(target); }
  void InputChaseBeAttacked(const FishRef& attacker) { OnInputChaseBeAttacked(attacker); }
  void InputMouseButtonClick(Vector3 position, const CameraRef& camera) { OnInputMouseButtonClick(position, camera); }
  void InputMouseButtonDown(Vector3 position, const CameraRef& camera) { OnInputMouseButtonDown(position, camera); }
  void InputMouseButtonStay(Vector3 position, const CameraRef& camera, int followingFishCount) {
    OnInputMouseButtonStay(position, camera, followingFishCount);
  }
  void InputMouseButtonUp(Vector3 position, const CameraRef& camera) { OnInputMouseButtonUp(position, camera); }
  void InputSpring(float speedWeight, float speedWeightDecelDuration) {
    OnInputSpring(speedWeight, speedWeightDecelDuration);
  }
  void InputSpringTo(Vector3 from) { OnInputSpringTo(from); }
  void InputSpringByFinger(Vector3 position, const CameraRef& camera) { OnInputSpringByFinger(position, camera); }
  void InputSpringToByFinger(Vector3 position, const CameraRef& camera) { OnInputSpringToByFinger(position, camera); }
  void InputFollowFinger(Vector3 position, const CameraRef& camera, int followingFishCount) {
    OnInputFollowFinger(position, camera, followingFishCount);
  }
  void InputFollowFingerVR(Vector3 position, const CameraRef& camera) { OnInputFollowFingerVR(position, camera); }
  void InputBeLuredByFeed(const FeedRef& feed) { OnInputBeLuredByFeed(feed); }

  virtual StateType GetStateType() const = 0;
  virtual void OnInit() {}
  /// Whether the state can run with these parameters.
  virtual bool OnEnter(const StateParams& /*params*/) { return true; }
  /// False once the state is done, after it has queued what follows.
  virtual bool OnMyUpdate() { return true; }
  virtual void OnMyLateUpdate() {}
  virtual void OnExit() {}
  virtual bool OnPause() { return true; }
  virtual bool OnResume() { return true; }
  virtual void OnInputApproachToLure() {}
  virtual void OnInputBeAttacked(const FishRef& /*attacker*/, float /*speedWeight*/,
                                 float /*speedWeightDecelDuration*/) {}
  virtual void OnInputFeverAttack(float /*duration*/) {}
  virtual void OnInputAttack(const FishRef& /*target*/) {}
  virtual void OnInputRangeAttack(const FishRef& /*target*/) {}
  virtual void OnInputSerialAttack(const FishRef& /*target*/) {}
  virtual void OnInputChaseBeAttacked(const FishRef& /*attacker*/) {}
  virtual void OnInputMouseButtonClick(Vector3 /*mousePosition*/, const CameraRef& /*camera*/) {}
  virtual void OnInputMouseButtonDown(Vector3 /*mousePosition*/, const CameraRef& /*camera*/) {}
  virtual void OnInputMouseButtonStay(Vector3 /*mousePosition*/, const CameraRef& /*camera*/,
                                      int /*followingFishCount*/) {}
  virtual void OnInputMouseButtonUp(Vector3 /*mousePosition*/, const CameraRef& /*camera*/) {}
  virtual void OnInputSpring(float /*speedWeight*/, float /*speedWeightDecelDuration*/) {}
  virtual void OnInputSpringTo(Vector3 /*from*/) {}
  virtual void OnInputSpringByFinger(Vector3 /*mousePosition*/, const CameraRef& /*camera*/) {}
  virtual void OnInputSpringToByFinger(Vector3 /*mousePosition*/, const CameraRef& /*camera*/) {}
  virtual void OnInputFollowFinger(Vector3 /*mousePosition*/, const CameraRef& /*camera*/, int /*followingFishCount*/) {
  }
  virtual void OnInputFollowFingerVR(Vector3 /*mousePosition*/, const CameraRef& /*camera*/) {}
  virtual void OnInputBeLuredByFeed(const FeedRef& /*feed*/) {}

 protected:
  /// The fish whose controller owns this state.
  AFish& fish() const;

 private:
  void OnCreate() override { SetEnabled(false); }
};

}  // namespace Aquarium::Fish::State
