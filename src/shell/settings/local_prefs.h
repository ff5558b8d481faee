/*
 * Gives each local setting the text of its key, held in strings that can be changed while the game
 * runs. The values of the settings are not here. A value saved under one text is not found under
 * another, so editing a default cuts players off from what they have already stored.
 */
#pragma once

#include <string>

/// The keys under which the player's local settings are kept in the preferences: `State<LocalPrefs>()`. The scripts
/// may replace them.
struct LocalPrefs {
  // The leading underscore belongs to the key, though the sound keys below do without it.
  std::string MUSIC_BG_SET = "_musicBgSet";
  std::string MUSIC_EFFECT_SET = "musicEffectSet";
  std::string MUSIC_VOLUME = "musicVolume";
  std::string MUSIC_BG_VOLUME = "musicBgVolume";
  std::string HideOtherRole = "HideOtherRole";
  std::string LastServerId = "LastServerId";
  std::string LastServerIp = "LastServerIp";
  std::string LastServerPort = "LastServerPort";
  std::string LastAccount = "LastAccount";
  std::string Password = "Password";
  std::string LastRoleId = "LastRoleId";
  std::string FirstLogin = "FirstLogin";
  std::string TitleShow = "TitleShow";
  std::string RefreshToken = "RefreshToken";
  std::string BuoyAmount = "BuoyAmount";
  std::string BuoyCount = "BuoyCount";
  // From here on the member names are in capitals while most keys are in mixed case, so the one
  // cannot be derived from the other.
  std::string OPEN_SHAKE = "OpenShake";
  std::string OPEN_KINECT = "OpenKinect";
  std::string MUSIC_SPEECH = "musicSpeech";
  std::string GAME_QUALITY = "GameQuality";
  std::string OPEN_WATER = "OpenWater";
  std::string OPEN_BLOOM = "OpenBloom";
  std::string FISH_SIZE = "FishSize";
  std::string FISH_LAYER = "FishLayer";
  std::string FISH_FEED_HABITS = "FishFeedHabits";
  std::string WORLD_CHAT = "WorldChat";
  std::string CLUB_CHAT = "ClubChat";
  std::string PRIVATE_CHAT = "PrivateChat";
  std::string NORMAL_CHAT = "NormalChat";
  std::string WORLD_VOICE = "WorldVoice";
  std::string CLUB_VOICE = "ClubVoice";
  std::string PRIVATE_VOICE = "PrivateVoice";
  std::string NORMAL_VOICE = "NormalVoice";
  // The key ends in "Hostid" with a small "i", unlike the "Id" of LastServerId.
  std::string LAST_SERVER_HOSTID = "LastServerHostid";
};
