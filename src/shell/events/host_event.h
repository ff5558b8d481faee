/*
 * Gives the names of script events as compile-time views of string literals, so a name can be kept
 * or passed on for the whole run without a copy. A service hands one to
 * `HostDispatcher::DispatchToLua`, which does not use it as the dispatcher's key: it sends it as
 * the first argument of the single event `DispatchToLuaEvent`. So
 * `HostDispatcher::HasEventListener`, asked with one of these names, does not tell whether a
 * script listens for it. The dispatcher keeps no list of valid names, so a changed value raises no
 * error there. Change a value only together with the scripts that listen for it.
 */
#pragma once

#include <string_view>

/// The events that the services raise with `HostDispatcher::DispatchToLua`. The scripts listen for the value, which
/// for ten of them is not the constant's name.
namespace HostEvent {

// Start-up, shut-down and the game server.
inline constexpr std::string_view C2L_PROTO_TO_LUA = "C2L_PROTO_TO_LUA";
// Separate from NOTICE_NET_CONNECT_RESULT, whose value differs: raising one does not raise the
// other.
inline constexpr std::string_view SOCKET_CONNECT_SUCCESS_TO_LUA = "SOCKET_CONNECT_SUCCESS_TO_LUA";
inline constexpr std::string_view NOTICE_NET_DISCONNECT_TO_LUA = "NOTICE_NET_DISCONNECT_TO_LUA";
// Carries no _TO_LUA ending, unlike its two neighbours above, in the name or in the value.
inline constexpr std::string_view NOTICE_NET_CONNECT_RESULT = "NOTICE_NET_CONNECT_RESULT";
inline constexpr std::string_view C2L_CHANGE_TO_LOGIN_STATE = "C2L_CHANGE_TO_LOGIN_STATE";
inline constexpr std::string_view C2L_CHANGE_TO_ART_CHARACTER_CTRL_STATE = "C2L_CHANGE_TO_ART_CHARACTER_CTRL_STATE";
// ObjectPoolMonitor raises it from OnDestroy. The first parameter is the node's instance id, not
// the node, so a script has to find its own record by that number. The other three parameters stay
// default Values.
inline constexpr std::string_view C2L_GAME_OBJECT_DESTROY = "C2L_GAME_OBJECT_DESTROY";
// Not to be confused with C2L_APPLICATION_QUIT further down. The values differ by "ON_", so they
// are two events.
inline constexpr std::string_view C2L_ON_APPLICATION_QUIT = "C2L_ON_APPLICATION_QUIT";

// Scenes, fishing and widgets.
inline constexpr std::string_view C2L_PHOTO_CALLBACK = "C2L_PHOTO_CALLBACK";
inline constexpr std::string_view SEND_SCENE_DATA_TO_LUA = "SEND_SCENE_DATA_TO_LUA";
inline constexpr std::string_view ON_ENTER_SCENE_TRIGGER = "ON_ENTER_SCENE_TRIGGER";
inline constexpr std::string_view ON_EXIT_SCENE_TRIGGER = "ON_EXIT_SCENE_TRIGGER";
// One of three audio events with values of their own. A listener for this value alone is not told
// of the pointer widget or the toggle event.
inline constexpr std::string_view CLICK_BUTTON_PLAY_AUDIO_TO_LUA = "CLICK_BUTTON_PLAY_AUDIO_TO_LUA";
inline constexpr std::string_view POINTER_UI_WIDGET_PLAY_AUDIO_TO_LUA = "POINTER_UI_WIDGET_PLAY_AUDIO_TO_LUA";
inline constexpr std::string_view CLICK_TOGGLE_PLAY_AUDIO_TO_LUA = "CLICK_TOGGLE_PLAY_AUDIO_TO_LUA";
inline constexpr std::string_view C2L_FISHING_SKILL_HIT = "C2L_FISHING_SKILL_HIT";

// Voice chat.
inline constexpr std::string_view C2L_GME_ENTER_ROOM_COMPLETE = "C2L_GME_ENTER_ROOM_COMPLETE";
inline constexpr std::string_view C2L_GME_EXIT_ROOM_COMPLETE = "C2L_GME_EXIT_ROOM_COMPLETE";
inline constexpr std::string_view C2L_GME_ROOM_DISCONNECT = "C2L_GME_ROOM_DISCONNECT";
inline constexpr std::string_view C2L_GME_ROOM_TYPE_CHANGED = "C2L_GME_ROOM_TYPE_CHANGED";
inline constexpr std::string_view C2L_GME_ENDPOINTS_UPDATE_INFO = "C2L_GME_ENDPOINTS_UPDATE_INFO";
inline constexpr std::string_view C2L_GME_RECORD_FILE_COMPLETE = "C2L_GME_RECORD_FILE_COMPLETE";
inline constexpr std::string_view C2L_GME_STREAMING_SPEECH_COMPLETE = "C2L_GME_STREAMING_SPEECH_COMPLETE";
inline constexpr std::string_view C2L_GME_UPLOAD_FILE_COMPLETE = "C2L_GME_UPLOAD_FILE_COMPLETE";
inline constexpr std::string_view C2L_GME_DOWNLOAD_FILE_COMPLETE = "C2L_GME_DOWNLOAD_FILE_COMPLETE";
inline constexpr std::string_view C2L_GME_PLAY_FILE_COMPLETE = "C2L_GME_PLAY_FILE_COMPLETE";
inline constexpr std::string_view C2L_GME_SPEECH_TO_TEXT_COMPLETE = "C2L_GME_SPEECH_TO_TEXT_COMPLETE";

// Answers of the partner SDKs.
inline constexpr std::string_view C2L_REQ_SDK_FUNC_CALL = "C2L_REQ_SDK_FUNC_CALL";
inline constexpr std::string_view C2L_REQ_SDK_INIT = "C2L_REQ_SDK_INIT";
inline constexpr std::string_view C2L_REQ_SDK_SWITCH_ACCOUNT = "C2L_REQ_SDK_SWITCH_ACCOUNT";
inline constexpr std::string_view C2L_REQ_SDK_LOGIN = "C2L_REQ_SDK_LOGIN";
inline constexpr std::string_view C2L_REQ_SDK_LOGOUT = "C2L_REQ_SDK_LOGOUT";
inline constexpr std::string_view C2L_REQ_SDK_PAY = "C2L_REQ_SDK_PAY";
inline constexpr std::string_view C2L_REQ_SDK_WX_INFO = "C2L_REQ_SDK_WX_INFO";
// The value has no "GET_". A script that listens for "C2L_GET_SDK_CHANNEL_TYPE" would wait for a
// name that this constant never sends.
inline constexpr std::string_view C2L_GET_SDK_CHANNEL_TYPE = "C2L_SDK_CHANNEL_TYPE";
// The value is again without "GET_". It is also the beginning of the value above, so names must be
// compared whole and not by prefix.
inline constexpr std::string_view C2L_GET_SDK_CHANNEL = "C2L_SDK_CHANNEL";
// The exception among the GET_SDK constants: here the value keeps "GET_". Making it uniform with
// its neighbours would change the name that is sent.
inline constexpr std::string_view C2L_GET_SDK_CPS_CHANNEL = "C2L_GET_SDK_CPS_CHANNEL";
// From here to C2L_GET_SDK_AGE the values drop "GET_" once more, so this one is sent as
// "C2L_SDK_UID".
inline constexpr std::string_view C2L_GET_SDK_UID = "C2L_SDK_UID";
inline constexpr std::string_view C2L_GET_SDK_LOGIN_TOKEN = "C2L_SDK_LOGIN_TOKEN";
inline constexpr std::string_view C2L_GET_SDK_USER_NAME = "C2L_SDK_USER_NAME";
// Sent as "C2L_SDK_REAL_NAME", and separate from C2L_REQ_PELIDO_SDK_REAL_NAME, which has a value
// of its own.
inline constexpr std::string_view C2L_GET_SDK_REAL_NAME = "C2L_SDK_REAL_NAME";
inline constexpr std::string_view C2L_GET_SDK_AGE = "C2L_SDK_AGE";
// The XV events have their own values beside C2L_REQ_SDK_LOGIN, C2L_REQ_SDK_LOGOUT and
// C2L_REQ_SDK_PAY. A listener for the general name does not receive them through that name.
inline constexpr std::string_view C2L_REQ_XV_SDK_LOGIN = "C2L_REQ_XV_SDK_LOGIN";
inline constexpr std::string_view C2L_REQ_XV_SDK_LOGOUT = "C2L_REQ_XV_SDK_LOGOUT";
inline constexpr std::string_view C2L_REQ_XV_SDK_PAY = "C2L_REQ_XV_SDK_PAY";
// The PELIDO events are likewise apart from both the general and the XV ones, and their values
// equal the constants' names.
inline constexpr std::string_view C2L_REQ_PELIDO_SDK_LOGIN = "C2L_REQ_PELIDO_SDK_LOGIN";
inline constexpr std::string_view C2L_REQ_PELIDO_SDK_LOGOUT = "C2L_REQ_PELIDO_SDK_LOGOUT";
inline constexpr std::string_view C2L_REQ_PELIDO_SDK_PAY = "C2L_REQ_PELIDO_SDK_PAY";
inline constexpr std::string_view C2L_REQ_PELIDO_SDK_QUERY_PAY_SUPPORT = "C2L_REQ_PELIDO_SDK_QUERY_PAY_SUPPORT";
inline constexpr std::string_view C2L_REQ_PELIDO_SDK_REAL_NAME = "C2L_REQ_PELIDO_SDK_REAL_NAME";
inline constexpr std::string_view C2L_REQ_PELIDO_SDK_CHECK_DEVICE_REAL_NAME =
    "C2L_REQ_PELIDO_SDK_CHECK_DEVICE_REAL_NAME";
inline constexpr std::string_view C2L_REQ_PELIDO_SDK_ANTI_ADDICTION = "C2L_REQ_PELIDO_SDK_ANTI_ADDICTION";
inline constexpr std::string_view C2L_REQ_PELIDO_SDK_REGISTER_DEEP_LINK = "C2L_REQ_PELIDO_SDK_REGISTER_DEEP_LINK";

// Other answers of the phone, and of the pay server.
inline constexpr std::string_view C2L_REQ_PERMISSION_RESULT = "C2L_REQ_PERMISSION_RESULT";
inline constexpr std::string_view C2L_WIFI_INFO = "C2L_WIFI_INFO";
inline constexpr std::string_view C2L_GET_TOKEN_JSON = "C2L_GET_TOKEN_JSON";
inline constexpr std::string_view C2L_REFRESH_TOKEN_JSON = "C2L_REFRESH_TOKEN_JSON";
inline constexpr std::string_view C2L_RECHARGE_MESSAGE = "C2L_RECHARGE_MESSAGE";
inline constexpr std::string_view C2L_NOTICE_RECHARGE_TO_SER = "C2L_NOTICE_RECHARGE_TO_SER";
// A third token event, apart from C2L_GET_TOKEN_JSON and C2L_REFRESH_TOKEN_JSON. Its value keeps
// "REQ_GET_".
inline constexpr std::string_view C2L_REQ_GET_WXTOKEN_JSON = "C2L_REQ_GET_WXTOKEN_JSON";
inline constexpr std::string_view C2L_BATTERY_CHANGE = "C2L_BATTERY_CHANGE";
inline constexpr std::string_view C2L_IPHONE_MODEL = "C2L_IPHONE_MODEL";
inline constexpr std::string_view C2L_CLICK_URL = "C2L_CLICK_URL";
inline constexpr std::string_view C2L_PHONE_INFO = "C2L_PHONE_INFO";
// Differs from C2L_ON_APPLICATION_QUIT near the top, in name and in value. Code that must react to
// both needs both names.
inline constexpr std::string_view C2L_APPLICATION_QUIT = "C2L_APPLICATION_QUIT";
inline constexpr std::string_view C2L_START_PLAY_VOICE = "C2L_START_PLAY_VOICE";
inline constexpr std::string_view C2L_IOS_IPA_PRODUCT = "C2L_IOS_IPA_PRODUCT";
inline constexpr std::string_view C2L_NOTICE_PAY_RESULT = "C2L_NOTICE_PAY_RESULT";
inline constexpr std::string_view C2L_FEEDBACK_QUESTION_RESULT = "C2L_FEEDBACK_QUESTION_RESULT";
inline constexpr std::string_view C2L_ADVERT_RESULT = "C2L_ADVERT_RESULT";
inline constexpr std::string_view C2L_HIDE_WAIT_PANEL = "C2L_HIDE_WAIT_PANEL";

// Only the scripts raise these.
inline constexpr std::string_view WINDOW_CACHEMANAGE_DESTROY_WINDOW = "WINDOW_CACHEMANAGE_DESTROY_WINDOW";
// The value has no "C2L_": scripts raise and hear "WINDOW_EVENT_SHOW_WINDOW".
inline constexpr std::string_view C2L_WINDOW_EVENT_SHOW_WINDOW = "WINDOW_EVENT_SHOW_WINDOW";
// Like the show event, sent without "C2L_", as "WINDOW_EVENT_CLOSE_WINDOW".
inline constexpr std::string_view C2L_WINDOW_EVENT_CLOSE_WINDOW = "WINDOW_EVENT_CLOSE_WINDOW";
inline constexpr std::string_view C2L_SAVE_LOG = "C2L_SAVE_LOG";
inline constexpr std::string_view C2L_CLICK_KEYBOARD = "C2L_CLICK_KEYBOARD";
inline constexpr std::string_view C2L_VOICE_ROOM_COMPLETE = "C2L_VOICE_ROOM_COMPLETE";
inline constexpr std::string_view C2L_START_FORMULAE = "C2L_START_FORMULAE";
inline constexpr std::string_view C2L_ADD_ITEM_BY_EDITOR_FORMULAE = "C2L_ADD_ITEM_BY_EDITOR_FORMULAE";
inline constexpr std::string_view LOADING_PROGRESS_UPDATE = "LOADING_PROGRESS_UPDATE";
inline constexpr std::string_view LOADING_TIPS_UPDATE = "LOADING_TIPS_UPDATE";
inline constexpr std::string_view LOADING_FINISH = "LOADING_FINISH";
inline constexpr std::string_view LUA_SHOW_QUICK_TIPS = "LUA_SHOW_QUICK_TIPS";
inline constexpr std::string_view LOGIN_RESET_LOGIN = "LOGIN_RESET_LOGIN";
// The last value that differs from its constant's name: "LOADED_SERVER_LIST", without "C2L_".
inline constexpr std::string_view C2L_LOADED_SERVER_LIST = "LOADED_SERVER_LIST";
inline constexpr std::string_view OPEN_GM_PANEL = "OPEN_GM_PANEL";
inline constexpr std::string_view C2L_PLAY_SOUND = "C2L_PLAY_SOUND";
inline constexpr std::string_view C2L_PLAY_MUSIC = "C2L_PLAY_MUSIC";
inline constexpr std::string_view C2L_PLAY_CHARACTER_AUDIO = "C2L_PLAY_CHARACTER_AUDIO";

}  // namespace HostEvent
