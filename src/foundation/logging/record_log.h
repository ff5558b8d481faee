#pragma once

#include <deque>
#include <string>

#include "engine/core/log.h"
#include "engine/world/component.h"

/// Each level adds kinds to the one before. Any other number records everything.
enum class RecordLogLvl { Error = 0, Log = 1, Warning = 2 };

/// Copies the engine's log to "outlog.txt" in the persistent data folder, which it starts afresh. Messages are only
/// collected as they come, and written once a frame; what cannot be written waits for the next.
class RecordLog : public engine::Component {
 public:
  void SetRecordLvl(RecordLogLvl recordLogLvl) { _recordLogLvl = recordLogLvl; }
  bool IsRecordType(engine::LogKind kind) const;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void HandleLog(const engine::LogMessage& message);

  std::string outpath;
  std::deque<std::string> mWriteTxt;
  RecordLogLvl _recordLogLvl = RecordLogLvl::Log;
};
