/*
 * Checks the bridge between the game's scripts and the phone in both directions. Operations called
 * on the plugin tool, mostly from Lua, are compared with the text of the Java call they make, and
 * answers sent to the receiver are compared with the events, log lines and stored state they leave
 * behind. Reading calls, events or errors also takes them away, so a test reads after each case to
 * keep the next one separate. Other tests boot the sample app for a KQ login, or create the
 * Android and iOS variants directly. The rest follow files and pictures through the bridge:
 * photos, voice messages, screenshots and QR codes.
 */
#include <zbar.h>

#include <filesystem>

#include "engine/assets/installed_app.h"
#include "engine/assets/library.h"
#include "engine/core/files.h"
#include "engine/device/application.h"
#include "engine/device/settings.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/graphics/image.h"
#include "foundation/logging/record_log.h"
#include "platform/bridge/ios_plugin_tool.h"
#include "platform/bridge/voice_timer.h"
#include "platform_test.h"
#include "shell/script/lua_scr_manager.h"
#include "support/build_paths.h"
#include "support/http_server.h"
#include "ui/layers/ui_global.h"
#include "ui/layers/ui_layer_tree.h"

namespace {

using namespace HostEvent;
using engine::Value;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::Raised;

using BridgeTest = PlatformTest;

// Runs each operation from Lua and compares the whole text of the calls it made, so an extra call
// fails the case just as a missing or misspelt one does.
TEST_F(BridgeTest, EachOperationCallsItsJavaMethod) {
  // An empty second string means that the activity must not be called at all. The arguments show
  // what the bridge changes on the way: SendScreenShotToWX(1, 'a.png') puts the full screenshot
  // path first and the 1 last, a nil becomes an empty argument, and RequestPayWaySdk chooses by
  // its first number: 1 passes only 'o', 2 passes 'r', 'o' and 'a', and 3 calls nothing.
  const std::pair<std::string, std::string> cases[] = {
      {"Shake()", "ClickShake()"},
      {"GetWifiInfo()", "GetWifiInfo()"},
      {"GetBatteryInfo()", "GetBatteryInfo()"},
      {"OpenVideoCamera()", "TakePhoto('video_camera')"},
      {"OpenPhotoAlbum()", "TakePhoto('photo_album')"},
      {"GetURLRoomId()", "GetURLRoomId()"},
      {"GetWxUserCode()", "WXLogin()"},
      {"SendScreenShotToWX(1, 'a.png')", "SendImgToWX('" + dataFolder() + "/Screenshot/a.png', 1)"},
      {"StartShareRoom('t', 'd', 'u')", "StartShareRoom('t', 'd', 'u')"},
      {"StartInvitePlayer('t', 'd', 'u')", "StartInvitePlayer('t', 'd', 'u')"},
      {"StartShareSpace('t', nil, 'u')", "StartShareSpace('t', , 'u')"},
      {"copyContentToClipboard('c')", "copyTextToClipboard('c')"},
      {"RequestPayWaySdk(1, 'r', 'o', 'a')", "CallPlayerRecharge('o')"},
      {"RequestPayWaySdk(2, 'r', 'o', 'a')", "CallPlayerAlipayRecharge('r', 'o', 'a')"},
      {"RequestPayWaySdk(3, 'r', 'o', 'a')", ""},
      {"OnYbLogin()", "loginVJSDK()"},
      {"OnXVLogin()", "loginVJSDK()"},
      {"OnXVLogout()", "logoutVJSDK()"},
      {"OnYBCongzi('id', 'name', 'desc', 1.5, 2, 3, 'order', 'url', 'extra')",
       "payVJSDK('order', 3f, 'id', 'name', 'extra', 'url')"},
      {"ReqOpenAdvert(1, 'unit', 2, 3, 'user', 'data', '{}')", "showVJSDKRewardVideo()"},
      {"OnXVPay('store', 'a', 'b', 'c', 1.5, 2, 3, 'd', 'e', 4, 'f', 'g', 'h', 'i', 'j')",
       "OnXVPay('a', 'b', 'c', 1.5d, 2, 3d, 'd', 'e', 4, 'f', 'g', 'h', 'i', 'j')"},
      {"ShowXVVideo(1, 2, 3, 4)", "ShowXVVideo(1, 2, 3, 4)"},
      {"HideXVVideo()", "HideXVVideo()"},
      {"BIGameLoadStart()", "BIGameLoadStart()"},
      {"BIGameLoadOver()", "BIGameLoadOver()"},
      {"BILoginEnd('j')", "BILoginEnd('j')"},
      {"BIRoleCreated('j')", "BIRoleCreated('j')"},
      {"BIGameEnter('j')", "BIGameEnter('j')"},
      {"BIRoleLevelUpgrade('j')", "BIRoleLevelUpgrade('j')"},
      {"SendImgToWX()", ""},
      // The KQ account calls, for a player who logged in otherwise.
      {"OnYbLogout()", ""},
      {"OnGetYBUserToken()", ""},
      {"OnGetYBUserID()", ""},
      {"OnGetYBUserName()", ""},
      {"OnGetYbAge()", ""},
      {"OnGetYbChannelId()", ""},
      // What the phone does not take part in.
      {"InitConfig()", ""},
      {"DoInitAfterUserAgreen()", ""},
      {"CheckSelfPermission()", ""},
      {"InitYBSDK()", ""},
      {"GetPhoneModel()", ""},
      {"ReqGetPhoneData('e')", ""},
      {"ReqCheckIsIpad()", ""},
      {"StartToRecordVoice()", ""},
      {"StopTalk()", ""},
      {"PlayRecordVoice('7')", ""},
      {"StopPlayRecordVoice('7')", ""},
      {"PlayLocalVoice()", ""},
      {"ReleaseSoundResource()", ""},
      {"GetAccessTokenSuccess()", ""},
      {"ResetWxAuthorization()", ""},
      {"InitIAPManager()", ""},
      {"RequestProductInfos('a,b')", ""},
      {"BuyProduct('a')", ""},
      {"ReqCancelRechargePay()", ""},
      {"OnInitYbSDK('s')", ""},
      {"OnInitYbSDKAd('a')", ""},
      {"OnYBCenter()", ""},
      {"OnYbUpdateRole('1', '2', '3', '4', '5', '6', '7', '8', '9', '10', '11', '12', '13', '14', '15', '16', '17', "
       "18)",
       ""},
      {"OnGetYbRealName()", ""},
      {"OnReqYbRealName()", ""},
      {"OnYbWxInfo()", ""},
      {"OnInitAdvertRewarded('unit')", ""},
      {"ReqPreloadAdvert(1, 'unit', 2, 3, 'user', 'data')", ""},
      {"OnXVUploadRoleInfo('a', 'b', 'c', 'd', 'e', 'f', 'g')", ""},
  };
  // The calls are taken in every round; left in place, they would be counted against the next
  // operation.
  for (const auto& [operation, call] : cases) {
    Lua("tool:" + operation);
    EXPECT_EQ(TakeCalls(), call) << operation;
  }

  // The cast is unchecked, so it relies on the fixture having made the Android variant as the
  // single instance.
  AndroidPluginTool& android = static_cast<AndroidPluginTool&>(*PluginTool::Instance());
  // The two requests together must yield just one onBackPressed(), since the calls are taken only
  // after both.
  android.ClickEscape();
  android.ShowExitAppDialog();
  EXPECT_EQ(TakeCalls(), "onBackPressed()");
  // Initialising again reports platform 2 and returns false, and the Shake() that follows proves
  // that the tool can still reach its activity.
  EXPECT_EQ(Lua("return tool:InitPlatform()"), 2);
  EXPECT_EQ(Lua("return tool:Init()"), false);
  Lua("tool:Shake()");
  EXPECT_EQ(TakeCalls(), "ClickShake()") << "the activity taken first stays";
  // SendImgToWX() without arguments made no call in the table above; its log line is the evidence
  // that it ran.
  EXPECT_THAT(logged(), testing::Contains(testing::Field(&engine::LogMessage::text, "SendImgToWX----------------")));
}

/// The sample started as the installed app, by a player who logged in through the KQ partner.
class KQLoginTest : public testing_support::WorldTest {
 protected:
  // Prepares the app on disk and its server before anything is opened: the boot scene reads both,
  // so the files and the served path must be in place first.
  KQLoginTest() {
    // The copy comes before the write below, because a recursive copy without an overwrite option
    // fails on a file that already exists.
    std::filesystem::copy(testing_support::BuildPath("sample"), folder / "app",
                          std::filesystem::copy_options::recursive);
    // The first four lines of app.txt spell the path served next, /app/os/tag/sub/, and the sixth
    // gives the server to ask for it.
    folder.Write("app/assets/bundles/app.txt", "app\nos\ntag\nsub\nshop\n" + server.Url() + "\n1,1,0\n");
    server.Serve("/app/os/tag/sub/game.txt", "1,1,0\n\n\n\n\n\n\n3|code\n1|0|2\n");
    Restart();
    engine::State<engine::Application>().drawing = false;
    engine::OpenInstalledApp(folder / "app");
    EXPECT_TRUE(engine::State<engine::Library>().LoadScene("Boot", engine::LoadSceneMode::Single));
    // The tests run scripts in the main Lua state, which exists only some frames after the scene
    // loads, so the constructor waits for it.
    EXPECT_TRUE(StepUntil([] { return LuaScrManager::Instance().GetMainState() != nullptr; }, 10));
  }

