#pragma once

#include <string>

#include "engine/world/component.h"

/// A text that takes its wording from the language table, by key, when it is created.
class LanguageTypeItem : public engine::Component {
 public:
  enum class LanguageType { zh_cn = 0 };

  LanguageType _langType = LanguageType::zh_cn;
  std::string LanguageKey;

  void SetLangType(LanguageType type) { _langType = type; }

 private:
  void OnCreate() override;
};
