/*
 * Drives the voice manager from Lua against the local voice service and checks the events that
 * come back. The fixture sets up the manager and two file paths as Lua globals; tests then enter a
 * room, step the clock so that reports arrive, and compare name, code and values in order. One
 * test repeats the round trip from inside a script's event handler, where each report triggers the
 * next request. Entering needs a successful Init first, and reports flow only while a room is
 * held.
 */
#include "engine/device/native_bridge.h"
#include "platform/voice/gme_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/script/lua_scr_manager.h"
#include "support/shell_test.h"

namespace {

using namespace HostEvent;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing_support::Raised;
using testing_support::RaisedEvent;

class VoiceTest : public testing_support::ShellTest {
 protected:
  VoiceTest() {
    // Both paths are members with initializers, so they are set before this constructor body runs,
    // although they are declared further down.
    lua().SetGlobal("mine", mine);
    lua().SetGlobal("theirs", theirs);
    Lua(R"(GMEManager.Init()
           voice = GMEManager.Instance
           function enter() return voice:EnterRoom("lake", 1, voice:GenAuthBuffer("42", "lake", "me", "key")) end)");
  }

  static engine::LocalVoiceService& service() {
    return static_cast<engine::LocalVoiceService&>(*engine::State<engine::NativeBridge>().voice);
  }

