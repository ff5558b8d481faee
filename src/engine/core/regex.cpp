/*
 * Compiles a pattern once and runs each query through a short-lived Search, which holds its own
 * UTF-16 copy of the text and its own matcher. Queries on one Regex therefore share the pattern
 * but no matching state.
 */
#include "engine/core/regex.h"

#include <unicode/regex.h>

#include "engine/core/errors.h"

namespace engine {

struct Regex::Compiled {
  std::unique_ptr<const icu::RegexPattern> pattern;
};

/// One pass over one text, which the matcher only borrows.
class Regex::Search {
 public:
  Search(const Compiled& compiled, std::string_view text)
      : text_(icu::UnicodeString::fromUTF8(text)), matcher_(compiled.pattern->matcher(text_, status_)) {
    // Must come before the matcher is used, since a failed creation leaves nothing to call.
    Check();
    matcher_->setTimeLimit(kStepLimit, status_);
  }

  bool Next() {
    const bool found = matcher_->find(status_);
    Check();
    return found;
  }

  Match Current() {
    // groupCount() leaves out group 0, hence the extra place.
    Match match(matcher_->groupCount() + 1);
    for (int i = 0; i < std::ssize(match); ++i) {
      const int start = matcher_->start(i, status_);
      // A group that took no part starts at -1 and keeps its default values: "a(b)?" on "ac"
      // leaves group 1 empty.
      if (start < 0) continue;
      match[i] = {start, matcher_->end(i, status_) - start};
      matcher_->group(i, status_).toUTF8String(match[i].text);
    }
    return match;
  }

  std::string ReplaceAll(std::string_view replacement) {
    std::string replaced;
    matcher_->replaceAll(icu::UnicodeString::fromUTF8(replacement), status_).toUTF8String(replaced);
    Check();
    return replaced;
  }

 private:
  /// In tens of thousands of the matcher's steps, so the outcome does not depend on the machine's speed.
  static constexpr int kStepLimit = 2000;

  void Check() const {
    if (U_FAILURE(status_)) throw InvalidOperationError(std::string("the search failed: ") + u_errorName(status_));
  }

  // The order of these members matters: creating the matcher writes `status_` and borrows `text_`,
  // so both must exist before it and outlive it. A failure stays in `status_`, so one met in
  // Current is thrown by the following Next.
  UErrorCode status_ = U_ZERO_ERROR;
  const icu::UnicodeString text_;
  const std::unique_ptr<icu::RegexMatcher> matcher_;
};

Regex::Regex(std::string_view pattern) {
  UErrorCode status = U_ZERO_ERROR;
  auto compiled = std::make_unique<Compiled>();
  compiled->pattern.reset(icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern), UREGEX_DOTALL, status));
  if (U_FAILURE(status)) throw FormatError("malformed regular expression: " + std::string(pattern));
  compiled_ = std::move(compiled);
}

// Defined here because deleting `compiled_` needs the complete Compiled type.
Regex::~Regex() = default;

bool Regex::IsMatch(std::string_view text) const { return Search(*compiled_, text).Next(); }

std::vector<Regex::Match> Regex::Matches(std::string_view text) const {
  std::vector<Match> matches;
  for (Search search(*compiled_, text); search.Next();) matches.push_back(search.Current());
  return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
  return Search(*compiled_, text).ReplaceAll(replacement);
}

}  // namespace engine
