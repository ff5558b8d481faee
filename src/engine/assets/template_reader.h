#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/loaders.h"
#include "engine/world/template.h"

// The JSON form of templates and scenes, as docs/content.md describes it.
namespace engine {

inline constexpr std::string_view kTemplateExtension = ".template.json";
inline constexpr std::string_view kSceneExtension = ".scene.json";

std::shared_ptr<Resource> ReadTemplate(const ResourceFile& file);
/// Gives a Template whose root's children are the scene's roots.
std::shared_ptr<Resource> ReadScene(const ResourceFile& file);

}  // namespace engine