  // Holds the copied app that the world runs from, so it has to last as long as the test itself.
  testing_support::TemporaryFolder folder;
  testing_support::HttpServer server;
};

// The same account calls that do nothing in EachOperationCallsItsJavaMethod must reach the
// activity here, because the login type is now KQ. OnGetYbRealName() stays without a call even so.
TEST_F(KQLoginTest, TheKQAccountCallsReachTheActivity) {
  // Asserted rather than expected: with any other login type every case below would fail for the
  // same reason.
  ASSERT_EQ(Core::Game::GameManager::Instance().GetLoginType(), Core::Game::GameManager::LOGIN_KQ);
  // Discards the calls made while the app started, which would otherwise be counted against the
  // first case.
  TakeActivityCalls();
  const std::pair<std::string, std::string> cases[] = {
      {"OnYbLogout()", "logoutVJSDK()"}, {"OnGetYBUserToken()", "GetKQLoginToken()"},
      {"OnGetYBUserID()", "GetKQUID()"}, {"OnGetYBUserName()", "GetKQUserName()"},
      {"OnGetYbAge()", "GetKQAge()"},    {"OnGetYbChannelId()", "GetKQChannelId()"},
      {"OnGetYbRealName()", ""},         {"OnYbLogin()", "loginVJSDK()"},
  };
  for (const auto& [operation, call] : cases) {
    // Uses the booted app's own Lua state and its PluginTool.Instance, not the `tool` global that
    // the BridgeTest cases use.
    LuaScrManager::Instance().GetMainState()->DoString("PluginTool.Instance:" + operation, "test");
    EXPECT_EQ(TakeActivityCalls(), call) << operation;
  }
  static_cast<AndroidPluginTool&>(*PluginTool::Instance()).ShowExitAppDialog();
  EXPECT_EQ(TakeActivityCalls(), "") << "only a WM player is asked before leaving";
}

using VariantTest = testing_support::ShellTest;

// Creates the Android variant with the Android flag off. Its operations must then run without an
// activity and make no call, while work that needs no activity, such as the screenshot path, still
// gives its result.
TEST_F(VariantTest, TheFirstVariantStaysAndTakesNoActivityOffAndroid) {
  // Set before the variant is created, so that neither creation nor Init() sees an Android device.
  engine::State<engine::NativeBridge>().isAndroid = false;
  PluginTool& first = AndroidPluginTool::CreateAndroidPluginTool();
  // Whichever variant is created first is the one instance; asking for the iOS one afterwards
  // returns the same object.
  EXPECT_EQ(&IOSPluginTool::CreateIOSPluginTool(), &first);
  EXPECT_FALSE(first.Init());
  first.Shake();
  first.GetWifiInfo();
  EXPECT_EQ(first.GetScreenshotPath(), dataFolder() + "/Screenshot");

  // An advert's data is kept all the same.
  driver().AddComponent<PluginToolCallBack>();
  // The last argument is JSON that the bridge keeps until the advert's answer comes. The receiver
  // was added first, as it is the one that later joins the two.
  first.ReqOpenAdvert(1, "unit", 0, 0, "user", "data",
                      R"({"Token":"t","AdvertObject":"o","AdvertFuncType":3,"AdvertFuncId":4})");
  EXPECT_EQ(TakeActivityCalls(), "");
  // The answer itself holds three fields; the event must carry these followed by the four kept
  // ones, in one object.
  engine::SendNativeMessage("Driver", "OnAdvertCallBack", R"({"adType":1,"adUnitId":"unit","eventType":2})");
  Step();
  EXPECT_THAT(TakeEvents(), ElementsAre(Raised(C2L_ADVERT_RESULT, R"({"adType":1,"adUnitId":"unit","eventType":2,)"
                                                                  R"("Token":"t","AdvertObject":"o",)"
                                                                  R"("AdvertFuncType":3,"AdvertFuncId":4})")));
}

// On iOS no answer is sent by the test: ReqOpenAdvert itself raises the result, with event type 12
// and the advert type and unit id it was given.
TEST_F(VariantTest, TheIOSVariantReportsAnAdvertAtOnceAndStartsNoPurchase) {
  PluginTool& ios = IOSPluginTool::CreateIOSPluginTool();
  driver().AddComponent<PluginToolCallBack>();
  EXPECT_TRUE(ios.Init());
  EXPECT_EQ(ios.InitPlatform(), 1);
  // Neither purchase call may leave an event, which the single expected event further down
  // confirms.
  ios.ReqRechargeMoney("1,2", "1,2");
  ios.ReqAwakeUpPaySDK();
  ios.ReqOpenAdvert(2, "unit", 0, 0, "user", "data",
                    R"({"Token":"t","AdvertObject":"o","AdvertFuncType":3,"AdvertFuncId":4})");
  EXPECT_THAT(TakeEvents(), ElementsAre(Raised(C2L_ADVERT_RESULT, R"({"adType":2,"adUnitId":"unit","eventType":12,)"
                                                                  R"("Token":"t","AdvertObject":"o",)"
                                                                  R"("AdvertFuncType":3,"AdvertFuncId":4})")));
  // The voice id "9" is logged as the file name 9.amr.
  ios.StopPlayRecordVoice("9");
  EXPECT_EQ(logged().back().text, "停止播放：9.amr");
}

TEST_F(BridgeTest, TheActivityAnswersInALaterFrame) {
  // Scripts the activity's reply: when GetBatteryInfo is called, it answers BatteryInfo with
  // "0.25".
  engine::State<engine::Settings>().Merge(R"({"activity": {"answers": {"GetBatteryInfo": {"BatteryInfo": "0.25"}}}})");
  Lua("tool:GetBatteryInfo()");
  // Nothing may arrive within the calling frame. A script can therefore finish its own work before
  // the answer, which comes with the next step as the number 0.25.
  EXPECT_THAT(TakeEvents(), IsEmpty());
  Step();
  EXPECT_THAT(TakeEvents(), ElementsAre(Raised(C2L_BATTERY_CHANGE, 0.25f)));
}

// Sends each answer and expects exactly one event with the right payload, then checks the answers
// that raise none and what the receiver keeps and logs.
TEST_F(BridgeTest, EachAnswerRaisesItsEvent) {
  // Saved before the table runs, for its last case. The types are deliberately off: AdvertObject 7
  // must come out as the string "7", and AdvertFuncType "1" as the number 1.
  Lua(R"(receiver:SaveAdvertBackData('{"Token":"hush","AdvertObject":7,"AdvertFuncType":"1","AdvertFuncId":2}'))");
  // A case without a payload expects the argument unchanged, because `payload` defaults to it.
  // Signal strengths map to levels with inclusive lower bounds: -50 gives 3, -51 to -70 give 2,
  // and -71 gives 1. Network values are held to 0 to 3, so -1 gives 0 and 5 gives 3. OnVJSDKLogin
  // is rebuilt rather than forwarded: fixed order, userId as a string, `more` dropped, and the
  // escaped quotes inside channel not mistaken for a second code.
  const struct {
    const char* answer;
    Value argument;
    std::string_view event;
    Value payload = argument;
  } cases[] = {
      {"WifiInfo", "-50", C2L_WIFI_INFO, 3},
      {"WifiInfo", "-51", C2L_WIFI_INFO, 2},
      {"WifiInfo", "-70", C2L_WIFI_INFO, 2},
      {"WifiInfo", "-71", C2L_WIFI_INFO, 1},
      {"SendNetworkInfo", "-1", C2L_WIFI_INFO, 0},
      {"SendNetworkInfo", "0", C2L_WIFI_INFO, 0},
      {"SendNetworkInfo", "1", C2L_WIFI_INFO, 1},
      {"SendNetworkInfo", "2", C2L_WIFI_INFO, 2},
      {"SendNetworkInfo", "5", C2L_WIFI_INFO, 3},
      {"CallEnterGameRoom", "1024", C2L_CLICK_URL, 1024},
      {"ReceiveIphoneModel", "x", C2L_IPHONE_MODEL},
      {"getWxTokenByRefreshToken", "x", C2L_REFRESH_TOKEN_JSON},
      {"getWxToken", "x", C2L_GET_TOKEN_JSON},
      {"onUserCode", "x", C2L_REQ_GET_WXTOKEN_JSON},
      {"ReceiveChargeProductInfos", "x", C2L_IOS_IPA_PRODUCT},
      {"OnYbSDKFuncCallBack", "x", C2L_REQ_SDK_FUNC_CALL},
      {"OnYbSDKInitCallBack", "x", C2L_REQ_SDK_INIT},
      {"OnRequestPermissionsResultCallBack", "x", C2L_REQ_PERMISSION_RESULT},
      {"OnYbSDKSwitchAccountCallBack", "x", C2L_REQ_SDK_SWITCH_ACCOUNT},
      {"OnYbSDKLoginCallBack", "x", C2L_REQ_SDK_LOGIN},
      {"OnYbSDKLogoutCallBack", "x", C2L_REQ_SDK_LOGOUT},
      {"OnGetYBUserTokenCallBack", "hush", "C2L_SDK_LOGIN_TOKEN"},
      {"OnGetYBUserIdCallBack", "x", "C2L_SDK_UID"},
      {"OnGetYBUserNameCallBack", "x", "C2L_SDK_USER_NAME"},
      {"OnGetYBRealNameCallBack", "x", "C2L_SDK_REAL_NAME"},
      {"OnGetYBAgeCallBack", "x", "C2L_SDK_AGE"},
      {"OnGetYBChannelIdCallBack", "channel", "C2L_SDK_CHANNEL"},
      {"OnGetYBChannelTypeCallBack", 4, "C2L_SDK_CHANNEL_TYPE"},
      {"OnGetYbCPSChannelIdCallBack", "cps", C2L_GET_SDK_CPS_CHANNEL},
      {"OnYBCongziCallBack", "x", C2L_REQ_SDK_PAY},
      {"OnYBWxInfoCallBack", "x", C2L_REQ_SDK_WX_INFO},
      {"OnXVSDKLoginCallBack", R"({"token":"hush"})", C2L_REQ_XV_SDK_LOGIN},
      {"OnXVSDKLogoutCallBack", "x", C2L_REQ_XV_SDK_LOGOUT},
      {"OnXVSDKPayCallBack", "x", C2L_REQ_XV_SDK_PAY},
      {"OnPelidoSDKLoginCallBack", "x", C2L_REQ_PELIDO_SDK_LOGIN},
      {"OnPelidoSDKLogoutCallBack", "x", C2L_REQ_PELIDO_SDK_LOGOUT},
      {"OnPelidoSDKPayCallBack", "x", C2L_REQ_PELIDO_SDK_PAY},
      {"OnPelidoSDKQueryPaySupportCallback", "x", C2L_REQ_PELIDO_SDK_QUERY_PAY_SUPPORT},
      {"OnPelidoSDKRealNameCallback", "x", C2L_REQ_PELIDO_SDK_REAL_NAME},
      {"OnPelidoSDKCheckDeviceRealNameCallback", "x", C2L_REQ_PELIDO_SDK_CHECK_DEVICE_REAL_NAME},
      {"OnPelidoSDKAntiAddictionCallback", "x", C2L_REQ_PELIDO_SDK_ANTI_ADDICTION},
      {"OnPelidoSDKRegisterDeepLinkCallback", "x", C2L_REQ_PELIDO_SDK_REGISTER_DEEP_LINK},
      {"OnVJSDKLogout", "x", C2L_REQ_SDK_LOGOUT},
      {"OnVJSDKPay", "x", C2L_REQ_SDK_PAY},
      {"OnVJSDKLogin", R"({"channel": "a\",\"code\":1", "userId": 12345, "code": 0, "more": 1})", C2L_REQ_SDK_LOGIN,
       R"({"code":0,"userId":"12345","channel":"a\",\"code\":1"})"},
      {"OnAdvertCallBack", R"({"eventType": 3, "adType": 1, "adUnitId": "u"})", C2L_ADVERT_RESULT,
       R"({"adType":1,"adUnitId":"u","eventType":3,"Token":"hush","AdvertObject":"7","AdvertFuncType":1,"AdvertFuncId":2})"},
  };
  for (const auto& [answer, argument, event, payload] : cases) {
    Answer(answer, argument);
    // ElementsAre with one matcher also fails on a second event, so an answer may not raise its
    // event twice.
    EXPECT_THAT(TakeEvents(), ElementsAre(Raised(event, payload))) << answer;
  }
  // These raise nothing for "0". For CallEnterGameRoom that means room 0 is no room, whereas 1024
  // in the table was one.
  for (const char* silent :
       {"OnVJSDKVideoError", "CallEnterGameRoom", "LoginResult", "onRefreshUserToken", "OnVJSDKInit"}) {
    Answer(silent, "0");
  }
  Answer("CallEnterGameRoom", "");
  Answer("OnCancelWxLogin", std::nullopt);
  // Events have gathered since the loop above, so this one check covers the silent answers, the
  // empty room and the cancelled login; only the last raises an event.
  EXPECT_THAT(TakeEvents(), ElementsAre(Raised(C2L_HIDE_WAIT_PANEL)));
  EXPECT_THAT(logged(), testing::Contains(testing::Field(&engine::LogMessage::text, "OnVJSDKInit: 0")));
  // The three values come from answers in the table: "channel", 4 and "cps", joined without
  // separators.
  EXPECT_EQ(Lua("return tool.YbSDKChannelId .. tool.YbSDKChannelType .. tool.YbSDKCPSChannelId"), "channel4cps");
  // The event carried the real Token, but the log shows it as *** and leaves the other fields
  // readable.
  EXPECT_THAT(logged(),
              testing::Contains(testing::Field(
                  &engine::LogMessage::text, R"( 广告结果----- {"adType":1,"adUnitId":"u","eventType":3,"Token":"***",)"
                                             R"("AdvertObject":"7","AdvertFuncType":1,"AdvertFuncId":2})")));
  ExpectNotLogged("hush");
}

