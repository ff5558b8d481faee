/*
 * Turns the references set on these components into live nodes, and reports those that cannot be
 * resolved. Prepare handles absolute paths. DisableObjectData needs a second pass, SetSceneRoot,
 * because its relative paths can only be followed from a given root. Each pass stops at its first
 * fault, so the entries after it stay unresolved.
 */
#include "scene/data/scenery.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/renderer.h"

namespace Game::Scene {

using namespace engine;

namespace {

constexpr std::string_view kUnresolved = "初始化引用的物体失败！id : ";

}  // namespace

void DisableObjectData::Prepare() {
  if (!disableObjectRefList || disableObjectRefList->empty()) return;
  // Sized before resolving, so that a node lands at the index of its reference and a relative
  // entry keeps an empty slot until the root arrives.
  disableObjectList.emplace(disableObjectRefList->size());
  if (!Resolve(false, nullptr)) Complain(kUnresolved);
}

void DisableObjectData::SetSceneRoot(const Ref<Node>& root) {
  // Without the slots made by Prepare there is nothing to fill, as when the reference list was
  // missing or empty.
  if (!disableObjectRefList || !disableObjectList) return;
  if (!Resolve(true, root)) Complain("初始化引用的物体失败！该路径为相对路径，id : ");
}

// For references that are absolute, relative, absolute, the call from Prepare fills slots 0 and 2,
// and the one from SetSceneRoot fills slot 1.
bool DisableObjectData::Resolve(bool relative, const Ref<Node>& root) {
  // The scripts may have replaced the references with a longer list.
  disableObjectList->resize(std::max(disableObjectList->size(), disableObjectRefList->size()));
  for (std::size_t slot = 0; slot < disableObjectRefList->size(); ++slot) {
    const Ref<SceneNodeRefPath> reference = (*disableObjectRefList)[slot];
    if (!reference && !relative) return false;  // A hole is reported once, at creation.
    if (!reference || reference->isRelativePath != relative) continue;
    if (!(relative ? reference->InitRefGoWithRelativePath(root) : reference->InitRefGo())) return false;
    (*disableObjectList)[slot] = reference->RefSceneNode;
  }
  return true;
}

void ChangeImageCtrlData::Prepare() {
  if (!meshGoRefList || meshGoRefList->empty()) return Complain("mesh ref list为null或数量为0！该object id : ");
  for (const Ref<SceneNodeRefPath>& reference : *meshGoRefList) {
    if (!reference) return Complain("列表中存在空的项！id : ");
    if (reference->isRelativePath) continue;
    if (!reference->InitRefGo()) return Complain(kUnresolved);
    const Node& mesh = *reference->RefSceneNode;
    // The renderer can only be looked for once the node is resolved, so relative entries skip this
    // check too.
    if (!mesh.GetComponent<Renderer>()) return Complain("该物体:" + mesh.name + "中不含有render组件！id : ");
  }
}

std::vector<Ref<Node>> ChangeImageCtrlData::GetMeshGoList() const {
  std::vector<Ref<Node>> meshes;
  if (!meshGoRefList) return meshes;
  // A hole gives a null entry instead of being dropped, which keeps the indexes equal to those of
  // the references.
  for (const auto& reference : *meshGoRefList) meshes.push_back(reference ? reference->RefSceneNode : nullptr);
  return meshes;
}

void SetPositionActionData::Prepare() {
  if (!srcObjectRef) return LogError("没有设置源物体的引用路径！");
  if (!srcObjectRef->InitRefGo()) return Complain(kUnresolved);
  srcObject = srcObjectRef->RefSceneNode->transform();
}

}  // namespace Game::Scene
