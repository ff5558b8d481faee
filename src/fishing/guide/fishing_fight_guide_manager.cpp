/*
 * Brings the guide in on the first InitGuide and reuses it afterwards. Until the load has
 * delivered, `_Guide` is empty: animation requests are dropped and GetRT returns null, so callers
 * have to ask again later.
 */
#include "fishing/guide/fishing_fight_guide_manager.h"

#include "characters/load_asset.h"
#include "engine/world/node.h"
#include "engine/world/template.h"

using Fishing::Guide::FishingFightGuide;

void FishingFightGuideManager::InitGuide() {
  node().SetActive(true);
  if (_Guide) {
    _Guide->InitGuide();
  } else {
    Load();
  }
}

// The guide itself is kept, so the next InitGuide needs no load, but its texture is destroyed and
// must be fetched again.
void FishingFightGuideManager::DisposeGuide() {
  node().SetActive(false);
  if (_Guide) _Guide->DisposeGuide();
}

void FishingFightGuideManager::SetGuideAnimation(const std::string& name) {
  if (_Guide) _Guide->PlayGuideAnimation(name);
}

std::shared_ptr<engine::RenderTexture> FishingFightGuideManager::GetRT() { return _Guide ? _Guide->GetRT() : nullptr; }

void FishingFightGuideManager::Load() {
  const engine::Ref<FishingFightGuideManager> self = this;
  Core::LoadMainObject<engine::Template>(Core::Asset::AssetType::Fishing, ASSET_NAME,
                                         [self](std::shared_ptr<engine::Template> original) {
                                           // The manager may be gone when the asset arrives, and a
                                           // second InitGuide during the wait starts a second
                                           // load; the first to deliver wins and the others stop
                                           // here.
                                           if (!self || !original || self->_Guide) return;
                                           engine::Node& copy = engine::Instantiate(*original, &self->node());
                                           const auto guide = copy.GetComponent<FishingFightGuide>();
                                           if (!guide) {
                                             // A template without the component is of no use, so
                                             // its copy is removed.
                                             engine::Destroy(copy);
                                             return;
                                           }
                                           engine::Transform& pose = copy.transform();
                                           pose.SetLocalPosition({});
                                           pose.SetLocalEulerAngles({});
                                           pose.SetLocalScale(engine::Vector3::One());
                                           self->_Guide = guide;
                                           guide->InitGuide();
                                         });
}
