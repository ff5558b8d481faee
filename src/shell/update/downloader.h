#pragma once

#include "engine/core/callback.h"
#include "engine/net/web_request.h"
#include "engine/world/component.h"

namespace Core::Game {

/// Fetches one address at a time, with a frame between tries. It is idle again before it calls back, so a callback
/// may start the next download.
class DownloaderBase : public engine::Component {
 public:
  using OnComplete = engine::Callback<void(const std::string& text, const std::string& bytes)>;
  using OnProgress = engine::Callback<void(float)>;
  using OnError = engine::Callback<>;

  /// Forgets the download without a call.
  void Dispose();
  /// Whether a download is under way, between tries included.
  bool IsBusy() const { return !_Path.empty(); }

 protected:
  /// The first try begins at once, whatever `maxTimes` is.
  void Begin(std::string path, OnComplete onComplete, OnError onError, OnProgress onProgress, int maxTimes);
  /// Lets go of the last try's request.
  virtual void ClearWWW() { _WWW = nullptr; }

 private:
  virtual std::shared_ptr<engine::WebRequest> SendRequest(const std::string& path) const = 0;
  virtual bool Succeeded(const engine::WebRequest& request) const = 0;
  virtual void ReportFailure(const engine::WebRequest& /*request*/) const {}

  void OnUpdate() override;
  engine::Routine Try();

  std::string _Path;  ///< Empty while it is idle.
  bool _Loading = false;
  int _Times = 0;
  int _MaxTimes = 0;
  std::shared_ptr<engine::WebRequest> _WWW;
  OnComplete _OnComplete;
  OnProgress _OnProgress;
  OnError _OnError;
};

/// Takes any answer that has no error, and logs the address when the last try has failed.
class Downloader : public DownloaderBase {
 public:
  void Load(std::string path, OnComplete onComplete, OnError onError, OnProgress onProgress, int maxTimes) {
    Begin(std::move(path), std::move(onComplete), std::move(onError), std::move(onProgress), maxTimes);
  }
  template <class... Args>
  void LoadAB(Args&&... arguments) {
    Load(std::forward<Args>(arguments)...);
  }

 private:
  std::shared_ptr<engine::WebRequest> SendRequest(const std::string& path) const override;
  bool Succeeded(const engine::WebRequest& request) const override { return request.error().empty(); }
  void ReportFailure(const engine::WebRequest& request) const override;
};

class FileDownloader final : public Downloader {};

/// Keeps its request until the next try replaces it. A request holds a bundle's bytes and never an open bundle, so
/// there is nothing to unload.
class AssetDownloader final : public Downloader {
  void ClearWWW() override {}
};

/// Defeats caches, gives up a try after a time-out, and takes status 200 only.
class Downloader2 final : public DownloaderBase {
 public:
  void Load(std::string path, OnComplete onComplete, OnError onError, OnProgress onProgress, int timeout, int maxTimes);

 private:
  std::shared_ptr<engine::WebRequest> SendRequest(const std::string& path) const override;
  bool Succeeded(const engine::WebRequest& request) const override { return request.status() == 200; }

  int _Timeout = 0;  ///< Seconds.
};

}  // namespace Core::Game
