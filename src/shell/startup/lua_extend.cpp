#include "shell/startup/lua_extend.h"

#include <fmt/core.h>

#include "characters/avatar/character_util.h"
#include "characters/character_manager.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "engine/render/renderer.h"
#include "engine/world/template.h"
#include "scene/scene_object.h"
#include "shell/web/secrets.h"
#include "shell/web/www_util.h"
#include "ui/events/touch_target_ctrl.h"

namespace Extend::LuaExtend {
namespace {

using Core::CharacterX::Character;
using Core::CharacterX::CharacterManager;
using Core::CharacterX::CharacterUtil::RequireComponent;

void LogWeb(std::string_view step, std::string_view url, std::string_view label, std::string_view text) {
  using Tools::Web::WithoutSecrets;
  engine::LogInfo(fmt::format("Web {}:{}, {}={}", step, WithoutSecrets(url), label, WithoutSecrets(text)));
}

TextCallback Logged(const char* step, std::string url, const char* label, TextCallback function) {
  return [=](const std::string& text) {
    LogWeb(step, url, label, text);
    function(text);
  };
}

void Post(const std::string& url, const std::string& data, const TextCallback& respFunction,
          const TextCallback& onError) {
  LogWeb("Req", url, "data", data);
  Tools::Web::WebRequestTool::Instance().SendPost(url, data, Logged("Resp", url, "text", respFunction), onError);
}

}  // namespace

ComponentRef AddGoComponent(const NodeRef& obj, std::string_view typeName) {
  if (!obj) return nullptr;
  if (typeName == "BoxCollider") return obj->AddComponent<engine::BoxCollider>();
  if (typeName == "NavMeshAgent") return obj->AddComponent<engine::NavAgent>();
  return nullptr;
}

ComponentRef AddGoComponentByReflect(const NodeRef& obj, std::string_view typeName) {
  const engine::TypeInfo* type = engine::TypeInfo::Find(typeName);
  return obj && type ? ComponentRef(obj->AddComponent(*type)) : nullptr;
}

ComponentRef AddCharacterComponent(int characterId, std::string_view typeName) {
  const auto character = CharacterManager::Instance().GetCharacter(characterId);
  if (!character || typeName != "BoxCollider") return nullptr;
  return RequireComponent<engine::BoxCollider>(*character);
}

void AddTouchTargetCtrl(const NodeRef& targetGo, engine::Camera& camera, const TapFunction& function) {
  if (targetGo) InitTouchTargetCtrl(targetGo->GetOrAddComponent<ComponentExt::TouchTargetCtrl>(), camera, function);
}

void InitTouchTargetCtrl(ComponentExt::TouchTargetCtrl& touchCtrl, engine::Camera& camera,
                         const TapFunction& function) {
  touchCtrl.Init(camera, [function](engine::Node& tapped) { function(tapped); });
}

void AddCharacterTouchCtrl(int characterId, engine::Camera& camera, const TapFunction& function) {
  if (const auto character = CharacterManager::Instance().GetCharacter(characterId)) {
    AddTouchTargetCtrl(&character->node(), camera, function);
  }
}

ComponentRef GetComponent(const NodeRef& obj, std::string_view typeName) {
  if (!obj) return nullptr;
  if (typeName == "MeshRenderer") return obj->GetComponent<engine::MeshRenderer>();
  if (typeName == "Character") return obj->GetComponent<Character>();
  if (typeName == "SceneObject") return obj->GetComponent<SceneObject>();
  if (typeName == "NavMeshAgent") return obj->GetComponent<engine::NavAgent>();
  return nullptr;
}

engine::Node& CreateGameObject(std::string name) { return engine::Node::Create(std::move(name)); }

NodeRef InstantiateGameObject(engine::Object& obj) {
  if (const auto* node = dynamic_cast<engine::Node*>(&obj)) return engine::Instantiate(*node);
  if (const auto* original = dynamic_cast<engine::Template*>(&obj)) return engine::Instantiate(*original);
  return nullptr;
}

engine::Vector3 TransformScaleToLocal(const engine::Transform& parentTrans, engine::Vector3 scale) {
  const auto divide = [](float wanted, float inherited) { return inherited == 0 ? 0 : wanted / inherited; };
  const engine::Vector3 parent = parentTrans.lossyScale();
  return {divide(scale.x, parent.x), divide(scale.y, parent.y), divide(scale.z, parent.z)};
}

void SendWebPost(const std::string& url, const std::string& data, const TextCallback& respFunction) {
  Post(url, data, respFunction, nullptr);
}

void SendWebPost(const std::string& url, const std::string& data, const TextCallback& respFunction,
                 const TextCallback& errorFunction) {
  Post(url, data, respFunction, Logged("Error", url, "error", errorFunction));
}

void GetTextByUrlForLua(const std::string& url, const TextCallback& respFunction, bool isNeedNoCachedUrl) {
  GetTextByUrlForLua(url, respFunction, nullptr, isNeedNoCachedUrl);
}

void GetTextByUrlForLua(const std::string& url, const TextCallback& respFunction, const TextCallback& errorFunction,
                        bool isNeedNoCachedUrl) {
  const auto onText = [respFunction](const std::string& text) { respFunction(text); };
  WWWUtil::Instance()->GetTextByUrl(url, onText, errorFunction, isNeedNoCachedUrl);
}

void SetLoopScrollItemIndexCallback(UI::UIComponent::LoopScrollRect& loopScroll,
                                    const UI::UIComponent::LoopScrollRect::ItemIndexCallback& function) {
  loopScroll.SetItemIndexCallback(function);
}

}  // namespace Extend::LuaExtend
