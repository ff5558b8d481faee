#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/core/log.h"
#include "engine/math/vector.h"
#include "engine/script/lua_state.h"
#include "engine/world/template.h"
#include "engine/world/world.h"
#include "support/temporary_folder.h"

namespace engine {

class AudioClip;
void PrintTo(const Vector2& v, std::ostream* out);
void PrintTo(const Vector3& v, std::ostream* out);
void PrintTo(const Value& value, std::ostream* out);

}  // namespace engine

namespace testing_support {

/// `EXPECT_THAT(position, Near({1, 2, 3}))`.
testing::Matcher<engine::Vector3> Near(engine::Vector3 expected, float tolerance = 1e-4f);

/// A new node under `parent`, keeping its local pose.
engine::Node& Child(const char* name, engine::Node& parent);
/// A second of a steady level, for a source that needs something to play.
std::shared_ptr<engine::AudioClip> SteadyClip(const char* name);

/// A fresh world with every type registered, the sample's layers, and an empty persistent data folder.
/// An error line that the test does not claim with TakeErrors fails it.
class WorldTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 30;

  WorldTest();
  ~WorldTest() override;

  void Step(int frames = 1, float frameTime = kFrame);
  void StepSeconds(float seconds);
  /// Steps until `done`, for at most `seconds` of real time, as when a server has to answer. Says whether it held.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& done, double seconds = 30);

  /// Ends the world and starts another on the same persistent data folder, as a restart of the app does.
  void Restart();

  /// Makes the packed sample the installed app: its settings and its built-in resources.
  void InstallSample();
  /// Opens content files for the rest of the test: `{{"Effect/a.template.json", "{...}"}}`.
  std::shared_ptr<engine::Bundle> OpenFiles(engine::BundleFiles files);
  /// A template from its JSON. Throws a ContentError.
  std::shared_ptr<engine::Template> LoadTemplate(std::string_view json);
  /// An instance of that template.
  engine::Node& Spawn(std::string_view json);

  /// A state with every type bound, made on first use.
  engine::LuaState& lua();
  /// Runs Lua and gives its first result.
  engine::Value Lua(std::string_view source) { return lua().DoString(source, "test"); }
  /// The error that the Lua raises; empty when it raises none.
  std::string LuaError(std::string_view source);

  /// The error and exception lines since the last call.
  std::vector<std::string> TakeErrors();
  /// Every line so far, of any kind.
  const std::vector<engine::LogMessage>& logged() const { return logged_; }

  engine::World& world() { return *world_; }
  const std::string& dataFolder() const { return data_.path(); }

 private:
  void Begin();
  void End();

  TemporaryFolder data_;
  std::vector<engine::LogMessage> logged_;
  std::vector<std::string> errors_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::LuaState> lua_;
  std::vector<std::shared_ptr<engine::Bundle>> bundles_;
};

}  // namespace testing_support
