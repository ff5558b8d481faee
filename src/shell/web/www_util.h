#pragma once

#include <unordered_map>

#include "engine/core/bytes.h"
#include "foundation/singleton/singleton_component.h"
#include "shell/web/web_request_tool.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

/// Fetches pictures and texts by address, and exchanges recordings with the voice-message server, which the setting
/// "voice.server" names. Nothing here has a time-out or is tried again.
class WWWUtil : public GameBase::SingletonExt::SingletonComponent<WWWUtil> {
 public:
  using TextCallback = Tools::Web::TextCallback;
  using UploadCallback = engine::Callback<void(bool ok, const std::string& body)>;
  using DownloadCallback = engine::Callback<void(bool ok, const std::shared_ptr<engine::Bytes>& body)>;

  /// At once for an address that has been fetched before. A failure is silent.
  void SetSpriteByUrl(const engine::Ref<engine::Image>& image, const std::string& url);

  /// A failure is an error line. Throws a NullReferenceError without `onSuccess`.
  void GetTextByUrl(const std::string& url, const TextCallback& onSuccess, const TextCallback& onError, bool noCache);
  void GetTextByUrl(const std::string& url, const TextCallback& onSuccess, bool noCache) {
    GetTextByUrl(url, onSuccess, nullptr, noCache);
  }
  /// Only logs the answer.
  void SetIpToUrl(const std::string& url);

  void PostChatVoiceMsg(const std::shared_ptr<engine::Bytes>& bytes, const UploadCallback& function);
  /// The id comes from other players: one that could change the address fails, and nothing is sent.
  void GetChatVoiceMsg(const std::string& voiceId, const DownloadCallback& function);

 private:
  std::unordered_map<std::string, std::shared_ptr<engine::Sprite>> spriteDic;
};
