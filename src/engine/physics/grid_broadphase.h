#pragma once

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <memory>
#include <vector>

namespace engine {

/// Finds the solids whose boxes meet by sorting them into a grid of cells as large as a typical solid, anew every
/// step. Bullet's tree is rebuilt piecemeal as solids move, which costs more for every solid added when many of them
/// swim about; the grid costs the same for each, however many share the space.
///
/// A pair is made once the boxes meet and is kept until they are `kHold` apart, so that solids that graze each other
/// do not make and break it every step. Solids far larger than the cells are tried against every other. A step in which
/// no solid has moved, come or gone keeps the pairs of the step before.
class GridBroadphase final : public btBroadphaseInterface {
 public:
  GridBroadphase();
  ~GridBroadphase() override;

  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                 int collisionFilterGroup, int collisionFilterMask, btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;
  void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
  void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
               const btVector3& aabbMin, const btVector3& aabbMax) override;
  void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;
  btOverlappingPairCache* getOverlappingPairCache() override { return &pairs_; }
  const btOverlappingPairCache* getOverlappingPairCache() const override { return &pairs_; }
  void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
  void printStats() override {}

  /// The gap at which a pair is given up.
  static constexpr float kHold = 0.05f;

 private:
  struct Proxy : btBroadphaseProxy {
    int live = -1;  ///< Its place in `live_`.
    bool large = false;
  };
  struct Cell {
    int x, y, z;
    bool operator==(const Cell&) const = default;
  };
  /// A place in the table of cells: the cell and its place in `runs_`, or none.
  struct Bucket {
    Cell cell;
    int run = -1;
  };
  /// The solids of a cell: where they begin in `entries_`, and how many.
  struct Run {
    Cell cell;
    int first = 0;
    int count = 0;
  };
  /// A solid in a cell, with what pairing needs of it at hand.
  struct Entry {
    float min[3], max[3];
    int live;
  };
  struct Placed {
    int live;
    int run;
  };

  float CellSize() const;
  void Sort(float cellSize);
  /// The cell's place in the table, or the free one where it would go. Cells go by reference: one passed by value is
  /// written a field at a time and read back whole, which must wait for the writes.
  Bucket& BucketOf(const Cell& cell);
  /// Into `runs_`, starting one for a cell that has none yet.
  int RunOf(const Cell& cell);
  /// Doubles the table.
  void Regrow();
  void PairWithin(const Run& run, float cellSize);
  void PairLarge();
  void DropParted(btDispatcher* dispatcher);
  void Pair(Proxy& a, Proxy& b);

  btHashedOverlappingPairCache pairs_;
  /// Stay where they are, for Bullet holds them. Made in blocks, side by side, since every step reads them all.
  std::vector<std::unique_ptr<Proxy[]>> blocks_;
  int made_ = 0;
  std::vector<Proxy*> free_;
  std::vector<Proxy*> live_;
  bool moved_ = false;  ///< Since the pairs were last worked out.

  // Worked out anew each step, and kept only to spare allocations.
  std::vector<Bucket> buckets_;  ///< A table at most half full, so that its runs of taken places stay short.
  std::vector<Run> runs_;        ///< In the order the cells were first met.
  std::vector<Placed> placed_;
  std::vector<Entry> entries_;  ///< By cell.
  std::vector<int> large_;
};

}  // namespace engine
