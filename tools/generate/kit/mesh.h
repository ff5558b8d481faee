#pragma once

#include <array>
#include <functional>

#include "kit/maths.h"

namespace generate {

struct Vertex {
  Vec3 position{};
  Vec3 normal{};
  Vec2 uv{};  ///< v = 0 is the picture's bottom row.
  Color color = kWhite;
  glm::u16vec4 bones{};  ///< Places in the model's bone list.
  glm::vec4 weights{1, 0, 0, 0};
};

/// The place along an axis where one bone has all the weight.
struct BoneStop {
  float at;
  int bone;
};

/// Triangles that are clockwise seen from outside. Edits work in place and chain:
/// `body.Add(Sphere(0.1f).Move({0, 1, 0}).Paint(Rgb(0xff0000)))`.
struct Mesh {
  using Triangle = std::array<uint32_t, 3>;

  Mesh& Add(const Mesh& other);

  Mesh& Move(Vec3 offset);
  Mesh& Turn(Vec3 degrees);
  /// A negative factor mirrors; the outside stays outside.
  Mesh& Scale(Vec3 factors);
  Mesh& Scale(float factor) { return Scale(Vec3(factor)); }
  /// Any other change. Follow one that moves vertices with `Smooth` or `Flat`.
  Mesh& Edit(const std::function<void(Vertex&)>& edit);

  /// Averages the normals of the faces that meet at each position, across texture seams too.
  Mesh& Smooth();
  /// Gives each triangle its own vertices and normal.
  Mesh& Flat();
  Mesh& InsideOut();
  /// Adds the back faces, for sheets such as fins and leaves. Do it after `Smooth`.
  Mesh& TwoSided();

  Mesh& Paint(Color color);
  Mesh& Paint(const std::function<Color(Vec3 position)>& color);
  /// Makes the mesh `Flat`, with one colour a triangle.
  Mesh& PaintFaces(const std::function<Color(Vec3 centre, Vec3 normal)>& color);
  /// Squeezes the texture coordinates from the whole picture into a part of it.
  Mesh& MapTo(Vec2 low, Vec2 high);

  Mesh& Bind(int bone);
  /// Shares each vertex between the two stops around it. The stops ascend along `axis`.
  Mesh& BindAlong(Vec3 axis, const std::vector<BoneStop>& stops);

  /// Points outward; its length is twice the triangle's area.
  Vec3 AreaNormal(const Triangle& triangle) const;

  std::vector<Vertex> vertices;
  std::vector<Triangle> triangles;
};

}  // namespace generate
