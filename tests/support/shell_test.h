#pragma once

#include "shell/assets/asset_manager.h"
#include "shell/events/host_dispatcher.h"
#include "support/world_test.h"

namespace testing_support {

/// An event that was raised to the scripts.
struct RaisedEvent {
  std::string name;
  std::vector<engine::Value> values;  ///< Without the empty slots at the end.

  bool operator==(const RaisedEvent&) const = default;
};
void PrintTo(const RaisedEvent& event, std::ostream* out);

/// `EXPECT_THAT(TakeEvents(), ElementsAre(Raised(HostEvent::C2L_WIFI_INFO, 3)))`.
template <class... Values>
RaisedEvent Raised(std::string_view name, const Values&... values) {
  return {std::string(name), {engine::Value(values)...}};
}

/// A world with what start-up gives every service: the packed sample installed and its manifest registered, the
/// language texts, the asset and shader managers, and a node "Driver" with the timer hub. No script host runs; events
/// are recorded instead. Its test program `NEEDS sample`.
class ShellTest : public WorldTest {
 protected:
  ShellTest() { StartShell(); }

  /// Again after a `Restart`.
  void StartShell();

  /// Adds a bundle to the manifest, or replaces one of the sample's, before anything has asked for it. The paths
  /// are from the content's root:
  ///
  ///   AddAsset(AssetType::Effect, "spray", {{"Effect/spray.template.json", "{}"}});
  void AddAsset(Core::Asset::AssetType type, std::string_view name, const engine::BundleFiles& files,
                std::vector<Core::Asset::AssetName> dependencies = {});
  /// The same for a bundle of one template, or of one scene when `type` is Scene.
  void AddTemplate(Core::Asset::AssetType type, std::string_view name, std::string_view json,
                   std::vector<Core::Asset::AssetName> dependencies = {});
  /// Loads synchronously.
  Core::Asset::Asset& Load(Core::Asset::AssetType type, const std::string& name);
  /// Steps until the queue of loads is empty.
  void FinishLoads();

  /// The events since the last call.
  std::vector<RaisedEvent> TakeEvents() { return std::exchange(*events_, {}); }

  engine::Node& driver() const { return *driver_; }

 private:
  /// Shared with the listener, since events are still raised while the world ends.
  std::shared_ptr<std::vector<RaisedEvent>> events_ = std::make_shared<std::vector<RaisedEvent>>();
  engine::Ref<engine::Node> driver_;
};

}  // namespace testing_support
