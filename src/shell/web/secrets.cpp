#include "shell/web/secrets.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/text.h"

namespace Tools::Web {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
/// A name begins after one of these, or at the start of the text.
constexpr std::string_view kNameBounds = " \t\r\n&,;{}[]?\"'=:";
/// An unquoted value ends at one of these, or where the next field's name begins.
constexpr std::string_view kValueEnds = "&,;}\"\r\n";
/// Texts inside texts, nested past this, are hidden whole.
constexpr int kDeepest = 16;

constexpr std::string_view kHidden = "***";
constexpr auto kReplaceBadBytes = engine::Json::error_handler_t::replace;
constexpr std::string_view kHiddenString = R"("***")";

bool IsBlank(char c) { return kBlanks.find(c) != kBlanks.npos; }
bool IsNameBound(char c) { return kNameBounds.find(c) != kNameBounds.npos; }

/// A stretch of the text as it came, and what the log shows in its place.
struct Edit {
  std::size_t begin = 0, end = 0;
  std::string shown;
};

std::string Edited(std::string_view text, std::vector<Edit> edits) {
  // Of the stretches that begin at one place, the longest comes first; the others are inside it.
  std::ranges::stable_sort(
      edits, [](const Edit& a, const Edit& b) { return a.begin != b.begin ? a.begin < b.begin : a.end > b.end; });
  std::string edited;
  std::size_t done = 0;
  std::optional<std::size_t> lastBegin;
  for (const Edit& edit : edits) {
    // A secret inside one that is hidden already, as when a decoded text shows it again; what reaches past it is
    // hidden with it.
    if (edit.begin < done || edit.begin == lastBegin) {
      done = std::max(done, edit.end);
      continue;
    }
    edited.append(text.substr(done, edit.begin - done)).append(edit.shown);
    lastBegin = edit.begin;
    done = edit.end;
  }
  return edited.append(text.substr(std::min(done, text.size())));
}

// Names.

/// "auth_code", "authCode" and "Auth Code" are all the words "auth" and "code".
std::vector<std::string> WordsOf(std::string_view name) {
  std::vector<std::string> words(1);
  char before = ' ';
  for (const char c : name) {
    const bool inWord = std::isalnum(static_cast<unsigned char>(c));
    const bool capitalAfterSmall =
        std::isupper(static_cast<unsigned char>(c)) && std::islower(static_cast<unsigned char>(before));
    if ((!inWord || capitalAfterSmall) && !words.back().empty()) words.emplace_back();
    if (inWord) words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    before = c;
  }
  std::erase(words, std::string());
  return words;
}

template <std::size_t N>
bool IsOneOf(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

/// Passwords, tokens, secrets, session keys, receipts, authorisation codes and signatures, by the whole name or by
/// its last word: "sign" is a signature while "sign_type", "serSign" and "assign" are not, and "hasPassword" only
/// says whether there is one.
bool IsCredential(std::string_view name) {
  static constexpr std::array<std::string_view, 9> kWholeNames{
      "sign", "paysign", "session", "sessionid", "auth", "oauth", "authorization", "receiptdata",
      // The store receipt, in the confirmation of a store purchase.
      "recipient"};
  static constexpr std::array<std::string_view, 7> kLastWords{"password", "passwd",    "token",  "tokens",
                                                              "secret",   "signature", "receipt"};
  static constexpr std::array<std::string_view, 2> kKeyKinds{"session", "secret"};
  static constexpr std::array<std::string_view, 3> kCodeKinds{"auth", "oauth", "authorization"};
  const std::vector<std::string> words = WordsOf(name);
  if (words.empty() || words.front() == "has" || words.front() == "is") return false;
  const std::string& last = words.back();
  const std::string before = words.size() > 1 ? words[words.size() - 2] : "";
  return IsOneOf(kWholeNames, engine::Join(words, "")) || IsOneOf(kLastWords, last) ||
         (last == "key" && IsOneOf(kKeyKinds, before)) || (last == "code" && IsOneOf(kCodeKinds, before));
}

/// A yes or no tells nothing: the pay server's "paySign" is the sandbox flag, a partner's is a signature.
bool IsFlag(std::string_view value) { return value == "true" || value == "false"; }

/// The package that a WeChat payment names is always this, and no signature.
bool IsPayMarker(std::string_view name, std::string_view value) { return name == "Sign" && value == "WXPay"; }

// Percent-encoding.

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
  return std::nullopt;
}

/// The text with "%XX" decoded, and for each of its characters where it began in the text as it came.
struct Decoded {
  std::string text;
  std::vector<std::size_t> from;
};

Decoded PercentDecoded(std::string_view text) {
  Decoded decoded;
  for (std::size_t at = 0; at < text.size();) {
    decoded.from.push_back(at);
    const auto high = at + 2 < text.size() && text[at] == '%' ? HexDigit(text[at + 1]) : std::nullopt;
    const auto low = high ? HexDigit(text[at + 2]) : std::nullopt;
    decoded.text += low ? static_cast<char>(*high * 16 + *low) : text[at];
    at += low ? 3 : 1;
  }
  decoded.from.push_back(text.size());
  return decoded;
}

bool HasPercentCode(std::string_view text) { return PercentDecoded(text).text.size() != text.size(); }

// Fields of texts that are not JSON.

struct Name {
  std::size_t begin = 0;  ///< Its opening quote, if it has one.
  std::string text;       ///< Decoded.
  bool quoted = false;
};

/// The name of the field whose "=" or ":" stands at `at`, if it is one: "name=value", "name: value" or "name":value.
std::optional<Name> NameBefore(std::string_view text, std::size_t at) {
  const char separator = text[at];
  if (separator == '=' && ((at + 1 < text.size() && text[at + 1] == '=') || (at > 0 && text[at - 1] == '='))) {
    return std::nullopt;  // The padding of base64.
  }
  std::size_t end = at;
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  const bool quoted = end > 0 && text[end - 1] == '"';
  end -= quoted;
  std::size_t begin = end;
  while (begin > 0 && !IsNameBound(text[begin - 1])) --begin;
  if (begin == end || (quoted && (begin == 0 || text[begin - 1] != '"'))) return std::nullopt;
  begin -= quoted;
  // "package=Sign=WXPay": a value, not a field of its own.
  if (begin > 0 && text[begin - 1] == '=') return std::nullopt;
  if (separator == ':' && !quoted && at + 1 < text.size() && !IsBlank(text[at + 1])) return std::nullopt;
  return Name{begin, PercentDecoded(text.substr(begin + quoted, end - begin - quoted)).text, quoted};
}

/// Whether a field's name begins at `at`, which ends the value before it.
bool FieldStartsAt(std::string_view text, std::size_t at) {
  const bool quoted = at < text.size() && text[at] == '"';
  std::size_t end = at + quoted;
  while (end < text.size() && !IsNameBound(text[end])) ++end;
  if (end == at + quoted || (quoted && (end == text.size() || text[end++] != '"'))) return false;
  while (end < text.size() && (text[end] == ' ' || text[end] == '\t')) ++end;
  if (end == text.size() || (text[end] != '=' && text[end] != ':')) return false;
  const auto name = NameBefore(text, end);
  return name && name->begin == at;
}

/// The end of the JSON-like quoted text that starts at `at`, or of the whole text when it is cut short.
std::size_t QuotedEnd(std::string_view text, std::size_t at) {
  for (++at; at < text.size() && text[at] != '"'; at += text[at] == '\\' ? 2 : 1) {
  }
  return std::min(at + 1, text.size());
}

struct Value {
  std::size_t begin = 0, end = 0;
  bool quoted = false;
};

/// "a b" of "password=a b" and "Bearer b" of "Authorization: Bearer b", but "S" of "token=S openid=K".
Value ValueAfter(std::string_view text, std::size_t at) {
  Value value{.begin = std::min(text.find_first_not_of(" \t", at + 1), text.size())};
  value.quoted = value.begin < text.size() && text[value.begin] == '"';
  if (value.quoted) {
    value.end = QuotedEnd(text, value.begin);
    return value;
  }
  for (value.end = value.begin; value.end < text.size() && kValueEnds.find(text[value.end]) == kValueEnds.npos;) {
    if (!IsBlank(text[value.end])) {
      ++value.end;
      continue;
    }
    const std::size_t next = std::min(text.find_first_not_of(" \t", value.end), text.size());
    if (FieldStartsAt(text, next)) break;
    value.end = next;
  }
  while (value.end > value.begin && IsBlank(text[value.end - 1])) --value.end;
  return value;
}

std::vector<Edit> FieldSecrets(std::string_view text, int depth) {
  std::vector<Edit> edits;
  for (std::size_t at = text.find_first_of("=:"); at != text.npos; at = text.find_first_of("=:", at + 1)) {
    const auto name = NameBefore(text, at);
    if (!name || !IsCredential(name->text)) continue;
    const Value value = ValueAfter(text, at);
    const std::string shown =
        PercentDecoded(text.substr(value.begin + value.quoted, value.end - value.begin - 2 * value.quoted)).text;
    if (IsFlag(shown) || IsPayMarker(name->text, shown)) continue;
    edits.push_back({value.begin, value.end, std::string(name->quoted || value.quoted ? kHiddenString : kHidden)});
    at = std::max(at, value.end > 0 ? value.end - 1 : 0);
  }
  // Names and addresses may be percent-encoded, as in "cb=https%3A%2F%2Fh%2F%3Fsign%3DS".
  if (depth < kDeepest && HasPercentCode(text)) {
    const Decoded decoded = PercentDecoded(text);
    for (const Edit& inner : FieldSecrets(decoded.text, depth + 1)) {
      edits.push_back({decoded.from[inner.begin], decoded.from[inner.end], inner.shown});
    }
  }
  return edits;
}

std::string Masked(std::string_view text, const std::span<const int>* shownPieces, int depth);

// JSON.

/// Walks a text that is valid JSON, and hides what its names say is a credential, wherever it stands.
class JsonMasker {
 public:
  JsonMasker(std::string_view text, int depth) : text_(text), depth_(depth) {}

