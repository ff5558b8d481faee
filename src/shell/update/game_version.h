#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// A version that is written with dots: "1.2.3".
struct GameVersion {
  /// 0.0.0 unless there are three pieces. A piece that is no integer throws a FormatError.
  void AnalyseVersion(std::string_view text);
  std::string ToString() const;

  bool operator==(const GameVersion&) const = default;
  bool operator>(const GameVersion& other) const;
  /// Always throws.
  bool operator<(const GameVersion& other) const;

  // These two go by identity, unlike the operators.
  bool Equals(const GameVersion& other) const { return this == &other; }
  std::size_t GetHashCode() const { return reinterpret_cast<std::size_t>(this); }

  int Main = 0;
  int Sub = 0;
  int Tiny = 0;
};
