/*
 * Loads baked navigation data and answers nearest-point, sliding and path queries on it through
 * Detour. NavDataOf accepts either a JSON source, which it bakes on the spot, or a baked file,
 * whose digest it checks; Load and Bake both start there. A NavPoint pairs a position with its
 * polygon, so Nearest usually comes first and its result feeds Slide and FindPath. The queries are
 * const but share one dtNavMeshQuery with its working memory, so calls on the same mesh must not
 * overlap.
 */
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>
#include <cmath>
#include <limits>

#include "engine/assets/loaders.h"
#include "engine/core/data.h"
#include "engine/core/digest.h"
#include "engine/navigation/nav_baker.h"
#include "engine/world/template.h"

namespace engine {
namespace {

// A baked file is this mark, the SHA-256 of the data, and the data. Detour trusts every index in it.
constexpr std::string_view kBakedMark = "NAV1";
constexpr std::size_t kDigestSize = 32;

constexpr int kMostSearchNodes = 8192;
// A route through more polygons is cut off here, and FindPath then reports it as incomplete.
constexpr int kMostPolygons = 1024;
constexpr int kMostCorners = 256;
constexpr float kFarthest = 1e6f;

const dtQueryFilter kEverywhere;

// NaN and infinite coordinates fail the comparison too, so they count as out of range.
bool InRange(Vector3 point) { return point.magnitude() < kFarthest; }

std::string BakeSource(const DataReader& data) {
  static constexpr std::pair<std::string_view, float NavBakeSettings::*> kSettings[] = {
      {"agentRadius", &NavBakeSettings::agentRadius}, {"agentHeight", &NavBakeSettings::agentHeight},
      {"stepHeight", &NavBakeSettings::stepHeight},   {"maxSlope", &NavBakeSettings::maxSlope},
      {"cellSize", &NavBakeSettings::cellSize},       {"cellHeight", &NavBakeSettings::cellHeight}};

  data.AllowOnly(
      {"geometry", "layers", "agentRadius", "agentHeight", "stepHeight", "maxSlope", "cellSize", "cellHeight"});
  NavBakeSettings settings;
  for (const auto& [key, setting] : kSettings) {
    // A key that is left out keeps the default from NavBakeSettings.
    if (data.Has(key)) settings.*setting = Read<float>(data[key]);
  }
  const LayerMask layers = data.Has("layers") ? Read<LayerMask>(data["layers"]) : LayerMask();

  std::vector<Vector3> corners;
  for (const auto& source : Read<std::vector<std::shared_ptr<Template>>>(data["geometry"])) {
    // Empty entries in the list are passed over.
    if (source) CollectNavGeometry(source->root(), layers, corners);
  }
  return BakeNavData(corners, settings);
}

std::string NavDataOf(const ResourceFile& file) {
  std::string data;
  if (!file.bytes.starts_with(kBakedMark)) {
    file.ReadJson([&](const DataReader& source) { data = BakeSource(source); });
    return data;
  }
  // The data starts at byte 4 + 32 = 36. substr throws for a start past the end, so a shorter file
  // yields empty data and fails the digest check below.
  data = file.bytes.substr(std::min(kBakedMark.size() + kDigestSize, file.bytes.size()));
  if (file.bytes.substr(kBakedMark.size(), kDigestSize) != Sha256(data)) throw ContentError("it is damaged");
  return data;
}

/// The polygon nearest to a point, measured as the search for the nearest polygon measures it: a point over a
/// polygon and within a climb of it is on it.
class NearestPolygon final : public dtPolyQuery {
 public:
  NearestPolygon(const dtNavMeshQuery& query, Vector3 point) : query_(query), point_(point) {}

  // Detour hands over the polygons in batches, so the best one so far is kept in members between
  // calls.
  void process(const dtMeshTile* tile, dtPoly** /*polygons*/, dtPolyRef* refs, int count) override {
    for (int i = 0; i < count; ++i) {
      Vector3 closest;
      bool over = false;
      query_.closestPointOnPoly(refs[i], &point_.x, &closest.x, &over);
      const Vector3 apart = point_ - closest;
      const float climb = std::abs(apart.y) - tile->header->walkableClimb;
      // With a climb of 0.4, a point 0.3 above a polygon measures 0 and one 0.9 above measures 0.5
      // squared, 0.25. A polygon 0.4 to the side measures 0.16 and would beat the latter.
      const float measure = over ? (climb > 0 ? climb * climb : 0) : Dot(apart, apart);
      if (measure < nearest_) {
        nearest_ = measure;
        found_ = NavPoint{closest, refs[i]};
      }
    }
  }

  std::optional<NavPoint> found() const { return found_; }

