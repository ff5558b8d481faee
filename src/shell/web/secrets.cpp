#include "shell/web/secrets.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/text.h"

namespace Tools::Web {
namespace {

constexpr std::string_view kHidden = "***";

/// What a character does to the fields around it.
enum class Role : unsigned char {
  Plain,      ///< Part of a name or a value.
  Blank,      ///< Between words: a name begins after it, and a value may run on over it.
  Separator,  ///< "=" or ":", between a name and its value.
  Quote,      ///< Around a name or a value.
  OpenName,   ///< "[", of "user[password]".
  CloseName,  ///< "]".
  Bound,      ///< One of "&,;{}?", which ends a name.
  OpenTag,    ///< "<", of "<sign>S</sign>".
};

constexpr std::array<Role, 256> kRoles = [] {
  std::array<Role, 256> roles{};
  for (const char c : std::string_view(" \t\r\n")) roles[static_cast<unsigned char>(c)] = Role::Blank;
  for (const char c : std::string_view("=:")) roles[static_cast<unsigned char>(c)] = Role::Separator;
  for (const char c : std::string_view("\"'")) roles[static_cast<unsigned char>(c)] = Role::Quote;
  for (const char c : std::string_view("&,;{}?>")) roles[static_cast<unsigned char>(c)] = Role::Bound;
  roles['['] = Role::OpenName;
  roles[']'] = Role::CloseName;
  roles['<'] = Role::OpenTag;
  return roles;
}();

Role RoleOf(char c) { return kRoles[static_cast<unsigned char>(c)]; }
/// A character that stands for itself and is part of a name or a value: the common case, read in a tight loop.
bool IsOrdinary(char c) { return RoleOf(c) == Role::Plain && c != '%' && c != '\\'; }
bool IsBlank(char c) { return RoleOf(c) == Role::Blank; }
/// An unquoted value ends at one of these, or where the next field's name begins.
bool EndsValue(char c) { return std::string_view("&,;}\"\r\n").find(c) != std::string_view::npos; }

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Names.

// Names are compared in ASCII, whatever the locale.
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsAlnum(char c) { return IsUpper(c) || IsLower(c) || (c >= '0' && c <= '9'); }
char Lower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameLetters(std::string_view word, std::string_view lower) {
  return word.size() == lower.size() && std::ranges::equal(word, lower, [](char a, char b) { return Lower(a) == b; });
}

template <std::size_t N>
bool IsOneOf(const std::array<std::string_view, N>& lowerNames, std::string_view word) {
  return std::ranges::any_of(lowerNames, [word](std::string_view name) { return SameLetters(word, name); });
}

/// The words that matter of a name: "auth_code", "authCode" and "Auth Code" are all the words "auth" and "code".
struct NameWords {
  std::string_view first, beforeLast, last;
  /// The letters and digits of the whole name in lower case, when they are few enough to be a name of their own.
  std::array<char, 16> joined{};
  std::size_t joinedSize = 0;
  bool joinedFits = true;

  explicit NameWords(std::string_view name) {
    std::size_t begin = 0;
    for (std::size_t at = 0; at <= name.size(); ++at) {
      const bool inWord = at < name.size() && IsAlnum(name[at]);
      const bool capitalAfterSmall = inWord && at > begin && IsUpper(name[at]) && IsLower(name[at - 1]);
      if ((!inWord || capitalAfterSmall) && at > begin) Add(name.substr(begin, at - begin));
      if (!inWord) begin = at + 1;
      if (capitalAfterSmall) begin = at;
    }
  }

  std::string_view Joined() const { return {joined.data(), joinedSize}; }

