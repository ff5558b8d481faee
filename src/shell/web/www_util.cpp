#include "shell/web/www_util.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/device/settings.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/widgets/graphics/image.h"
#include "foundation/urls/url_utils.h"
#include "shell/web/secrets.h"
#include "shell/web/when_done.h"

using engine::WebRequest;
using Tools::Web::WhenDone;
using Tools::Web::WithoutSecrets;

namespace {

std::string VoiceServerUrl() {
  return "http://" + engine::State<engine::Settings>().Text("voice.server") + ":7199/req/";
}

bool IsSafeVoiceId(std::string_view id) {
  const auto blankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
  return id.find("..") == id.npos && id.find_first_of("?#%\\") == id.npos && std::ranges::none_of(id, blankOrControl);
}

/// Logs how a request to the voice server has ended, and says whether it went well.
bool LogOutcome(const WebRequest& request) {
  const bool ok = request.error().empty();
  engine::LogInfo(ok ? "req success : " + WithoutSecrets(request.text())
                     : "req error : " + WithoutSecrets(request.error()));
  return ok;
}

engine::Routine RefuseVoiceId(WWWUtil::DownloadCallback function) {
  co_await engine::NextFrame();
  engine::LogInfo("req error : the voice id is not valid");
  function(false, engine::Bytes::Make({}));
}

std::shared_ptr<engine::Sprite> SpriteFrom(const WebRequest& request) {
  const auto texture = std::make_shared<engine::Texture2D>(1, 1);
  if (!request.error().empty() || !texture->LoadImage(request.bytes())) return nullptr;
  const engine::Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return std::make_shared<engine::Sprite>(texture, whole);
}

}  // namespace

void WWWUtil::SetSpriteByUrl(const engine::Ref<engine::Image>& image, const std::string& url) {
  if (const auto known = spriteDic.find(url); known != spriteDic.end()) {
    if (image) image->SetSprite(known->second);
    return;
  }
  StartRoutine(WhenDone(WebRequest::Get(url), [this, image](const WebRequest& request) {
    const auto sprite = SpriteFrom(request);
    if (!sprite) return;
    spriteDic[request.url()] = sprite;
    if (image) image->SetSprite(sprite);
  }));
}

void WWWUtil::GetTextByUrl(const std::string& url, const TextCallback& onSuccess, const TextCallback& onError,
                           bool noCache) {
  if (!onSuccess) engine::ThrowNullReference();
  const auto report = [onSuccess, onError](const WebRequest& request) {
    if (request.error().empty()) return onSuccess(request.text());
    engine::LogError(WithoutSecrets(request.error()));
    onError(request.error());
  };
  StartRoutine(WhenDone(WebRequest::Get(noCache ? GameBase::UrlExt::UrlUtils::GetNoCachedUrl(url) : url), report));
}

void WWWUtil::SetIpToUrl(const std::string& url) {
  StartRoutine(WhenDone(WebRequest::Get(url), [](const WebRequest& request) {
    engine::LogInfo(request.error().empty()
                        ? "true-------**********************---------------->: " + WithoutSecrets(request.text())
                        : "error +++>>>>>>>>>>>>>>>>>>>>>>>>>>: " + WithoutSecrets(request.error()));
  }));
}

void WWWUtil::PostChatVoiceMsg(const std::shared_ptr<engine::Bytes>& bytes, const UploadCallback& function) {
  StartRoutine(WhenDone(WebRequest::Post(VoiceServerUrl(), engine::Require(bytes).data),
                        [function](const WebRequest& request) { function(LogOutcome(request), request.text()); }));
}

void WWWUtil::GetChatVoiceMsg(const std::string& voiceId, const DownloadCallback& function) {
  const auto report = [function](const WebRequest& request) {
    function(LogOutcome(request), engine::Bytes::Make(request.bytes()));
  };
  StartRoutine(IsSafeVoiceId(voiceId) ? WhenDone(WebRequest::Get(VoiceServerUrl() + voiceId), report)
                                      : RefuseVoiceId(function));
}
