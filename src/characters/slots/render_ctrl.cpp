/*
 * Fills, empties and lists an avatar's render slots; setting a renderer makes its slot on first
 * use.
 */
#include "characters/slots/render_ctrl.h"

namespace Core::CharacterX {

void RenderCtrl::SetMainRenderer(const Ref<engine::Renderer>& renderer) {
  if (renderer) Obtain(main)->SetRenderer(renderer);
}

void RenderCtrl::SetSubRenderer(const std::vector<Ref<engine::Renderer>>& renderers) {
  for (int index = 0; index < std::ssize(renderers); ++index) {
    // A null entry still uses up its number: {a, null, c} fills slots 0 and 2.
    if (renderers[index]) subs.Obtain(index)->SetRenderer(renderers[index]);
  }
}

void RenderCtrl::Dispose() {
  // The member is emptied before the slot is disposed, so a call made meanwhile finds no main
  // slot.
  DisposeAll(std::exchange(main, nullptr));
  subs.Dispose();
}

SlotList<Render> RenderCtrl::GetAllRender() const {
  SlotList<Render> all = subs.List();
  if (main) all.insert(all.begin(), main);
  return all;
}

}  // namespace Core::CharacterX
