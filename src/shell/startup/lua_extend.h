#pragma once

#include <string>
#include <string_view>

#include "engine/world/node.h"
#include "shell/web/web_request_tool.h"
#include "ui/scroll/loop_scroll_rect.h"

namespace engine {
class Camera;
}
namespace ComponentExt {
class TouchTargetCtrl;
}

/// The scripts' helpers for nodes, components and the web. A missing node, an unknown character and an unknown name
/// give nothing, without a message.
namespace Extend::LuaExtend {

using NodeRef = engine::Ref<engine::Node>;
using ComponentRef = engine::Ref<engine::Component>;
using Tools::Web::TextCallback;

/// "BoxCollider" or "NavMeshAgent": a new one with every call.
ComponentRef AddGoComponent(const NodeRef& obj, std::string_view typeName);
/// Any described component.
ComponentRef AddGoComponentByReflect(const NodeRef& obj, std::string_view typeName);
/// "BoxCollider" only: the one on the character's node, which is added when there is none.
ComponentRef AddCharacterComponent(int characterId, std::string_view typeName);
/// "MeshRenderer", "Character", "SceneObject" or "NavMeshAgent".
ComponentRef GetComponent(const NodeRef& obj, std::string_view typeName);

/// A tap on the object through `camera` calls `function` with the object. An object keeps its first function.
using TapFunction = engine::Callback<void(engine::Node&)>;
void AddTouchTargetCtrl(const NodeRef& targetGo, engine::Camera& camera, const TapFunction& function);
void InitTouchTargetCtrl(ComponentExt::TouchTargetCtrl& touchCtrl, engine::Camera& camera, const TapFunction& function);
/// The same for the node of a character, when it exists.
void AddCharacterTouchCtrl(int characterId, engine::Camera& camera, const TapFunction& function);

engine::Node& CreateGameObject(std::string name);
/// A copy of a node or an instance of a template; nothing for any other object.
NodeRef InstantiateGameObject(engine::Object& obj);
/// The local scale that gives a child of `parentTrans` the world scale `scale`; 0 on an axis where the parent is flat.
engine::Vector3 TransformScaleToLocal(const engine::Transform& parentTrans, engine::Vector3 scale);

/// WebRequestTool::SendPost, with the request and its outcome logged.
void SendWebPost(const std::string& url, const std::string& data, const TextCallback& respFunction);
void SendWebPost(const std::string& url, const std::string& data, const TextCallback& respFunction,
                 const TextCallback& errorFunction);
/// WWWUtil::GetTextByUrl, for which either function may be missing.
void GetTextByUrlForLua(const std::string& url, const TextCallback& respFunction, bool isNeedNoCachedUrl);
void GetTextByUrlForLua(const std::string& url, const TextCallback& respFunction, const TextCallback& errorFunction,
                        bool isNeedNoCachedUrl);

/// Has the list call the script function with each new item and its index, for as long as the function lives; it
/// replaces the list's earlier callback.
void SetLoopScrollItemIndexCallback(UI::UIComponent::LoopScrollRect& loopScroll,
                                    const UI::UIComponent::LoopScrollRect::ItemIndexCallback& function);

}  // namespace Extend::LuaExtend
