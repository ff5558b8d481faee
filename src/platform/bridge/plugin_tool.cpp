#include "platform/bridge/plugin_tool.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/device/paths.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/widgets/graphics/image.h"
#include "foundation/files/file_tools.h"
#include "platform/pay/purchase_ser_post.h"
#include "scene/capture/screen_shot_tool.h"
#include "shell/web/secrets.h"

namespace {

namespace FileTools = GameBase::FileExt::FileTools;

struct Facade {
  std::shared_ptr<PluginTool> _instance;
};

}  // namespace

engine::Ref<PluginTool> PluginTool::Instance() { return engine::State<Facade>()._instance; }

PluginTool& PluginTool::CreateOnce(std::shared_ptr<PluginTool> (*make)()) {
  std::shared_ptr<PluginTool>& instance = engine::State<Facade>()._instance;
  if (!instance) instance = make();
  return *instance;
}

std::string PluginTool::GetScreenshotPath() { return engine::State<engine::Paths>().persistentData + "/Screenshot"; }

ScreenShotTool& PluginTool::GetScreenShotTool() {
  return engine::Node::Find("Driver")->GetOrAddComponent<ScreenShotTool>();
}

void PluginTool::DoScreenshot(ScreenshotCallback onFinish) {
  const std::string path = GetDefaultScreenshotPNGPath();
  FileTools::CreateDirectory(GetScreenshotPath());
  FileTools::DeleteFile(path);
  GetScreenShotTool().DoScreenShot(path, std::move(onFinish));
}

void PluginTool::OnFinishScreenshot(const std::string& path, std::shared_ptr<engine::Texture2D> texture) {
  engine::WriteFileAtomically(path, engine::Require(texture).EncodePng());
}

void PluginTool::SetScreenshotImage(engine::Image* image) {
  if (!image || !FileTools::IsExistDirectory(GetScreenshotPath())) return;
  const std::string path = GetDefaultScreenshotPNGPath();
  engine::LogInfo("fileName   " + path);
  if (!FileTools::IsExistFile(path)) return;

  const auto texture = engine::Texture2D::Decode(engine::ReadFile(path));
  image->SetSprite(std::make_shared<engine::Sprite>(texture, engine::Rect::FromCorners({}, texture->size())));
}

void PluginTool::ReqRechargeMoney(const std::string& roleData, const std::string& payData) {
  engine::LogError("   payData  " + Tools::Web::WithoutSecrets(payData));
  PurchaseSerPost::Instance()->CallWXPrepay(roleData, payData);
}

void PluginTool::ReqAwakeUpPaySDK() { PurchaseSerPost::Instance()->CallOnPrepay(); }

void PluginTool::ReqFeedbackQuestion(const std::string& postUrl, Text platform_ident, Text service_ident, Text roleUid,
                                     Text wx_uuid, Text wx_name, Text wx_img, Text error_title, Text error_desc,
                                     Text img_base, Text token) {
  PurchaseSerPost::Instance()->CallFeedbackQuestion(postUrl, platform_ident, service_ident, roleUid, wx_uuid, wx_name,
                                                    wx_img, error_title, error_desc, img_base, token);
}

void PluginTool::ReqBindingShareGoldCode(const std::string& postUrl, const std::string& roleUid, Text unionId,
                                         Text wxNickName, Text wxHeadImg) {
  PurchaseSerPost::Instance()->CallBindingShareGoldCode(postUrl, roleUid, unionId, wxNickName, wxHeadImg);
}