 private:
  const dtNavMeshQuery& query_;
  Vector3 point_;
  float nearest_ = std::numeric_limits<float>::max();
  std::optional<NavPoint> found_;
};

}  // namespace

NavMesh::NavMesh(std::string data)
    : data_(std::move(data)), mesh_(std::make_unique<dtNavMesh>()), query_(std::make_unique<dtNavMeshQuery>()) {
  auto* bytes = reinterpret_cast<unsigned char*>(data_.data());
  // The size is checked first because init reads the header straight from the bytes. With flags of
  // 0 Detour does not take ownership, so data_ must live, unmoved, as long as mesh_.
  if (data_.size() < sizeof(dtMeshHeader) || dtStatusFailed(mesh_->init(bytes, static_cast<int>(data_.size()), 0)) ||
      dtStatusFailed(query_->init(mesh_.get(), kMostSearchNodes))) {
    throw ContentError("it is no navigation mesh");
  }
  // The box starts inside out so that the first tile sets it. Without tiles it stays that way, and
  // Nearest finds nothing.
  low_ = Vector3::One() * std::numeric_limits<float>::max();
  high_ = -low_;
  // Through a const reference the call picks the public getTile; the other overload is private.
  const dtNavMesh& mesh = *mesh_;
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    // Unused tile slots have no header.
    if (!tile || !tile->header) continue;
    for (int axis = 0; axis < 3; ++axis) {
      low_[axis] = std::min(low_[axis], tile->header->bmin[axis]);
      high_[axis] = std::max(high_[axis], tile->header->bmax[axis]);
    }
  }
}

NavMesh::~NavMesh() = default;

std::string NavMesh::Bake(const ResourceFile& file) {
  const std::string data = NavDataOf(file);
  // Baking a file that is already baked gives the same bytes again, once its digest has been
  // checked.
  return std::string(kBakedMark) + Sha256(data) + data;
}

std::shared_ptr<Resource> NavMesh::Load(const ResourceFile& file) {
  auto mesh = std::make_shared<NavMesh>(NavDataOf(file));
  mesh->name = file.name;
  return mesh;
}

std::optional<NavPoint> NavMesh::Nearest(Vector3 point, float maxDistance) const {
  // Written as a negation so that a NaN distance is refused as well.
  if (!InRange(point) || !(maxDistance >= 0)) return std::nullopt;
  // Only the part of the box round the point that the mesh covers is searched, since the search visits every cell of
  // the mesh's grid in it: a far reach then costs no more than one that covers the mesh.
  const float reach = std::min(maxDistance, 2 * kFarthest);
  Vector3 low, high;
  for (int axis = 0; axis < 3; ++axis) {
    low[axis] = std::max(point[axis] - reach, low_[axis]);
    high[axis] = std::min(point[axis] + reach, high_[axis]);
    // The reach and the mesh's bounds do not overlap on this axis.
    if (!(low[axis] <= high[axis])) return std::nullopt;
  }
  const Vector3 centre = (low + high) * 0.5f, extents = (high - low) * 0.5f;
  NearestPolygon nearest(*query_, point);
  query_->queryPolygons(&centre.x, &extents.x, &kEverywhere, &nearest);
  const std::optional<NavPoint> found = nearest.found();
  // The box reaches further at its corners than along its axes: with a reach of 1, a point 1.73
  // away can still be inside. The true distance decides.
  if (!found || Distance(point, found->position) > maxDistance) return std::nullopt;
  return found;
}

NavPoint NavMesh::Slide(const NavPoint& from, Vector3 target) const {
  std::array<dtPolyRef, 64> crossed;
  int count = 0;
  Vector3 end;
  if (InRange(target)) {
    query_->moveAlongSurface(from.polygon, &from.position.x, &target.x, &kEverywhere, &end.x, crossed.data(), &count,
                             crossed.size());
  }
  // A target out of range or a failed move crosses no polygon, and the point stays where it was.
  if (count == 0) return from;

  NavPoint result{end, crossed[count - 1]};
  // Detour's end point is not fitted to the height of the surface, so it is pulled onto the last
  // polygon crossed.
  query_->closestPointOnPoly(result.polygon, &end.x, &result.position.x, nullptr);
  return result;
}

void NavMesh::FindPath(const NavPoint& from, const NavPoint& to, NavPath& path) const {
  std::array<dtPolyRef, kMostPolygons> polygons;
  int polygonCount = 0;
  query_->findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &kEverywhere, polygons.data(),
                   &polygonCount, kMostPolygons);
  // When the search yields nothing, the path is at least the starting polygon, so the steps below
  // have one to work with.
  if (polygonCount == 0) polygons[polygonCount++] = from.polygon;

  Vector3 end = to.position;
  path.complete = polygons[polygonCount - 1] == to.polygon;
  // An unreachable goal is replaced by the closest point to it on the last polygon reached.
  if (!path.complete) query_->closestPointOnPoly(polygons[polygonCount - 1], &to.position.x, &end.x, nullptr);

  std::array<Vector3, kMostCorners> corners;
  int cornerCount = 0;
  query_->findStraightPath(&from.position.x, &end.x, polygons.data(), polygonCount, &corners[0].x, nullptr, nullptr,
                           &cornerCount, kMostCorners);
  path.corners.assign(corners.begin(), corners.begin() + cornerCount);
  // The list is never left empty, and a lone corner is the start, which NavAgent takes as a path
  // with nothing left to walk.
  if (path.corners.empty()) path.corners.push_back(from.position);
}

}  // namespace engine
