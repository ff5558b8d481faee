/*
 * Brings up the shell's services on top of WorldTest and lets a test add its own bundles to them.
 * StartShell goes in order: the sample, the texts, the driver node, the event recorder, the asset
 * manager with its manifest, and the shaders. Events meant for the scripts land in a shared list,
 * which TakeEvents empties. AddAsset writes an archive and registers it through a patch manifest,
 * after which Load can find it.
 */
#include "support/shell_test.h"

#include "engine/assets/archive.h"
#include "engine/core/digest.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/device/paths.h"
#include "foundation/text/language_manager.h"
#include "shell/assets/shader_manager.h"
#include "shell/timers/global_timer.h"

namespace testing_support {

using namespace engine;
using namespace Core::Asset;
namespace HostDispatcher = GameEvent::HostDispatcher;

void PrintTo(const RaisedEvent& event, std::ostream* out) {
  *out << event.name << testing::PrintToString(event.values);
}

void ShellTest::StartShell() {
  InstallSample();
  LanguageManager::Instance().Init(0);
  driver_ = Node::Create("Driver");
  driver_->KeepAcrossScenes();
  driver_->AddComponent<GlobalTimer>();

  const HostDispatcher::ScriptEventCallback record = [events = events_](std::string_view name, const auto&... slots) {
    // Nil slots are cut from the end only: (3, nil, nil) is recorded as {3}, but (nil, 3, nil) as
    // {nil, 3}. This lets a test compare with just the values it expects.
    std::vector<Value> values{slots...};
    while (!values.empty() && values.back().isNil()) values.pop_back();
    events->push_back({std::string(name), std::move(values)});
  };
  HostDispatcher::AddEventListener(HostDispatcher::DispatchToLuaEvent, record);

  AssetManager::Init();
  const std::string manifest = ReadFile(Paths::Resolve(AssetURL::GetLocalAssetManifestFilePath()));
  AssetManager::Instance().InitLocalManifest(AssetManifest::Read(manifest));

  Core::ShaderX::ShaderManager::Init();
  // This load is only queued, so FinishLoads must empty the queue before InitShaders can use the
  // bundle.
  AssetManager::Instance().LoadAsset(AssetType::Shader, std::string(AssetURL::SHADER_ASSET_NAME), nullptr, true);
  FinishLoads();
  Core::ShaderX::ShaderManager::Instance().InitShaders();
}

void ShellTest::AddAsset(AssetType type, std::string_view name, const BundleFiles& files,
                         std::vector<AssetName> dependencies) {
  const std::string archive = WriteArchive(files);
  // The name is put in lower case here and again in Load, so both arrive at the same asset
  // whatever case the test writes.
  const auto entry = std::make_shared<AssetInfo>(AssetName(type, ToLower(name)));
  entry->_Dependences = std::move(dependencies);
  entry->_Hash = ToHex(Sha256(archive));
  entry->_Size = std::ssize(archive);
  // The file's place comes from the archive's hash, so the hash has to be set first.
  WriteFileAtomically(AssetURL::GetAssetLoadPath(entry->_Hash, true), archive);

  // InitPatchManifest needs somewhere to report what is missing; the results are not used here.
  std::vector<std::shared_ptr<AssetInfo>> missing;
  std::int64_t missingSize = 0;
  AssetManager::Instance().InitPatchManifest(AssetManifest{{entry}}, missing, missingSize);
}

void ShellTest::AddTemplate(AssetType type, std::string_view name, std::string_view json,
                            std::vector<AssetName> dependencies) {
  // A scene named "a" ends in "a.scene.json"; any other type ends in "a.template.json".
  const std::string path = Format("{0}/{1}.{2}.json", type, name, type == AssetType::Scene ? "scene" : "template");
  AddAsset(type, name, {{path, std::string(json)}}, std::move(dependencies));
}

Asset& ShellTest::Load(AssetType type, const std::string& name) {
  AssetManager::Instance().LoadAsset(type, name, nullptr, false);
  return AssetManager::Instance().GetAsset({type, ToLower(name)});
}

void ShellTest::FinishLoads() {
  const auto& queue = AssetManager::Instance()._AssetLoadAsyncQuque;
  // The limit turns a stuck queue into a failed expectation instead of a test that hangs. Since it
  // is only an expectation, the caller goes on after it.
  for (int frame = 0; frame < 10000 && !queue.empty(); ++frame) Step();
  EXPECT_TRUE(queue.empty()) << "The queue of loads is stuck";
}

}  // namespace testing_support
