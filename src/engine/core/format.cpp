/*
 * Turns script values into text, either plainly, by a style, or through a pattern with brace
 * items. FormatList hands each item to FormatItem, which calls the styled ToText; that picks
 * Styled for a letter with up to two digits and Pictured for the rest, and falls back to the plain
 * ToText for anything but a finite number. Fixed-point styles meet in Fixed, which rounds decimal
 * digits held in a Decimal.
 */
#include "engine/core/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/parse.h"
#include "engine/core/text.h"
#include "engine/core/type_info.h"

namespace engine {
namespace {

using Kind = Value::Kind;

// Limits the width in either direction, so that a short pattern cannot ask for padding without
// bound.
constexpr int kWidestField = 10'000;

int SignificantDigits(const Value& number) { return number.kind() == Kind::Float ? 7 : 15; }

/// A number as the decimal digits that it prints with. Rounding those, not the binary value, is what makes 2.675
/// round to 2.68.
struct Decimal {
  bool negative = false;
  std::string digits;
  // May be negative or exceed the number of digits: 0.05 has the digits "5000..." and a point of
  // -1.
  int point = 0;  ///< How many of the digits stand before the decimal point.

  explicit Decimal(const Value& number) : negative(number.number() < 0) {
    if (number.kind() == Kind::Int) {
      // The flag counts as 0 or 1 here and so skips the minus sign. Integers keep all their
      // digits.
      digits = std::to_string(number.integer()).substr(negative);
      point = static_cast<int>(digits.size());
    } else {
      // One digit stands before the point in this notation, hence one decimal fewer than the
      // significant digits.
      const std::string text = fmt::format("{:.{}e}", std::abs(number.number()), SignificantDigits(number) - 1);
      const std::size_t e = text.find('e');
      digits = text[0] + text.substr(2, e - 2);
      point = Parse<int>(text.substr(e + 1)) + 1;
    }
  }

  // Places on either side of the stored digits read as zero, which lets callers walk past both
  // ends.
  char DigitAt(int place) const { return place >= 0 && place < std::ssize(digits) ? digits[place] : '0'; }

  // Rounds halves away from zero, as the sign is kept apart. For 2.675 and two decimals, three
  // digits are kept, the next is 5, and "267" becomes "268".
  void RoundTo(int decimals) {
    const int kept = point + decimals;
    if (kept >= std::ssize(digits)) return;
    bool carry = DigitAt(kept) >= '5';
    digits.resize(std::max(kept, 0));
    for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
      carry = *digit == '9';
      *digit = carry ? '0' : *digit + 1;
    }
    // The carry ran off the front: 9.99 to one decimal goes from "99" to "00" to "100", with the
    // point one further right. The same step turns 0.5 into 1 when no digits are kept.
    if (carry) {
      digits.insert(0, "1");
      ++point;
    }
  }
};

// What Fixed shows: leastWhole pads with zeros but never cuts, and trailing zeros are dropped from
// mostDecimals down to leastDecimals.
struct Layout {
  int leastWhole = 1;
  int leastDecimals = 0;
  int mostDecimals = 0;
  bool grouped = false;
  bool percent = false;
};

std::string Fixed(const Value& value, const Layout& layout) {
  Decimal number(value);
  // Multiplies by 100 without arithmetic, and before rounding, so the decimals asked for are those
  // of the percentage.
  if (layout.percent) number.point += 2;
  number.RoundTo(layout.mostDecimals);

  std::string whole, decimals;
  for (int place = 0; place < number.point; ++place) whole += number.DigitAt(place);
  for (int place = 0; place < layout.mostDecimals; ++place) decimals += number.DigitAt(number.point + place);
  // Zero leaves nothing here, so leastWhole alone decides whether a 0 stands before the point.
  whole.erase(0, whole.find_first_not_of('0'));
  while (std::ssize(decimals) > layout.leastDecimals && decimals.ends_with('0')) decimals.pop_back();

  // Judged after rounding, so -0.001 with two decimals prints as "0.00", without a sign.
  const bool zero = whole.empty() && decimals.find_first_not_of('0') == decimals.npos;
  whole.insert(0, std::max<std::ptrdiff_t>(layout.leastWhole - std::ssize(whole), 0), '0');
  // Works from the right, so that an insertion does not shift the places still to come: "1234567",
  // "1234,567", "1,234,567". Padding zeros are grouped as well.
  for (auto at = std::ssize(whole) - 3; layout.grouped && at > 0; at -= 3) whole.insert(at, ",");
  return (number.negative && !zero ? "-" : "") + whole + (decimals.empty() ? "" : ".") + decimals;
}

/// A style such as "#,0.00": zeros are digits that always show, hashes ones that may. Text around them stays.
std::string Pictured(const Value& number, std::string_view style) {
  const std::size_t first = style.find_first_of("0#.");
  // Without a placeholder the style itself is the result, and the number does not appear.
  if (first == style.npos) return std::string(style);
  const std::size_t end = std::min(style.find_first_not_of("0#.,", first), style.size());
  const std::string_view picture = style.substr(first, end - first);
  const std::string_view whole = picture.substr(0, picture.find('.'));
  const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));

  // For "0.0#" the last zero among the decimals gives a least of 1 and a most of 2. A percent sign
  // anywhere in the style scales the number, and is itself copied with the surrounding text.
  const Layout layout{static_cast<int>(std::ranges::count(whole, '0')), static_cast<int>(decimals.rfind('0') + 1),
                      static_cast<int>(decimals.size()), whole.find(',') != whole.npos, style.find('%') != style.npos};
  return fmt::format("{}{}{}", style.substr(0, first), Fixed(number, layout), style.substr(end));
}

