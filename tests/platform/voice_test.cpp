#include "engine/device/native_bridge.h"
#include "platform/voice/gme_manager.h"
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
  Lua("assert(voice:Init('42', 'me') == 0 and enter() == 0 and voice:StartRecording(mine) == 0)");
  StepSeconds(1);
  Lua("voice:StopRecording() voice:UploadRecordedFile(mine) voice:DownloadRecordedFile('voice-1', theirs) "
      "voice:PlayRecordedFile(theirs)");
  StepSeconds(1.5f);
  EXPECT_THAT(TakeEvents(), ElementsAre(Raised(C2L_GME_ENTER_ROOM_COMPLETE, 0, ""),
                                        Field(&RaisedEvent::name, C2L_GME_ENDPOINTS_UPDATE_INFO),
                                        Raised(C2L_GME_RECORD_FILE_COMPLETE, 0, mine),
                                        Raised(C2L_GME_UPLOAD_FILE_COMPLETE, 0, mine, "voice-1"),
                                        Raised(C2L_GME_DOWNLOAD_FILE_COMPLETE, 0, theirs, "voice-1"),
                                        Raised(C2L_GME_PLAY_FILE_COMPLETE, 0, theirs)));
  EXPECT_EQ(Lua("return voice:GetVoiceFileDuration(theirs)"), 1000);
  EXPECT_EQ(Lua("voice:EnableMic(true) voice:EnableAudioSend(false) return voice:IsAudioCaptureDeviceEnabled() and "
                "voice:GetMicState()"),
            0);
}

TEST_F(VoiceTest, ReportsArriveOnlyBetweenEnteringAndExiting) {
  Lua("assert(enter() ~= 0) voice:Init('42', 'me') voice:SpeechToText('none', 'en', 'en')");
  Step();
  EXPECT_THAT(TakeEvents(), IsEmpty());

  Lua("enter() voice:ExitRoom()");
  Step();
  EXPECT_THAT(TakeEvents(), IsEmpty());
  Lua("enter()");
  Step();
  EXPECT_THAT(TakeEvents(), testing::Contains(Raised(C2L_GME_EXIT_ROOM_COMPLETE)));

  service().Disconnect();
  Step();
  Lua("voice:UploadRecordedFile(mine)");
  Step();
  EXPECT_THAT(TakeEvents(), ElementsAre(Raised(C2L_GME_EXIT_ROOM_COMPLETE, 6, "the connection was lost"),
                                        Raised(C2L_GME_UPLOAD_FILE_COMPLETE, 4, mine, "")));
}

TEST_F(VoiceTest, TheServicePausesWithoutFocus) {
  for (const bool focused : {false, true}) {
    world().NotifyFocus(focused);
    EXPECT_EQ(service().paused(), !focused);
  }
}

}  // namespace
