#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/text.h"

/// Described as "Client.Angler", for the helpers that work from a description.
struct Angler : engine::Object {
  int level = 0;
  engine::MaybeText name;
  bool vip = false;
  std::optional<std::vector<int>> scores;
  std::optional<std::vector<std::shared_ptr<Angler>>> friends;
  std::map<std::string, int> bag;
  std::shared_ptr<Angler> rival;
};

/// Describes the class first, when that is still to do.
std::shared_ptr<Angler> MakeAngler(int level, engine::MaybeText name, bool vip = false);
