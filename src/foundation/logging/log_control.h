#pragma once

#include "engine/core/text.h"
#include "engine/world/node.h"

/// Switches the console log and the recorded log on and off.
namespace LogControl {

/// `root` will carry the RecordLog.
void Init(const engine::Ref<engine::Node>& root);
/// Applies a setting of the form "console|record|level", such as "1|1|2". A malformed one turns both logs off.
void InitLog(const engine::MaybeText& param);

/// False silences the engine's log as a whole.
void OpenLog(bool isOpen);
/// Opening it before `Init` throws a NullReferenceError.
void OpenRecordLog(bool isOpen);
/// A RecordLogLvl. Without a recorded log it is dropped.
void SetRecordLvl(int level);

}  // namespace LogControl
