/*
 * Draws from the two ranges; SetCurrentRandom goes through GetRandom, so the value returned and
 * the one left in _Current are the same.
 */
#include "aquarium/tank/my_range.h"

#include "engine/math/random.h"

namespace Aquarium {

float MyRange::GetRandom() const { return engine::Random::Range(_Min, _Max); }

float MyRange::SetCurrentRandom() { return _Current = GetRandom(); }

int MyIntRange::GetRandom() const { return engine::Random::Range(_Min, _Max); }

int MyIntRange::SetCurrentRandom() { return _Current = GetRandom(); }

}  // namespace Aquarium
