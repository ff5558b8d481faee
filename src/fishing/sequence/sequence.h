#pragma once

#include <memory>
#include <vector>

#include "fishing/sequence/tween_step.h"

namespace Fishing::Floats::Tweening {

/// A numbered motion of the float: a list of timed steps.
class Sequence {
 public:
  std::int32_t id = 0;
  std::int32_t num = 4;  ///< Kept in the stream for the authors; nothing here reads it.
  std::vector<std::unique_ptr<Tween>> tweens;

  void Serialize(SequenceWriter& writer) const;
  void Deserialize(SequenceReader& reader);
};

}  // namespace Fishing::Floats::Tweening
