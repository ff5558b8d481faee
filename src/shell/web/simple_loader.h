#pragma once

#include "engine/core/callback.h"
#include "engine/net/web_request.h"
#include "engine/world/component.h"

namespace GameBase::LoaderExt {

/// Fetches one address past any cache, in up to three tries, and reports its progress in every frame.
class SimpleLoader : public engine::Component {
 public:
  using OnLoadComplete = engine::Callback<void(const engine::WebRequest&)>;
  using OnLoadError = engine::Callback<void(const engine::WebRequest&, const engine::Value& errorParam)>;
  using OnProgress = engine::Callback<void(float)>;
  using OnByteProgress = engine::Callback<void(int)>;

  static constexpr int MAX_TRY_TIMES = 3;

  /// Begins with the next update. A load that is under way is abandoned without a call.
  void Load(std::string path, OnLoadComplete complete, OnLoadError error = {}, engine::Value errorParam = {},
            OnProgress progress = {}, OnByteProgress byteProgress = {});
  /// Lets go of the current request.
  void Destory() { _currentWWW = nullptr; }

  bool isLoading() const { return loading; }
  // Of the current request; 0 without one.
  float process() const { return _currentWWW ? _currentWWW->progress() : 0; }
  int downedBytes() const { return _currentWWW ? static_cast<int>(_currentWWW->downloadedBytes()) : 0; }

 private:
  void OnUpdate() override;
  engine::Routine Try();

  bool loading = false;
  std::string _path;  ///< Empty while it is idle.
  OnLoadComplete _loadComplete;
  OnLoadError _loadError;
  engine::Value _errorParam;
  OnProgress _completeProgress;
  OnByteProgress _downedByteProgress;
  std::shared_ptr<engine::WebRequest> _currentWWW;
  int _tryTimes = 0;
};

}  // namespace GameBase::LoaderExt
