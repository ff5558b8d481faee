#pragma once

#include "engine/world/component.h"

namespace Game {

enum class LangType { zh_cn };

/// Sits on the first scene's node "Driver" and brings the game up in its first frame.
class MainDriver : public engine::Component {
 public:
  LangType _langType = LangType::zh_cn;

 private:
  void OnStart() override;
  void OnDestroy() override;

  void InitManager() const;
  static void InitSetting();
  void StartGame();
};

}  // namespace Game