// Checks the exact masked lines, where a search for the secret alone would also pass if the whole
// line were missing.
TEST_F(BridgeTest, TheLogAndOutlogKeepNoCredentialOfTheAnswers) {
  // Added before the first answer, so that the recorder is there to write every line to
  // outlog.txt.
  driver().AddComponent<RecordLog>();
  // Covers JSON, lists split by semicolon or comma, and a query string. Some name their pieces and
  // others give only values, which decides how much can stay readable.
  const std::pair<const char*, const char*> answers[] = {
      {"OnXVSDKLoginCallBack", R"({"code":0,"uid":"7","sessionKey":"hush-session","sign":"hush-sign"})"},
      {"OnPelidoSDKLoginCallBack", "resultStatus=9000;auth_code=hush-code;user_id=7"},
      {"OnXVSDKPayCallBack", "0,order-7,hush-token"},
      {"OnPelidoSDKPayCallBack", "code=0,token=hush-pay-token"},
      {"OnPelidoSDKLogoutCallBack", "0,hush-logout"},
      {"OnVJSDKInit", "sdk=1&secret=hush-secret&paySign=hush-pay-sign"},
  };
  for (const auto& [answer, text] : answers) Answer(answer, text);
  Step();
  // Six answers give five events, because OnVJSDKInit is only logged.
  ASSERT_EQ(TakeEvents().size(), 5u);

  const std::string outlog = engine::ReadFile(dataFolder() + "/outlog.txt");
  // With names, just the credential is masked: "code=0,token=..." keeps its code. Without names
  // nothing tells a token from an order number, so everything after the result code goes:
  // "0,order-7,hush-token" becomes "0,***,***".
  for (const char* line : {R"(OnXVSDKLoginCallBack: {"code":0,"uid":"7","sessionKey":"***","sign":"***"})",
                           "OnPelidoSDKLoginCallBack: resultStatus=9000;auth_code=***;user_id=7",
                           "OnXVSDKPayCallBack: 0,***,***", "OnPelidoSDKPayCallBack: code=0,token=***",
                           "OnPelidoSDKLogoutCallBack: 0,***", "OnVJSDKInit: sdk=1&secret=***&paySign=***"}) {
    EXPECT_THAT(outlog, testing::HasSubstr(line));
  }
  EXPECT_THAT(outlog, testing::Not(testing::HasSubstr("hush")));
  ExpectNotLogged("hush");
}

