/*
 * Turns the command line into Options that the player can use as they stand, or stops the run with
 * a reason. ParseOptions fills in the defaults, lets CLI11 overwrite them, and then makes the
 * checks that involve several options or the file system. The Refuse helpers throw an
 * ArgumentError or change nothing, so a run that they reject ends before the player makes its data
 * folder. Some of the closing steps use the results of earlier ones, so their order matters.
 */
#include "player/options.h"

#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/assets/installed_app.h"
#include "engine/core/errors.h"
#include "engine/core/parse.h"
#include "engine/core/text.h"

namespace player {
namespace {

namespace fs = std::filesystem;

constexpr int kLongestSide = 8192;

// Found beside the executable through Linux's /proc, so the default does not depend on the working
// directory.
std::string PackedSample() { return fs::read_symlink("/proc/self/exe").parent_path() / "sample"; }

std::string UsersDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // An empty XDG_DATA_HOME counts as unset. With HOME=/home/u and no XDG_DATA_HOME this gives
  // /home/u/.local/share/tightline; without HOME it starts from the working directory.
  return (data && *data ? fs::path(data) : fs::path(home ? home : ".") / ".local/share") / "tightline";
}

std::string AbsoluteFolder(const std::string& folder) {
  // The appended empty part ends the path in a slash, so that parent_path removes just the slash
  // and not the last folder. From /work, "a/../b" becomes /work/a/../b/, then /work/b/, then
  // /work/b; "b/" gives the same.
  return (fs::absolute(folder) / "").lexically_normal().parent_path();
}

void ReadSize(const std::string& text, Options& options) {
  const std::vector<std::string> sides = engine::Split(text, "x");
  // A side that is no number becomes 0, which the range check below refuses. "1334x750" gives 1334
  // and 750.
  options.width = engine::TryParse<int>(sides.front()).value_or(0);
  options.height = engine::TryParse<int>(sides.back()).value_or(0);
  // A lone "1334" is both front and back and would pass as a square, so the parts are counted;
  // "1x2x3" fails here too.
  if (sides.size() != 2) throw engine::ArgumentError("--size " + text + ": expected WxH, such as 1334x750");
  const auto [shorter, longer] = std::minmax(options.width, options.height);
  if (shorter < 1 || longer > kLongestSide) {
    throw engine::ArgumentError(
        fmt::format("--size {}: each side must be from 1 to {} pixels, such as 1334x750", text, kLongestSide));
  }
}

/// CLI11's own range check would print the largest number that the type holds.
CLI::Validator AtLeastOne() {
  return CLI::Validator(
      [](const std::string& text) -> std::string {
        // CLI11 takes an empty string as acceptance and any other as the reason for refusal: "5"
        // passes, "0" gives "at least 1", and "ten" gives the longer text.
        const std::optional<int> number = engine::TryParse<int>(text);
        if (!number) return "a whole number, at least 1";
        return *number >= 1 ? "" : "at least 1";
      },
      "N>=1");
}

/// Without drawing the last frame is black: a picture of it would pass for one of the run.
void RefuseAPictureOfNothing(const Options& options) {
  if (options.noRender && options.screenshot) {
    throw engine::ArgumentError(
        "--screenshot: nothing is drawn with --no-render; use --headless to draw without a window");
  }
}

/// The picture is saved at the end of the run, which is too late to learn that it cannot be. It is saved beside its
/// name and moved there, so its folder must take a new file.
void RefuseAPictureThatCannotBeSaved(const std::string& path) {
  // Upper case passes, as in "last.PNG". A bare ".png" is refused, because std::filesystem sees a
  // name there and no extension.
  if (!engine::ToLower(fs::path(path).extension().string()).ends_with(".png")) {
    throw engine::ArgumentError("--screenshot " + path +
                                ": the picture is saved as PNG; give a name that ends in .png");
  }
  // Made absolute first, since a plain "last.png" has an empty parent path.
  const fs::path folder = fs::absolute(path).parent_path();
  std::error_code error;
  if (fs::is_directory(path, error)) {
    throw engine::ArgumentError("--screenshot " + path + ": it is a folder; give the name of a .png file");
  }
  // Zero means that the folder exists and can be written. A missing folder, or a file in its
  // place, counts as ENOENT; otherwise access has set errno.
  const int problem = !fs::is_directory(folder, error) ? ENOENT : access(folder.c_str(), W_OK) != 0 ? errno : 0;
  if (problem != 0) {
    throw engine::ArgumentError(fmt::format("--screenshot {}: the folder {} cannot take a new file: {}", path,
                                            folder.string(), std::strerror(problem)));
  }
}

/// The sources of an app have its app.txt at the top, where a packed app has its built-in resources.
void RefuseSources(const std::string& folder) {
  // Both tests are needed: a folder with app.txt passes if it also holds the built-in bundle.
  if (fs::exists(fs::path(folder) / "app.txt") && !fs::exists(fs::path(folder) / engine::kBuiltInBundleFile)) {
    throw engine::ArgumentError(fmt::format(
        "--content {}: these are an app's sources; pack them with tightline-pack {} OUT, then give --content OUT",
        folder, folder));
  }
}

/// CLI11 calls a stray word an unexpected argument, which leaves a newcomer guessing how to run a script.
[[noreturn]] void RefuseExtras(const CLI::App& app, const CLI::ExtrasError& error) {
  for (const std::string& word : app.remaining()) {
    // Words with a dash are unknown flags, for which the script hint would be wrong. If there is
    // nothing else, CLI11's own message is used.
    if (word.starts_with('-')) continue;
    throw engine::ArgumentError(fmt::format(
        "{}: the player takes flags only; to run a script, give it as --script {}, or see --help", word, word));
  }
  throw engine::ArgumentError(error.what());
}

}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv) {
  Options options{.content = PackedSample(), .data = UsersDataFolder()};
  std::optional<std::string> size;

  CLI::App app("The Tightline player.", "tightline");
  // Applies to options added after it, so it must come first. A repeated flag then takes its last
  // value instead of being an error; --settings overrides this to keep them all.
  app.option_defaults()->take_last();
  app.add_option("--content", options.content, "The installed app (default: the packed sample)");
  app.add_option("--data", options.data, "The persistent data folder (default: under $XDG_DATA_HOME)");
  // Each --settings takes exactly one file. Without allow_extra_args(false) the list would also
  // swallow the plain words that follow it, and RefuseExtras would never see them.
  app.add_option("--settings", options.settings, "JSON laid over the content's settings; may be repeated")
      ->take_all()
      ->allow_extra_args(false)
      ->check(CLI::ExistingFile);
  app.add_flag("--headless", options.headless, "No window or sound device, but still drawing");
  app.add_flag("--no-render", options.noRender, "Headless, with no drawing at all");
  app.add_option("--size", size, "The screen, as WxH (default: 1334x750)");
  app.add_option("--fixed-dt", options.fixedDt, "A fixed frame time in seconds; runs unthrottled")
      ->check(CLI::Range(1e-4, 10.0));
  app.add_option("--seed", options.seed, "The random seed");
  app.add_option("--frames", options.frames, "Quit after this many frames")->check(AtLeastOne());
  app.add_option("--script", options.script, "Run this file as the entry script")->check(CLI::ExistingFile);
  app.add_option("--input", options.input, "Replay touches and keys from this file")->check(CLI::ExistingFile);
  app.add_option("--screenshot", options.screenshot, "Save the last frame as this PNG file");
  app.add_option("--shots", options.shots, "Where the input's pictures go (default: DATA/shots)");
  app.add_flag("--list-bindings", options.listBindings, "Print all that scripts can reach, and exit");

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // Asking for help arrives as an exception too, and exit prints the text. Success and
    // ExtrasError both derive from ParseError, so their handlers must stand before its own.
    app.exit(help);
    return std::nullopt;
  } catch (const CLI::ExtrasError& error) {
    RefuseExtras(app, error);
  } catch (const CLI::ParseError& error) {
    throw engine::ArgumentError(error.what());
  }

  // Without --size the defaults in Options stand.
  if (size) ReadSize(*size, options);
  RefuseAPictureOfNothing(options);
  if (options.screenshot) RefuseAPictureThatCannotBeSaved(*options.screenshot);
  // The player decides by headless alone whether to open a window, so --no-render must set it as
  // well.
  options.headless |= options.noRender;
  options.content = AbsoluteFolder(options.content);
  RefuseSources(options.content);
  options.data = AbsoluteFolder(options.data);
  // The default builds on options.data, which must be absolute by now: --data /tmp/d puts the
  // pictures in /tmp/d/shots. An explicit --shots is taken from the working directory, not from
  // the data folder.
  options.shots = AbsoluteFolder(options.shots.empty() ? options.data + "/shots" : options.shots);
  return options;
}

}  // namespace player
