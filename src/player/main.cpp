/*
 * Starts the player from the command line, or prints the script bindings, one tab-separated type
 * and member to a line. Types are registered before either, but after the options are parsed, so
 * help or a bad flag ends the program first. A standard exception from any step becomes one
 * message on stderr and exit status 1.
 */
#include <fmt/core.h>

#include <cstdio>

#include "engine/core/free_memory.h"
#include "engine/core/type_info.h"
#include "player/player.h"
#include "player/register_types.h"

namespace {

void ListBindings() {
  for (const auto& type : engine::TypeInfo::All()) {
    if (type->kind == engine::TypeInfo::Kind::Record) continue;
    for (const std::string& member : type->ScriptMembers()) fmt::print("{}\t{}\n", type->name, member);
  }
}

}  // namespace

int main(int argc, char** argv) try {
  // What scripts print must show at once, also through a pipe.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  engine::SetUpHeap();

  const auto options = player::ParseOptions(argc, argv);
  if (!options) return 0;
  RegisterAllTypes();
  if (!options->listBindings) return player::Player(*options).Run();
  ListBindings();
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "tightline: {}\n", error.what());
  return 1;
}