 private:
  void Add(std::string_view word) {
    if (first.empty()) first = word;
    beforeLast = last;
    last = word;
    for (const char c : word) {
      joinedFits = joinedFits && joinedSize < joined.size();
      if (joinedFits) joined[joinedSize++] = Lower(c);
    }
  }
};

/// Passwords, tokens, secrets, session keys, receipts, authorisation codes and signatures, by the whole name or by
/// its last word: "sign" is a signature while "sign_type", "serSign" and "assign" are not, and "hasPassword" only
/// says whether there is one.
bool IsCredential(std::string_view name) {
  // Most names end otherwise than any credential does, which is quick to tell.
  static constexpr std::array<std::string_view, 16> kEndings{
      "sign",   "session", "sessionid", "auth",      "authorization", "receiptdata", "recipient", "password",
      "passwd", "token",   "tokens",    "signature", "secret",        "receipt",     "key",       "code"};
  std::array<char, 13> ending{};
  std::size_t size = 0;
  for (std::size_t at = name.size(); at-- > 0 && size < ending.size();) {
    if (IsAlnum(name[at])) ending[ending.size() - ++size] = Lower(name[at]);
  }
  const std::string_view tail(ending.data() + ending.size() - size, size);
  const auto endsSo = [tail](std::string_view end) { return tail.back() == end.back() && tail.ends_with(end); };
  if (tail.empty() || std::ranges::none_of(kEndings, endsSo)) return false;
  static constexpr std::array<std::string_view, 9> kWholeNames{
      "sign", "paysign", "session", "sessionid", "auth", "oauth", "authorization", "receiptdata",
      // The store receipt, in the confirmation of a store purchase.
      "recipient"};
  static constexpr std::array<std::string_view, 7> kLastWords{"password", "passwd",    "token",  "tokens",
                                                              "secret",   "signature", "receipt"};
  static constexpr std::array<std::string_view, 2> kKeyKinds{"session", "secret"};
  static constexpr std::array<std::string_view, 3> kCodeKinds{"auth", "oauth", "authorization"};
  static constexpr std::array<std::string_view, 2> kQuestions{"has", "is"};
  const NameWords words(name);
  if (words.last.empty() || IsOneOf(kQuestions, words.first)) return false;
  return (words.joinedFits && std::ranges::find(kWholeNames, words.Joined()) != kWholeNames.end()) ||
         IsOneOf(kLastWords, words.last) || (SameLetters(words.last, "key") && IsOneOf(kKeyKinds, words.beforeLast)) ||
         (SameLetters(words.last, "code") && IsOneOf(kCodeKinds, words.beforeLast));
}

/// A yes or no tells nothing: the pay server's "paySign" is the sandbox flag, a partner's is a signature.
bool IsFlag(std::string_view value) { return value == "true" || value == "false"; }

/// The package that a WeChat payment names is always this, and no signature.
bool IsPayMarker(std::string_view name, std::string_view value) { return name == "Sign" && value == "WXPay"; }

// Reading.

/// One character of the text as it reads with the percent-encoding and the JSON escapes around it undone, however
/// many times over, and where it stands in the text as it came.
struct Token {
  std::size_t begin = 0, end = 0;
  char c = 0;
  /// How many times it was percent-encoded: "=" is 0, "%3D" 1 and "%253D" 2.
  int encodings = 0;
  /// How many JSON texts it is quoted in: '"' is 0, '\"' 1 and '\\\"' 2.
  int escapes = 0;

