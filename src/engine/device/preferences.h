#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Small values that outlast the run: `State<Preferences>()`. A key holds one text, integer or float; read as another
/// kind, it gives the fallback. The file lies in the persistent data folder and only its owner can read it.
class Preferences {
 public:
  /// Reads the file. One that cannot be read, whatever its bytes, is renamed to end in ".unreadable" and said in an
  /// error line, and the values start empty.
  Preferences();
  /// Saves what has changed.
  ~Preferences();

  bool Has(std::string_view key) const { return values_.contains(key); }
  std::string GetString(std::string_view key, std::string fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;

  void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void Delete(const std::string& key);

  /// Writes the file before it returns. A kill at any moment leaves the old values or the new. Throws an IoError.
  void Save();

 private:
  using Stored = std::variant<std::string, int, float>;

  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(const std::string& key, Stored value);
  void Load();
  void SetAside(std::string_view problem);

  std::string path_;
  std::map<std::string, Stored, std::less<>> values_;
  bool changed_ = false;
};

}  // namespace engine
