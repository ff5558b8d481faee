#include "foundation/utils/util.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/device/paths.h"
#include "engine/math/random.h"
#include "foundation/files/file_tools.h"

namespace GameBase::UtilsExt::Util {
namespace {

using engine::Vector3;

/// Twice the signed area of the triangle, in the x-y plane.
float Turn(Vector3 a, Vector3 b, Vector3 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

bool IsBetween(float value, float a, float b) { return std::min(a, b) <= value && value <= std::max(a, b); }

bool HoldsATriple(std::size_t size) {
  if (size < 3) engine::LogError("array length is less than 3");
  return size >= 3;
}

}  // namespace

int ChkWhichSide(Vector3 a, Vector3 b, Vector3 p) {
  const float turn = Turn(a, b, p);
  if (turn > EPISON) return std::max(engine::Truncate(turn), 1);
  if (turn < -EPISON) return std::min(engine::Truncate(turn), -1);
  return IsBetween(p.x, a.x, b.x) && IsBetween(p.y, a.y, b.y) ? 0 : -1;
}

bool InTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 p) {
  if (ChkWhichSide(a, b, p) == 0 || ChkWhichSide(b, c, p) == 0 || ChkWhichSide(c, a, p) == 0) return true;
  // The turns, not the sides: those read -1 for a point that is only in line with an edge.
  const auto [least, most] = std::minmax({Turn(a, b, p), Turn(b, c, p), Turn(c, a, p)});
  return least > EPISON || most < -EPISON;
}

int ReadByte(FileExt::ByteStream& stream) {
  const std::string byte = stream.Read(1);
  return byte.empty() ? -1 : static_cast<unsigned char>(byte.front());
}

std::int16_t ReadInt16(FileExt::ByteStream& stream) {
  const int high = ReadByte(stream);
  return static_cast<std::int16_t>(high * 256 + ReadByte(stream));
}

std::int32_t ReadInt32(FileExt::ByteStream& stream) {
  std::string bytes = stream.Read(4);
  bytes.resize(4);
  std::uint32_t value = 0;
  for (const unsigned char byte : bytes) value = value << 8 | byte;
  return static_cast<std::int32_t>(value);
}

std::vector<engine::Value> ArrayResize(std::vector<engine::Value> array, int type, const engine::Value& obj) {
  if (type == 0) {
    array.push_back(obj);
  } else if (!array.empty()) {
    array.pop_back();
  }
  return array;
}

std::string GetStreamingAssetsPath() { return "jar:file://" + engine::State<engine::Paths>().content + "!/assets/"; }
std::string GetDeviceOnlyKey() { return "TestKey" + std::to_string(engine::Random::Range(1, 1000)); }

std::vector<std::string> GetSubPath(const std::string& folder) { return FileExt::FileTools::GetDirectories(folder); }
std::vector<std::string> GetSubFilePath(const std::string& folder) { return FileExt::FileTools::GetFileNames(folder); }

Vector3 Float3ToVector3(const std::vector<float>& array) {
  if (!HoldsATriple(array.size())) return {};
  const int first = 3 * engine::Random::Range(0, static_cast<int>(array.size() / 3));
  return {array[first], array[first + 1], array[first + 2]};
}

Vector3 Int3ToVector3(const std::vector<int>& array) {
  if (!HoldsATriple(array.size())) return {};
  return {static_cast<float>(array[0]), static_cast<float>(array[1]), static_cast<float>(array[2])};
}

}  // namespace GameBase::UtilsExt::Util
