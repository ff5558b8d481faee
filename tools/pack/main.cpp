/*
 * Packs source folders into an app from the command line. It checks where the output goes, sets up
 * the engine's types and world, and lets the packer check everything before it writes. Problems
 * with the content and exceptions both end in messages on stderr and exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "engine/core/errors.h"
#include "engine/device/application.h"
#include "engine/world/world.h"
#include "packer.h"
#include "player/register_types.h"

namespace {

namespace fs = std::filesystem;

/// Whether `inner` is `outer` or lies below it.
bool Within(const fs::path& inner, const fs::path& outer) {
  // Compares whole path components, not text: /a/bc is not within /a/b, as its relative path is
  // ../bc. Equal paths give ".", and paths with no relation give an empty one.
  const fs::path relative = inner.lexically_relative(outer);
  return !relative.empty() && *relative.begin() != "..";
}

/// An app written among its own sources would be read as sources by the next pack. Throws an ArgumentError.
void RefuseOutAmongSources(const std::string& out, const std::vector<std::string>& folders) {
  // Resolves links in whatever part of the path exists, so OUT need not be there yet and a link
  // cannot hide a clash.
  const fs::path written = fs::weakly_canonical(fs::absolute(out));
  for (const std::string& folder : folders) {
    const fs::path sources = fs::weakly_canonical(fs::absolute(folder));
    // Equality is tested first, because `Within` also holds for equal paths.
    const char* clash = written == sources         ? "is"
                        : Within(written, sources) ? "lies inside"
                        : Within(sources, written) ? "holds"
                                                   : nullptr;
    if (clash) {
      throw engine::ArgumentError(
          fmt::format("OUT {} {} the sources {}: write the app to a folder of its own", out, clash, folder));
    }
  }
}

}  // namespace

// The try block covers the whole body, so errors in the setup are reported like those in packing.
int main(int argc, char** argv) try {
  std::string source, out;
  std::vector<std::string> folders;
  CLI::App app("Packs content sources into an installed app.", "tightline-pack");
  app.add_option("SOURCE", source, "The sources")->required()->check(CLI::ExistingDirectory);
  app.add_option("OUT", out, "Where the app is written")->required();
  app.add_option("--overlay", folders, "Further sources, laid over SOURCE")->check(CLI::ExistingDirectory);
  CLI11_PARSE(app, argc, argv);
  // SOURCE must come first, since files from later folders replace those from earlier ones.
  folders.insert(folders.begin(), source);
  RefuseOutAmongSources(out, folders);

  RegisterAllTypes();
  const engine::World world;
  engine::State<engine::Application>().drawing = false;

  pack::Packer packer(folders);
  // `Check` also bakes the files that `Write` puts out, so it has to run first. With any problem,
  // nothing is written.
  const std::vector<std::string> problems = packer.Check();
  for (const std::string& problem : problems) fmt::print(stderr, "tightline-pack: {}\n", problem);
  if (!problems.empty()) return 1;
  packer.Write(out);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "tightline-pack: {}\n", error.what());
  return 1;
}
