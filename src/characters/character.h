/*
 * Joins a scene node to five optional controllers, for avatar, navigation, collision, sound and
 * function objects, and passes calls on to the one concerned. Pose calls go straight to the
 * transform. SetAvatar and AddFunctionObject use Obtain, which stores the controller in its field,
 * while most other forwards use OrBlank, whose blank controller is dropped when the statement
 * ends, so a setting made too early is lost. Trigger events come the other way, from the engine
 * through Report to the collider controller's callback. Dispose gives up the node but leaves the
 * controllers in their fields.
 */
#pragma once

#include "characters/audio_ctrl.h"
#include "characters/avatar/avatar_ctrl.h"
#include "characters/collider_ctrl.h"
#include "characters/function_objects_ctrl.h"
#include "characters/nav_ctrl.h"
#include "characters/slots/accessory.h"
#include "engine/physics/listeners.h"

namespace Core::CharacterX {

/// One rigged model in the scene, on a node of its own. SetAvatar and the four Add operations each make a controller;
/// until then the rest of that controller's operations do nothing and give neutral answers. The operations on the
/// avatar's animator, renderers and slots are in AvatarFacade.
///
/// Once disposed it has no node, and whatever needs one throws a NullReferenceError.
class Character : public engine::Component, public AvatarFacade, public engine::TriggerListener {
 public:
  /// 0 unless the registry made it.
  int CharacterId() const { return characterId; }
  /// The registry still knows it by the old one.
  void SetCharacterId(int id) { characterId = id; }
  // Null from the moment Dispose has run, although the engine keeps the node until the frame ends.
  // The registry tells living characters from gone ones by this, so it must stay cheap and must
  // not throw.
  Ref<engine::Node> SceneNode() const { return disposed ? nullptr : &node(); }
  Ref<engine::Transform> Transform() const { return disposed ? nullptr : &transform(); }
  /// Releases what the controllers hold, and destroys the node at the end of the frame.
  void Dispose();

  // Null until the controller is made. After Dispose it is still the old, disposed controller,
  // since the fields are not reset, so a non-null result does not mean that the character is
  // alive.
  std::shared_ptr<CharacterX::AvatarCtrl> AvatarCtrl() const { return _AvatarCtrl; }
  std::shared_ptr<CharacterX::NavCtrl> NavCtrl() const { return _NavCtrl; }
  std::shared_ptr<CharacterX::ColliderCtrl> ColliderCtrl() const { return _ColliderCtrl; }
  std::shared_ptr<CharacterX::AudioCtrl> AudioCtrl() const { return _AudioCtrl; }
  std::shared_ptr<CharacterX::FunctionObjectsCtrl> FunctionObjectsCtrl() const { return _FuncObjectsCtrl; }
  const AvatarControllers& controllers() const final;

  /// Keeps the pose in the world.
  void SetParent(const Ref<engine::Transform>& parent) { Transform()->SetParent(parent); }
  void SetActive(bool isActive) { SceneNode()->SetActive(isActive); }
  /// Does nothing when the character's own node is on that layer already.
  void SetLayer(int layer, bool isRecursively);
  void SetPosition(Vector3 position) { Transform()->SetPosition(position); }
  Vector3 GetPosition() const { return Transform()->position(); }
  void SetLocalPosition(Vector3 position) { Transform()->SetLocalPosition(position); }
  Vector3 GetLocalPosition() const { return Transform()->localPosition(); }
  void SetForward(Vector3 forward) { Transform()->SetForward(forward); }
  Vector3 GetForward() const { return Transform()->forward(); }
  void SetEulerAngles(Vector3 angles) { Transform()->SetEulerAngles(angles); }
  Vector3 GetEulerAngles() const { return Transform()->eulerAngles(); }
  void SetLocalEulerAngles(Vector3 angles) { Transform()->SetLocalEulerAngles(angles); }
  Vector3 GetLocalEulerAngles() const { return Transform()->localEulerAngles(); }
  void SetRotation(Quaternion rotation) { Transform()->SetRotation(rotation); }
  Quaternion GetRotation() const { return Transform()->rotation(); }
  void SetLocalRotation(Quaternion rotation) { Transform()->SetLocalRotation(rotation); }
  Quaternion GetLocalRotation() const { return Transform()->localRotation(); }
  // Uniform form: 2 becomes (2, 2, 2) and goes to the overload below.
  void SetScale(float scale) { SetScale(Vector3::One() * scale); }
  // Sets the local scale, so the size in the world depends on the parents too: 2 under a parent
  // scaled by 3 shows as 6.
  void SetScale(Vector3 scale) { Transform()->SetLocalScale(scale); }
  void LookAt(Vector3 targetPos) { Transform()->LookAt(targetPos); }

