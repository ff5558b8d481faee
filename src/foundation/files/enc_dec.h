#pragma once

#include <array>
#include <cstdint>
#include <span>

/// Scrambles bytes in place, so that they cannot be read at a glance. It is no encryption.
namespace GameBase::EncDec {

using Mask = std::array<std::uint8_t, 128>;

/// The setting "encDec.maskTable", which is 128 bytes in Base64, or else a fixed table.
const Mask& MaskTable();

std::span<char> Enc(std::span<char> bytes);
std::span<char> Dec(std::span<char> bytes);

}  // namespace GameBase::EncDec