  std::string Result(const std::span<const int>* shownPieces) {
    const std::size_t at = Blanks(0);
    text_[at] == '[' ? Array(at, depth_, shownPieces) : Walk(at, depth_);
    return Edited(text_, std::move(edits_));
  }

 private:
  std::size_t Blanks(std::size_t at) const { return std::min(text_.find_first_not_of(kBlanks, at), text_.size()); }
  std::size_t StringEnd(std::size_t at) const { return QuotedEnd(text_, at); }
  std::string Unquoted(std::size_t begin, std::size_t end) const {
    return engine::Json::parse(text_.substr(begin, end - begin)).get<std::string>();
  }

  /// The end of the value at `at`, without walking it.
  std::size_t Skip(std::size_t at) const {
    if (text_[at] == '"') return StringEnd(at);
    if (text_[at] != '{' && text_[at] != '[') return std::min(text_.find_first_of(",]} \t\r\n", at), text_.size());
    int open = 0;
    do {
      open += (text_[at] == '{' || text_[at] == '[') - (text_[at] == '}' || text_[at] == ']');
      at = text_[at] == '"' ? StringEnd(at) : at + 1;
    } while (open > 0);
    return at;
  }

  void Hide(std::size_t begin, std::size_t end) { edits_.push_back({begin, end, std::string(kHiddenString)}); }