  const std::string mine = dataFolder() + "/mine.amr", theirs = dataFolder() + "/theirs.amr";
};

TEST_F(VoiceTest, AMessageIsRecordedPassedOnAndPlayed) {
  // Nothing has stepped yet, so the zeros only mean that the requests were accepted. Their outcome
  // comes later as events.
  Lua("assert(voice:Init('42', 'me') == 0 and enter() == 0 and voice:StartRecording(mine) == 0)");
  StepSeconds(1);
  // The four requests are made without waiting for each other's reports. The download can name
  // voice-1 in advance because the first stored file gets that id.
  Lua("voice:StopRecording() voice:UploadRecordedFile(mine) voice:DownloadRecordedFile('voice-1', theirs) "
      "voice:PlayRecordedFile(theirs)");
  StepSeconds(1.5f);
  EXPECT_THAT(TakeEvents(), ElementsAre(Raised(C2L_GME_ENTER_ROOM_COMPLETE, 0, ""),
                                        Field(&RaisedEvent::name, C2L_GME_ENDPOINTS_UPDATE_INFO),
                                        Raised(C2L_GME_RECORD_FILE_COMPLETE, 0, mine),
                                        Raised(C2L_GME_UPLOAD_FILE_COMPLETE, 0, mine, "voice-1"),
                                        Raised(C2L_GME_DOWNLOAD_FILE_COMPLETE, 0, theirs, "voice-1"),
                                        Raised(C2L_GME_PLAY_FILE_COMPLETE, 0, theirs)));
  // The recording ran for one second, and the downloaded copy still reports 1000, so the length
  // survives the upload and download.
  EXPECT_EQ(Lua("return voice:GetVoiceFileDuration(theirs)"), 1000);
  EXPECT_EQ(Lua("voice:EnableMic(true) voice:EnableAudioSend(false) return voice:IsAudioCaptureDeviceEnabled() and "
                "voice:GetMicState()"),
            0);
}

TEST_F(VoiceTest, AScriptHearsEachReportInOrderAndAnswersItFromItsHandler) {
  // The game's own entry script, under the script host, answers each report with the next step.
  AddAsset(Core::Asset::AssetType::Lua, "lua64", {{"GameApp.lua", R"lua(
    heard = {}
    local voice = GMEManager.Instance
    function LuaEventDispatch(event, ...)
      local values = {}
      for i = 1, select("#", ...) do
        local value = select(i, ...)
        if type(value) == "string" then
          values[#values + 1] = "'" .. value:gsub(".*/", "") .. "'"
        elseif type(value) == "table" then
          values[#values + 1] = "[" .. table.concat(value, " ") .. "]"
        elseif value ~= nil then
          values[#values + 1] = tostring(value)
        end
      end
      heard[#heard + 1] = event .. "(" .. table.concat(values, " ") .. ")"
      local _, _, fileId = ...
      if event == HostEvent.C2L_GME_ENTER_ROOM_COMPLETE then
        voice:ChangeRoomType(3)
        voice:StartRecordingWithStreamingRecognition(mine, "en", "fr")
      elseif event == HostEvent.C2L_GME_STREAMING_SPEECH_COMPLETE then
        voice:UploadRecordedFile(mine)
      elseif event == HostEvent.C2L_GME_UPLOAD_FILE_COMPLETE then
        voice:DownloadRecordedFile(fileId, theirs)
        voice:SpeechToText(fileId, "en", "fr")
      elseif event == HostEvent.C2L_GME_DOWNLOAD_FILE_COMPLETE then
        voice:PlayRecordedFile(theirs)
      elseif event == HostEvent.C2L_GME_PLAY_FILE_COMPLETE then
        voice:ExitRoom()
      end
    end
    voice:Init("42", "me")
    voice:EnterRoom("lake", 1, voice:GenAuthBuffer("42", "lake", "me", "key")))lua"}});
  // The bundle has to be loaded before the host is initialised, because the entry script comes out
  // of it.
  Core::Asset::AssetManager::Instance().LoadAsset(Core::Asset::AssetType::Lua, "lua64", nullptr, true);
  FinishLoads();
  LuaScrManager& host = LuaScrManager::Instance();
  host.Init();
  engine::LuaState& script = *host.GetMainState();
  // The script looks these globals up inside its handler, not while it loads, so setting them
  // after Init is early enough as long as no report has arrived yet.
  script.SetGlobal("mine", mine);
  script.SetGlobal("theirs", theirs);
  StepSeconds(1);
  // Stopping ends the streamed recording that the handler began on entering. Its report then sets
  // off the upload, the download with the speech-to-text request, the playback and finally the
  // exit.
  script.DoString("GMEManager.Instance:StopRecording()", "test");
  StepSeconds(2);
  // The streamed recognition already took the id voice-1, so the upload of the same file gets
  // voice-2. Paths are cut to their file names by the handler, which keeps the text independent of
  // the data folder. The exit requested last adds no entry.
  EXPECT_EQ(
      script.DoString("return table.concat(heard, ' ')", "test"),
      "C2L_GME_ENTER_ROOM_COMPLETE(0 '') C2L_GME_ENDPOINTS_UPDATE_INFO(1 1 [me]) C2L_GME_ROOM_TYPE_CHANGED(3) "
      "C2L_GME_STREAMING_SPEECH_COMPLETE(0 'voice-1' 'mine.amr' '') "
      "C2L_GME_UPLOAD_FILE_COMPLETE(0 'mine.amr' 'voice-2') C2L_GME_DOWNLOAD_FILE_COMPLETE(0 'theirs.amr' 'voice-2') "
      "C2L_GME_SPEECH_TO_TEXT_COMPLETE(0 'voice-2' '') C2L_GME_PLAY_FILE_COMPLETE(0 'theirs.amr')");
}

TEST_F(VoiceTest, ReportsArriveOnlyBetweenEnteringAndExiting) {
  // Entering before Init returns a nonzero code, and a request made outside a room produces no
  // event at all.
  Lua("assert(enter() ~= 0) voice:Init('42', 'me') voice:SpeechToText('none', 'en', 'en')");
  Step();
  EXPECT_THAT(TakeEvents(), IsEmpty());

  // Entering and leaving within one step silences both reports. The exit report is kept, not
  // dropped, and shows up after the next entry below.
  Lua("enter() voice:ExitRoom()");
  Step();
  EXPECT_THAT(TakeEvents(), IsEmpty());
  Lua("enter()");
  Step();
  EXPECT_THAT(TakeEvents(), testing::Contains(Raised(C2L_GME_EXIT_ROOM_COMPLETE)));

  // A lost connection differs from ExitRoom: its exit report arrives without another entry, and a
  // later upload is still answered, here with code 4 and an empty file id.
  service().Disconnect();
  Step();
  Lua("voice:UploadRecordedFile(mine)");
  Step();
  EXPECT_THAT(TakeEvents(), ElementsAre(Raised(C2L_GME_EXIT_ROOM_COMPLETE, 6, "the connection was lost"),
                                        Raised(C2L_GME_UPLOAD_FILE_COMPLETE, 4, mine, "")));
}

TEST_F(VoiceTest, BadArgumentsAreScriptErrors) {
  // A first argument of 4x or a lone blank is refused where 42 is accepted, and so is nil for a
  // buffer. These surface as Lua errors, not as returned codes.
  for (const char* call :
       {"voice:GenAuthBuffer('4x', 'lake', 'me', 'key')", "voice:GenAuthBuffer(' ', 'lake', 'me', 'key')",
        "voice:EnterRoom('lake', 1, nil)", "voice:ApplyPTTAuthbuffer(nil)"}) {
    EXPECT_FALSE(LuaError(call).empty()) << call;
  }
}

TEST_F(VoiceTest, TheServicePausesWithoutFocus) {
  // Losing focus comes first, so the second round proves that the service resumes and not merely
  // that it starts unpaused.
  for (const bool focused : {false, true}) {
    world().NotifyFocus(focused);
    EXPECT_EQ(service().paused(), !focused);
  }
}

}  // namespace
