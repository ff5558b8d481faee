/*
 * While enabled, listens to the engine's logger and queues the text and stack trace of the
 * messages its level lets through. The update then empties the queue into the file.
 */
#include "foundation/logging/record_log.h"

#include "engine/core/context.h"
#include "engine/core/encoding.h"
#include "engine/device/paths.h"
#include "foundation/files/file_tools.h"

using engine::LogKind;
using engine::State;
namespace FileTools = GameBase::FileExt::FileTools;

bool RecordLog::IsRecordType(LogKind kind) const {
  switch (_recordLogLvl) {
    case RecordLogLvl::Error: return kind == LogKind::Error;
    case RecordLogLvl::Log: return kind != LogKind::Warning;
    default: return true;
  }
}

void RecordLog::OnCreate() {
  outpath = State<engine::Paths>().persistentData + "/outlog.txt";
  // Done once at creation, so switching the component off and on again keeps what the file holds.
  FileTools::DeleteFile(outpath);
}

void RecordLog::OnEnable() { State<engine::Logger>().onMessage.Add({this, &RecordLog::HandleLog}); }
void RecordLog::OnDisable() { State<engine::Logger>().onMessage.Remove({this, &RecordLog::HandleLog}); }

void RecordLog::OnUpdate() {
  // An entry is popped after its append, so one whose write throws stays at the front.
  for (; !mWriteTxt.empty(); mWriteTxt.pop_front()) {
    const bool fresh = !FileTools::IsExistFile(outpath) || FileTools::GetFileSize(outpath) == 0;
    // The byte order mark belongs at the very start, so it is written just when the file is
    // missing or empty.
    const std::string mark(fresh ? engine::Encoding().byteOrderMark() : "");
    FileTools::AppendText(outpath, mark + mWriteTxt.front() + '\n');
  }
}

void RecordLog::HandleLog(const engine::LogMessage& message) {
  if (!IsRecordType(message.kind)) return;
  mWriteTxt.push_back(message.text);
  mWriteTxt.push_back(message.stackTrace);
}
