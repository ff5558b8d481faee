#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/template.h"

namespace engine {

/// A .glb file: a template whose nodes carry renderers without materials, and whose meshes and clips are its parts.
/// The top nodes of the file's scene are the root's children.
class Model : public Template {
 public:
  using Template::Template;
  /// Throws a ContentError. It opens no other file.
  static std::shared_ptr<Model> Decode(std::string name, std::string_view bytes);

  /// The mesh or the clip of that name; with an empty name, the first of the wanted type.
  std::shared_ptr<Resource> Part(std::string_view part, const TypeInfo& wanted) override;

 private:
  std::vector<std::shared_ptr<Resource>> parts_;
};

}  // namespace engine
