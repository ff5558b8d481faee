/*
 * Sending a hook home reparents it before resetting its local pose, so the reset is measured from
 * home.
 */
#include "fishing/fish/hook_object.h"

#include "engine/world/node.h"

namespace Fishing::Fish {

void HookObject::ReturnHome() {
  transform().SetParent(Parent, engine::Keep::LocalPose);
  transform().ResetLocalPose();
  SetVisible(false);
}

void HookObject::SetVisible(bool visible) {
  if (HookRenderer) HookRenderer->SetEnabled(visible);
}

}  // namespace Fishing::Fish
