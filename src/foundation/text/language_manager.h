#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/text.h"

/// The texts that the player reads, by id, and the rules for how long a name or a text may be.
class LanguageManager : public engine::Object {
 public:
  static LanguageManager& Instance();

  /// Loads the built-in table, which is the same for every type. When that fails, the earlier table stays.
  void Init(int langType);
  int GetLangType() const { return _curLangType; }

  /// Empty before `Init`. Throws a KeyNotFoundError for an unknown id and a CastError for a value that is no text.
  std::string GetLanguage(std::string_view id) const;

  // For language type 0 a Chinese character weighs 2 and any other UTF-16 unit 1.

  /// The length up to which `name` weighs at most 12. For other language types, 6.
  int GetNameLengthLmt(std::string_view name) const;
  /// The longest start of `str` that weighs at most `maxLength`. For other language types, nothing.
  engine::MaybeText GetStrLengthLmt(const engine::MaybeText& str, int maxLength) const;

 private:
  using Table = std::map<std::string, engine::MaybeText, std::less<>>;

  int _curLangType = 0;
  std::optional<Table> _LanguageData;
};
