#pragma once

#include "engine/core/object.h"
#include "engine/core/text.h"

/// Run-time settings that the host and the scripts share.
class Global : public engine::Object {
 public:
  Global();
  static Global& Instance();

  // The WeChat credentials, from the settings "weChat.appId" and "weChat.secret". Never log them.
  engine::MaybeText APP_ID;
  engine::MaybeText Secret;

  // The UI's reference size. The width follows the screen's shape at the moment this object is made.
  float ScreenHeight = 750;
  float ScreenWidth = 0;

  /// Seconds since 1970 by the server's clock, kept up by the scripts.
  int curServerTime = 0;
  bool isFocus = true;
  bool isReturnFromBackground = false;
  bool isAssetBundleResMode = true;
};
