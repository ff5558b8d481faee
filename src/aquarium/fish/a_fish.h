#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/physics/listeners.h"
#include "engine/world/component.h"

namespace engine {
class Animator;
class AnimatorGraph;
class CapsuleCollider;
class Collider;
class Node;
class Renderer;
class RigidBody;
class Transform;
}  // namespace engine

namespace Core::CharacterX {
class Avatar;
}

namespace Aquarium {
class FishTank;
}

namespace Aquarium::Fish::State {
class AStateController;
}

namespace Aquarium::Fish {

class AAIController;
class AController;
class AAnimationController;
class ABodyController;
class AMoveController;
class InfoController;

enum class FishType { None = 0, Normal = 1, Chase = 2 };

/// Called while the fish's collider keeps touching another one.
using CollisionStayHandler = engine::Callback<void(const engine::Contact&)>;

/// An aquarium fish: the component on a fish object that binds a loaded avatar as the visible body and drives the
/// six controllers of its template once a frame, in a fixed order. It does nothing per frame until `Init` and while
/// it is in no tank.
class AFish : public engine::Component, public engine::ContactListener {
 public:
  int _Id = -1;
  engine::Ref<AAnimationController> _AnimationController;
  engine::Ref<State::AStateController> _StateController;
  engine::Ref<AMoveController> _MoveController;
  engine::Ref<InfoController> _InfoController;
  engine::Ref<AAIController> _AIController;
  engine::Ref<ABodyController> _BodyController;
  engine::Ref<engine::Node> _BodyContainer;
  engine::Ref<engine::CapsuleCollider> _CapsuleCollider;
  /// The template's animator graph; the body's own animator is what plays.
  std::shared_ptr<engine::AnimatorGraph> _AnimatorController;
  float _ScaleWeight = 1;
  float _SizeRandomRange = 0.1f;

  /// Gives the fish its id and its body, and starts it. A second call replaces the body and starts it again.
  void Init(int id, Core::CharacterX::Avatar& avatar, float additiveScaleWeight);
  /// Destroys the body (or whatever the body container holds) and the fish object.
  void Destroy();

  void SetFinalColor(engine::Color color);
  void SetMatStampTexture(const std::string& stampPicPath);
  void SetMatFlowTexture(const std::string& flowPicPath);
  void ChangeMatTexture(const std::string& textureName, bool enable, const std::string& keyword,
                        const std::string& propertyName);
  void RefreshTextureVarient(bool enable, const std::string& keyword, const std::string& propertyName);
  void SetIsMax(bool isMax) { _IsMax = isMax; }
  /// The fish manager's call once it has added the fish.
  void OnAddFishTank() { OnMyAddFishTank(); }
  void AddCollisionStayHandler(CollisionStayHandler handler);
  void RemoveCollisionStayHandler(const CollisionStayHandler& handler);
  bool HasCollisionStayHandlers() const { return !CollisionStayHandlers.empty(); }
  void MyStart();
  void InitMass();

  AAnimationController& AnimationController() const { return *_AnimationController; }
  State::AStateController& StateController() const { return *_StateController; }
  AMoveController& MoveController() const { return *_MoveController; }
  InfoController& Info() const { return *_InfoController; }
  AAIController& AIController() const { return *_AIController; }
  ABodyController& BodyController() const { return *_BodyController; }

  int Id() const { return _Id; }
  const engine::Ref<engine::Node>& Body() const { return _Body; }
  void SetBody(const engine::Ref<engine::Node>& body) { _Body = body; }
  const engine::Ref<engine::Node>& BodyContainer() const { return _BodyContainer; }
  const engine::Ref<Core::CharacterX::Avatar>& Avatar() const { return _Avatar; }
  void SetAvatar(const engine::Ref<Core::CharacterX::Avatar>& avatar) { _Avatar = avatar; }
  /// Looked up among the fish's ancestors while unknown, and kept.
  engine::Ref<Aquarium::FishTank> FishTank();
  void SetFishTank(const engine::Ref<Aquarium::FishTank>& tank) { _FishTank = tank; }
  /// The snapshot of the fish in this fish's tank, itself included; none outside a tank.
  std::shared_ptr<const std::vector<engine::Ref<AFish>>> TankFishies();
  bool IsMax() const { return _IsMax; }
  bool IsInitialized() const { return _IsInitialized; }
  const engine::Ref<engine::CapsuleCollider>& CapsuleCollider() const { return _CapsuleCollider; }
  const engine::Ref<engine::Animator>& Animator() const { return _Animator; }
  void SetAnimator(const engine::Ref<engine::Animator>& animator) { _Animator = animator; }
  const engine::Ref<engine::RigidBody>& Rigidbody() const { return _Rigidbody; }
  void SetRigidbody(const engine::Ref<engine::RigidBody>& body) { _Rigidbody = body; }
  const engine::Ref<engine::Collider>& Collider() const { return _Collider; }
  void SetCollider(const engine::Ref<engine::Collider>& collider) { _Collider = collider; }
  const engine::Ref<engine::Renderer>& Renderer() const { return _Renderer; }
  void SetRenderer(const engine::Ref<engine::Renderer>& renderer) { _Renderer = renderer; }
  /// `_ScaleWeight` × the size factor that `Init` gave.
  float ScaleWeight() const { return _ScaleWeight * _AdditiveScaleWeight; }

  virtual FishType GetFishType() const = 0;
  virtual void OnMyAddFishTank() {}
  virtual void OnInit() {}
  virtual void OnAwake() {}
  /// The fish's own start, at the end of Init (the engine's start hook is another thing).
  virtual void OnFishStart() {}

 protected:
  float _AdditiveScaleWeight = 1;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnContactStay(const engine::Contact& contact) override;

  /// Initialised and in a tank.
  bool IsLive();
  void RemoveBody();
  void BindBody(Core::CharacterX::Avatar& avatar);
  std::vector<engine::Ref<AController>> Controllers() const;

  engine::Ref<engine::Node> _Body;
  engine::Ref<Aquarium::FishTank> _FishTank;
  engine::Ref<Core::CharacterX::Avatar> _Avatar;
  bool _IsInitialized = false;
  bool _IsMax = false;
  engine::Event<const engine::Contact&> CollisionStayHandlers;
  engine::Ref<engine::Animator> _Animator;
  engine::Ref<engine::RigidBody> _Rigidbody;
  engine::Ref<engine::Collider> _Collider;
  engine::Ref<engine::Renderer> _Renderer;
};

/// The aquarium's fish: its body takes the fish's size, and it starts in the first state of its list, aimed at where
/// it is.
class NormalFish final : public AFish {
 public:
  FishType GetFishType() const override { return FishType::Normal; }
  void OnMyAddFishTank() override;
  void OnInit() override;
  void OnFishStart() override;
};

}  // namespace Aquarium::Fish
