/*
 * Converts points and rays between world, viewport and screen space, and leaves listing and
 * drawing to the shared Pipeline. The conversions rest on the pixel rectangle, the view matrix and
 * the projection, worked out afresh at each call unless a matrix was set by hand. Screen points
 * pass through viewport space on their way to a ray.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/device/screen.h"
#include "engine/render/pipeline.h"
#include "engine/world/node.h"

namespace engine {

Ref<Camera> Camera::Main() {
  Ref<Camera> main;
  State<Pipeline>().cameras.ForEach([&](Camera& camera) {
    // The first match in the list's order wins; with no match the result stays empty.
    if (!main && camera.node().tag == "MainCamera") main = camera;
  });
  return main;
}

std::vector<Ref<Camera>> Camera::All() {
  std::vector<Ref<Camera>> all;
  State<Pipeline>().ListCameras(all);
  return all;
}

Ref<Camera> Camera::Current() { return State<Pipeline>().currentCamera(); }

Rect Camera::pixelRect() const {
  const Screen& screen = State<Screen>();
  const Vector2 size = IsAlive(targetTexture)
                           ? targetTexture->size()
                           : Vector2{static_cast<float>(screen.width), static_cast<float>(screen.height)};
  // Cut to the target: {0.5, 0, 1, 1} on 800 by 600 gives x 400 and width 400.
  const Rect part = rect.Intersection({0, 0, 1, 1});
  return Rect::FromCorners(Scale(part.min(), size), Scale(part.max(), size));
}

float Camera::aspect() const {
  if (aspect_) return *aspect_;
  const Rect pixels = pixelRect();
  // An empty rectangle counts as square, which avoids dividing by zero.
  return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Matrix4 Camera::worldToCamera() const {
  return worldToCamera_ ? *worldToCamera_ : WorldToView(transform().position(), transform().rotation());
}

Matrix4 Camera::projection() const {
  if (projection_) return *projection_;
  return Lens{orthographic, orthographicSize, fieldOfView, aspect(), nearPlane, farPlane}.projection();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 seen = worldToCamera().MultiplyPoint(world);
  const Vector4 clip = projection() * Vector4::From(seen, 1);
  // A point level with a perspective camera has no place on the picture.
  if (clip.w == 0) return {0, 0, -seen.z};
  return {clip.x / clip.w / 2 + 0.5f, clip.y / clip.w / 2 + 0.5f, -seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  // Solved from the projection's x and y rows alone: its inverse would lose precision to the far plane.
  const Matrix4 lens = projection();
  // A point straight ahead supplies w and any sideways shift of the lens. With w 10, a lens entry
  // of 2 and no shift, viewport 0.75 lands 2.5 across.
  const Vector4 onAxis = lens * Vector4{0, 0, -viewport.z, 1};
  const auto across = [&](int axis) { return ((viewport[axis] * 2 - 1) * onAxis.w - onAxis[axis]) / lens(axis, axis); };
  return cameraToWorld().MultiplyPoint({across(0), across(1), -viewport.z});
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const Rect pixels = pixelRect();
  return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  const Rect pixels = pixelRect();
  return Vector3::From(pixels.min() + Scale(viewport.xy(), pixels.size()), viewport.z);
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
  constexpr float kAhead = 100;
  const Vector3 origin = ViewportToWorldPoint(Vector3::From(viewport, nearPlane));
  // Two depths at one viewport point give the direction for perspective and orthographic lenses
  // alike.
  return {origin, (ViewportToWorldPoint(Vector3::From(viewport, nearPlane + kAhead)) - origin).normalized()};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(Vector3::From(screen)).xy());
}

void Camera::Render() { State<Pipeline>().Render(*this); }

void Camera::OnEnable() { listed_.Join(State<Pipeline>().cameras, *this); }

}  // namespace engine
