/*
 * Wraps the run's preferences in typed access. Each setter saves at once, so a loop of writes
 * saves on every step.
 */
#include "foundation/settings/cookie_util.h"

#include <limits>

#include "engine/core/context.h"
#include "engine/device/preferences.h"

namespace GameBase::CookieExt::CookieUtil {
namespace {

engine::Preferences& Store() { return engine::State<engine::Preferences>(); }

}  // namespace

void SetStringCookie(const std::string& key, const std::string& value) {
  Store().SetString(key, value);
  Store().Save();
}

void SetIntCookie(const std::string& key, int value) {
  Store().SetInt(key, value);
  Store().Save();
}

void SetFloatCookie(const std::string& key, float value) {
  Store().SetFloat(key, value);
  Store().Save();
}

std::string GetStringCookie(const std::string& key) { return Store().GetString(key); }

int GetIntCookie(const std::string& key) {
  // An absent key gives -2147483648, which a caller can't tell from the same number stored on
  // purpose; HasCookie can.
  return HasCookie(key) ? Store().GetInt(key) : std::numeric_limits<int>::lowest();
}

float GetFloatCookie(const std::string& key) {
  // For a float, lowest() is the most negative value, while min() would be a tiny positive one.
  return HasCookie(key) ? Store().GetFloat(key) : std::numeric_limits<float>::lowest();
}

bool HasCookie(const std::string& key) { return Store().Has(key); }

void DelCookie(const std::string& key) {
  // Returning early spares a save when nothing changes.
  if (!HasCookie(key)) return;
  Store().Delete(key);
  Store().Save();
}

}  // namespace GameBase::CookieExt::CookieUtil
