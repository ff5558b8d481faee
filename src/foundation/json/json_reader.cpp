/*
 * Reads the forgiving JSON dialect into engine values by recursive descent. `Deserialize` builds a
 * `Parser`, which holds the text as UTF-16 and moves a single position forward. `NextToken` tells
 * what comes next, and `ReadValue` picks the reader for it, which calls back for nested values.
 * Malformed containers become nil instead of throwing, and text after the first value is not
 * looked at. Nesting that is too deep sets a flag that stops the reading and turns the whole
 * result into nil.
 */
#include <cmath>

#include "engine/core/ordered_map.h"
#include "engine/core/parse.h"
#include "engine/core/text.h"
#include "foundation/json/json.h"

namespace GameBase::JsonExt::Json {
namespace {

using engine::Value;

bool IsOneOf(char16_t character, std::u16string_view set) { return set.find(character) != std::u16string_view::npos; }

bool IsWhiteSpace(char16_t character) {
  return (character >= 0x2000 && character <= 0x200A) ||
         IsOneOf(character, u" \t\n\v\f\r\x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000");
}

bool BreaksWord(char16_t character) { return IsWhiteSpace(character) || IsOneOf(character, u"{}[]<>(),:\""); }

// Integers are tried first, so large ones are not rounded by passing through a double. A word that
// yields no finite number becomes zero, of a kind chosen by its dot: "1e999" gives the integer 0,
// and "1.2.3" the double 0.
Value NumberOf(const std::string& word) {
  if (const auto integer = engine::TryParse<std::int64_t>(word)) return *integer;
  if (const auto number = engine::TryParse<double>(word); number && std::isfinite(*number)) return *number;
  return word.find('.') == std::string::npos ? Value(0) : Value(0.0);
}

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(engine::ToUtf16(text)) {}

  Value ReadDocument() {
    Value value = ReadValue(NextToken(), 0);
    // Values finished before the limit was hit are dropped too, so a caller never gets part of a
    // document that is too deep.
    return tooDeep_ ? Value() : value;
  }

 private:
  enum class Token {
    None,
    CurlyOpen,
    CurlyClose,
    SquaredOpen,
    SquaredClose,
    AngleOpen,
    AngleClose,
    Colon,
    Comma,
    String,
    Number,
    True,
    False,
    Null,
  };

  bool AtEnd() const { return next_ >= text_.size(); }

  /// A token that begins something is left in place, for whatever reads that.
  Token NextToken() {
    while (!AtEnd() && IsWhiteSpace(text_[next_])) ++next_;
    // Once the depth limit is hit, each further token is None, which makes the lists and maps
    // still open return at once.
    if (AtEnd() || tooDeep_) return Token::None;
    switch (text_[next_]) {
      case '{': return Token::CurlyOpen;
      case '[': return Token::SquaredOpen;
      case '<': return Token::AngleOpen;
      case '"': return Token::String;
      case ':': return Token::Colon;
      // Closing brackets and commas are consumed here, since no reader follows them. Opening
      // brackets, quotes and colons stay, and whoever handles them must step over them.
      case '}': return ++next_, Token::CurlyClose;
      case ']': return ++next_, Token::SquaredClose;
      case '>': return ++next_, Token::AngleClose;
      case ',': return ++next_, Token::Comma;
    }
    if (IsOneOf(text_[next_], u"-0123456789")) return Token::Number;
    // Consumes the word even when it is unknown. An unknown word gives None, which makes the
    // enclosing list or map nil.
    const std::string word = ReadWord();
    return word == "true" ? Token::True : word == "false" ? Token::False : word == "null" ? Token::Null : Token::None;
  }

  std::string ReadWord() {
    const std::size_t start = next_;
    while (!AtEnd() && !BreaksWord(text_[next_])) ++next_;
    return engine::ToUtf8(std::u16string_view(text_).substr(start, next_ - start));
  }

  Value ReadValue(Token token, int depth) {
    // The outermost value has depth 0 and each container adds one, which bounds the recursion and
    // so the use of the stack.
    if (depth > kMaxDepth) return tooDeep_ = true, Value();
    switch (token) {
      case Token::CurlyOpen: return ReadMap(depth + 1);
      case Token::SquaredOpen: return ReadList(Token::SquaredClose, depth + 1);
      case Token::AngleOpen: return ReadList(Token::AngleClose, depth + 1);
      case Token::String: return ReadText();
      case Token::Number: return NumberOf(ReadWord());
      case Token::True: return true;
      case Token::False: return false;
      default: return {};
    }
  }

  Value ReadMap(int depth) {
    ++next_;
    engine::OrderedMap<std::string, Value> members;
    for (Token token; (token = NextToken()) != Token::CurlyClose;) {
      if (token == Token::None) return {};
      if (token == Token::Comma) continue;
      const std::string key = ReadText();
      if (NextToken() != Token::Colon) return {};
      ++next_;
      // A repeated key keeps the last value read for it.
      members[key] = ReadValue(NextToken(), depth);
    }
    std::vector<Value> items;
    // Flattens the members into alternating keys and values, the layout that the `JsonNode`
    // constructor steps through in pairs.
    for (const auto& [key, value] : members) items.insert(items.end(), {key, value});
    return {Value::Kind::Map, std::move(items)};
  }

  Value ReadList(Token close, int depth) {
    ++next_;
    std::vector<Value> items;
    for (Token token; (token = NextToken()) != close;) {
      // `NextToken` does not consume a colon, and `ReadValue` would not either, so without this
      // test the loop would never move past one.
      if (token == Token::None || token == Token::Colon) return {};
      if (token != Token::Comma) items.push_back(ReadValue(token, depth));
    }
    if (close == Token::AngleClose) return std::make_shared<AngleList>(std::move(items));
    return {Value::Kind::List, std::move(items)};
  }

  /// Whatever character comes first is taken for the opening quote.
  std::string ReadText() {
    std::u16string text;
    // The increment steps over the opening quote. Text that ends before the closing quote gives
    // what was read so far.
    for (++next_; !AtEnd();) {
      const char16_t character = text_[next_++];
      if (character == '"') break;
      if (character != '\\') {
        text += character;
      } else if (!AtEnd()) {
        AppendEscaped(text_[next_++], text);
      }
    }
    return engine::ToUtf8(text);
  }

  void AppendEscaped(char16_t letter, std::u16string& text) {
    constexpr std::u16string_view kLetters = u"\"\\/bfnrt", kMeanings = u"\"\\/\b\f\n\r\t";
    // The two strings run in parallel: "n" has index 5 in the first, and index 5 of the second is
    // the line feed. An unknown letter is dropped together with its backslash.
    if (IsOneOf(letter, kLetters)) text += kMeanings[kLetters.find(letter)];
    if (letter != 'u') return;
    // Near the end of the text `substr` returns fewer than four characters, which the length test
    // then rejects.
    const std::string digits = engine::ToUtf8(text_.substr(next_, 4));
    if (digits.size() != 4 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
      throw engine::FormatError("a \\u escape needs four hexadecimal digits");
    }
    // Adds one UTF-16 unit. A character written as two escapes, one for each surrogate, becomes
    // whole when `ReadText` converts the finished text to UTF-8.
    text += static_cast<char16_t>(engine::Parse<int>(digits, 16));
    next_ += 4;
  }

  const std::u16string text_;
  std::size_t next_ = 0;
  bool tooDeep_ = false;
};

}  // namespace

Value Deserialize(std::string_view text) { return Parser(text).ReadDocument(); }

}  // namespace GameBase::JsonExt::Json
