/*
 * Gives each test a world of its own and watches its log. Begin makes the world, points it at the
 * test's data folder, applies the sample's settings and listens for messages; End takes it all
 * down, and Restart does both while the folder and the recorded lines stay. Error lines collect in
 * a list that TakeErrors empties, and whatever is left there at the end fails the test. Content
 * and Lua helpers build on that world.
 */
#include "support/world_test.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/assets/installed_app.h"
#include "engine/assets/library.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/device/paths.h"
#include "support/build_paths.h"

namespace engine {

// The test library finds these printers by the argument's namespace, so they have to be in
// `engine`.
void PrintTo(const Vector2& v, std::ostream* out) { *out << ToText(v); }

void PrintTo(const Vector3& v, std::ostream* out) { *out << ToText(v); }

void PrintTo(const Value& value, std::ostream* out) { *out << value.TypeName() << " " << ToText(value); }

}  // namespace engine

namespace testing_support {
namespace {

using namespace engine;

MATCHER_P2(WithinOf, tolerance, expected, "is within " + ToText(tolerance) + " of " + ToText(expected)) {
  // The tolerance bounds the distance as a whole, not each axis, and is itself allowed: (3, 4, 0)
  // is within 5 of the origin.
  return Distance(arg, expected) <= tolerance;
}

}  // namespace

testing::Matcher<Vector3> Near(Vector3 expected, float tolerance) { return WithinOf(tolerance, expected); }

Node& Child(const char* name, Node& parent) {
  Node& child = Node::Create(name);
  child.SetParent(&parent, Keep::LocalPose);
  return child;
}

std::shared_ptr<AudioClip> SteadyClip(const char* name) {
  // 22,050 samples on one channel at 22,050 a second last one second.
  return std::make_shared<AudioClip>(name, Sound{22050, 1, std::vector<std::int16_t>(22050, 1000)});
}

WorldTest::WorldTest() { Begin(); }

WorldTest::~WorldTest() {
  // The world ends before the list is read, so errors logged during its end count as well.
  End();
  for (const std::string& error : errors_) ADD_FAILURE() << "Unexpected error line: " << error;
}

void WorldTest::Begin() {
  world_ = std::make_unique<World>();
  State<Paths>().persistentData = data_.path();
  ApplySettings(ReadFile(SourcePath("content/sample/settings.json")));

  State<Logger>().SetEcho(std::getenv("TIGHTLINE_TEST_LOG") != nullptr);
  State<Logger>().onMessage.Add([this](const LogMessage& message) {
    logged_.push_back(message);
    // Kinds are ordered, so this takes Error and whatever ranks above it.
    if (message.kind >= LogKind::Error) errors_.push_back(message.text);
  });
}

void WorldTest::End() {
  // The Lua state and the bundles are let go while the world still exists; the world goes last.
  lua_.reset();
  bundles_.clear();
  world_.reset();
}

void WorldTest::Restart() {
  // Nodes and Lua values taken from the old world must not be used after this.
  End();
  Begin();
}

void WorldTest::Step(int frames, float frameTime) {
  for (int frame = 0; frame < frames; ++frame) world_->Step(frameTime);
}

// The time is rounded to whole frames: 0.5 seconds gives 15, and 0.01 gives none.
void WorldTest::StepSeconds(float seconds) { Step(RoundToInt(seconds / kFrame)); }

bool WorldTest::StepUntil(const std::function<bool()>& done, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The condition is tested first, so one that already holds takes no step. The short sleep leaves
  // time for other threads, such as a server's; the world's own clock may run ahead of real time.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void WorldTest::InstallSample() { OpenInstalledApp(BuildPath("sample")); }

std::shared_ptr<Bundle> WorldTest::OpenFiles(BundleFiles files) {
  // Keeping the bundle in the list holds it open until End, even if the caller drops the result.
  return bundles_.emplace_back(Bundle::FromFiles(std::move(files)));
}

std::shared_ptr<Template> WorldTest::LoadTemplate(std::string_view json) {
  const std::string path = "test.template.json";
  OpenFiles({{path, std::string(json)}});
  return std::static_pointer_cast<Template>(State<Library>().Resolve(path, *kTypeOf<Template>));
}

Node& WorldTest::Spawn(std::string_view json) { return Instantiate(*LoadTemplate(json)); }

LuaState& WorldTest::lua() {
  // End drops the state, so the first use after a Restart makes a new one.
  if (!lua_) {
    lua_ = std::make_unique<LuaState>();
    lua_->BindTypes();
  }
  return *lua_;
}

std::string WorldTest::LuaError(std::string_view source) {
  try {
    // Only a ScriptError is turned into text; other exceptions pass on to the test.
    Lua(source);
    return {};
  } catch (const ScriptError& error) {
    return error.what();
  }
}

// Errors taken here are gone from the list, so the destructor no longer reports them.
std::vector<std::string> WorldTest::TakeErrors() { return std::exchange(errors_, {}); }

}  // namespace testing_support
