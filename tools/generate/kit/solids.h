#pragma once

#include "kit/mesh.h"

/// Meshes to start from. They are white, and smooth unless said otherwise.
namespace generate {

/// A point for each t in [0, 1]. A `Spline<Vec3>` is one.
using Path = std::function<Vec3(float t)>;

/// The sheet `point(u, v)` over the unit square, which is also its texture coordinates.
/// Seen from outside with u to the right, v runs downward.
Mesh Loft(int columns, int rows, const std::function<Vec3(float u, float v)>& point);

/// Spins a profile of (radius, y), listed from the bottom up, about the y axis.
Mesh Lathe(const std::vector<Vec2>& profile, int sides = 12);

/// An open-ended tube along a path.
Mesh Tube(const Path& path, const Spline<float>& radius, int steps = 8, int sides = 6);

/// A two-sided sheet between two paths: u runs along them, v from the root to the edge.
Mesh Fin(const Path& root, const Path& edge, int columns = 8, int rows = 2);

/// A straight, open-ended bar.
Mesh Bar(Vec3 from, Vec3 to, float radius, int sides = 6);

/// A ring about the y axis.
Mesh Torus(float radius, float thickness, int steps = 14, int sides = 5);

Mesh Sphere(float radius, int sides = 10);

/// Flat-shaded and centred on the origin.
Mesh Box(Vec3 size);

/// A flat-shaded lump of about unit radius, different for each seed: a rock or a tree's crown.
Mesh Lump(float seed, Color color, int sides = 6);

}  // namespace generate