  Role role() const { return RoleOf(c); }
  std::string_view raw(std::string_view text) const { return text.substr(begin, end - begin); }
  /// Whether it closes a value or a name that `opener` opened: the same quote at the same depth, or one further out.
  bool Closes(const Token& opener) const {
    return c == opener.c && encodings <= opener.encodings && escapes <= opener.escapes;
  }
};

/// A stretch of the text as it came, and the quote that the log shows around "***" in its place.
struct Edit {
  std::size_t begin = 0, end = 0;
  std::string_view quote;
};

std::string Edited(std::string_view text, std::vector<Edit> edits) {
  // The scan finds them in order, but for the addresses' passwords and the elements, which it finds ahead.
  if (!std::ranges::is_sorted(edits, {}, &Edit::begin)) std::ranges::stable_sort(edits, {}, &Edit::begin);
  std::string edited;
  edited.reserve(text.size());
  std::size_t done = 0;
  std::optional<std::size_t> lastBegin;
  for (const Edit& edit : edits) {
    // A secret that begins inside one hidden already, or where it does: what reaches past it is hidden with it.
    if (edit.begin < done || edit.begin == lastBegin) {
      done = std::max(done, edit.end);
      continue;
    }
    edited.append(text.substr(done, edit.begin - done)).append(edit.quote).append(kHidden).append(edit.quote);
    lastBegin = edit.begin;
    done = edit.end;
  }
  edited.append(text.substr(std::min(done, text.size())));
  return edited;
}

/// Finds the fields of a text in one pass, whatever encodes them: "name=value", "name: value", "name:value" when the
/// name is a credential, "name":value, 'name': value, "user[name]=value", lines like headers, XML elements and the
/// user info of addresses. Names and values may be percent-encoded or JSON-escaped any number of times over, inside
/// one another; a field's value ends only at what ends it at its own depth, so that "token=a%26b" is one value.
class FieldScanner {
 public:
  FieldScanner(std::string_view text, std::size_t begin, std::size_t end) : text_(text), begin_(begin), end_(end) {}

  /// Every credential's value.
  std::vector<Edit> Secrets() {
    std::vector<Edit> edits;
    Scan([&](const Field& field) -> std::optional<std::size_t> {
      if (!IsCredential(Decoded(field.name)) || field.IsPadding(text_)) return std::nullopt;
      const Value value = ValueAfter(field.separator);
      if (IsHarmless(field, value)) return std::nullopt;
      const Token& quote = value.quote ? *value.quote : field.quote ? *field.quote : Token{};
      edits.push_back({value.begin, value.end, quote.raw(text_)});
      return value.end;
    });
    edits.insert(edits.end(), hidden_.begin(), hidden_.end());
    return edits;
  }

  /// Whether it has a field with a plain name and a value, as opposed to a bare value that may end in the "=" or "=="
  /// of base64.
  bool HasField() {
    bool found = false;
    Scan([&](const Field& field) -> std::optional<std::size_t> {
      const std::string_view name = Decoded(field.name);
      const auto inName = [](char c) { return IsAlnum(c) || c == '_' || c == '-' || c == '.'; };
      if (field.IsPadding(text_) || !std::ranges::all_of(name, inName)) return std::nullopt;
      const Value value = ValueAfter(field.separator);
      found = value.end > value.begin;
      return found ? std::optional(end_) : std::nullopt;
    });
    return found;
  }

 private:
  struct Range {
    std::size_t begin = 0, end = 0;
  };

  struct Field {
    Range name;
    Token separator;
    std::optional<Token> quote;  ///< Around the name.
    /// "=" of "a==" is base64's padding, not a field.
    bool IsPadding(std::string_view text) const {
      return separator.c == '=' && ((separator.end < text.size() && text[separator.end] == '=') ||
                                    (separator.begin > 0 && text[separator.begin - 1] == '='));
    }
  };

  struct Value : Range {
    std::optional<Token> quote;
  };

  /// A name as it is being read: plain, quoted or in brackets.
  struct Candidate {
    enum class Kind { None, Plain, OpenQuote, Quoted, OpenBracket, Bracketed } kind = Kind::None;
    Range name;
    Token quote;
    bool blanksAfter = false;

    bool complete() const { return kind == Kind::Plain || kind == Kind::Quoted || kind == Kind::Bracketed; }
  };

  Token Read(std::size_t at) const {
    const char c = text_[at];
    if (c == '%' || c == '\\') [[unlikely]]
      return Encoded(at);
    return {at, at + 1, c};
  }

  [[gnu::noinline]] Token Encoded(std::size_t at) const { return text_[at] == '%' ? Percent(at) : Backslashes(at); }

