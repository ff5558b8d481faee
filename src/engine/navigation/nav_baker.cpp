/*
 * Turns scene triangles into the byte block that Detour loads as a navigation mesh.
 * CollectNavGeometry gathers world-space corners, three to a triangle, and BakeNavData sends them
 * through Recast's stages in a fixed order. Voxelise makes a heightfield, FindRegions keeps the
 * ground an agent fits on and splits it into regions, and contours and polygons follow before Pack
 * writes Detour's format. Any stage that fails throws a ContentError through Check, and the Owned
 * pointers free what was built until then.
 */
#include "engine/navigation/nav_baker.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <numeric>

#include "engine/physics/colliders.h"
#include "engine/render/mesh_triangles.h"
#include "engine/render/renderer.h"
#include "engine/world/node.h"

namespace engine {
namespace {

// At a cellSize of 0.1 this allows just under 409.6 units a side.
constexpr float kMostCellsASide = 4096;
// In cells.
constexpr int kLeastRegionArea = 64;
// At a cellSize of 0.1, 400 cells are 4 square units.
constexpr int kMergedRegionArea = 400;
// Longer outline edges are split: 60 cells are 6 units at a cellSize of 0.1.
constexpr int kLongestEdge = 60;
constexpr float kEdgeError = 1.3f;
constexpr float kDetailSpacing = 6;

// Recast and Detour free their objects with plain functions, which serve as the deleters here.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded, const char* problem = "the navigation mesh could not be built") {
  if (!succeeded) throw ContentError(problem);
}

Owned<rcHeightfield> Voxelise(rcContext& context, const std::vector<Vector3>& corners,
                              const NavBakeSettings& settings) {
  // The corners are read as one run of floats, x, y, z. The list must not be empty, which
  // BakeNavData checks first.
  const float* vertices = &corners.front().x;
  const int count = static_cast<int>(corners.size());
  Vector3 low, high;
  rcCalcBounds(vertices, count, &low.x, &high.x);
  // Heights round up to a cell's top, so the lowest ground is put just under one.
  low.y -= settings.cellHeight * 0.999f;
  // Even perfectly flat ground now gets a field almost two cells tall.
  high.y += settings.cellHeight;
  const Vector3 cells = (high - low) / settings.cellSize;
  Check(cells.x < kMostCellsASide && cells.z < kMostCellsASide, "the geometry is too large for this cellSize");
  // A span stores its heights in a few bits, and this is the largest value they hold.
  Check((high.y - low.y) / settings.cellHeight < RC_SPAN_MAX_HEIGHT, "the geometry is too tall for this cellHeight");

  std::vector<int> indices(corners.size());
  // Triangles share no corners, so the indices simply count up: 0, 1, 2 is the first triangle.
  std::iota(indices.begin(), indices.end(), 0);
  // Areas start at zero, which Recast reads as not walkable. Triangles steeper than maxSlope stay
  // so, yet are still rasterised and block the way.
  std::vector<unsigned char> areas(corners.size() / 3);
  rcMarkWalkableTriangles(&context, settings.maxSlope, vertices, count, indices.data(), count / 3, areas.data());

  Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
  // Geometry without extent along an axis, such as a lone upright wall, would otherwise get zero
  // cells there.
  Check(rcCreateHeightfield(&context, *field, std::max(CeilToInt(cells.x), 1), std::max(CeilToInt(cells.z), 1), &low.x,
                            &high.x, settings.cellSize, settings.cellHeight));
  Check(rcRasterizeTriangles(&context, vertices, areas.data(), count / 3, *field));
  return field;
}

Owned<rcCompactHeightfield> FindRegions(rcContext& context, rcHeightfield& field, const NavBakeSettings& settings) {
  // Turns lengths into whole cells. The default agent is 1.8 / 0.05 = 36 cells high, climbs 0.4 /
  // 0.05 = 8 and has a radius of 0.3 / 0.1 = 3.
  const auto cells = [](float length, float cell) { return Clamp(RoundToInt(length / cell), 0, 120); };
  // Recast needs a walkable height of at least 3 cells.
  const int height = std::max(cells(settings.agentHeight, field.ch), 3);
  const int climb = cells(settings.stepHeight, field.ch);
  // This filter makes low obstacles such as kerbs walkable again. It has to come before the ledge
  // filter, whose verdicts it would otherwise undo.
  rcFilterLowHangingWalkableObstacles(&context, climb, field);
  rcFilterLedgeSpans(&context, height, climb, field);
  rcFilterWalkableLowHeightSpans(&context, height, field);

  Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Check(rcBuildCompactHeightfield(&context, height, climb, field, *ground));
  Check(ground->spanCount > 0, "the geometry has no ground to walk on");
  // Shrinking the ground by the radius lets path queries treat the agent as a point.
  Check(rcErodeWalkableArea(&context, cells(settings.agentRadius, field.cs), *ground));
  // The regions grow from this distance field, so it must exist before they are built.
  Check(rcBuildDistanceField(&context, *ground));
  Check(rcBuildRegions(&context, *ground, 0, kLeastRegionArea, kMergedRegionArea));
  return ground;
}

std::string Pack(rcPolyMesh& mesh, rcPolyMeshDetail& detail, const NavBakeSettings& settings) {
  // Detour's default filter refuses polygons without a flag, so each gets one.
  std::fill_n(mesh.flags, mesh.npolys, 1);
  // Recast lifts the detail by a cell, which would leave walkers hovering.
  for (int i = 0; i < detail.nverts; ++i) detail.verts[3 * i + 1] -= mesh.ch;

  dtNavMeshCreateParams params{};
  params.verts = mesh.verts;
  params.vertCount = mesh.nverts;
  params.polys = mesh.polys;
  params.polyFlags = mesh.flags;
  params.polyAreas = mesh.areas;
  params.polyCount = mesh.npolys;
  params.nvp = mesh.nvp;
  params.detailMeshes = detail.meshes;
  params.detailVerts = detail.verts;
  params.detailVertsCount = detail.nverts;
  params.detailTris = detail.tris;
  params.detailTriCount = detail.ntris;
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.stepHeight;
  params.cs = mesh.cs;
  params.ch = mesh.ch;
  // The tree lets box queries, such as the one in NavMesh::Nearest, skip most polygons.
  params.buildBvTree = true;
  rcVcopy(params.bmin, mesh.bmin);
  rcVcopy(params.bmax, mesh.bmax);

  unsigned char* data = nullptr;
  int size = 0;
  Check(dtCreateNavMeshData(&params, &data, &size));
  // Detour allocated the data. The owner frees it after the copy into the string, even if that
  // copy throws.
  const Owned<void> owner(data, dtFree);
  return {data, data + size};
}

}  // namespace

