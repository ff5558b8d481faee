#pragma once

#include <random>
#include <string>

#include "engine/core/errors.h"

/// Feeds `read` the same 3000 damaged copies of `sample` in every run. It may throw an engine error, and no other.
template <class Read>
void ForEachMutation(const std::string& sample, Read read) {
  std::mt19937 random(1);
  for (int round = 0; round < 3000; ++round) {
    std::string text = sample;
    for (auto edits = 1 + random() % 5; edits > 0 && !text.empty(); --edits) {
      const std::size_t at = random() % text.size();
      switch (random() % 5) {
        case 0: text[at] = static_cast<char>(random()); break;
        case 1: text[at] = sample[random() % sample.size()]; break;
        case 2: text.erase(at, random() % 4); break;
        case 3: text.insert(at, sample.substr(random() % sample.size(), 6)); break;
        default: text.resize(at);
      }
    }
    try {
      read(text);
    } catch (const engine::Error&) {
    }
  }
}
