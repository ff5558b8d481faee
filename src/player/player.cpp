#include "player/player.h"

#include <fmt/core.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/assets/installed_app.h"
#include "engine/assets/library.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/device/application.h"
#include "engine/device/paths.h"
#include "engine/device/screen.h"
#include "engine/device/settings.h"
#include "engine/device/window.h"
#include "engine/input/replay.h"
#include "engine/math/random.h"
#include "engine/render/graphics.h"
#include "engine/render/pipeline.h"
#include "player/register_types.h"
#include "shell/script/lua_scr_manager.h"
#include "shell/startup/game_manager.h"

namespace player {
namespace {

using engine::State;

constexpr const char* kFirstScene = "Boot";
/// A setting that opens another scene of the built-in resources first, such as the sample's "ArtScene".
constexpr const char* kFirstSceneSetting = "player.firstScene";

/// The signal that asked the player to quit.
volatile std::sig_atomic_t interrupted = 0;

/// The first signal shuts down in order; a second one, of either kind, ends the player at once, in case a script never
/// returns.
void OnInterrupt(int signal) {
  if (interrupted) _exit(128 + signal);
  interrupted = signal;
}

template <class Use>
void UseFile(const std::string& path, Use use) try {
  use(engine::ReadFile(path));
} catch (const engine::FormatError& error) {
  throw engine::FormatError(path + ": " + error.what());
}

void SavePicture(const std::string& path) { engine::WriteFileAtomically(path, engine::CaptureScreen()->EncodePng()); }

/// What held start-up back: the updater's prompt, when it is waiting at one.
std::string WhyStartUpWasNotDone() {
  using Core::Game::GameManager;
  if (const engine::MaybeText prompt = GameManager::Exists() ? GameManager::Instance().WaitingPrompt() : std::nullopt) {
    return fmt::format("start-up was waiting at the update's prompt \"{}\"", *prompt);
  }
  return "start-up reaches it at about frame 50 (53 at --fixed-dt 0.0333)";
}

/// A run cut shorter than the start-up would otherwise end without a word from the script it was given.
void SayIfTheEntryScriptNeverStarted() {
  const LuaScrManager* host = engine::FindState<LuaScrManager>();
  if (host && host->GetMainState()) return;
  engine::LogWarning(fmt::format("The run ended at frame {}, before the entry script started: {}",
                                 engine::Time().frameCount(), WhyStartUpWasNotDone()));
}

}  // namespace

Player::Player(Options options) : options_(std::move(options)), dataFolder_(options_.data) {
  engine::OpenInstalledApp(options_.content);
  for (const std::string& file : options_.settings) UseFile(file, &engine::ApplySettings);
  SetUpDevice();
  engine::Random::Seed(options_.seed.value_or(std::random_device()()));
  if (options_.input) PlayInput(*options_.input);
  ConnectServices();

  const std::string first = State<engine::Settings>().Text(kFirstSceneSetting, kFirstScene);
  if (!State<engine::Library>().LoadScene(first, engine::LoadSceneMode::Single)) {
    throw engine::ContentError("the first scene '" + first + "' cannot be opened");
  }
}

void Player::PlayInput(const std::string& path) {
  UseFile(path, [this](std::string_view recording) {
    engine::PlayInput(recording, [this](const std::string& name) { pendingShots_.push_back(name); });
  });
}

void Player::SetUpDevice() {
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

  while (!ShouldQuit()) {
    world_.Step(options_.fixedDt ? *options_.fixedDt : WaitForFrame());
    SavePendingShots();
  }
  if (options_.screenshot) SavePicture(*options_.screenshot);
  if (OutOfFrames() && !State<engine::Application>().exitStatus()) SayIfTheEntryScriptNeverStarted();
  world_.NotifyQuit();
  // Saved as on any quit, but a run that was cut short is no success to whoever started it.
  if (interrupted) return 128 + interrupted;
  return State<engine::Application>().exitStatus().value_or(0);
}

void Player::SavePendingShots() {
  for (const std::string& name : std::exchange(pendingShots_, {})) {
    if (!State<engine::Application>().drawing) {
      // Recordings such as the tour's are replayed undrawn too, so their shots are passed over, but not unsaid.
      if (!shotsSkipped_)
        engine::LogWarning("shot " + name + ": nothing is drawn with --no-render, so no shot is saved");
      shotsSkipped_ = true;
      continue;
    }
    const std::string path = options_.shots + "/" + name;
    SavePicture(path);
    engine::LogInfo("saved " + path);
  }
}

bool Player::OutOfFrames() const { return options_.frames && engine::Time().frameCount() >= *options_.frames; }

bool Player::ShouldQuit() const { return interrupted || OutOfFrames() || State<engine::Application>().exitStatus(); }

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
