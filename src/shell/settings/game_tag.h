/*
 * Writes and compares a node's tag as plain text. A match has to be exact, and tags other than the
 * two constants are accepted as well.
 */
#pragma once

#include <string_view>

#include "engine/world/node.h"

namespace Core::TagExt::GameTag {

inline constexpr std::string_view Untagged = "Untagged";
inline constexpr std::string_view MainCamera = "MainCamera";

inline void SetTag(engine::Node& node, std::string_view tagName) { node.tag = tagName; }
inline bool CompareTag(const engine::Node& node, std::string_view tagName) { return node.tag == tagName; }

}  // namespace Core::TagExt::GameTag
