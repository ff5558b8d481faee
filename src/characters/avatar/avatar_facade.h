/*
 * Gives a character or an avatar controller one flat set of calls that act on the parts of a bound
 * avatar. A call asks the owner for its controllers through the virtual controllers(), takes the
 * one it needs through a protected accessor that puts a blank in place of a null, and passes its
 * arguments on unchanged. The class holds no data of its own, so the pointers in the owner's
 * struct are the whole state. A forward does not make a controller: the owner's setters do that,
 * so a setter has to come before the switches that should act on its part.
 */
#pragma once

#include "characters/avatar/animator_ctrl.h"
#include "characters/slots/accessory_ctrl.h"
#include "characters/slots/effect_ctrl.h"
#include "characters/slots/fashion_ctrl.h"
#include "characters/slots/render_ctrl.h"

namespace Core::CharacterX {

/// The five controllers that act on a bound avatar. Each is made when it is first needed.
struct AvatarControllers {
  // Shared, since the getters below hand out copies: a holder keeps its controller alive after the
  // owner has let go of it.
  std::shared_ptr<AnimatorCtrl> animator;
  // One controller serves the main renderer and the sub renderers, so it is there for both as soon
  // as either is set.
  std::shared_ptr<RenderCtrl> renders;
  std::shared_ptr<FashionCtrl> fashions;
  // An accessory is an AvatarCtrl too, with a struct like this one of its own, so the controllers
  // can form a tree.
  std::shared_ptr<AccessoryCtrl> accessories;
  std::shared_ptr<EffectCtrl> effects;
};

/// The forwards to those controllers, which an AvatarCtrl and a Character both offer. While its controller is missing
/// a forward does nothing, and gives false, zero, empty text, an empty list or no slot.
class AvatarFacade {
 public:
  // Asked afresh by each call, so a controller that was made or dropped a moment ago is seen at
  // once. An override must return a struct that outlives the call, such as the member that
  // AvatarCtrl returns, and not a local one.
  virtual const AvatarControllers& controllers() const = 0;

  // These five give the pointer as it is, null while the controller is missing, so a caller has to
  // test it. The types are written with CharacterX:: because inside this class the bare name means
  // the member function.
  std::shared_ptr<CharacterX::AnimatorCtrl> AnimatorCtrl() const { return controllers().animator; }
  std::shared_ptr<CharacterX::RenderCtrl> RenderCtrl() const { return controllers().renders; }
  std::shared_ptr<CharacterX::FashionCtrl> FashionCtrl() const { return controllers().fashions; }
  std::shared_ptr<CharacterX::AccessoryCtrl> AccessoryCtrl() const { return controllers().accessories; }
  std::shared_ptr<CharacterX::EffectCtrl> EffectCtrl() const { return controllers().effects; }

  // The pointer that animator() returns is a temporary that lives to the end of the statement, so
  // the controller survives its own call even when that call leads the owner to drop it. The same
  // holds for the other forwards.
  void SetAnimatorEnable(bool enable) { animator()->SetEnable(enable); }
  void SetAnimatorName(AnimationId state) { animator()->Play(state); }
  void SetAnimatorSpeed(float speed) { animator()->SetSpeed(speed); }
  void SetAnimatorFloat(AnimationId parameter, float value) { animator()->SetFloat(parameter, value); }
  void SetAnimatorInteger(AnimationId parameter, int value) { animator()->SetInteger(parameter, value); }
  void SetAnimatorBool(AnimationId parameter, bool value) { animator()->SetBool(parameter, value); }
  float GetAnimatorFloat(AnimationId parameter) const { return animator()->GetFloat(parameter); }
  int GetAnimatorInteger(AnimationId parameter) const { return animator()->GetInteger(parameter); }
  bool GetAnimatorBool(AnimationId parameter) const { return animator()->GetBool(parameter); }
  bool IsAnimatorInTransition(int layer) const { return animator()->IsAnimatorInTransition(layer); }
  // Empty text and an absent name are different results: empty is what a missing controller gives.
  MaybeText GetCurrentAnimationName(int layer) const { return animator()->GetCurrentAnimationName(layer); }
  // False does not prove that another state is playing, as there may be no controller at all.
  bool IsEqualCurrentAnimationName(AnimationId state, int layer) const {
    return animator()->IsEqualCurrentAnimationName(state, layer);
  }
  engine::AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const {
    return animator()->GetCurrentAnimatorStateInfo(layer);
  }
  engine::AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const {
    return animator()->GetAnimatorTransitionInfo(layer);
  }