// Feeds each answer an argument it cannot use. The failure must end in a single error line, with
// no event built from half-read data.
TEST_F(BridgeTest, AMalformedAnswerIsOneErrorLineAndRaisesNothing) {
  // The kinds of failure differ: text that is no number, a number beyond 32 bits, too few fields,
  // cut-off or incomplete JSON, paths that climb out of the folder, a file that does not exist,
  // and an answer the receiver does not know.
  const std::pair<const char*, const char*> cases[] = {{"WifiInfo", "strong"},
                                                       {"BatteryInfo", ""},
                                                       {"CallEnterGameRoom", "99999999999"},
                                                       {"ReceiveBuyProductResult", "1"},
                                                       {"OnCallBackIsIpad", "y"},
                                                       {"OnVJSDKLogin", R"({"token": "hush)"},
                                                       {"OnVJSDKLogin", R"({"code":0})"},
                                                       {"OnAdvertCallBack", "{}"},
                                                       {"OnCallGetPhoto", "a/../../secret.png"},
                                                       {"VoiceCallBack", "../a.amr"},
                                                       {"NoticePhoneData", "a,b"},
                                                       {"TalkWordEnd", "/no/such/file"},
                                                       {"NoSuchAnswer", ""}};
  for (const auto& [answer, argument] : cases) {
    Answer(answer, argument);
    // Photo and voice answers finish over later frames, so the error is counted only after several
    // steps; checking at once could miss a late error or event.
    Step(5);
    EXPECT_EQ(TakeErrors().size(), 1u) << answer;
    EXPECT_THAT(TakeEvents(), IsEmpty()) << answer;
  }
  // The two-field phone report was refused, so the receiver still says that it needs one.
  EXPECT_EQ(Lua("return receiver:CheckIsGetPhoneData()"), true);
  // The cut-off login JSON contains "hush", so an error message that quoted its input would fail
  // here.
  ExpectNotLogged("hush");
}

