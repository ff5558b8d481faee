#include "shell/bindings.h"

#include "engine/core/describe.h"
#include "engine/widgets/graphics/image.h"
#include "shell/web/player_attribute.h"
#include "shell/web/web_request_tool.h"
#include "shell/web/www_util.h"

void shell::RegisterWebTypes(engine::Types& types) {
  using engine::Overload;
  using Game::Player::PlayerAttribute;
  using Tools::Web::WebRequestTool;
  using OnText = const Tools::Web::TextCallback&;

  types.Singleton<WWWUtil>("WWWUtil")
      .Method("SetSpriteByUrl", &WWWUtil::SetSpriteByUrl)
      .Method("GetTextByUrl", Overload<const std::string&, OnText, bool>(&WWWUtil::GetTextByUrl))
      .Method("GetTextByUrl", Overload<const std::string&, OnText, OnText, bool>(&WWWUtil::GetTextByUrl))
      .Method("SetIpToUrl", &WWWUtil::SetIpToUrl)
      .Method("PostChatVoiceMsg", &WWWUtil::PostChatVoiceMsg)
      .Method("GetChatVoiceMsg", &WWWUtil::GetChatVoiceMsg);
  types.Singleton<WebRequestTool>("Tools.Web.WebRequestTool").Method("SendPost", &WebRequestTool::SendPost, {nullptr});
  types.Class<PlayerAttribute>("Game.Player.PlayerAttribute")
      .StaticProperty("Instance", &PlayerAttribute::Instance)
      .Property("PlayerIpAddress", &PlayerAttribute::PlayerIpAddress)
      .Method("GetIpAddress", &PlayerAttribute::GetIpAddress);
}