  // The render switches come in four reaches: everything, the main renderer, the sub renderers
  // together, and one sub renderer by index. A new switch that keeps the pattern takes four forms
  // here, with the same names on RenderCtrl.
  void SetAllRenderEnable(bool enable) { renders()->SetAllRenderEnable(enable); }
  void SetMainRenderEnable(bool enable) { renders()->SetMainRenderEnable(enable); }
  void SetAllSubRenderEnable(bool enable) { renders()->SetAllSubRenderEnable(enable); }
  void SetSubRenderEnable(int index, bool enable) { renders()->SetSubRenderEnable(index, enable); }
  void SetAllRenderShadowEnable(bool enable) { renders()->SetAllRenderShadowEnable(enable); }
  void SetMainRenderShadowEnable(bool enable) { renders()->SetMainRenderShadowEnable(enable); }
  void SetAllSubRenderShadowEnable(bool enable) { renders()->SetAllSubRenderShadowEnable(enable); }
  void SetSubRenderShadowEnable(int index, bool enable) { renders()->SetSubRenderShadowEnable(index, enable); }
  void SetAllRenderFinalColor(Color color) { renders()->SetAllRenderFinalColor(color); }
  void SetMainRenderFinalColor(Color color) { renders()->SetMainRenderFinalColor(color); }
  void SetAllSubRenderFinalColor(Color color) { renders()->SetAllSubRenderFinalColor(color); }
  void SetSubRenderFinalColor(int index, Color color) { renders()->SetSubRenderFinalColor(index, color); }
  void SetAllRenderStampEnable(bool enable) { renders()->SetAllRenderStampEnable(enable); }
  void SetMainRenderStampEnable(bool enable) { renders()->SetMainRenderStampEnable(enable); }
  void SetAllSubRenderStampEnable(bool enable) { renders()->SetAllSubRenderStampEnable(enable); }
  void SetSubRenderStampEnable(int index, bool enable) { renders()->SetSubRenderStampEnable(index, enable); }
  void SetAllRenderFlowEnable(bool enable) { renders()->SetAllRenderFlowEnable(enable); }
  void SetMainRenderFlowEnable(bool enable) { renders()->SetMainRenderFlowEnable(enable); }
  void SetAllSubRenderFlowEnable(bool enable) { renders()->SetAllSubRenderFlowEnable(enable); }
  void SetSubRenderFlowEnable(int index, bool enable) { renders()->SetSubRenderFlowEnable(index, enable); }
  void SetAllRenderCubeEnable(bool enable) { renders()->SetAllRenderCubeEnable(enable); }
  void SetMainRenderCubeEnable(bool enable) { renders()->SetMainRenderCubeEnable(enable); }
  void SetAllSubRenderCubeEnable(bool enable) { renders()->SetAllSubRenderCubeEnable(enable); }
  void SetSubRenderCubeEnable(int index, bool enable) { renders()->SetSubRenderCubeEnable(index, enable); }
  // Materials and textures are named for one renderer at a time; there is no form for several. The
  // name goes on untested, absent or empty included.
  void SetMainRenderMaterial(const MaybeText& name) { renders()->SetMainRenderMaterial(name); }
  void SetSubRenderMaterial(int index, const MaybeText& name) { renders()->SetSubRenderMaterial(index, name); }
  void SetMainRenderStampTexture(const MaybeText& name) { renders()->SetMainRenderStampTexture(name); }
  void SetSubRenderStampTexture(int index, const MaybeText& name) { renders()->SetSubRenderStampTexture(index, name); }
  void SetSubRenderFlowTexture(int index, const MaybeText& name) { renders()->SetSubRenderFlowTexture(index, name); }
  std::shared_ptr<Render> GetMainRender() const { return renders()->GetMainRender(); }
  std::shared_ptr<Render> GetSubRender(int index) const { return renders()->GetSubRender(index); }
  SlotList<Render> GetAllRender() const { return renders()->GetAllRender(); }
  SlotList<Render> GetAllSubRender() const { return renders()->GetAllSubRender(); }

  void ClearFashion(int index) { fashions()->ClearFashion(index); }
  void ClearAllFashion() { fashions()->ClearAllFashion(); }
  // With no controller yet, SetFashionEnable(2, false) acts on the blank and is lost: a later
  // SetFashion(2, name) makes the controller without knowing of it. Make the fashion first, then
  // switch it.
  void SetFashionEnable(int index, bool enable) { fashions()->SetFashionEnable(index, enable); }
  void SetAllFashionEnable(bool enable) { fashions()->SetAllFashionEnable(enable); }
  void SetFashionShadowEnable(int index, bool enable) { fashions()->SetFashionShadowEnable(index, enable); }
  void SetAllFashionShadowEnable(bool enable) { fashions()->SetAllFashionShadowEnable(enable); }
  void SetFashionFinalColor(int index, Color color) { fashions()->SetFashionFinalColor(index, color); }
  void SetAllFashionFinalColor(Color color) { fashions()->SetAllFashionFinalColor(color); }
  void SetFashionStampEnable(int index, bool enable) { fashions()->SetFashionStampEnable(index, enable); }
  void SetAllFashionStampEnable(bool enable) { fashions()->SetAllFashionStampEnable(enable); }
  void SetFashionFlowEnable(int index, bool enable) { fashions()->SetFashionFlowEnable(index, enable); }
  void SetAllFashionFlowEnable(bool enable) { fashions()->SetAllFashionFlowEnable(enable); }
  void SetFashionCubeEnable(int index, bool enable) { fashions()->SetFashionCubeEnable(index, enable); }
  void SetAllFashionCubeEnable(bool enable) { fashions()->SetAllFashionCubeEnable(enable); }
  void SetFashionMaterial(int index, const MaybeText& name) { fashions()->SetFashionMaterial(index, name); }
  void SetFashionStampTexture(int index, const MaybeText& name) { fashions()->SetFashionStampTexture(index, name); }
  // The list of all fashions is not among these forwards: AvatarCtrl declares GetAllFashion itself
  // with an optional result, which tells no controller from a controller with no fashions.
  std::shared_ptr<Fashion> GetFashion(int index) const { return fashions()->GetFashion(index); }

