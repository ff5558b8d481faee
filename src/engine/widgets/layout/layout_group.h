#pragma once

#include <array>
#include <vector>

#include "engine/widgets/layout/layout.h"

namespace engine {

struct Padding {
  static constexpr bool kCopiedToScripts = true;
  int left = 0, right = 0, top = 0, bottom = 0;

  /// On the left or at the top.
  float leading(int axis) const { return static_cast<float>(axis == 0 ? left : top); }
  float total(int axis) const { return leading(axis) + static_cast<float>(axis == 0 ? right : bottom); }
  bool operator==(const Padding&) const = default;
};

/// In content a padding is [left, right, top, bottom].
void ReadData(const DataReader& data, Padding& padding);

/// Places the active children of its node, and asks for the room that they need.
class LayoutGroup : public LayoutWidget, public LayoutSource, public LayoutController {
 public:
  Padding padding() const { return padding_; }
  void SetPadding(Padding padding) { ChangeLayout(padding_, padding); }
  Alignment childAlignment() const { return childAlignment_; }
  void SetChildAlignment(Alignment alignment) { ChangeLayout(childAlignment_, alignment); }

  void ApplyLayout(int axis) final;
  bool controlsChildren() const final { return true; }

 protected:
  using Members = std::vector<Ref<UiRect>>;

  void OnEnable() override;
  void OnDisable() override;

  virtual void Arrange(const Members& members, int axis) = 0;
  /// Whether the group sets its children's sizes along the axis, or takes them as they are.
  virtual bool SizesChildren(int axis) const = 0;

  /// The children that take part.
  Members members() const;
  /// How far from the left or top edge `length` of content starts.
  float StartOf(int axis, float length) const;
  /// Anchors `child` to the top-left corner, `offset` from that edge.
  void Place(const Ref<UiRect>& child, int axis, float offset, float size) const;

 private:
  friend class Layouts;

  /// What the layout took from one active child along one axis.
  struct Seen {
    int id;
    float size, pivot;
    bool operator==(const Seen&) const = default;
  };

  /// A child need not carry any widget that could report its changes, so the group looks for them itself.
  void WatchChildren();
  Seen Look(const Node& child, int axis) const;

  Padding padding_;
  Alignment childAlignment_ = Alignment::UpperLeft;
  std::array<std::vector<Seen>, 2> seen_;
  StableList<LayoutGroup>::Membership watching_;
};

}  // namespace engine
