#pragma once

#include <stdexcept>

namespace engine {

/// The base of everything the engine and the services throw. An error is caught in two places only: at the script
/// binding, where it becomes a Lua error, and around each hook, routine and tween callback, where it is logged.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// clang-format off
struct ArgumentError : Error { using Error::Error; };          ///< A value the operation does not take.
struct CastError : Error { using Error::Error; };              ///< A value of another type than the one asked for.
struct ContentError : Error { using Error::Error; };           ///< A corrupt or inconsistent content file.
struct FormatError : Error { using Error::Error; };            ///< Text that does not parse, or a bad pattern.
struct InvalidOperationError : Error { using Error::Error; };  ///< A call that the object's state does not allow.
struct IoError : Error { using Error::Error; };                ///< A failed file or stream operation.
struct FileNotFoundError : IoError { using IoError::IoError; };
struct KeyNotFoundError : Error { using Error::Error; };
struct NullReferenceError : Error { using Error::Error; };     ///< The use of a missing or destroyed object.
struct OverflowError : Error { using Error::Error; };
struct RangeError : Error { using Error::Error; };             ///< An index or a number out of range.
struct ScriptError : Error { using Error::Error; };            ///< A Lua error, with its traceback.
// clang-format on

[[noreturn]] void ThrowNullReference();
[[noreturn]] void ThrowBadIndex(long long index, std::size_t size);

/// `list[index]`, or a RangeError.
template <class List>
decltype(auto) At(List& list, long long index) {
  if (index < 0 || static_cast<std::size_t>(index) >= std::size(list)) ThrowBadIndex(index, std::size(list));
  return list[static_cast<std::size_t>(index)];
}

/// What a pointer or an optional holds, or a NullReferenceError.
template <class Nullable>
decltype(auto) Require(Nullable&& nullable) {
  if (!nullable) ThrowNullReference();
  return *nullable;
}

}  // namespace engine
