/*
 * Runs each asset writer in turn against one output folder named on the command line. Any standard
 * exception ends the run with a message and exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <exception>
#include <string>

#include "assets/assets.h"

int main(int argc, char** argv) {
  CLI::App app("Makes the sample's models, pictures and sounds.", "tightline-generate");
  std::string folder;
  app.add_option("OUT", folder, "The folder to write into")->required();
  CLI11_PARSE(app, argc, argv);

  try {
    using namespace generate;
    const Output out(folder);
    for (const auto write : {WriteTackle, WriteFish, WriteAngler, WriteLake, WriteAquarium, WriteBackdrops,
                             WriteEffectPictures, WriteUiSprites, WriteMusic, WriteSoundEffects}) {
      // A writer that throws skips those after it, while files already written stay.
      write(out);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "tightline-generate: {}\n", error.what());
    return 1;
  }
}
