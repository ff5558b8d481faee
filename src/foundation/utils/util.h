#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/text.h"
#include "engine/core/type_info.h"
#include "engine/math/vector.h"
#include "foundation/files/byte_stream.h"

/// Odds and ends for the scripts.
namespace GameBase::UtilsExt::Util {

inline constexpr float EPISON = 0.00001f;

constexpr bool IsX64() { return sizeof(void*) != 4; }

constexpr bool FloatIsZero(float value) { return value >= -EPISON && value <= EPISON; }
inline int UpNum(float value) { return engine::CeilToInt(value); }
/// Toward zero, so -1.5 gives -1.
inline int DownNum(float value) { return engine::Truncate(value); }

/// In the x-y plane: positive when `p` lies left of the way from `a` to `b`, negative when right, and 0 on the
/// segment. On its line but beyond its ends, -1.
int ChkWhichSide(engine::Vector3 a, engine::Vector3 b, engine::Vector3 p);
/// In the x-y plane, edges included.
bool InTriangle(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 p);

// Big-endian. Past the end a byte reads as -1 in the first two, and as 0 in the third.
int ReadByte(FileExt::ByteStream& stream);
std::int16_t ReadInt16(FileExt::ByteStream& stream);
std::int32_t ReadInt32(FileExt::ByteStream& stream);

/// With `obj` appended when `type` is 0, and otherwise without its last element.
std::vector<engine::Value> ArrayResize(std::vector<engine::Value> array, int type, const engine::Value& obj);

// These two describe an object by its fields: the properties that scripts can both read and write, in the order of
// their description. Plain values, lists, maps and objects of the namespace `Client` are shown; other fields are not.

/// "{ a=1, b=2 }". With a `space`, even an empty one, lists and inner objects start new lines.
std::string PrintProto(const engine::Value& obj, const engine::MaybeText& space = {});
/// A line a field, indented by `level` tabs. Lines end in a carriage return.
std::string DescribeProto(const engine::Value& obj, int level = 0, bool firstTab = false, bool lastNewline = false);

/// Copies the fields that `type` has, in that same sense, without copying what they point at.
void CopyFields(const engine::Object& origin, engine::Object& copy, const engine::TypeInfo& type);

template <class T>
std::shared_ptr<T> Copy(const engine::Object& origin, const engine::TypeInfo& type) {
  auto copy = std::make_shared<T>();
  CopyFields(origin, *copy, type);
  return copy;
}

/// The address of the assets folder inside the installed app.
std::string GetStreamingAssetsPath();
/// "TestKey" and a number from 1 to 999, drawn anew each time.
std::string GetDeviceOnlyKey();
/// The folders directly inside `folder`.
std::vector<std::string> GetSubPath(const std::string& folder);
/// The files directly inside `folder`.
std::vector<std::string> GetSubFilePath(const std::string& folder);

// Fewer than three numbers give an error line and the zero vector.
/// One of the triples, at random.
engine::Vector3 Float3ToVector3(const std::vector<float>& array);
/// The first triple.
engine::Vector3 Int3ToVector3(const std::vector<int>& array);

}  // namespace GameBase::UtilsExt::Util