  // The first call makes the controller and later calls reuse it, so a change of avatar keeps the
  // controller that scripts may already hold.
  void SetAvatar(const MaybeText& avatarName) { Obtain(_AvatarCtrl)->SetAvatar(avatarName, Transform()); }
  // Returned by value, because a blank controller is gone once the statement ends and a reference
  // into it would dangle.
  Ref<CharacterX::Avatar> Avatar() const { return avatar()->Avatar(); }
  void ClearAvatar() { avatar()->ClearAvatar(); }
  void SetAvatarEnable(bool enable) { avatar()->SetAvatarEnable(enable); }
  void SetAvatarShadowEnable(bool enable) { avatar()->SetAvatarShadowEnable(enable); }
  void SetAvatarFinalColor(Color color) { avatar()->SetAvatarFinalColor(color); }
  void SetAvatarStampEnable(bool enable) { avatar()->SetAvatarStampEnable(enable); }
  void SetAvatarFlowEnable(bool enable) { avatar()->SetAvatarFlowEnable(enable); }
  void SetAvatarCubeEnable(bool enable) { avatar()->SetAvatarCubeEnable(enable); }
  // Before SetAvatar these make no slot.
  std::shared_ptr<Fashion> SetFashion(int index, const MaybeText& avatarName);
  std::shared_ptr<Accessory> SetAccessory(int index, const MaybeText& avatarName);
  std::shared_ptr<Effect> SetEffect(int index, const MaybeText& effectName);
  /// Empty before SetAvatar, and then absent until the first SetFashion.
  std::optional<SlotList<Fashion>> GetAllFashion() const;

  Ref<engine::NavAgent> AddNavmeshAgent();
  // This and the navigation setters below reach a lasting controller only after AddNavmeshAgent. A
  // value given earlier goes to a blank one and is not applied later.
  void SetNavTarget(Vector3 target) { nav()->SetNavTarget(target); }
  void SetNavMove(Vector3 direction) { nav()->SetNavMove(direction); }
  void SetNavMoveTarget(Vector3 targetPos) { nav()->SetNavMoveTarget(targetPos); }
  void SetNavStop(bool stop) { nav()->SetNavStop(stop); }
  void SetNavEnable(bool enable) { nav()->SetNavEnable(enable); }
  void SetNavSpeed(float speed) { nav()->SetNavSpeed(speed); }
  void SetNavHeight(float height) { nav()->SetNavHeight(height); }
  void SetNavRadius(float radius) { nav()->SetNavRadius(radius); }
  void SetNavAvoidancePriority(int priority) { nav()->SetNavAvoidancePriority(priority); }
  void SetNavObstacleAvoidanceType(engine::NavAvoidance type) { nav()->SetNavObstacleAvoidanceType(type); }
  void SetNavCallBack(NavCallBack callBack) { nav()->SetNavCallBack(callBack); }
  void UpdateNavMove() { nav()->UpdateNavMove(); }
  void UpdateNavAutoFindPath() { nav()->UpdateNavAutoFindPath(); }
  void ProcessNotOnNavMesh(Vector3 srcPosOnNav) { nav()->ProcessNotOnNavMesh(srcPosOnNav); }
  int GetNavAutoFindPathState() const { return nav()->GetNavAutoFindPathState(); }
  bool IsNavMoving() const { return nav()->IsMoving(); }
  bool IsOnNavMesh() const { return nav()->IsOnNavMesh(); }

