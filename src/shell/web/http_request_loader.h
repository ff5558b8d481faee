#pragma once

#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/callback.h"
#include "engine/net/http.h"
#include "engine/world/component.h"

namespace GameBase::LoaderExt {

/// Downloads a list of addresses one after another on a thread of its own, with up to ten attempts each. Its callbacks
/// run on the main thread.
class HttpRequestLoader : public engine::Component {
 public:
  using HTTP_COMPLETE_CALL = engine::Callback<void(const std::vector<std::string>& urls)>;
  using HTTP_PER_COMPELETE_CALL = engine::Callback<void(float progress)>;
  using HTTP_ERROR_CALL = engine::Callback<>;

  static constexpr int TRY_AGAIN_COUNT = 10;

  /// Replaces what is running, and begins with the next update. An attempt fails after `timeOut` seconds of frame
  /// time without a byte, and its request fails when it waits `timeOut` milliseconds for the answer or for a piece of
  /// it. With `supportBKT` each address goes to a file of its name in the persistent data folder, continuing from
  /// what is there already; without, into FileData.
  void Request(std::vector<std::string> urls, HTTP_COMPLETE_CALL complete, HTTP_PER_COMPELETE_CALL perComplete,
               HTTP_ERROR_CALL error, int timeOut, bool supportBKT);
  void Request(const std::string& url, HTTP_COMPLETE_CALL complete, HTTP_PER_COMPELETE_CALL perComplete,
               HTTP_ERROR_CALL error, int timeOut, bool supportBKT) {
    Request(std::vector{url}, std::move(complete), std::move(perComplete), std::move(error), timeOut, supportBKT);
  }

  bool IsLoading() const { return m_downloadThread.joinable(); }
  /// Of the whole list, from 0 to 1.
  float Progress() const;
  const std::string& CurrentUrl() const { return m_currentUrl; }
  const std::string& LocalFilePath() const { return m_tempLocalPath; }
  std::string FileData() const;

  /// Without its folders and its last extension.
  static std::string GetUrlFileName(std::string_view url);

 private:
  enum class LoadingState { NONE, ERROR, FINISH };

  /// What the two threads share, under `locker`.
  struct Attempt {
    std::int64_t m_StartPoint = 0;
    std::int64_t m_downLoadSize = 0;
    std::optional<std::int64_t> m_fileSize;  ///< From the start point on.
    float m_startReadTimeOut = 0;            ///< Seconds since the last byte.
    std::string m_fileDatas;
    LoadingState m_loadingState = LoadingState::NONE;
  };

  void OnUpdate() override;
  void OnDestroy() override { Stop(); }

  void WatchAttempt();
  void StartNextUrl();
  void StartAttempt();
  void RequestTryAgain();
  void Stop() { m_downloadThread = {}; }

  // These run on the download thread.
  LoadingState Download(const engine::HttpQuery& query, const std::stop_token& stop);
  void TakeHead(const engine::HttpHead& head);
  void Store(std::string_view bytes);

  std::deque<std::string> m_urls;  ///< Those not begun yet.
  std::vector<std::string> m_urlStrs;
  HTTP_COMPLETE_CALL m_completeCall;
  HTTP_PER_COMPELETE_CALL m_perCompleteCall;
  HTTP_ERROR_CALL m_errorCall;
  int m_timeOut = 0;
  bool m_supportBKT = false;
  std::string m_currentUrl;
  std::string m_tempLocalPath;
  int m_tryCount = 0;
  int m_fileCount = 0;

  mutable std::mutex locker;
  Attempt attempt;
  std::jthread m_downloadThread;  ///< Last, so that it has ended before anything that it uses is destroyed.
};

}  // namespace GameBase::LoaderExt
