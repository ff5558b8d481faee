#pragma once

#include <cstdint>

// The view's statuses. The scripts pass them, and the type that goes with a status change, as plain integers, and
// a value outside an enumeration is kept as it came.
namespace Fishing::States {

enum class ACTIVE_STATUS : std::int32_t { DEACTIVE = 0, ACTIVE = 1 };
enum class PLAY_STATUS : std::int32_t { Play = 0, Pause = 1 };
enum class FISHING_STATUS : std::int32_t {
  Idle = 0,
  Cast = 1,
  Watch = 2,
  Hit = 3,
  Fight = 4,
  Success = 5,
  Show = 6,
  Failure = 7,
};

enum class FISHING_IDLE_TYPE : std::int32_t { Normal = 0 };
enum class FISHING_CAST_TYPE : std::int32_t { Normal = 0, Good = 1, Perfect = 2 };
enum class FISHING_WATCH_TYPE : std::int32_t { Normal = 0 };
enum class FISHING_HIT_TYPE : std::int32_t { Normal = 0 };
enum class FISHING_FIGHT_TYPE : std::int32_t { Normal = 0 };
enum class FISHING_SUCCESS_TYPE : std::int32_t { Normal = 0 };
enum class FISHING_FAILURE_TYPE : std::int32_t { LineBroken = 0, FishRun = 1, PullEmpty = 2 };

/// Statuses that have a settings record and an action: Idle to Failure.
inline constexpr int kStatusCount = 8;

constexpr bool IsKnown(FISHING_STATUS status) {
  return static_cast<int>(status) >= 0 && static_cast<int>(status) < kStatusCount;
}

}  // namespace Fishing::States
