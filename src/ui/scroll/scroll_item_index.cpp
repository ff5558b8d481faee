/*
 * Renames an item object whenever its logical index changes.
 */
#include "ui/scroll/scroll_item_index.h"

#include "engine/world/node.h"

void ScrollItemIndex::SetIndex(int index) {
  // A new tag holds kNone, so index 0 still counts as a change.
  if (index == _index) return;
  _index = index;
  node().name = srcItemName + "_" + std::to_string(index);
}
