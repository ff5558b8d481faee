#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

/// A frame is a 16-bit little-endian header, which holds the payload's length less 2, and the payload. The namespace's
/// record codec is in record_codec.h.
namespace Net::CProto {

inline constexpr std::size_t PackHeadSize = 2;
inline constexpr std::size_t kShortestPayload = 2;
inline constexpr std::size_t kLongestPayload = kShortestPayload + 0xFFFF;

/// For a payload of a length between those two.
std::string WrapperBytes(std::string_view payload);
/// The length of the first frame's payload, once its header is there.
std::optional<std::size_t> AnnouncedLength(std::string_view held);
/// The same, once the whole frame is there.
std::optional<std::size_t> UnWrapperBytes(std::string_view held);
/// Takes the first whole frame out of the first `count` bytes of `buffer`, and moves the rest to the front.
std::optional<std::string> GetUnWrapperBytes(std::span<char> buffer, std::size_t& count);

/// Adds a mask to every byte after the first two.
std::string& enc(std::string& bytes);
/// Takes it off as many bytes as the first two say, which are big-endian here. Throws a RangeError past the end.
std::string& dec(std::string& bytes);

}  // namespace Net::CProto
