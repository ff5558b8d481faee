#include "engine/physics/grid_broadphase.h"

#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

/// Solids that reach over more cells than this along an axis are tried against every other.
constexpr float kSpan = 3;
constexpr float kLeastCell = 0.01f;
/// A cell's side to the mean side of a solid. Larger cells hold more solids to try; smaller ones more copies of each.
constexpr float kCellsToSide = 2;
constexpr float kFarthestCell = 1e9f;

int CellCoordinate(float v, float cellSize) {
  // The floor, without calling out for it as the baseline instruction set makes std::floor do.
  const float scaled = std::clamp(v / cellSize, -kFarthestCell, kFarthestCell);
  const int truncated = static_cast<int>(scaled);
  return truncated - (scaled < static_cast<float>(truncated));
}

constexpr std::size_t kLeastRoom = 64;
/// Proxies made at a time.
constexpr int kBlock = 128;

bool Meet(const btBroadphaseProxy& a, const btBroadphaseProxy& b, float gap) {
  const btVector3 grow(gap, gap, gap);
  return TestAabbAgainstAabb2(a.m_aabbMin - grow, a.m_aabbMax + grow, b.m_aabbMin, b.m_aabbMax);
}

bool Large(const btBroadphaseProxy& proxy, float cellSize) {
  const btVector3 span = (proxy.m_aabbMax - proxy.m_aabbMin) / cellSize;
  // Also true for numbers that are not finite, which no cell could hold.
  return !(span.x() <= kSpan && span.y() <= kSpan && span.z() <= kSpan);
}

std::uint32_t Hash(int x, int y, int z) {
  return static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
         static_cast<std::uint32_t>(z) * 83492791u;
}

}  // namespace

GridBroadphase::GridBroadphase() = default;
GridBroadphase::~GridBroadphase() = default;

btBroadphaseProxy* GridBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int, void* userPtr,
                                               int collisionFilterGroup, int collisionFilterMask, btDispatcher*) {
  // A place keeps its number, which no pair outlives: a proxy's pairs go with it.
  Proxy* proxy = nullptr;
  int id = 0;
  if (free_.empty()) {
    if (made_ % kBlock == 0) blocks_.push_back(std::make_unique<Proxy[]>(kBlock));
    proxy = &blocks_.back()[made_ % kBlock];
    id = ++made_;
  } else {
    proxy = free_.back();
    free_.pop_back();
    id = proxy->m_uniqueId;
  }
  static_cast<btBroadphaseProxy&>(*proxy) =
      btBroadphaseProxy(aabbMin, aabbMax, userPtr, collisionFilterGroup, collisionFilterMask);
  proxy->m_uniqueId = id;
  proxy->live = static_cast<int>(live_.size());
  live_.push_back(proxy);
  moved_ = true;
  return proxy;
}

void GridBroadphase::destroyProxy(btBroadphaseProxy* gone, btDispatcher* dispatcher) {
  pairs_.removeOverlappingPairsContainingProxy(gone, dispatcher);
  auto* proxy = static_cast<Proxy*>(gone);
  live_[proxy->live] = live_.back();
  live_[proxy->live]->live = proxy->live;
  live_.pop_back();
  proxy->live = -1;
  free_.push_back(proxy);
  moved_ = true;
}

void GridBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                             btDispatcher*) {
  if (proxy->m_aabbMin == aabbMin && proxy->m_aabbMax == aabbMax) return;
  proxy->m_aabbMin = aabbMin;
  proxy->m_aabbMax = aabbMax;
  moved_ = true;
}

void GridBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
  aabbMin = proxy->m_aabbMin;
  aabbMax = proxy->m_aabbMax;
}

void GridBroadphase::rayTest(const btVector3&, const btVector3&, btBroadphaseRayCallback& rayCallback, const btVector3&,
                             const btVector3&) {
  for (Proxy* proxy : live_) rayCallback.process(proxy);
}

void GridBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
  for (Proxy* proxy : live_) {
    if (TestAabbAgainstAabb2(aabbMin, aabbMax, proxy->m_aabbMin, proxy->m_aabbMax)) callback.process(proxy);
  }
}

void GridBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
  aabbMin.setValue(-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT);
  aabbMax.setValue(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
}

void GridBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  // Where no solid has moved, come or gone since, the pairs are those of the last step.
  if (!std::exchange(moved_, false)) return;
  DropParted(dispatcher);
  const float cellSize = CellSize();
  Sort(cellSize);
  for (const Run& run : runs_) PairWithin(run, cellSize);
  PairLarge();
}

float GridBroadphase::CellSize() const {
  // From the mean of the solids' longest sides: the many small ones set it, and a few large ones do not spoil it.
  double sum = 0;
  int counted = 0;
  for (const Proxy* proxy : live_) {
    const btVector3 size = proxy->m_aabbMax - proxy->m_aabbMin;
    const float side = size[size.maxAxis()];
    if (!std::isfinite(side) || side > kFarthestCell) continue;
    sum += side;
    ++counted;
  }
  return std::max(counted ? kCellsToSide * static_cast<float>(sum / counted) : 1.f, kLeastCell);
}

