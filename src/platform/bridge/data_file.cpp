#include "platform/bridge/data_file.h"

#include <filesystem>

#include "engine/core/context.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/device/paths.h"

std::optional<std::string> DataFilePath(const std::string& name) {
  if (engine::StaysInside(std::filesystem::path("./" + name).lexically_normal().string())) {
    return engine::State<engine::Paths>().persistentData + "/" + name;
  }
  engine::LogError("The file '" + name + "' lies outside the data folder");
  return std::nullopt;
}