std::string General(double number, int digits) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  // Negative zero also equals 0, and so loses its sign.
  return number == 0 ? "0" : fmt::format("{:.{}G}", number, digits);
}

// Keeps the usual short text if it parses back to the same number, and otherwise spends 9 or 17
// digits, enough for any float or double. 0.1 stays "0.1", while 0.1 + 0.2 becomes
// "0.30000000000000004".
std::string RoundTrip(const Value& value) {
  const std::string shorter = ToText(value);
  if (value.kind() == Kind::Int) return shorter;
  const bool single = value.kind() == Kind::Float;
  const double parsed = single ? TryParse<float>(shorter).value_or(0) : TryParse<double>(shorter).value_or(0);
  return parsed == value.number() ? shorter : General(value.number(), single ? 9 : 17);
}

std::string Exponential(double number, int decimals, char letter) {
  const std::string text = fmt::format("{:.{}e}", number, decimals);
  const std::size_t e = text.find('e');
  // Writes the exponent with a sign and at least three digits: 12345.678 with two decimals and 'E'
  // gives "1.23E+004".
  return fmt::format("{}{}{:+04}", text.substr(0, e), letter, Parse<int>(text.substr(e + 1)));
}

/// Scripts have only doubles, so a whole one counts as an integer.
std::int64_t WholeNumber(const Value& value) {
  if (value.number() != std::trunc(value.number())) throw FormatError("this number style takes integers only");
  return value.integer();
}

std::string Hexadecimal(std::int64_t number, int width, bool upper) {
  // A number that fits in an int is shown as 32 bits, so -1 gives "ffffffff" rather than sixteen
  // digits.
  const bool narrow = number == static_cast<int>(number);
  const std::uint64_t bits = narrow ? static_cast<std::uint32_t>(number) : static_cast<std::uint64_t>(number);
  const std::string text = fmt::format("{:0{}x}", bits, std::max(width, 1));
  return upper ? ToUpper(text) : text;
}

// The letter's case matters only to 'e', which copies it, and 'x', which takes its digits' case
// from it. The meaning of precision varies: least digits for 'd' and 'x', decimals for 'e', 'f',
// 'n' and 'p', significant digits for 'g'; 'r' ignores it.
std::string Styled(const Value& value, char letter, std::optional<int> precision) {
  const int decimals = precision.value_or(2);
  switch (std::tolower(letter)) {
    case 'd': return Fixed(WholeNumber(value), {.leastWhole = std::max(precision.value_or(1), 1)});
    case 'e': return Exponential(value.number(), precision.value_or(6), letter);
    case 'f': return Fixed(value, {1, decimals, decimals});
    case 'g': return precision.value_or(0) > 0 ? General(value.number(), *precision) : ToText(value);
    case 'n': return Fixed(value, {1, decimals, decimals, true});
    case 'p': return Fixed(value, {1, decimals, decimals, true, true}) + " %";
    case 'r': return RoundTrip(value);
    case 'x': return Hexadecimal(WholeNumber(value), precision.value_or(1), letter == 'X');
    default: throw FormatError(fmt::format("unknown number style '{}'", letter));
  }
}

