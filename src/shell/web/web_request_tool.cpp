#include "shell/web/web_request_tool.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "shell/web/secrets.h"
#include "shell/web/when_done.h"

namespace Tools::Web {

void WebRequestTool::SendPost(const std::string& url, const std::string& data, const TextCallback& onResponse,
                              const TextCallback& onError) {
  const auto report = [onResponse, onError](const engine::WebRequest& request) {
    if (request.status() == 200) return onResponse(request.text());
    const std::string problem = request.isNetworkError() ? "返回错误码 : " + WithoutSecrets(request.error())
                                                         : fmt::format("返回错误码：{}", request.status());
    engine::LogError(problem + ", Url=" + WithoutSecrets(request.url()));
    onError(request.error());
  };
  StartRoutine(
      WhenDone(engine::WebRequest::Post(url, data, {{"Content-Type", "application/json;charset=utf-8"}}), report));
}

}  // namespace Tools::Web
