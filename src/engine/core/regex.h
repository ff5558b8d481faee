#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A compiled regular expression, in which the dot also matches a line break. It never changes, so it may be a
/// `static const`. A search that backtracks without end gives up with an InvalidOperationError.
class Regex {
 public:
  /// `index` and `length` count UTF-16 units. A group that took no part is empty, at index 0.
  struct Group {
    int index = 0;
    int length = 0;
    std::string text;
  };
  /// Group 0 is the whole match.
  using Match = std::vector<Group>;

  /// Throws a FormatError for a malformed pattern.
  explicit Regex(std::string_view pattern);
  ~Regex();

  /// Whether it matches anywhere in `text`.
  bool IsMatch(std::string_view text) const;
  /// From left to right, without overlaps.
  std::vector<Match> Matches(std::string_view text) const;
  /// Replaces every match. "$1" in `replacement` stands for group 1; a backslash makes the next character literal.
  std::string Replace(std::string_view text, std::string_view replacement) const;

 private:
  class Search;
  struct Compiled;

  std::unique_ptr<const Compiled> compiled_;
};

}  // namespace engine