  std::size_t OrdinaryEnd(std::size_t at) const {
    while (at < end_ && IsOrdinary(text_[at])) ++at;
    return at;
  }

  /// "%3D" is "=", and so are "%253D" and "%25253D", decoded again and again.
  Token Percent(std::size_t at) const {
    const auto hexAt = [this](std::size_t p) -> std::optional<char> {
      if (p + 1 >= end_) return std::nullopt;
      const auto high = HexDigit(text_[p]), low = HexDigit(text_[p + 1]);
      return high && low ? std::optional(static_cast<char>(*high * 16 + *low)) : std::nullopt;
    };
    std::size_t p = at + 1;
    int percents = 0;
    while (p + 1 < end_ && text_[p] == '2' && text_[p + 1] == '5') p += 2, ++percents;
    if (const auto decoded = hexAt(p)) return {at, p + 2, *decoded, percents + 1};
    if (percents > 0) return {at, p, '%', percents};
    return {at, at + 1, '%'};
  }

  /// '\"' is a quote inside a JSON text, '\\\"' one inside a JSON text inside that, and so on; "\u0026" is "&" and
  /// "\/" is "/". Any other backslash is a plain character.
  Token Backslashes(std::size_t at) const {
    std::size_t next = at;
    while (next < end_ && text_[next] == '\\') ++next;
    std::size_t run = next - at;
    int escapes = 0;
    for (std::size_t left = run; left % 2 == 1; left /= 2) ++escapes;
    const std::size_t escaping = (std::size_t{1} << escapes) - 1;
    std::optional<Token> escaped;
    if (next < end_ && (text_[next] == '"' || (escapes > 0 && text_[next] == '/'))) {
      escaped = Token{next - escaping, next + 1, text_[next], 0, escapes};
    } else if (escapes > 0 && next + 4 < end_ && text_[next] == 'u' && text_.substr(next + 1, 2) == "00") {
      const auto high = HexDigit(text_[next + 3]), low = HexDigit(text_[next + 4]);
      if (high && low) escaped = Token{next - escaping, next + 5, static_cast<char>(*high * 16 + *low), 0, escapes};
    }
    if (!escaped) return {at, next, '\\'};
    // The backslashes before the escape are characters of their own.
    if (run > escaping) return {at, next - escaping, '\\'};
    return *escaped;
  }

  /// Calls `onField` with each field; it returns where to go on when it has read past the field's value.
  template <class OnField>
  void Scan(const OnField& onField) {
    using Kind = Candidate::Kind;
    Candidate candidate;
    for (std::size_t at = begin_; at < end_;) {
      const Token token = Read(at);
      at = token.end;
      switch (token.role()) {
        case Role::Plain:
          at = OrdinaryEnd(at);
          if (candidate.kind == Kind::Plain && !candidate.blanksAfter) {
            candidate.name.end = at;
          } else if (candidate.kind == Kind::OpenQuote || candidate.kind == Kind::OpenBracket) {
            candidate.name.end = at;
          } else {
            candidate = {Kind::Plain, {token.begin, at}};
          }
          break;
        case Role::Blank:
          if (candidate.complete()) {
            candidate.blanksAfter = true;
          } else {
            candidate = {};
          }
          break;
        case Role::Quote:
          if (candidate.kind == Kind::OpenQuote && token.c == candidate.quote.c &&
              token.encodings == candidate.quote.encodings && token.escapes == candidate.quote.escapes) {
            candidate.kind = Kind::Quoted;
            candidate.name.end = token.begin;
          } else {
            candidate = {Kind::OpenQuote, {token.end, token.end}, token};
          }
          break;
        case Role::OpenName: candidate = {Kind::OpenBracket, {token.end, token.end}}; break;
        case Role::CloseName:
          if (candidate.kind == Kind::OpenBracket) {
            candidate.kind = Kind::Bracketed;
            candidate.name.end = token.begin;
          } else {
            candidate = {};
          }
          break;
        case Role::Bound: candidate = {}; break;
        case Role::OpenTag:
          candidate = {};
          at = std::max(at, Element(token));
          break;
        case Role::Separator:
          if (token.c == ':') UserInfo(token);
          // A quote or a bracket that is still open begins a text of its own: "token=S" of {"q":"token=S"}.
          if (candidate.kind == Kind::OpenQuote || candidate.kind == Kind::OpenBracket) candidate.kind = Kind::Plain;
          if (IsField(candidate, token)) {
            const Field field{candidate.name, token,
                              candidate.kind == Kind::Quoted ? std::optional(candidate.quote) : std::nullopt};
            if (const auto past = onField(field)) at = std::max(at, *past);
          }
          candidate = {};
          break;
      }
    }
  }

