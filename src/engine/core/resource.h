#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace engine {

/// A shared piece of content: a texture, a clip, a template. Held by `std::shared_ptr`, and freed with its last
/// holder. It can also be destroyed while held; test with `IsAlive` where that may have happened.
class Resource : public Object {
 public:
  std::string name;

  /// Releases the contents at once. The resource counts as missing from then on.
  void Destroy();

  /// What `file#part` names inside this resource, such as a model's mesh. With an empty `part`, this resource seen
  /// as another type, such as a picture as a sprite. Empty when there is no such thing.
  virtual std::shared_ptr<Resource> Part(std::string_view part, const TypeInfo& wanted);

 private:
  virtual void OnDestroy() {}
};

}  // namespace engine
