/*
 * Publishes the core's host types to scripts under Engine names, in one pass over the registry
 * that keeps no state of its own. Members whose form suits a script are bound directly; lambdas
 * adapt the others, for instance to one-based indexes.
 */
#include "engine/core/bindings.h"

#include "engine/core/date_time.h"
#include "engine/core/describe.h"
#include "engine/core/encoding.h"

namespace engine {
namespace {

// A negative count is refused before it reaches the string constructor, where it would become a
// huge unsigned size. The largest length allowed is 2^28 = 268435456.
std::shared_ptr<Bytes> ZeroedBytes(int count) {
  constexpr int kMost = 1 << 28;
  if (count < 0 || count > kMost) throw RangeError("the length must lie between 0 and " + std::to_string(kMost));
  return Bytes::Make(std::string(count, '\0'));
}

}  // namespace

void RegisterCoreTypes(Types& types) {
  types.Class<Object>("Engine.Object");
  types.Class<Resource>("Engine.Resource").Member("name", &Resource::name);
  types.Statics("Engine").Static("IsAlive", [](const Value& value) { return value.object() != nullptr; });

  // Scripts count bytes from 1, so b[1] reads data[0]. Subtracting 1LL widens the index first, so
  // even the smallest int does not overflow. Reads cast to uint8_t because char may be signed:
  // 0xFF comes out as 255, not -1.
  types.Class<Bytes>("Engine.Bytes")
      .Constructor<std::string>({""})
      .Static("New", &ZeroedBytes)
      .Method("__len", [](Bytes& self) { return self.data.size(); })
      .Method("__tostring", &Bytes::data)
      .Method("__index", [](Bytes& self, int at) { return static_cast<std::uint8_t>(At(self.data, at - 1LL)); })
      .Method("__newindex", [](Bytes& self, int at, char byte) { At(self.data, at - 1LL) = byte; });

  types.Class<ListView>("Engine.List")
      .Property("Count", &ListView::Count)
      .Method("Add", &ListView::Add)
      .Method("RemoveAt", &ListView::RemoveAt)
      .Method("Clear", &ListView::Clear)
      .Method("__len", &ListView::Count)
      .Method("__index", &ListView::Get)
      .Method("__newindex", &ListView::Set);

  types.Class<EventView>("Engine.Event")
      .Method("AddListener", &EventView::AddListener)
      .Method("RemoveListener", &EventView::RemoveListener)
      .Method("RemoveAllListeners", &EventView::RemoveAllListeners)
      .Method("Invoke", &EventView::Invoke);

  // Decode's shared_ptr parameter also accepts a Lua string, and nil, hence Require before the
  // data is read.
  types.Class<Encoding>("Engine.Encoding")
      .Constructor<std::string_view>({"utf-8"})
      .Property("name", &Encoding::name)
      .Method("Encode", [](Encoding& self, std::string_view text) { return Bytes::Make(self.Encode(text)); })
      .Method("Decode", [](Encoding& self, std::shared_ptr<Bytes> bytes) { return self.Decode(Require(bytes).data); });

  // __eq takes its right side as any Value, so comparing a date with something else reaches
  // Value's equality instead of failing in the conversion.
  types.Struct<DateTime>("Engine.DateTime")
      .Constructor<int, int, int, int, int, int>({0, 0, 0})
      .Property("year", &DateTime::year)
      .Property("month", &DateTime::month)
      .Property("day", &DateTime::day)
      .Property("hour", &DateTime::hour)
      .Property("minute", &DateTime::minute)
      .Property("second", &DateTime::second)
      .Property("dayOfWeek", &DateTime::dayOfWeek)
      .Property("dayOfYear", &DateTime::dayOfYear)
      .Method("AddSeconds", &DateTime::AddSeconds)
      .Method("AddDays", &DateTime::AddDays)
      .Method("Format", [](DateTime self, std::string_view pattern) { return self.Format(pattern); })
      .Method("__tostring", &DateTime::ToText)
      .Method("__sub", &DateTime::SecondsSince)
      .Method("__eq", [](DateTime a, const Value& b) { return Value(a) == b; })
      .Method("__lt", [](DateTime a, DateTime b) { return a < b; })
      .Method("__le", [](DateTime a, DateTime b) { return a <= b; });
}

}  // namespace engine
