#pragma once

#include <lua.hpp>

namespace engine {

/// `string.gsub` keeps a buffer of kilobytes on the C stack for each call, and a replacement function or table may
/// call it again: past kMostNestedReplacements calls within each other, the next is a Lua error. Call once, before
/// any script runs.
void BoundNestedReplacements(lua_State* lua);

inline constexpr int kMostNestedReplacements = 200;

}  // namespace engine
