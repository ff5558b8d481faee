#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/device/application.h"
#include "engine/world/world.h"
#include "packer.h"
#include "player/register_types.h"

int main(int argc, char** argv) try {
  std::string source, out;
  std::vector<std::string> folders;
  CLI::App app("Packs content sources into an installed app.", "tightline-pack");
  app.add_option("SOURCE", source, "The sources")->required()->check(CLI::ExistingDirectory);
  app.add_option("OUT", out, "Where the app is written")->required();
  app.add_option("--overlay", folders, "Further sources, laid over SOURCE")->check(CLI::ExistingDirectory);
  CLI11_PARSE(app, argc, argv);
  folders.insert(folders.begin(), source);

  RegisterAllTypes();
  const engine::World world;
  engine::State<engine::Application>().drawing = false;

  pack::Packer packer(folders);
  const std::vector<std::string> problems = packer.Check();
  for (const std::string& problem : problems) fmt::print(stderr, "tightline-pack: {}\n", problem);
  if (!problems.empty()) return 1;
  packer.Write(out);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "tightline-pack: {}\n", error.what());
  return 1;
}