  std::size_t Walk(std::size_t at, int depth) {
    if (depth > kDeepest) {
      const std::size_t end = Skip(at);
      Hide(at, end);
      return end;
    }
    if (text_[at] == '{') return Object(at, depth);
    if (text_[at] == '[') return Array(at, depth, nullptr);
    if (text_[at] == '"') return String(at, depth);
    return Skip(at);
  }

  std::size_t Object(std::size_t at, int depth) {
    for (at = Blanks(at + 1); text_[at] != '}'; at = Next(at)) {
      const std::size_t keyEnd = StringEnd(at);
      const std::string name = PercentDecoded(Unquoted(at, keyEnd)).text;
      const std::size_t value = Blanks(Blanks(keyEnd) + 1);
      if (IsCredential(name) && !IsFlag(text_.substr(value, Skip(value) - value))) {
        at = Skip(value);
        Hide(value, at);
      } else {
        at = Walk(value, depth + 1);
      }
    }
    return at + 1;
  }

  /// A list given by position hides each bare value but the ones shown.
  std::size_t Array(std::size_t at, int depth, const std::span<const int>* shownPieces) {
    int index = 0;
    for (at = Blanks(at + 1); text_[at] != ']'; at = Next(at), ++index) {
      const bool bare = text_[at] != '{' && text_[at] != '[' && !text_.substr(at).starts_with("\"\"") &&
                        !text_.substr(at).starts_with("null");
      if (shownPieces && bare && std::ranges::find(*shownPieces, index) == shownPieces->end()) {
        const std::size_t end = Skip(at);
        Hide(at, end);
        at = end;
      } else {
        at = Walk(at, depth + 1);
      }
    }
    return at + 1;
  }

