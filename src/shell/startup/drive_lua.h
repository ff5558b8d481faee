#pragma once

#include "engine/world/component.h"

namespace Game {

/// The second half of start-up: it adds the tools to the driver's node, runs the updater, and when that is done brings
/// up everything that needs content, the scripts last. It also tells the scripts when the app quits.
class DriveLua : public engine::Component {
 public:
  /// Asks the platform whether this is a tablet.
  void CheckIOSPhoneDevice();

 private:
  void OnCreate() override;
  void OnFocus(bool focused) override;
  void OnQuit() override;
  void OnDestroy() override;

  void InitTools();
  void InitSdk();
  void InitUIRoot();
  void CheckUpdate();

  void CheckComplete();
  void InitLogControl();
  void InitNetModule();
  void InitLuaScrManager();
  void StartLoginState();
};

}  // namespace Game
