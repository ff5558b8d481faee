#pragma once

#include <filesystem>
#include <string_view>

#include "kit/glb.h"
#include "kit/picture.h"
#include "kit/sound.h"

namespace generate {

/// The folder that the files go into. Writing makes any missing folders, and throws when it fails.
class Output {
 public:
  explicit Output(std::filesystem::path root) : root(std::move(root)) {}

  void Write(std::string_view path, const Model& model) const { WriteBytes(path, EncodeGlb(model)); }
  void Write(std::string_view path, const Picture& picture) const { WriteBytes(path, picture.EncodePng()); }
  void Write(std::string_view path, const Sound& sound) const { WriteBytes(path, sound.EncodeWav()); }

 private:
  void WriteBytes(std::string_view path, std::string_view bytes) const;

  std::filesystem::path root;
};

}  // namespace generate
