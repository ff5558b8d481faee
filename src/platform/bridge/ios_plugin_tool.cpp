#include "platform/bridge/ios_plugin_tool.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/bridge/json_answer.h"
#include "platform/bridge/plugin_tool_call_back.h"

void IOSPluginTool::StopPlayRecordVoice(Text id) { engine::LogInfo("停止播放：" + id.value_or("") + ".amr"); }

void IOSPluginTool::ReqOpenAdvert(int adType, Text adUnitId, int, int, Text, Text, Text callbackData) {
  constexpr int kEventType = 12;
  PluginToolCallBack& receiver = *PluginToolCallBack::Instance();
  receiver.SaveAdvertBackData(callbackData);
  receiver.OnAdvertCallBack(CompactJson({{"adType", adType},
                                         {"adUnitId", adUnitId.value_or("")},
                                         {"eventType", kEventType},
                                         {"callbackData", callbackData.value_or("")}}));
}
