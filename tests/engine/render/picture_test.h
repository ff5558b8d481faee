/*
 * Gives the rendering tests a small screen, a camera with a simple scale and helpers that build
 * materials and shapes. Tests add shapes, call Step from the base fixture to render, and then
 * compare At with Looks. At reads the finished screen, so changes to the scene do not show until
 * the next Step.
 */
#pragma once

#include <fmt/core.h>

#include "engine/device/application.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "support/world_test.h"

namespace engine {

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Color; failed
// matches then print the channels.
inline void PrintTo(const Color& color, std::ostream* out) {
  *out << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b, color.a);
}

MATCHER_P(Looks, expected, "") {
  // Alpha counts like the other channels. One channel alone may be off by up to about 7 steps of
  // 255, so 128 / 255 = 0.502 still passes for 0.5.
  const Color off = arg - expected;
  return Vector4{off.r, off.g, off.b, off.a}.magnitude() < 0.03f;
}

/// A black screen of 64 by 64 pixels. The camera looks along +z and shows x and y from -4 to 4: 8 pixels a unit.
class PictureTest : public testing_support::WorldTest {
 protected:
  PictureTest() {
    State<Screen>().width = State<Screen>().height = 64;
    camera = AddCamera();
  }

  static Camera& AddCamera() {
    Camera& added = Node::Create().AddComponent<Camera>();
    added.transform().SetPosition({0, 0, -10});
    added.orthographic = true;
    // This is half the visible height: 8 units over 64 pixels.
    added.orthographicSize = 4;
    added.backgroundColor = Color::Black();
    return added;
  }

  static std::shared_ptr<Material> Paint(Color color, std::string_view shader = "Unlit/Color") {
    auto material = std::make_shared<Material>(Shader::Find(shader));
    material->SetColor("_Color", color);
    return material;
  }

  static std::shared_ptr<Material> Shaded(std::string_view source) {
    return std::make_shared<Material>(std::make_shared<Shader>(source));
  }

  // Shapes have sides of 1 before scaling, so a quad of size 2 reaches 1 unit to each side of its
  // position. It faces -z, towards the camera.
  static MeshRenderer& AddShape(std::shared_ptr<Material> material, Vector3 position = {}, float size = 2,
                                std::string_view shape = "Quad") {
    MeshRenderer& renderer = Node::Create().AddComponent<MeshRenderer>();
    renderer.transform().SetPosition(position);
    renderer.transform().SetLocalScale(Vector3::One() * size);
    renderer.mesh = Mesh::Shape(shape);
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
  }

  /// What the screen shows at that point of the world.
  Color At(float x, float y, float z = 0) const {
    // The point (-2, 2) becomes pixel (16, 48), with rows counted from the bottom. The camera's
    // present state is used, so moving it after Step shifts the pixel that is read.
    const Vector3 pixel = camera->WorldToScreenPoint({x, y, z});
    return CaptureScreen()->GetPixel(FloorToInt(pixel.x), FloorToInt(pixel.y));
  }

  Ref<Camera> camera;
};

}  // namespace engine