  void ClearAccessory(int index) { accessories()->ClearAccessory(index); }
  void ClearAllAccessory() { accessories()->ClearAllAccessory(); }
  void SetAccessoryEnable(int index, bool enable) { accessories()->SetAccessoryEnable(index, enable); }
  void SetAllAccessoryEnable(bool enable) { accessories()->SetAllAccessoryEnable(enable); }
  void SetAccessoryShadowEnable(int index, bool enable) { accessories()->SetAccessoryShadowEnable(index, enable); }
  void SetAllAccessoryShadowEnable(bool enable) { accessories()->SetAllAccessoryShadowEnable(enable); }
  void SetAccessoryFinalColor(int index, Color color) { accessories()->SetAccessoryFinalColor(index, color); }
  void SetAllAccessoryFinalColor(Color color) { accessories()->SetAllAccessoryFinalColor(color); }
  void SetAccessoryStampEnable(int index, bool enable) { accessories()->SetAccessoryStampEnable(index, enable); }
  void SetAllAccessoryStampEnable(bool enable) { accessories()->SetAllAccessoryStampEnable(enable); }
  void SetAccessoryFlowEnable(int index, bool enable) { accessories()->SetAccessoryFlowEnable(index, enable); }
  void SetAllAccessoryFlowEnable(bool enable) { accessories()->SetAllAccessoryFlowEnable(enable); }
  void SetAccessoryCubeEnable(int index, bool enable) { accessories()->SetAccessoryCubeEnable(index, enable); }
  void SetAllAccessoryCubeEnable(bool enable) { accessories()->SetAllAccessoryCubeEnable(enable); }
  std::shared_ptr<Accessory> GetAccessory(int index) const { return accessories()->GetAccessory(index); }
  SlotList<Accessory> GetAllAccessory() const { return accessories()->GetAllAccessory(); }

  void ClearEffect(int index) { effects()->ClearEffect(index); }
  void ClearAllEffect() { effects()->ClearAllEffect(); }
  void SetEffectEnable(int index, bool enable) { effects()->SetEffectEnable(index, enable); }
  void SetAllEffectEnable(bool enable) { effects()->SetAllEffectEnable(enable); }
  // Effects are the slots that can be placed from here, with values relative to the effect's
  // parent. They have no forwards for shadow, colour, stamp, flow or cube.
  void SetEffectLocalPosition(int index, Vector3 position) { effects()->SetEffectLocalPosition(index, position); }
  void SetEffectLocalEulerAngles(int index, Vector3 angles) { effects()->SetEffectLocalEulerAngles(index, angles); }
  void SetEffectLocalScale(int index, Vector3 scale) { effects()->SetEffectLocalScale(index, scale); }
  std::shared_ptr<Effect> GetEffect(int index) const { return effects()->GetEffect(index); }
  SlotList<Effect> GetAllEffect() const { return effects()->GetAllEffect(); }

 protected:
  // Protected and not virtual: the compiler rejects a delete through an AvatarFacade pointer,
  // which would skip the owner's own destructor.
  ~AvatarFacade() = default;

  // The forwards call straight through these results, so OrBlank has to give a usable controller
  // for a null one. A new forward belongs on these accessors; one that used controllers() directly
  // would dereference null before the first setter has run.
  std::shared_ptr<CharacterX::AnimatorCtrl> animator() const { return OrBlank(controllers().animator); }
  std::shared_ptr<CharacterX::RenderCtrl> renders() const { return OrBlank(controllers().renders); }
  std::shared_ptr<CharacterX::FashionCtrl> fashions() const { return OrBlank(controllers().fashions); }
  std::shared_ptr<CharacterX::AccessoryCtrl> accessories() const { return OrBlank(controllers().accessories); }
  std::shared_ptr<CharacterX::EffectCtrl> effects() const { return OrBlank(controllers().effects); }
};

}  // namespace Core::CharacterX
