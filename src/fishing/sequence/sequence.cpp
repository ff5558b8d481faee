/*
 * Writes and reads id, num and the counted steps in one order; reading appends to the steps
 * already there.
 */
#include "fishing/sequence/sequence.h"

#include "fishing/sequence/sequence_utils.h"

namespace Fishing::Floats::Tweening {

void Sequence::Serialize(SequenceWriter& writer) const {
  writer.Int(id);
  writer.Int(num);
  SequenceUtils::Write(writer, tweens);
}

void Sequence::Deserialize(SequenceReader& reader) {
  id = reader.Int();
  num = reader.Int();
  SequenceUtils::ReadTweenList(reader, tweens);
}

}  // namespace Fishing::Floats::Tweening
