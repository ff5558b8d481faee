#pragma once

#include "engine/core/callback.h"
#include "foundation/singleton/singleton_component.h"

namespace Tools::Web {

using TextCallback = engine::Callback<void(const std::string&)>;

class WebRequestTool : public Utils::Singleton::SingletonComponent<WebRequestTool> {
 public:
  /// Posts JSON text, without a time-out or a retry. Only status 200 is a response; anything else is an error line and
  /// a call of `onError` with the request's error text, which is empty for a status below 400.
  void SendPost(const std::string& url, const std::string& data, const TextCallback& onResponse,
                const TextCallback& onError);
};

}  // namespace Tools::Web