  /// A solid box on a kinematic body, which the scene's trigger volumes notice.
  Ref<engine::BoxCollider> AddBoxCollider();
  // Call AddBoxCollider first. Turning the collider off before that changes only a blank
  // controller; the real one starts with its flag true, so its box comes up enabled.
  void SetColliderEnable(bool enable) { collider()->SetColliderEnable(enable); }
  void SetColliderCenter(Vector3 center) { collider()->SetColliderCenter(center); }
  void SetColliderSize(Vector3 size) { collider()->SetColliderSize(size); }
  // There is one callback, so a second listener replaces the first. One that is set before
  // AddBoxCollider is lost with the blank controller.
  void SetColliderTriggerCallBack(TriggerCallBack callBack) { collider()->SetColliderTriggerCallBack(callBack); }

  Ref<Audio::CharacterPlayer> AddAudioPlayer();
  void PlayAudio(const MaybeText& audioClipName, bool playOnAwake, bool loop, float volume, float pitch);
  // Like the audio setters below, this takes lasting effect only after AddAudioPlayer.
  void SetAudioSourceEnable(bool enable) { audio()->SetAudioSourceEnable(enable); }
  void SetAudioSpatialBlend(float spatialBlend) { audio()->SetAudioSpatialBlend(spatialBlend); }
  void SetAudioMinDistance(float minDistance) { audio()->SetAudioMinDistance(minDistance); }
  void SetAudioMaxDistance(float maxDistance) { audio()->SetAudioMaxDistance(maxDistance); }
  void SetAudioMute(bool mute) { audio()->SetAudioMute(mute); }
  void SetAudioLoop(bool loop) { audio()->SetAudioLoop(loop); }
  void SetAudioVolume(float volume) { audio()->SetAudioVolume(volume); }
  void SetAudioPitch(int pitch) { audio()->SetAudioPitch(pitch); }
  bool IsAudioPlaying() const { return audio()->IsAudioPlaying(); }

  // Transform() is passed on each call but counts only on the first, when Obtain builds the
  // controller; later calls ignore it.
  int AddFunctionObject(engine::Node& go) { return Obtain(_FuncObjectsCtrl, Transform())->AddFunctionObject(go); }
  // Unlike adding, looking up leaves no controller behind when there was none.
  Ref<engine::Node> GetFunctionObject(int index) const { return OrBlank(_FuncObjectsCtrl)->GetFunctionObject(index); }

 private:
  void OnStart() override;
  // The collider that was met is dropped: the callback learns only the character's id and the kind
  // of event. Callbacks tell the three events apart by these strings, so a changed spelling breaks
  // them.
  void OnTriggerEnter(engine::Collider&) override { Report("TriggerEnter"); }
  void OnTriggerStay(engine::Collider&) override { Report("TriggerStay"); }
  void OnTriggerExit(engine::Collider&) override { Report("TriggerExit"); }
  void Report(std::string_view kind) const;

  // The shared_ptr lasts for the whole statement, so a blank controller survives the call made on
  // it. OrBlank builds it without arguments, so each controller type used here must be default
  // constructible, as ColliderCtrl is through its null default owner.
  std::shared_ptr<CharacterX::AvatarCtrl> avatar() const { return OrBlank(_AvatarCtrl); }
  std::shared_ptr<CharacterX::NavCtrl> nav() const { return OrBlank(_NavCtrl); }
  std::shared_ptr<CharacterX::ColliderCtrl> collider() const { return OrBlank(_ColliderCtrl); }
  std::shared_ptr<CharacterX::AudioCtrl> audio() const { return OrBlank(_AudioCtrl); }

  // Sent with each trigger report. After SetCharacterId(9) on the character registered as 4,
  // reports say 9 while lookups in the registry still need 4.
  int characterId = 0;
  // Goes from false to true in Dispose and is never set back. SceneNode and Transform both depend
  // on it.
  bool disposed = false;
  // Null in these five fields means not made yet, which is what Obtain and OrBlank test. The
  // accessors share ownership, so a controller can outlive its character.
  std::shared_ptr<CharacterX::AvatarCtrl> _AvatarCtrl;
  std::shared_ptr<CharacterX::NavCtrl> _NavCtrl;
  std::shared_ptr<CharacterX::ColliderCtrl> _ColliderCtrl;
  std::shared_ptr<CharacterX::AudioCtrl> _AudioCtrl;
  std::shared_ptr<CharacterX::FunctionObjectsCtrl> _FuncObjectsCtrl;
};

}  // namespace Core::CharacterX
