#pragma once

#include "platform/bridge/plugin_tool.h"

/// The variant for iOS, which start-up never creates. It reaches no native side, and starts no purchase.
class IOSPluginTool final : public PluginTool {
 public:
  static PluginTool& CreateIOSPluginTool() { return CreateOnce(&Make<IOSPluginTool>); }

  void ReqRechargeMoney(const std::string&, const std::string&) override {}
  void ReqAwakeUpPaySDK() override {}
  void StopPlayRecordVoice(Text id) override;
  /// Shows none, and reports its end at once.
  void ReqOpenAdvert(int adType, Text adUnitId, int, int, Text, Text, Text callbackData) override;
  void SendToWeixin() {}
};
