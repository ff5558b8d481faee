/*
 * Passes requests on to one slot, to the numbered slots or to all of them, by handing a pointer to
 * a method of Render to a few small templates. These look the slots up at the time of the call, so
 * a setting reaches the slots that exist then and is not remembered here for slots made later.
 * Setting a renderer is what makes a slot, clearing one leaves the slot in place, and Dispose
 * drops the slots themselves.
 */
#pragma once

#include "characters/slots/render.h"
#include "characters/slots/slots.h"

namespace Core::CharacterX {

/// An avatar's render slots: the main one and the numbered ones. Whatever is asked of a missing slot does nothing.
class RenderCtrl final : public engine::Object, public IDispose {
 public:
  // A missing renderer makes no slot, and leaves one that is there as it is.
  void SetMainRenderer(const Ref<engine::Renderer>& renderer);
  // A renderer's place in the list is its slot's number. Slots beyond the end of a shorter list
  // keep the renderers they have.
  void SetSubRenderer(const std::vector<Ref<engine::Renderer>>& renderers);

  // The slot outlives its renderer, so its switches are still there when the next renderer is set.
  void ClearMainRenderer() { Main(&Render::ClearRenderer); }
  void ClearAllSubRenderer() { subs.All(&Render::ClearRenderer); }
  void ClearSubRenderer(int index) { subs.One(index, &Render::ClearRenderer); }
  // Unlike clearing, this forgets the switches too: a slot made afterwards starts from the
  // defaults of Render.
  void Dispose() override;

  void SetAllRenderEnable(bool enable) { All(&Render::SetEnable, enable); }
  void SetMainRenderEnable(bool enable) { Main(&Render::SetEnable, enable); }
  void SetAllSubRenderEnable(bool enable) { subs.All(&Render::SetEnable, enable); }
  void SetSubRenderEnable(int index, bool enable) { subs.One(index, &Render::SetEnable, enable); }

  void SetAllRenderShadowEnable(bool enable) { All(&Render::SetShadowEnable, enable); }
  void SetMainRenderShadowEnable(bool enable) { Main(&Render::SetShadowEnable, enable); }
  void SetAllSubRenderShadowEnable(bool enable) { subs.All(&Render::SetShadowEnable, enable); }
  void SetSubRenderShadowEnable(int index, bool enable) { subs.One(index, &Render::SetShadowEnable, enable); }

  void SetAllRenderFinalColor(Color color) { All(&Render::SetFinalColor, color); }
  void SetMainRenderFinalColor(Color color) { Main(&Render::SetFinalColor, color); }
  void SetAllSubRenderFinalColor(Color color) { subs.All(&Render::SetFinalColor, color); }
  void SetSubRenderFinalColor(int index, Color color) { subs.One(index, &Render::SetFinalColor, color); }

  void SetAllRenderStampEnable(bool enable) { All(&Render::SetStampEnable, enable); }
  void SetMainRenderStampEnable(bool enable) { Main(&Render::SetStampEnable, enable); }
  void SetAllSubRenderStampEnable(bool enable) { subs.All(&Render::SetStampEnable, enable); }
  void SetSubRenderStampEnable(int index, bool enable) { subs.One(index, &Render::SetStampEnable, enable); }

  void SetAllRenderFlowEnable(bool enable) { All(&Render::SetFlowEnable, enable); }
  void SetMainRenderFlowEnable(bool enable) { Main(&Render::SetFlowEnable, enable); }
  void SetAllSubRenderFlowEnable(bool enable) { subs.All(&Render::SetFlowEnable, enable); }
  void SetSubRenderFlowEnable(int index, bool enable) { subs.One(index, &Render::SetFlowEnable, enable); }

  void SetAllRenderCubeEnable(bool enable) { All(&Render::SetCubeEnable, enable); }
  void SetMainRenderCubeEnable(bool enable) { Main(&Render::SetCubeEnable, enable); }
  void SetAllSubRenderCubeEnable(bool enable) { subs.All(&Render::SetCubeEnable, enable); }
  void SetSubRenderCubeEnable(int index, bool enable) { subs.One(index, &Render::SetCubeEnable, enable); }

  void SetMainRenderMaterial(const MaybeText& name) { Main(&Render::SetMaterial, name); }
  void SetSubRenderMaterial(int index, const MaybeText& name) { subs.One(index, &Render::SetMaterial, name); }
  void SetMainRenderStampTexture(const MaybeText& name) { Main(&Render::SetStampTexture, name); }
  void SetSubRenderStampTexture(int index, const MaybeText& name) { subs.One(index, &Render::SetStampTexture, name); }
  void SetSubRenderFlowTexture(int index, const MaybeText& name) { subs.One(index, &Render::SetFlowTexture, name); }

  // Null until a main renderer is first set, and again after Dispose.
  std::shared_ptr<Render> GetMainRender() const { return main; }
  // Null for a number without a slot; looking one up does not make it.
  std::shared_ptr<Render> GetSubRender(int index) const { return subs.Find(index); }
  /// The main slot first.
  SlotList<Render> GetAllRender() const;
  SlotList<Render> GetAllSubRender() const { return subs.List(); }

 private:
  template <class Method, class... Arguments>
  void Main(Method method, const Arguments&... arguments) const {
    // The copy keeps the slot alive to the end of the call, even if the call leads to Dispose,
    // which empties `main`.
    if (const auto slot = main) ((*slot).*method)(arguments...);
  }

  template <class Method, class Argument>
  void All(Method method, const Argument& argument) const {
    Main(method, argument);
    // These follow in the order they were made, not by number: slots made as 2 and then 0 are
    // called as 2, 0.
    subs.All(method, argument);
  }

  std::shared_ptr<Render> main;
  Slots<Render> subs;
};

}  // namespace Core::CharacterX
