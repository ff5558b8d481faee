#pragma once

#include <climits>
#include <string>

#include "engine/world/component.h"

/// Tags an item object of a recycling list with its logical index, and names the object after it.
class ScrollItemIndex : public engine::Component {
 public:
  /// The index that no item has.
  static constexpr int kNone = INT_MAX;

  int Index() const { return _index; }
  /// Renames the object to `srcItemName` + "_" + the index, unless the index is the one it has.
  void SetIndex(int index);
  /// Forgets the index without renaming, so that the next one given always renames.
  void ResetIndex() { _index = kNone; }

  std::string srcItemName;
  /// Kept for templates that still carry it; the list never reads it.
  int _lastIndex = kNone;

 private:
  int _index = kNone;
};