void CollectNavGeometry(Node& root, LayerMask layers, std::vector<Vector3>& corners) {
  const auto add = [&](const std::shared_ptr<Mesh>& mesh, const Matrix4& matrix) {
    // A renderer or collider without a live mesh adds nothing.
    if (IsAlive(mesh)) std::ranges::copy(TriangleCorners(*mesh, matrix), std::back_inserter(corners));
  };
  const auto collect = [&](const Node& node) {
    if (!layers.Has(node.layer())) return;
    const Matrix4& toWorld = node.transform().localToWorld();
    for (const auto& renderer : node.GetComponents<MeshRenderer>()) add(renderer->mesh, toWorld);
    for (const auto& collider : node.GetComponents<Collider>()) {
      // Triggers and disabled colliders stop nobody, so they leave no mark on the mesh.
      if (collider->isTrigger() || !collider->enabled()) continue;
      if (const auto box = collider.As<BoxCollider>()) {
        // The cube is scaled to the box's size and moved to its centre in the node's space, then
        // taken to the world.
        add(Mesh::Shape("Cube"), toWorld * Matrix4::TRS(box->center(), {}, box->size()));
      } else if (const auto surface = collider.As<MeshCollider>()) {
        add(surface->mesh(), toWorld * Matrix4::TRS(surface->center(), {}, Vector3::One()));
      }
    }
  };
  root.ForEachInTree(collect, Inactive::Skip);
}

std::string BakeNavData(const std::vector<Vector3>& corners, const NavBakeSettings& settings) {
  // One infinite or NaN corner would spoil the bounds that all later sizes come from.
  Check(!corners.empty() && std::ranges::all_of(corners, IsFinite<Vector3>), "there is no usable geometry");
  Check(settings.cellSize > 0 && settings.cellHeight > 0, "cellSize and cellHeight must be above zero");

  // False turns off Recast's logging and timers.
  rcContext context(false);
  // The heightfield is a temporary, freed at the end of this statement, before the contours need
  // memory.
  const auto ground = FindRegions(context, *Voxelise(context, corners, settings), settings);
  const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
  Check(rcBuildContours(&context, *ground, kEdgeError, kLongestEdge, *outlines));
  // Ground can pass the span check and still vanish here, for example a strip narrower than twice
  // the agent's radius.
  Check(outlines->nconts > 0, "the geometry has no ground to walk on");

  const Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
  const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
  Check(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *mesh));
  Check(rcBuildPolyMeshDetail(&context, *mesh, *ground, kDetailSpacing * settings.cellSize, settings.cellHeight,
                              *detail));
  return Pack(*mesh, *detail, settings);
}

}  // namespace engine
