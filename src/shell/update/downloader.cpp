#include "shell/update/downloader.h"

#include "engine/core/log.h"
#include "foundation/urls/url_utils.h"
#include "shell/web/secrets.h"

namespace Core::Game {

using engine::WebRequest;

void DownloaderBase::Begin(std::string path, OnComplete onComplete, OnError onError, OnProgress onProgress,
                           int maxTimes) {
  StopAllRoutines();
  _Path = std::move(path);
  _Times = 0;
  _MaxTimes = maxTimes;
  _OnComplete = std::move(onComplete);
  _OnError = std::move(onError);
  _OnProgress = std::move(onProgress);
  StartRoutine(Try());
}

void DownloaderBase::Dispose() {
  StopAllRoutines();
  _Path.clear();
  _OnComplete = nullptr;
  _OnError = nullptr;
  _OnProgress = nullptr;
  ClearWWW();
}

void DownloaderBase::OnUpdate() {
  if (_Path.empty()) return;
  if (_Loading) {
    _OnProgress(_WWW->progress());
  } else if (_Times < _MaxTimes) {
    StartRoutine(Try());
  }
}

engine::Routine DownloaderBase::Try() {
  ClearWWW();
  _Loading = true;
  ++_Times;
  const auto request = _WWW = SendRequest(_Path);
  co_await request;
  _Loading = false;

  if (Succeeded(*request)) {
    _Path.clear();
    _OnComplete(request->text(), request->bytes());
  } else if (_Times >= _MaxTimes) {
    _Path.clear();
    ReportFailure(*request);
    _OnError();
  }
}

std::shared_ptr<WebRequest> Downloader::SendRequest(const std::string& path) const { return WebRequest::Get(path); }

void Downloader::ReportFailure(const WebRequest& request) const {
  engine::LogError(Tools::Web::WithoutSecrets(request.url()));
}

void Downloader2::Load(std::string path, OnComplete onComplete, OnError onError, OnProgress onProgress, int timeout,
                       int maxTimes) {
  _Timeout = timeout;
  Begin(std::move(path), std::move(onComplete), std::move(onError), std::move(onProgress), maxTimes);
}

std::shared_ptr<WebRequest> Downloader2::SendRequest(const std::string& path) const {
  return WebRequest::Send({.url = GameBase::UrlExt::UrlUtils::GetNoCachedUrl(path), .timeoutSeconds = _Timeout});
}

}  // namespace Core::Game