void GridBroadphase::Sort(float cellSize) {
  // Room for four times as many cells as the last step had; it grows should this step's fill half of it.
  buckets_.assign(std::bit_ceil(std::max(kLeastRoom, runs_.size() * 4)), Bucket{});
  runs_.clear();
  large_.clear();
  placed_.clear();

  // Each solid goes into the cells it reaches, and then the cells are laid out one after the other, so that pairing
  // reads each cell's solids in a row.
  const auto cellOf = [cellSize](const btVector3& v) {
    return Cell{CellCoordinate(v.x(), cellSize), CellCoordinate(v.y(), cellSize), CellCoordinate(v.z(), cellSize)};
  };
  for (int live = 0; live < static_cast<int>(live_.size()); ++live) {
    Proxy& proxy = *live_[live];
    proxy.large = Large(proxy, cellSize);
    if (proxy.large) {
      large_.push_back(live);
      continue;
    }
    const Cell low = cellOf(proxy.m_aabbMin), high = cellOf(proxy.m_aabbMax);
    for (int x = low.x; x <= high.x; ++x) {
      for (int y = low.y; y <= high.y; ++y) {
        for (int z = low.z; z <= high.z; ++z) {
          const int run = RunOf({x, y, z});
          ++runs_[run].count;
          placed_.push_back({live, run});
        }
      }
    }
  }
  int next = 0;
  for (Run& run : runs_) {
    run.first = std::exchange(next, next + run.count);
    run.count = 0;
  }
  entries_.resize(placed_.size());
  for (const auto [live, index] : placed_) {
    const Proxy& proxy = *live_[live];
    const btVector3 &min = proxy.m_aabbMin, &max = proxy.m_aabbMax;
    Run& run = runs_[index];
    entries_[run.first + run.count++] = {{min.x(), min.y(), min.z()}, {max.x(), max.y(), max.z()}, live};
  }
}

GridBroadphase::Bucket& GridBroadphase::BucketOf(const Cell& cell) {
  const std::uint32_t mask = static_cast<std::uint32_t>(buckets_.size()) - 1;
  for (std::uint32_t at = Hash(cell.x, cell.y, cell.z) & mask;; at = (at + 1) & mask) {
    Bucket& bucket = buckets_[at];
    if (bucket.run < 0 || bucket.cell == cell) return bucket;
  }
}

int GridBroadphase::RunOf(const Cell& cell) {
  Bucket& bucket = BucketOf(cell);
  if (bucket.run >= 0) return bucket.run;
  const int run = static_cast<int>(runs_.size());
  bucket = {cell, run};
  runs_.push_back({cell});
  if (runs_.size() * 2 > buckets_.size()) Regrow();
  return run;
}

void GridBroadphase::Regrow() {
  buckets_.assign(buckets_.size() * 2, Bucket{});
  for (int run = 0; run < static_cast<int>(runs_.size()); ++run) BucketOf(runs_[run].cell) = {runs_[run].cell, run};
}

void GridBroadphase::PairWithin(const Run& run, float cellSize) {
  // Whether two boxes overlap, without a branch: which pairs of a cell overlap cannot be foretold.
  const auto overlap = [](const Entry& a, const Entry& b) {
    return (a.min[0] <= b.max[0]) & (a.max[0] >= b.min[0]) & (a.min[1] <= b.max[1]) & (a.max[1] >= b.min[1]) &
           (a.min[2] <= b.max[2]) & (a.max[2] >= b.min[2]);
  };
  // Two solids share every cell that their common box touches; they are paired in the one at its low corner.
  const auto corner = [cellSize](const Entry& a, const Entry& b) {
    return Cell{CellCoordinate(std::max(a.min[0], b.min[0]), cellSize),
                CellCoordinate(std::max(a.min[1], b.min[1]), cellSize),
                CellCoordinate(std::max(a.min[2], b.min[2]), cellSize)};
  };
  const Entry* const end = entries_.data() + run.first + run.count;
  for (const Entry* first = entries_.data() + run.first; first != end; ++first) {
    for (const Entry* second = first + 1; second != end; ++second) {
      if (overlap(*first, *second) && corner(*first, *second) == run.cell) {
        Pair(*live_[first->live], *live_[second->live]);
      }
    }
  }
}

void GridBroadphase::PairLarge() {
  for (std::size_t i = 0; i < large_.size(); ++i) {
    Proxy& large = *live_[large_[i]];
    for (Proxy* other : live_) {
      if (!other->large && Meet(large, *other, 0)) Pair(large, *other);
    }
    for (std::size_t j = i + 1; j < large_.size(); ++j) {
      if (Meet(large, *live_[large_[j]], 0)) Pair(large, *live_[large_[j]]);
    }
  }
}

void GridBroadphase::DropParted(btDispatcher* dispatcher) {
  struct Parted final : btOverlapCallback {
    bool processOverlap(btBroadphasePair& pair) override { return !Meet(*pair.m_pProxy0, *pair.m_pProxy1, kHold); }
  } parted;
  pairs_.processAllOverlappingPairs(&parted, dispatcher);
}

void GridBroadphase::Pair(Proxy& a, Proxy& b) {
  // Most pairs were made in earlier steps; finding them reads only the proxies, while the filter reads the solids.
  if (!pairs_.findPair(&a, &b)) pairs_.addOverlappingPair(&a, &b);
}

}  // namespace engine
