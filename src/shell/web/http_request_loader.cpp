#include "shell/web/http_request_loader.h"

#include <fmt/core.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/device/paths.h"
#include "engine/world/clock.h"
#include "foundation/files/file_tools.h"
#include "shell/web/secrets.h"

namespace GameBase::LoaderExt {
namespace {

namespace FileTools = FileExt::FileTools;

constexpr int kRangeNotSatisfiable = 416;

/// Ends a download whose answer is of no use.
struct Refusal {
  int status;
};

struct WriteError : engine::Error {
  using Error::Error;
};

std::string_view LastPart(std::string_view url) { return url.substr(url.find_last_of("/\\") + 1); }

}  // namespace

void HttpRequestLoader::Request(std::vector<std::string> urls, HTTP_COMPLETE_CALL complete,
                                HTTP_PER_COMPELETE_CALL perComplete, HTTP_ERROR_CALL error, int timeOut,
                                bool supportBKT) {
  Stop();
  m_urls.assign(urls.begin(), urls.end());
  m_urlStrs = std::move(urls);
  m_completeCall = std::move(complete);
  m_perCompleteCall = std::move(perComplete);
  m_errorCall = std::move(error);
  m_timeOut = timeOut;
  m_supportBKT = supportBKT;
  m_fileCount = 0;
}

float HttpRequestLoader::Progress() const {
  if (m_urlStrs.empty()) return 0;
  const std::lock_guard lock(locker);
  const auto start = static_cast<float>(attempt.m_StartPoint);
  const float whole = IsLoading() && attempt.m_fileSize ? start + static_cast<float>(*attempt.m_fileSize) : 0;
  const float current = whole > 0 ? (start + static_cast<float>(attempt.m_downLoadSize)) / whole : 0;
  return (current + static_cast<float>(m_fileCount)) / static_cast<float>(m_urlStrs.size());
}

std::string HttpRequestLoader::FileData() const {
  const std::lock_guard lock(locker);
  return attempt.m_fileDatas;
}

std::string HttpRequestLoader::GetUrlFileName(std::string_view url) {
  const std::string_view name = LastPart(url);
  return std::string(name.substr(0, name.rfind('.')));
}

void HttpRequestLoader::OnUpdate() {
  if (IsLoading()) {
    WatchAttempt();
  } else if (!m_urls.empty()) {
    StartNextUrl();
  }
}

void HttpRequestLoader::WatchAttempt() {
  std::unique_lock lock(locker);
  const LoadingState state = attempt.m_loadingState;
  const float silence = attempt.m_startReadTimeOut += engine::Time().deltaTime();
  lock.unlock();

  if (state == LoadingState::FINISH) {
    Stop();
    ++m_fileCount;
    if (m_urls.empty()) m_completeCall(std::vector(m_urlStrs));
  } else if (state == LoadingState::ERROR || silence >= static_cast<float>(m_timeOut)) {
    RequestTryAgain();
  } else {
    m_perCompleteCall(Progress());
  }
}

void HttpRequestLoader::StartNextUrl() {
  m_currentUrl = std::move(m_urls.front());
  m_urls.pop_front();
  const std::string_view name = LastPart(m_currentUrl);
  m_tempLocalPath = fmt::format("{}/{}", engine::State<engine::Paths>().persistentData, name.substr(0, name.find('?')));
  m_tryCount = 1;
  StartAttempt();
}

void HttpRequestLoader::StartAttempt() {
  attempt = {};
  if (m_supportBKT && FileTools::IsExistFile(m_tempLocalPath))
    attempt.m_StartPoint = FileTools::GetFileSize(m_tempLocalPath);
  const engine::HttpQuery query{.url = m_currentUrl,
                                .headers = {{"Range", fmt::format("bytes={}-", attempt.m_StartPoint)}}};
  m_downloadThread = std::jthread([this, query](const std::stop_token& stop) {
    const LoadingState outcome = Download(query, stop);
    const std::lock_guard lock(locker);
    attempt.m_loadingState = outcome;
  });
}

void HttpRequestLoader::RequestTryAgain() {
  Stop();
  if (m_tryCount >= TRY_AGAIN_COUNT) {
    m_urls.clear();
    return m_errorCall();
  }
  engine::LogInfo(
      fmt::format("RequestTryAgain count={} url={}", ++m_tryCount, Tools::Web::WithoutSecrets(m_currentUrl)));
  StartAttempt();
}

HttpRequestLoader::LoadingState HttpRequestLoader::Download(const engine::HttpQuery& query,
                                                            const std::stop_token& stop) {
  bool answered = false;
  try {
    const auto onHead = [&](const engine::HttpHead& head) {
      answered = true;
      TakeHead(head);
    };
    engine::StreamHttp(query, onHead, [this](std::string_view bytes) { Store(bytes); }, stop, {m_timeOut, m_timeOut});
    if (stop.stop_requested()) return LoadingState::NONE;
    engine::LogInfo("break down load complete");
    return LoadingState::FINISH;
  } catch (const Refusal& refusal) {
    engine::LogError(fmt::format("httpRequestLoader load error:HTTP status {}", refusal.status));
    // The range starts past the end, so the file is whole already.
    if (refusal.status == kRangeNotSatisfiable) return LoadingState::FINISH;
  } catch (const WriteError& error) {
    engine::LogError(fmt::format("下载文件读取错误：{}", error.what()));
  } catch (const engine::HttpTimeoutError& error) {
    engine::LogError(answered ? fmt::format("下载文件读取错误：{}", error.what())
                              : fmt::format("httpRequestLoader load error:{}", error.what()));
  } catch (const std::exception& error) {
    engine::LogError(answered ? "未知原因，下载中断" + Tools::Web::WithoutSecrets(query.url)
                              : fmt::format("httpRequestLoader load error:{}", error.what()));
  }
  return LoadingState::ERROR;
}

void HttpRequestLoader::TakeHead(const engine::HttpHead& head) {
  if (head.status >= 300) throw Refusal{head.status};
  if (!head.hasContentRange) engine::LogInfo("不支持断点续传，返回完整文件流");
  const std::lock_guard lock(locker);
  attempt.m_fileSize = head.contentLength;
  if (!head.hasContentRange) attempt.m_StartPoint = 0;
  if (m_supportBKT && attempt.m_StartPoint == 0 && !std::ofstream(m_tempLocalPath, std::ios::trunc)) {
    throw WriteError("cannot create " + m_tempLocalPath);
  }
}

void HttpRequestLoader::Store(std::string_view bytes) {
  if (m_supportBKT && !(std::ofstream(m_tempLocalPath, std::ios::app | std::ios::binary) << bytes << std::flush)) {
    throw WriteError("cannot write " + m_tempLocalPath);
  }
  const std::lock_guard lock(locker);
  if (!m_supportBKT) attempt.m_fileDatas += bytes;
  attempt.m_downLoadSize += std::ssize(bytes);
  attempt.m_startReadTimeOut = 0;
}

}  // namespace GameBase::LoaderExt
