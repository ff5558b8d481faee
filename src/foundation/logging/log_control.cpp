/*
 * Switches the engine's logger directly, and the recorded log through a RecordLog component. That
 * component is added to the node from Init when first opened, and from then on is just enabled or
 * disabled.
 */
#include "foundation/logging/log_control.h"

#include "engine/core/context.h"
#include "engine/core/parse.h"
#include "foundation/logging/record_log.h"

namespace LogControl {
namespace {

struct Switchboard {
  engine::Ref<engine::Node> root;
  engine::Ref<RecordLog> recordLog;
};

Switchboard& Board() { return engine::State<Switchboard>(); }

}  // namespace

void Init(const engine::Ref<engine::Node>& root) { Board().root = root; }

void InitLog(const engine::MaybeText& param) {
  const std::vector<std::string> fields = engine::Split(param.value_or(""), "|");
  const auto field = [&](int index) {
    // Without exactly three fields each reads as 0, as does a field that is no number.
    return fields.size() == 3 ? engine::TryParse<int>(fields[index]).value_or(0) : 0;
  };
  OpenLog(field(0) == 1);
  OpenRecordLog(field(1) == 1);
  // Must follow OpenRecordLog, since a level set before the component exists is lost.
  SetRecordLvl(field(2));
}

void OpenLog(bool isOpen) { engine::State<engine::Logger>().SetEnabled(isOpen); }

void OpenRecordLog(bool isOpen) {
  Switchboard& board = Board();
  if (board.recordLog) {
    board.recordLog->SetEnabled(isOpen);
  } else if (isOpen) {
    board.recordLog = board.root->AddComponent<RecordLog>();
  }
}

void SetRecordLvl(int level) {
  if (const auto& recordLog = Board().recordLog) recordLog->SetRecordLvl(static_cast<RecordLogLvl>(level));
}

}  // namespace LogControl
