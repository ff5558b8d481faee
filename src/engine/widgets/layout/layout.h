#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/stable_list.h"
#include "engine/widgets/widget.h"

// Layout runs over a tree twice: all the widths (axis 0) and then all the heights (axis 1), which may depend on them.
namespace engine {

class LayoutGroup;

/// What a widget asks for along one axis. A source leaves a value below zero to have no say in it.
struct LayoutSizes {
  float min = -1;
  float preferred = -1;
  float flexible = -1;  ///< Its weight when spare room is shared out.
};

/// A component that says how large its node wants to be.
class LayoutSource {
 public:
  virtual ~LayoutSource() = default;
  virtual LayoutSizes MeasureLayout(int axis) = 0;
  /// Among the sources of a node the highest priority counts, and then the largest value.
  virtual int layoutPriority() const { return 0; }
  /// Whether MeasureLayout measures some of the node's children.
  virtual bool MeasuresChildren(int /*axis*/) const { return false; }
};

/// A component that sizes its own node or places the node's children.
class LayoutController {
 public:
  virtual ~LayoutController() = default;
  virtual void ApplyLayout(int axis) = 0;
  virtual bool controlsChildren() const = 0;
};

enum class RebuildPhase { PreLayout, Layout, PostLayout };

/// A component that takes a step of its own before and after a round of layout.
class LayoutObserver {
 public:
  virtual ~LayoutObserver() = default;
  virtual void Rebuild(RebuildPhase phase) = 0;
};

/// What the node's enabled sources ask for together. No value is below zero, and `preferred` is at least `min`.
LayoutSizes Measure(const Node& node, int axis);

/// The layouts that are due: `State<Layouts>()`. The canvases flush it once a frame.
class Layouts {
 public:
  /// Has the node, and every group that it has a part in, laid out with the next flush.
  void MarkDirty(Node& node);
  /// Calls the observer round the next flush, once.
  void Observe(Ref<LayoutObserver> observer);
  /// Lays out the node and all that it controls before returning.
  void RebuildNow(Node& node);
  /// See the function Measure.
  LayoutSizes Measure(const Node& node, int axis);
  void Flush();

  bool rebuilding() const { return flushing_ || !inProgress_.empty(); }
  /// How many trees have been laid out so far.
  std::uint64_t rebuildCount() const { return rebuildCount_; }

 private:
  friend class LayoutGroup;
  friend class LayoutWidget;

  /// How many running controllers a node has, and how many of them place its children.
  struct Controllers {
    int all = 0;
    int ofChildren = 0;
  };

  /// Counts a controller in as it starts (`change` 1) and out as it stops (-1).
  void Count(const Node& node, const LayoutController& controller, int change);
  bool HasController(const Node& node) const;
  bool ControlsChildren(const Node& node) const;
  /// Whether a rebuild of the node was under way at that tick of `clock_`.
  bool WasRebuilding(const Node& node, std::uint64_t at) const;
  void AddRoot(Node& root);
  /// Finds the roots of the nodes marked outside any rebuild, walking each part of the tree once.
  void ResolveMarked();
  void Apply(Node& top, int axis);
  void RunRound();
  /// Forgets what was measured of the node and of those above it that may have measured it.
  void ForgetMeasures(const Node& node);
  void ForgetAllMeasures();

  struct Mark {
    Ref<Node> node;
    std::uint64_t at;
  };
  /// When a rebuild of one node began, and when it ended.
  struct Span {
    std::uint64_t begin, end;
  };

  std::vector<Mark> marked_;
  /// Ticks as each rebuild begins and ends.
  std::uint64_t clock_ = 0;
  /// The rebuilds since the marks were last resolved, by node.
  std::unordered_map<int, std::vector<Span>> rebuilt_;
  std::vector<Ref<Node>> dirty_;
  std::vector<Ref<LayoutObserver>> observers_;
  std::unordered_map<const LayoutObserver*, std::size_t> observerPlaces_;
  std::unordered_map<const Node*, Controllers> controllers_;
  std::unordered_set<const Node*> inProgress_;
  StableList<LayoutGroup> groups_;
  /// What Measure found of each node along each axis, during one call or, while layouts are applied, until the node
  /// or one below it that it measured is marked dirty, a node changes its parent or a component is added. So a node is
  /// measured once for all those above it that measure it.
  std::array<std::unordered_map<const Node*, LayoutSizes>, 2> measured_;
  std::size_t measuredShape_ = 0;
  int measuredLastId_ = 0;
  int applying_ = 0, measuring_ = 0;
  std::uint64_t rebuildCount_ = 0;
  bool flushing_ = false;
};

/// A widget whose layout is redone when it comes, goes, moves to another parent or changes a setting.
class LayoutWidget : public Widget {
 public:
  void SetLayoutDirty();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { SetLayoutDirty(); }
  void OnRectChanged() override { SetLayoutDirty(); }

  template <class T>
  void ChangeLayout(T& field, std::type_identity_t<T> value) {
    if (Change(field, std::move(value))) SetLayoutDirty();
  }
};

}  // namespace engine
