#include "player/player.h"

#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/assets/installed_app.h"
#include "engine/assets/library.h"
#include "engine/core/files.h"
#include "engine/device/application.h"
#include "engine/device/paths.h"
#include "engine/device/screen.h"
#include "engine/device/window.h"
#include "engine/input/replay.h"
#include "engine/math/random.h"
#include "engine/render/graphics.h"
#include "engine/render/pipeline.h"

namespace player {
namespace {

using engine::State;

constexpr const char* kFirstScene = "Boot";

volatile std::sig_atomic_t interrupted = 0;

/// The first signal shuts down in order; a second one kills, in case a script never returns.
void OnInterrupt(int signal) {
  interrupted = 1;
  std::signal(signal, SIG_DFL);
}

void UseFile(const std::string& path, void (*use)(std::string_view)) try {
  use(engine::ReadFile(path));
} catch (const engine::FormatError& error) {
  throw engine::FormatError(path + ": " + error.what());
}

}  // namespace

Player::Player(Options options) : options_(std::move(options)) {
  engine::OpenInstalledApp(options_.content);
  for (const std::string& file : options_.settings) UseFile(file, &engine::ApplySettings);
  SetUpDevice();
  engine::Random::Seed(options_.seed.value_or(std::random_device()()));
  if (options_.input) UseFile(*options_.input, &engine::PlayInput);

  if (!State<engine::Library>().LoadScene(kFirstScene, engine::LoadSceneMode::Single)) {
    throw engine::ContentError("the first scene cannot be opened");
  }
}

void Player::SetUpDevice() {
  std::filesystem::create_directories(options_.data);
  State<engine::Paths>().persistentData = options_.data;
  State<engine::Screen>().width = options_.width;
  State<engine::Screen>().height = options_.height;

  auto& application = State<engine::Application>();
  application.headless = options_.headless;
  application.drawing = !options_.noRender;
  application.entryScript = options_.script;
  if (options_.headless) return;
  State<engine::Window>();
  State<engine::Pipeline>();  // It keeps the window painted, also while there is no camera.
}

int Player::Run() {
  std::signal(SIGINT, &OnInterrupt);
  std::signal(SIGTERM, &OnInterrupt);

  while (!ShouldQuit()) world_.Step(options_.fixedDt ? *options_.fixedDt : WaitForFrame());
  if (options_.screenshot) engine::WriteFileAtomically(*options_.screenshot, engine::CaptureScreen()->EncodePng());
  world_.NotifyQuit();
  return State<engine::Application>().exitStatus().value_or(0);
}

bool Player::ShouldQuit() const {
  const bool outOfFrames = options_.frames && engine::Time().frameCount() >= *options_.frames;
  return interrupted || outOfFrames || State<engine::Application>().exitStatus();
}

float Player::WaitForFrame() {
  using Seconds = std::chrono::duration<float>;
  const auto& application = State<engine::Application>();
  if (const int rate = application.targetFrameRate; rate > 0 && !application.unthrottled) {
    std::this_thread::sleep_until(lastFrame_ + std::chrono::duration_cast<WallClock::duration>(Seconds(1.f / rate)));
  }
  const WallClock::time_point now = WallClock::now();
  return Seconds(now - std::exchange(lastFrame_, now)).count();
}

}  // namespace player
