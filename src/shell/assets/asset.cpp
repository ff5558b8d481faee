/*
 * Takes one bundle record through loading and unloading. Load and LoadAsync both set the status,
 * open the bundle from its file or from downloaded bytes, and finish in LoadComplete, which runs
 * the waiting callbacks. The kinds of asset differ in the virtual steps between, and the progress
 * is computed from the status and the operations that those steps leave in the record.
 */
#include "shell/assets/asset.h"

#include "engine/assets/archive.h"
#include "engine/core/log.h"
#include "engine/core/scope_exit.h"
#include "shell/assets/asset_manager.h"

namespace Core::Asset {
namespace {

/// The bytes have passed the manifest's size and hash, but the server may still have sent a broken archive.
std::shared_ptr<engine::Bundle> OpenUnsaved(const AssetInfo& entry) try {
  return engine::Bundle::FromFiles(engine::ReadArchive(*entry.Unsaved));
} catch (const engine::Error& error) {
  // Ends as a null bundle instead of an exception, so the load still completes and its callbacks
  // run.
  engine::LogError("Cannot open the bundle " + entry._Hash + ": " + error.what());
  return nullptr;
}

}  // namespace

void Asset::Load() {
  _AssetStatus = AssetStatus::Loading;
  LoadAsset();
  LoadComplete();
}

engine::Routine Asset::LoadAsync() {
  _AssetStatus = AssetStatus::Loading;
  co_await LoadAssetAsync();
  LoadComplete();
}

void Asset::LoadComplete() {
  // Set before the callbacks, so that one that requests this record again is answered at once
  // instead of being queued.
  _AssetStatus = AssetStatus::Loaded;
  // Taken first, so that a callback can unload the record and wait for it again.
  std::exchange(_OnLoaded, {})(*this);
}

float Asset::GetLoadProgress() {
  const auto dependencies = static_cast<float>(_AssetInfo->_Dependences.size());
  // The record and its dependencies count as equal shares. Two dependencies at 1 and 0.5 give 1.5
  // / 3 = 0.5.
  if (_AssetStatus == AssetStatus::Waiting) return ProgressOfDependencies() / (dependencies + 1);
  if (_AssetStatus != AssetStatus::Loading) return 1;
  // Opening the bundle is the first half of the record's own share, the operation after it the
  // second. The dependencies count as done, since they are loaded first: with two of them and a
  // bundle half open, (0.25 + 2) / 3 = 0.75.
  const float own = operation ? operation->progress() * 0.5f + 0.5f : opening ? opening->progress() * 0.5f : 0;
  return (own + dependencies) / (dependencies + 1);
}

float Asset::ProgressOfDependencies() {
  if (std::exchange(measuring, true)) return 0;  // The manifest has a cycle.
  const engine::ScopeExit done([this] { measuring = false; });
  float sum = 0;
  for (const AssetName& dependency : _AssetInfo->_Dependences) {
    sum += AssetManager::Instance().GetAssetLoadProgress(dependency._Type, dependency._Name);
  }
  return sum;
}

void Asset::Unload() {
  // This also refuses a record that is waiting or loading, which would otherwise lose its state in
  // mid-load.
  if (_AssetStatus != AssetStatus::Loaded || _IsCache) return;
  _AssetStatus = AssetStatus::Unload;
  UnloadAsset();
  UnloadAssetBundle();
}

void Asset::LoadAsset() {
  bundle = _AssetInfo->Unsaved ? OpenUnsaved(*_AssetInfo) : engine::Bundle::Open(*_AssetInfo->LoadPath);
}

engine::Routine Asset::LoadAssetAsync() {
  const auto request =
      _AssetInfo->Unsaved
          ? std::make_shared<engine::BundleLoading>([entry = _AssetInfo] { return OpenUnsaved(*entry); })
          : engine::Bundle::OpenAsync(*_AssetInfo->LoadPath);
  // Kept in the record only so that GetLoadProgress can read it while the routine waits.
  opening = request;
  co_await request;
  bundle = request->result();
  opening = nullptr;
}

void Asset::UnloadAssetBundle() {
  if (const auto open = std::exchange(bundle, nullptr)) open->Close(true);
}

std::shared_ptr<engine::Resource> Asset::LoadFromBundle(std::string_view name) const {
  return bundle ? bundle->Load(name, _AssetDefine->kind()) : nullptr;
}

}  // namespace Core::Asset