  bool IsField(const Candidate& candidate, const Token& separator) {
    if (!candidate.complete() || candidate.name.begin == candidate.name.end) return false;
    // "time 12:30" and "https://" are no fields, but "password:S" is.
    if (separator.c == ':' && candidate.kind == Candidate::Kind::Plain && separator.end < end_ &&
        !IsBlank(Read(separator.end).c)) {
      return IsCredential(Decoded(candidate.name));
    }
    return true;
  }

  /// Where the value after the field's separator ends.
  Value ValueAfter(const Token& separator) {
    Value value{{Blanks(separator.end, separator.encodings)}};
    value.end = value.begin;
    if (value.begin == end_) return value;
    const Token first = Read(value.begin);
    if (first.role() == Role::Quote) {
      value.quote = first;
      value.end = QuotedEnd(first);
    } else if ((first.c == '{' || first.c == '[') && first.encodings <= separator.encodings) {
      value.end = NestedEnd(first);
    } else {
      value.end = UnquotedEnd(value.begin, separator.encodings);
    }
    return value;
  }

  std::size_t Blanks(std::size_t at, int encodings) const {
    while (at < end_) {
      const Token token = Read(at);
      if ((token.c != ' ' && token.c != '\t') || token.encodings > encodings) break;
      at = token.end;
    }
    return at;
  }

  /// After the quote that closes the one at `opener`, or where a quote further out cuts it short.
  std::size_t QuotedEnd(const Token& opener) const {
    for (std::size_t at = opener.end; at < end_;) {
      const Token token = Read(at);
      if (token.Closes(opener)) {
        const bool own = token.encodings == opener.encodings && token.escapes == opener.escapes;
        return own ? token.end : token.begin;
      }
      at = token.end;
    }
    return end_;
  }

  /// After the object or list that opens at `opener`, with the texts inside it.
  std::size_t NestedEnd(const Token& opener) const {
    int open = 0;
    for (std::size_t at = opener.begin; at < end_;) {
      const Token token = Read(at);
      at = token.end;
      if (token.encodings > opener.encodings) continue;
      if (token.c == '"') {
        at = QuotedEnd(token);
      } else if (token.c == '{' || token.c == '[') {
        ++open;
      } else if ((token.c == '}' || token.c == ']') && --open == 0) {
        return at;
      }
    }
    return end_;
  }

  /// "a b" of "password=a b" and "Bearer b" of "Authorization: Bearer b", but "S" of "token=S openid=K".
  std::size_t UnquotedEnd(std::size_t at, int encodings) {
    std::size_t end = at;
    while (at < end_) {
      if (const std::size_t plain = OrdinaryEnd(at); plain > at) {
        at = end = plain;
        continue;
      }
      const Token token = Read(at);
      if (token.encodings <= encodings && EndsValue(token.c)) break;
      if (token.encodings <= encodings && IsBlank(token.c)) {
        at = token.end;
        while (at < end_ && IsBlank(text_[at])) ++at;
        if (FieldStartsAt(at)) break;
        continue;
      }
      at = end = token.end;
    }
    return end;
  }

