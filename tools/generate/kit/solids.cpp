/*
 * Makes meshes by bending a grid. `Loft` turns a function of (u, v) into vertices and triangles,
 * and the other solids supply that function, directly or through `Lathe` and `Tube`. Positions
 * along v are looked up in tables with one entry for each row, so a table's length and the row
 * count must agree.
 */
#include "kit/solids.h"

#include "kit/noise.h"

namespace generate {

Mesh Loft(int columns, int rows, const std::function<Vec3(float, float)>& point) {
  Mesh mesh;
  for (int row = 0; row <= rows; ++row) {
    // Both ends are included, so a closed shape has two vertices at its seam, with u at 0 and at
    // 1.
    for (int column = 0; column <= columns; ++column) {
      const Vec2 uv(Fraction(column, columns), Fraction(row, rows));
      mesh.vertices.push_back({.position = point(uv.x, uv.y), .uv = uv});
    }
  }
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // A row holds one vertex more than it has columns: with 4 columns, row 1 and column 2 give
      // 7, and the vertex in the next row is 12.
      const uint32_t here = row * (columns + 1) + column, next = here + columns + 1;
      // Counter-clockwise when u runs right and v runs up, which decides the side that the face
      // looks to.
      mesh.triangles.push_back({here, here + 1, next + 1});
      mesh.triangles.push_back({here, next + 1, next});
    }
  }
  // Where the sheet closes to a point, half of each quad has no area.
  std::erase_if(mesh.triangles, [&](const auto& triangle) { return glm::length(mesh.AreaNormal(triangle)) < 1e-9f; });
  return mesh.Smooth();
}

Mesh Lathe(const std::vector<Vec2>& profile, int sides) {
  const int rows = static_cast<int>(profile.size()) - 1;
  return Loft(sides, rows, [&](float u, float v) {
    // `v` is a row divided by `rows`, so rounding recovers the row despite float error.
    const Vec2 point = profile[std::lround(v * rows)];
    // The minus sign makes faces look outward for a profile listed from the bottom up.
    return Vec3(point.x * Cos(u), point.y, -point.x * Sin(u));
  });
}

Mesh Tube(const Path& path, const Spline<float>& radius, int steps, int sides) {
  // Each ring's frame is carried over from the one before, so that the tube does not twist.
  std::vector<std::array<Vec3, 2>> frames;
  // An arbitrary start that leans towards no axis. The path must not set out parallel to it, or
  // nothing would be left once the tangent's part is removed.
  Vec3 normal(0.31f, 0.83f, 0.47f);
  for (int step = 0; step <= steps; ++step) {
    const float t = Fraction(step, steps);
    // Measured across a short span, which is clamped and so one-sided at the ends. The path has to
    // move within it.
    const Vec3 tangent = glm::normalize(path(Saturate(t + 0.01f)) - path(Saturate(t - 0.01f)));
    // Removes the part along the new tangent, so the old normal turns only as far as it must.
    normal = glm::normalize(normal - tangent * glm::dot(normal, tangent));
    frames.push_back({normal, glm::cross(tangent, normal)});
  }
  return Loft(sides, steps, [&](float u, float v) {
    const auto& [x, y] = frames[std::lround(v * steps)];
    return path(v) + (x * Cos(u) + y * Sin(u)) * radius(v);
  });
}

Mesh Fin(const Path& root, const Path& edge, int columns, int rows) {
  return Loft(columns, rows, [&](float u, float v) { return mix(root(u), edge(u), v); }).TwoSided();
}

Mesh Bar(Vec3 from, Vec3 to, float radius, int sides) { return Tube(Spline{from, to}, {radius}, 1, sides); }

Mesh Torus(float radius, float thickness, int steps, int sides) {
  std::vector<Vec2> profile;
  for (int i = 0; i <= sides; ++i) profile.push_back(Vec2(radius, 0) + Polar(Fraction(i, sides), thickness));
  return Lathe(profile, steps);
}

Mesh Sphere(float radius, int sides) {
  // Ten sides give 6 rows and 7 profile points. The poles are written with radius exactly 0, so
  // `Loft` can drop the triangles that collapse there.
  const int rows = sides / 2 + 1;
  std::vector<Vec2> profile{{0, -radius}};
  for (int i = 1; i < rows; ++i) profile.push_back(Polar(Fraction(i, rows) / 2 - 0.25f, radius));
  profile.emplace_back(0, radius);
  return Lathe(profile, sides);
}

Mesh Box(Vec3 size) {
  // One face of a unit cube, half a unit out along z. Copies are turned to the six sides before
  // the whole is stretched to size.
  const Mesh face = Loft(1, 1, [](float u, float v) { return Vec3(u - 0.5f, v - 0.5f, 0.5f); });
  Mesh box;
  for (const float yaw : {0, 90, 180, 270}) box.Add(Mesh(face).Turn({0, yaw, 0}));
  for (const float pitch : {90, -90}) box.Add(Mesh(face).Turn({pitch, 0, 0}));
  return box.Scale(size);
}

Mesh Lump(float seed, Color color, int sides) {
  // Depends on position alone, so vertices that share a place move together and the seam stays
  // shut. Noise from 0 to 1 gives radii from 0.75 to 1.25.
  const auto roughness = [&](Vec3 p) { return Noise(Vec2(p.x + p.y * 1.7f, p.z - p.y) * 2.f + seed * 13.1f); };
  return Sphere(1, sides)
      .Edit([&](Vertex& vertex) { vertex.position *= 0.75f + 0.5f * roughness(vertex.position); })
      .PaintFaces([&](Vec3 centre, Vec3) { return Brighten(color, 0.9f + 0.2f * roughness(centre)); });
}

}  // namespace generate