TEST_F(BridgeTest, APhotoMayLieInASubFolderButNotOutsideTheDataFolder) {
  engine::WriteFileAtomically(dataFolder() + "/album/a.png", "picture");
  const testing_support::TemporaryFolder elsewhere;
  // The file really exists, so only its place can be the reason for refusal. The path starts with
  // a real subfolder and climbs out afterwards, which a check of the first characters alone would
  // let through.
  const std::string outside =
      "album/../" + std::filesystem::relative(elsewhere.Write("b.png", "picture"), dataFolder()).string();
  Answer("OnCallGetPhoto", "album/./a.png");
  Step(2);
  // The path is checked but handed on as it was written, with its "./" still inside.
  EXPECT_THAT(TakeEvents(), ElementsAre(Raised(C2L_PHOTO_CALLBACK, dataFolder() + "/album/./a.png")));
  Answer("OnCallGetPhoto", outside);
  Step(2);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre("The file '" + outside + "' lies outside the data folder"));
}

// The answer holds a flag followed by insets, and the flag takes effect even if the insets cannot
// be read.
TEST_F(BridgeTest, TheNotchFlagIsStoredEvenWhenTheInsetsFail) {
  const auto& metrics = UI::UIFramework::UIGlobal::Instance();
  // Only lower-case "true" sets the flag, so "True" leaves it false, yet the insets of this answer
  // are stored.
  Answer("OnCallBackIsIphoneX", "True,80,0,2260");
  EXPECT_FALSE(metrics.IsIphoneX);
  // One field short: the flag changes, the insets fail with one error, and the 80 and 96 from the
  // first answer remain instead of a left inset of 1.
  Answer("OnCallBackIsIphoneX", "true,1,0");
  EXPECT_TRUE(metrics.IsIphoneX);
  EXPECT_EQ(metrics.IphoneXSafeAreaLeft, 80);
  EXPECT_EQ(metrics.IphoneXSafeAreaRight, 96);
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(BridgeTest, OnlyATabletFitsTheRootCanvasToTheWidth) {
  auto& tree = UI::UIFramework::UILayerTree::Instance();
  // The layer tree is a shared instance that may have no canvas yet in this test.
  if (!tree.GuiRootCanvas) tree.GuiRootCanvas = engine::Node::Create("GuiRootCanvas");
  auto& scaler = tree.GuiRootCanvas->GetOrAddComponent<engine::CanvasScaler>();
  const auto& metrics = UI::UIFramework::UIGlobal::Instance();
  // Only the value 1 means a tablet; " 2 ", sent after it, must also turn the flag off again.
  for (const auto& [answer, tablet] : {std::pair{"0", false}, {"1", true}, {" 2 ", false}}) {
    // Put back to 1 each round, so the 0 set for the tablet is not carried over and a remaining 1
    // proves that the scaler was left alone.
    scaler.matchWidthOrHeight = 1;
    Answer("OnCallBackIsIpad", answer);
    EXPECT_EQ(metrics.IsIpad, tablet) << answer;
    EXPECT_EQ(scaler.matchWidthOrHeight, tablet ? 0.f : 1.f) << answer;
  }
}

// Records every script call as its values followed by "| ", so the final string shows the order,
// the grouping and the number of calls.
TEST_F(BridgeTest, ReceiptsAndVoiceMessagesReachTheirScriptFunctions) {
  engine::WriteFileAtomically(dataFolder() + "/take.amr", "bytes");
  lua().SetGlobal("take", dataFolder() + "/take.amr");
  // The result gives "1 | ". The empty receipt is skipped and keeps the product waiting, so
  // "first" comes with gold, and "second" then has an empty product, hence the double space. For
  // talk, the time, the joined pieces "tight " and "lines" and the file's bytes arrive in one
  // call; the second TalkWordEnd adds nothing.
  EXPECT_EQ(Lua(R"(
    local heard = ""
    local function hear(...) for _, value in ipairs {...} do heard = heard .. tostring(value) .. " " end heard = heard .. "| " end
    receiver.onReceiveProductResult = PluginToolCallBack.OnReceiveProductResult.New(hear)
    receiver:AddLuaFuncToReceiveProductReceipt(hear)
    receiver:ReceiveBuyProductResult("1,gold")
    for _, receipt in ipairs {"", "first", "second"} do receiver:ReceiveBuyProductReceipt(receipt) end

    receiver:AddLuaFuncToTalkEndCallback(hear)
    receiver:TalkWordMessage("tight ") receiver:TalkWordMessage("lines") receiver:TalkTime("3")
    receiver:TalkWordEnd(take)
    receiver:TalkWordEnd(take)
    return heard)"),
            "1 | gold first |  second | 3 tight lines bytes | ");
}

TEST_F(BridgeTest, AVoiceFilePlaysThroughTheEngine) {
  const float volume = AudioManager::Instance().Volume();
  // With the sound already at 0, the silence checked below would prove nothing.
  ASSERT_GT(volume, 0);
  // Builds a small AMR file: the header, then 25 frames of 32 bytes. At 20 ms a frame it lasts
  // half a second, short enough to end within the steps below.
  Lua(R"(receiver:WriteVoiceToFile("#!AMR\n" .. (string.char(0x3C) .. ("\0"):rep(31)):rep(25)) receiver:VoiceCallBack("Voice/audio.amr"))");
  Step(5);
  EXPECT_THAT(TakeEvents(), ElementsAre(Raised(C2L_START_PLAY_VOICE)));
  EXPECT_EQ(Lua("return receiver.IosVoice.isPlaying"), true);
  EXPECT_EQ(AudioManager::Instance().Volume(), 0) << "the game is silent while a message plays";

  int ends = 0;
  // The stopped timer would add 10, so its firing could not be confused with the first one's.
  // After 0.4 s nothing has fired, and after 2.4 s the count is 1, although several half seconds
  // have passed.
  VoiceTimer::AddTimer(
      0.5f, [&] { ++ends; }, true);
  VoiceTimer::AddTimer(
      0.5f, [&] { ends += 10; }, false)
      ->StopTimer();
  StepSeconds(0.4f);
  EXPECT_EQ(ends, 0);
  StepSeconds(2);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(AudioManager::Instance().Volume(), volume) << "the sound comes back once the message has played";
  // Letters are encoded too, with lower-case hex digits: "a" becomes %61.
  EXPECT_EQ(PluginToolCallBack::UrlEncode("\na"), "%0a%61");
}

// A report with the wrong number of fields is refused as a whole and must not replace or count as
// a stored one.
TEST_F(BridgeTest, TheReportsKeepOnlyWholeListsAndVoiceFilesLieInTheTalkFolder) {
  // Eleven fields. Cutting the last four characters, ",id2", leaves ten, which is the short report
  // tried below.
  const std::string device = "model,maker,14,carrier,id,10.0.0.1,1080,2400,1,4G,id2";
  lua().SetGlobal("device", device);
  lua().SetGlobal("talk", dataFolder() + "/talk");
  EXPECT_EQ(Lua("return receiver:CheckIsGetPhoneData()"), true);
  // The order matters: RefreshPhoneData() fails until a whole report has been stored and succeeds
  // afterwards. For the player's data, 16 repeats and a final x make 17 fields, which fail, and 17
  // repeats make the accepted 18.
  const std::pair<const char*, bool> cases[] = {
      {"receiver:RefreshPhoneData()", true},
      {"receiver:NoticePhoneData(device:sub(1, -5))", true},
      {"receiver:NoticePhoneData(device)", false},
      {"receiver:RefreshPhoneData()", false},
      {"receiver:SendPlayerPostData(('x,'):rep(16) .. 'x')", true},
      {"receiver:SendPlayerPostData(('x,'):rep(17) .. 'x')", false},
      {"receiver:TalkTime('4') receiver:TalkTime('4s')", true},
  };
  for (const auto& [call, fails] : cases) {
    if (fails) {
      EXPECT_FALSE(LuaError(call).empty()) << call;
    } else {
      Lua(call);
    }
  }
  EXPECT_EQ(Lua("return receiver:GetPhoneData()"), device);
  EXPECT_EQ(Lua("return receiver:CheckIsGetPhoneData()"), false);
  // The "4s" raised an error and left the earlier 4 in place.
  EXPECT_EQ(Lua("return receiver.m_talkTime"), 4);

  // Sets the folder that VoiceFileExists searches. Id 42 finds 42.amr, while 4 must not match
  // merely as the start of that name.
  Lua("receiver:GetTalkDir(talk)");
  engine::WriteFileAtomically(dataFolder() + "/talk/42.amr", "voice");
  EXPECT_EQ(Lua("return receiver:VoiceFileExists(42)"), true);
  EXPECT_EQ(Lua("return receiver:VoiceFileExists(4)"), false);
}

TEST_F(BridgeTest, AScreenshotIsWrittenOnlyWithoutACallback) {
  const std::string file = dataFolder() + "/Screenshot/ScreenShotDefault.png";
  auto& image = engine::Node::Create().AddComponent<engine::Image>();
  // Called once with no folder and again after the folder is made but is still empty; both must
  // return without touching the picture.
  PluginTool::Instance()->SetScreenshotImage(&image);
  std::filesystem::create_directories(dataFolder() + "/Screenshot");
  PluginTool::Instance()->SetScreenshotImage(&image);
  EXPECT_FALSE(image.sprite()) << "without the folder or the file the picture stays as it was";

  Lua("tool:DoScreenshotWithQRCode()");
  // The capture is ready only after a step, so the picture is set from the file after it.
  Step();
  PluginTool::Instance()->SetScreenshotImage(&image);
  EXPECT_EQ(engine::Require(image.sprite()).rect.width, 1334);

  Lua("tool:DoScreenshot(function(path, texture) taken = path .. texture.height end)");
  Step();
  EXPECT_EQ(Lua("return taken"), file + "750");
  // The callback is given the path and the texture, but no file lies there, not even the one from
  // the capture before.
  EXPECT_THROW(engine::ReadFile(file), engine::FileNotFoundError);
}

// Reads a texture with zbar and returns the text of the first code found, or an empty string if
// there is none.
std::string Scan(const engine::Texture2D& texture) {
  std::vector<std::uint8_t> grey;
  // Texture rows count from the bottom and zbar expects the top row first, so the rows are read
  // downwards. The green channel alone serves as the 8-bit grey that Y800 means.
  for (int y = texture.height() - 1; y >= 0; --y) {
    for (int x = 0; x < texture.width(); ++x) grey.push_back(engine::Color32::From(texture.GetPixel(x, y)).g);
  }
  // The image only refers to the pixels, so `grey` has to outlive the scan.
  zbar::Image image(texture.width(), texture.height(), "Y800", grey.data(), grey.size());
  zbar::ImageScanner scanner;
  scanner.scan(image);
  return image.symbol_begin() == image.symbol_end() ? "" : image.symbol_begin()->get_data();
}

TEST_F(BridgeTest, QrCodesScanWithAndWithoutAnIcon) {
  const std::string url = "https://example.com/share?catch=101";
  const auto plain = PluginToolCallBack::Instance()->SetQCodeImage(url);
  EXPECT_EQ(Scan(*plain), url);
  // Without a text the last texture is returned: the same object, not an equal copy.
  EXPECT_EQ(PluginToolCallBack::Instance()->SetQCodeImage(std::nullopt), plain);

  engine::Texture2D icon(1, 1);
  // Pure red does not occur in a black and white code, so a red pixel later marks where the icon
  // was drawn.
  icon.Resize(64, 64, {255, 0, 0});
  auto& image = engine::Node::Create().AddComponent<engine::RawImage>();
  PluginToolCallBack::Instance()->SetQCodeImageByUrl(image, icon, url);
  const auto& marked = dynamic_cast<const engine::Texture2D&>(*image.texture());
  // The icon goes onto a texture of its own, so the plain code stays usable.
  EXPECT_NE(&marked, plain.get());
  EXPECT_EQ(marked.width(), 256);
  // The code must still scan with its middle covered by the icon.
  EXPECT_EQ(Scan(marked), url);
  // Probes both edges of the icon along the diagonal: 96 and 160 are red, while 95 and 161 are
  // not, which centres it on 128 in the 256-pixel code.
  for (const int at : {95, 96, 160, 161})
    EXPECT_EQ(marked.GetPixel(at, at) == engine::Color::Red(), at >= 96 && at <= 160) << at;
  // A text of 2000 characters is refused with an exception, and the check after it compares
  // addresses to show that the picture was not replaced before the failure.
  EXPECT_THROW(PluginToolCallBack::GenerateQRImage(std::string(2000, 'x'), 256, 256, image, icon),
               engine::ArgumentError);
  EXPECT_EQ(image.texture().get(), &marked) << "a code that cannot be made leaves the picture as it was";
}

}  // namespace