  /// Whether a field's name begins at `at`, which ends the value before it.
  bool FieldStartsAt(std::size_t at) {
    if (at == end_) return false;
    std::optional<Token> quote;
    if (const Token first = Read(at); first.role() == Role::Quote) quote = first, at = first.end;
    const std::size_t nameBegin = at;
    while (at < end_ && RoleOf(text_[at]) == Role::Plain) ++at;
    const Range name{nameBegin, at};
    if (name.begin == name.end) return false;
    if (quote) {
      if (at == end_ || !Read(at).Closes(*quote)) return false;
      at = Read(at).end;
    }
    while (at < end_ && (text_[at] == ' ' || text_[at] == '\t')) ++at;
    if (at == end_ || RoleOf(text_[at]) != Role::Separator) return false;
    const Token separator = Read(at);
    Candidate candidate{quote ? Candidate::Kind::Quoted : Candidate::Kind::Plain, name};
    return IsField(candidate, separator) && !Field{name, separator}.IsPadding(text_);
  }

  /// A flag or the pay marker.
  bool IsHarmless(const Field& field, const Value& value) {
    const std::size_t inner = value.quote ? value.quote->end - value.quote->begin : 0;
    if (value.end - value.begin > 3 * 8 + 2 * inner) return false;
    const std::string shown(Decoded({value.begin + inner, std::max(value.begin + inner, value.end - inner)}));
    return IsFlag(shown) || IsPayMarker(Decoded(field.name), shown);
  }

  /// The password of "scheme://user:password@host".
  void UserInfo(const Token& colon) {
    std::size_t at = colon.end;
    for (int slashes = 0; slashes < 2; ++slashes) {
      if (at == end_) return;
      const Token slash = Read(at);
      if (slash.c != '/') return;
      at = slash.end;
    }
    std::optional<std::size_t> password;
    while (at < end_) {
      const Token token = Read(at);
      at = token.end;
      // What is encoded deeper than the address is part of the password: "p%40ss".
      if (token.encodings > colon.encodings) continue;
      if (token.c == '@') {
        if (password) hidden_.push_back({*password, token.begin});
        return;
      }
      if (token.role() != Role::Plain && token.c != ':') return;
      if (std::string_view("/#\\").find(token.c) != std::string_view::npos) return;
      if (token.c == ':' && !password) password = token.end;
    }
  }

  /// Hides the content of an XML element that a credential names, "<sign>S</sign>" or
  /// "<password><![CDATA[S]]></password>", and says where it ends; otherwise where the "<" ends, since what follows
  /// may be a field ("<token=S").
  std::size_t Element(const Token& open) {
    std::size_t at = open.end;
    const auto inName = [](char c) { return IsAlnum(c) || c == '_' || c == '-' || c == '.' || c == ':'; };
    while (at < end_ && inName(text_[at])) ++at;
    const Range name{open.end, at};
    if (name.begin == name.end || !IsCredential(text_.substr(name.begin, name.end - name.begin))) return open.end;
    const std::size_t close = text_.find_first_of("<>", at);
    if (close >= end_ || text_[close] != '>' || text_[close - 1] == '/') return open.end;
    constexpr std::string_view kData = "<![CDATA[";
    std::size_t begin = close + 1;
    std::size_t end = 0;
    if (text_.substr(begin, end_ - begin).starts_with(kData)) {
      begin += kData.size();
      end = std::min(text_.find("]]>", begin), end_);
    } else {
      end = std::min(text_.find('<', begin), end_);
    }
    if (!IsFlag(text_.substr(begin, end - begin))) hidden_.push_back({begin, end});
    return end;
  }

  /// The range as it reads once decoded. It lasts until the next call.
  std::string_view Decoded(const Range& range) {
    std::size_t at = std::min(OrdinaryEnd(range.begin), range.end);
    if (at == range.end) return text_.substr(range.begin, range.end - range.begin);
    decoded_.assign(text_.substr(range.begin, at - range.begin));
    while (at < range.end) {
      const Token token = Read(at);
      decoded_ += token.c;
      at = token.end;
      const std::size_t plain = std::min(OrdinaryEnd(at), range.end);
      decoded_.append(text_.substr(at, plain - at));
      at = plain;
    }
    return decoded_;
  }

