#pragma once

#include <vector>

#include "fishing/view/base_object.h"

namespace Fishing {

/// A part of the view that holds a list of prepared objects addressed by index, with holes allowed. The view
/// initialises, pauses and disposes it with the other parts but never hands it a status, so of the status hooks only
/// `OnDispose` has work to do.
template <class Item>
class PreparedListPart : public BaseObject {
 protected:
  /// The entry at `index`; none outside the list or at a hole.
  static Item* At(const std::vector<engine::Ref<Item>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[index] ? list[index].get() : nullptr;
  }

  void OnInit() override {}
  void OnPause() override {}
  void OnResume() override {}
  void OnReset() override {}
  void OnSetStatus(States::FISHING_STATUS, int) override {}
  void OnUpdateStatus() override {}
};

}  // namespace Fishing
