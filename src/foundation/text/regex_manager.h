#pragma once

#include "engine/core/regex.h"

/// Character classes. Each matches one character.
namespace RegexManager {

/// The basic block of Chinese characters, U+4E00 to U+9FA5.
inline const engine::Regex& ChinenseWord() {
  static const engine::Regex pattern("[一-龥]");
  return pattern;
}

inline const engine::Regex& EnglishWord() {
  static const engine::Regex pattern("[a-zA-Z]");
  return pattern;
}

}  // namespace RegexManager