  std::string_view text_;
  std::size_t begin_, end_;
  std::vector<Edit> hidden_;
  std::string decoded_;
};

std::vector<Edit> SecretsIn(std::string_view text, std::size_t begin, std::size_t end) {
  return FieldScanner(text, begin, end).Secrets();
}

std::string Masked(std::string_view text) { return Edited(text, SecretsIn(text, 0, text.size())); }

// Lists.

/// Where the JSON value that begins at `at` ends, in a text that is valid JSON.
std::size_t JsonValueEnd(std::string_view text, std::size_t at) {
  const auto stringEnd = [&text](std::size_t from) {
    for (++from; text[from] != '"'; from += text[from] == '\\' ? 2 : 1) {
    }
    return from + 1;
  };
  if (text[at] == '"') return stringEnd(at);
  if (text[at] != '{' && text[at] != '[') return std::min(text.find_first_of(",]} \t\r\n", at), text.size());
  int open = 0;
  do {
    open += (text[at] == '{' || text[at] == '[') - (text[at] == '}' || text[at] == ']');
    at = text[at] == '"' ? stringEnd(at) : at + 1;
  } while (open > 0);
  return at;
}

/// A JSON array given by position hides each bare value but the ones shown.
std::string MaskedJsonArray(std::string_view text, std::span<const int> shownPieces) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto blanks = [&](std::size_t at) { return std::min(text.find_first_not_of(kBlanks, at), text.size()); };
  std::vector<Edit> edits;
  int index = 0;
  for (std::size_t at = blanks(blanks(0) + 1); text[at] != ']'; ++index) {
    const std::size_t end = JsonValueEnd(text, at);
    const std::string_view value = text.substr(at, end - at);
    const bool bare = value[0] != '{' && value[0] != '[' && value != "\"\"" && value != "null";
    if (bare && std::ranges::find(shownPieces, index) == shownPieces.end()) {
      edits.push_back({at, end, "\""});
    } else {
      std::ranges::move(SecretsIn(text, at, end), std::back_inserter(edits));
    }
    at = blanks(end);
    if (text[at] == ',') at = blanks(at + 1);
  }
  return Edited(text, std::move(edits));
}

/// A list apart by "," or ";", whose pieces say what they are by where they stand.
std::string MaskedPieces(std::string_view text, std::span<const int> shownPieces) {
  std::string masked;
  int index = 0;
  for (std::size_t begin = 0; begin <= text.size(); ++index) {
    const std::size_t end = std::min(text.find_first_of(",;", begin), text.size());
    const std::string_view piece = text.substr(begin, end - begin);
    const bool shown = std::ranges::find(shownPieces, index) != shownPieces.end();
    masked += shown || FieldScanner(piece, 0, piece.size()).HasField() ? Masked(piece)
              : engine::Trim(piece).empty()                            ? std::string(piece)
                                                                       : std::string(kHidden);
    if (end < text.size()) masked += text[end];
    begin = end + 1;
  }
  return masked;
}

}  // namespace

std::string WithoutSecrets(std::string_view text) { return Masked(text); }

std::string WithoutSecrets(std::string_view text, std::span<const int> shownPieces) {
  const std::string_view trimmed = engine::Trim(text);
  if ((trimmed.starts_with('{') || trimmed.starts_with('[')) && engine::Json::accept(text)) {
    return trimmed.starts_with('[') ? MaskedJsonArray(text, shownPieces) : Masked(text);
  }
  return MaskedPieces(text, shownPieces);
}

std::string PartnerAnswerWithoutSecrets(std::string_view text) {
  static constexpr int kResultCode[] = {0};
  return WithoutSecrets(text, kResultCode);
}

}  // namespace Tools::Web
