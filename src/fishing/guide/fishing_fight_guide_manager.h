#pragma once

#include <memory>
#include <string>

#include "engine/render/render_texture.h"
#include "fishing/guide/fishing_fight_guide.h"
#include "foundation/singleton/singleton_component.h"

/// Loads the fight guide on first use and forwards the scripts' calls to it. The guide lives under the manager's
/// node from then on; switching the guide off only deactivates that node.
class FishingFightGuideManager : public Utils::Singleton::SingletonComponent<FishingFightGuideManager> {
 public:
  static inline const std::string ASSET_NAME = "FishingFightGuide";

  /// Shows the guide, loading its template the first time.
  void InitGuide();
  void DisposeGuide();
  void SetGuideAnimation(const std::string& name);
  /// Empty without a guide.
  std::shared_ptr<engine::RenderTexture> GetRT();

  const engine::Ref<Fishing::Guide::FishingFightGuide>& guide() const { return _Guide; }

 private:
  void Load();

  engine::Ref<Fishing::Guide::FishingFightGuide> _Guide;
};