std::string IntegerText(const Value& value) {
  if (value.type()) {
    // A value whose type has named constants prints as the first name that equals it, and as a
    // number if none does.
    for (const auto& [name, member] : value.type()->constants) {
      if (member == value) return name;
    }
  }
  return std::to_string(value.integer());
}

std::string DescribedText(const Value& value) {
  // Has to come before the type is used for a lookup below.
  if (value.kind() == Kind::Object && !value.object()) return "null";
  const MethodInfo* method = value.type()->FindMethod("__tostring");
  // The value is the method's only argument, and whatever the method returns is turned into text
  // in its turn.
  return method ? ToText(method->overloads.Call({&value, 1})) : value.type()->name;
}

/// What stands between a pair of braces: "index,width:style".
std::string FormatItem(std::string_view item, Arguments arguments) {
  const std::string_view head = item.substr(0, item.find(':'));
  const std::string_view style = item.substr(std::min(head.size() + 1, item.size()));
  const std::size_t comma = head.find(',');
  const auto index = TryParse<unsigned>(head.substr(0, comma));
  const auto width = comma == head.npos ? 0 : TryParse<int>(head.substr(comma + 1));
  if (!index || !width || *width < -kWidestField || *width > kWidestField) {
    throw FormatError(fmt::format("malformed format item {{{}}}", item));
  }
  if (*index >= arguments.size()) throw FormatError(fmt::format("no argument for {{{}}}", item));

  const std::string text = ToText(arguments[*index], style);
  if (*width == 0) return text;
  // The width is a minimum, counted in UTF-16 units: longer text is left whole. A positive width
  // aligns to the right, a negative one to the left.
  const std::string padding(std::max(std::abs(*width) - Utf16Length(text), 0), ' ');
  return *width > 0 ? padding + text : text + padding;
}

}  // namespace

std::string ToText(const Value& value) {
  switch (value.kind()) {
    case Kind::Nil: return {};
    case Kind::Bool: return value.flag() ? "True" : "False";
    case Kind::Int: return IntegerText(value);
    case Kind::Float:
    case Kind::Double: return General(value.number(), SignificantDigits(value));
    case Kind::Text: return value.text();
    case Kind::Struct:
    case Kind::Object: return DescribedText(value);
    default: return value.TypeName();
  }
}

std::string ToText(const Value& value, std::string_view style) {
  // The empty style must be caught first, since the lines below read its first character.
  // Infinities and NaN stop here too, so the digit code deals with finite numbers only.
  if (style.empty() || !value.isNumber() || !std::isfinite(value.number())) return ToText(value);
  const std::string_view digits = style.substr(1);
  const bool lettered = std::isalpha(static_cast<unsigned char>(style[0])) && digits.size() <= 2 &&
                        digits.find_first_not_of("0123456789") == digits.npos;
  return lettered ? Styled(value, style[0], TryParse<int>(digits)) : Pictured(value, style);
}

std::string FormatList(std::string_view pattern, Arguments arguments) {
  std::string text;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const char c = pattern[at];
    if (c != '{' && c != '}') {
      text += c;
    } else if (at + 1 < pattern.size() && pattern[at + 1] == c) {
      text += pattern[++at];
    } else {
      // The first closing brace ends the item, so a style cannot contain one.
      const std::size_t close = pattern.find('}', at);
      if (c == '}' || close == pattern.npos) throw FormatError("unmatched brace in a format pattern");
      text += FormatItem(pattern.substr(at + 1, close - at - 1), arguments);
      at = close;
    }
  }
  return text;
}

}  // namespace engine