  /// A text may hold an address, fields, or JSON of its own.
  std::size_t String(std::size_t at, int depth) {
    const std::size_t end = StringEnd(at);
    const std::string content = Unquoted(at, end);
    const std::string masked = Masked(content, nullptr, depth + 1);
    if (masked != content) edits_.push_back({at, end, engine::Json(masked).dump(-1, ' ', false, kReplaceBadBytes)});
    return end;
  }

  std::size_t Next(std::size_t at) const {
    at = Blanks(at);
    return text_[at] == ',' ? Blanks(at + 1) : at;
  }

  std::string_view text_;
  int depth_;
  std::vector<Edit> edits_;
};

bool IsJson(std::string_view text) {
  const std::string_view trimmed = engine::Trim(text);
  return (trimmed.starts_with('{') || trimmed.starts_with('[')) && engine::Json::accept(text);
}

/// "name=value" or "name: value", as opposed to a bare value, which may end in the "=" or "==" of base64.
bool IsField(std::string_view piece) {
  const auto inName = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
  };
  for (std::size_t at = piece.find_first_of("=:"); at != piece.npos; at = piece.find_first_of("=:", at + 1)) {
    const auto name = NameBefore(piece, at);
    if (!name || !std::ranges::all_of(name->text, inName)) continue;
    const Value value = ValueAfter(piece, at);
    if (value.end > value.begin) return true;
  }
  return false;
}

/// A list apart by "," or ";", whose pieces say what they are by where they stand.
std::string MaskedPieces(std::string_view text, std::span<const int> shownPieces, int depth) {
  std::string masked;
  int index = 0;
  for (std::size_t begin = 0; begin <= text.size(); ++index) {
    const std::size_t end = std::min(text.find_first_of(",;", begin), text.size());
    const std::string_view piece = text.substr(begin, end - begin);
    const bool shown = std::ranges::find(shownPieces, index) != shownPieces.end();
    masked += shown || IsField(piece)       ? Masked(piece, nullptr, depth + 1)
              : engine::Trim(piece).empty() ? std::string(piece)
                                            : std::string(kHidden);
    if (end < text.size()) masked += text[end];
    begin = end + 1;
  }
  return masked;
}

std::string Masked(std::string_view text, const std::span<const int>* shownPieces, int depth) {
  if (depth > kDeepest) return std::string(kHidden);
  if (IsJson(text)) return JsonMasker(text, depth).Result(shownPieces);
  if (shownPieces) return MaskedPieces(text, *shownPieces, depth);
  return Edited(text, FieldSecrets(text, depth));
}

}  // namespace

std::string WithoutSecrets(std::string_view text) { return Masked(text, nullptr, 0); }

std::string WithoutSecrets(std::string_view text, std::span<const int> shownPieces) {
  return Masked(text, &shownPieces, 0);
}

std::string PartnerAnswerWithoutSecrets(std::string_view text) {
  static constexpr int kResultCode[] = {0};
  return WithoutSecrets(text, kResultCode);
}

}  // namespace Tools::Web
