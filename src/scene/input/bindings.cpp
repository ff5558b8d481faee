/*
 * Publishes the input components under fixed text names, with the members that may be reached by
 * name. The texts are separate from the C++ identifiers, so renaming a member here leaves its
 * published name as it was.
 */
#include "scene/bindings.h"

#include "engine/core/describe.h"
#include "scene/input/camera_pick.h"
#include "scene/input/spin_with_mouse.h"
#include "scene/input/zoom_gesture.h"

void scene::RegisterInputTypes(engine::Types& types) {
  using Gestures::ZoomGesture;
  types.Component<Game::CameraX::CameraPick>("Game.CameraX.CameraPick");
  types.Component<ZoomGesture>("Gestures.ZoomGesture")
      .Member("perPixelScaleRatio", &ZoomGesture::perPixelScaleRatio)
      .Method("AddUpdateCallback", &ZoomGesture::AddUpdateCallback);
  types.Component<SpinWithMouse>("SpinWithMouse")
      .Field("speed", &SpinWithMouse::speed)
      .Field("Camera", &SpinWithMouse::Camera);
}
