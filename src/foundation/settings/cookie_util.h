#pragma once

#include <string>

/// The scripts' own preferences. Every change is on disk before the call returns.
namespace GameBase::CookieExt::CookieUtil {

void SetStringCookie(const std::string& key, const std::string& value);
void SetIntCookie(const std::string& key, int value);
void SetFloatCookie(const std::string& key, float value);

// An absent key gives empty text, the lowest int and the lowest float; one of another kind, empty text and zero.
std::string GetStringCookie(const std::string& key);
int GetIntCookie(const std::string& key);
float GetFloatCookie(const std::string& key);

bool HasCookie(const std::string& key);
void DelCookie(const std::string& key);

}  // namespace GameBase::CookieExt::CookieUtil
