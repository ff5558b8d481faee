#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "engine/widgets/graphics/image.h"
#include "engine/world/node.h"

/// Where the windows' scripts would ask for sprites by name. Nothing fills its table and setting an image leaves the
/// image as it is: the game's windows bring their sprites with their templates.
class SpriteManager : public engine::Object {
 public:
  static SpriteManager& Instance();

  std::unordered_map<engine::Ref<engine::Image>, std::string, engine::ByIdentity, engine::ByIdentity> _imagePathDic;
  std::vector<engine::Ref<engine::Image>> _removeImageList;
  std::map<std::string, std::shared_ptr<engine::Object>, std::less<>> configSprites;

  /// None for an empty name, a name not in the table, or an entry that is no sprite.
  std::shared_ptr<engine::Sprite> GetSprite(const engine::MaybeText& fileName) const;
  void SetImage(const engine::Ref<engine::Image>& image, const engine::MaybeText& spriteName, bool isNativeSize);
  void CheckUnload(const engine::Ref<engine::Image>& image, const engine::MaybeText& abPath);
  void Clear();
};
