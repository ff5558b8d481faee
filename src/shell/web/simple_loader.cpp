#include "shell/web/simple_loader.h"

#include "engine/core/scope_exit.h"
#include "engine/device/paths.h"
#include "foundation/urls/url_utils.h"

namespace GameBase::LoaderExt {

void SimpleLoader::Load(std::string path, OnLoadComplete complete, OnLoadError error, engine::Value errorParam,
                        OnProgress progress, OnByteProgress byteProgress) {
  StopAllRoutines();
  Destory();
  loading = false;
  _tryTimes = 0;
  _path = std::move(path);
  _loadComplete = std::move(complete);
  _loadError = std::move(error);
  _errorParam = std::move(errorParam);
  _completeProgress = std::move(progress);
  _downedByteProgress = std::move(byteProgress);
}

void SimpleLoader::OnUpdate() {
  if (loading) {
    _completeProgress(process());
    _downedByteProgress(downedBytes());
  } else if (!_path.empty()) {
    StartRoutine(Try());
  }
}

engine::Routine SimpleLoader::Try() {
  ++_tryTimes;
  loading = true;
  // A file's path may well have "http" in it, which is all that the suffix goes by.
  const bool isFile = engine::Paths::IsFileAddress(_path);
  const auto request = _currentWWW = engine::WebRequest::Get(isFile ? _path : UrlExt::UrlUtils::GetNoCachedUrl(_path));
  co_await request;
  loading = false;

  const bool failed = !request->error().empty();
  if (failed && _tryTimes < MAX_TRY_TIMES) co_return;
  _path.clear();
  const engine::ScopeExit release([this] { Destory(); });
  if (failed) {
    _loadError(*request, engine::Value(_errorParam));
  } else {
    _loadComplete(*request);
  }
}

}  // namespace GameBase::LoaderExt
