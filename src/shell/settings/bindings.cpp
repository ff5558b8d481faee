/*
 * Describes the settings code to the engine's type registry, so that it can be found by dotted
 * text names such as "Core.LayerExt.GameLayer". RegisterSettingTypes is the entry point and passes
 * one registry through the helpers above it. Layers and tags go in as constants and free
 * functions, preference keys as addresses of members, and the debug switch as a field of a
 * component. The quoted names are what a lookup has to match, so changing one breaks its users
 * even though the C++ still compiles.
 */
#include "shell/bindings.h"

#include "engine/core/describe.h"
#include "shell/settings/debug_config.h"
#include "shell/settings/game_layer.h"
#include "shell/settings/game_tag.h"
#include "shell/settings/local_prefs.h"
#include "shell/settings/word_filter.h"

namespace {

using engine::Node;
using engine::Overload;

void RegisterLayers(engine::Types& types) {
  namespace GameLayer = Core::LayerExt::GameLayer;
  // Bridges a call with a varying number of arguments to the span that GetLayerMask takes. The
  // vector holds views only, so the text of the arguments has to outlive the call; the resulting
  // int keeps no link to them. A call without arguments gives a mask of 0.
  const auto maskOf = [](engine::Arguments arguments) {
    std::vector<std::string_view> names;
    for (const engine::Value& name : arguments) names.push_back(name.text());
    return GameLayer::GetLayerMask(names);
  };
  // SetLayer and CompareLayer are each registered twice under one name, once for a layer number
  // and once for a layer name. An overloaded function has no single address, so Overload spells
  // out the parameter types of the one that is meant.
  types.Statics("Core.LayerExt.GameLayer")
      .Constant("Default", GameLayer::Default)
      .Constant("TransparentFX", GameLayer::TransparentFX)
      .Constant("IgnoreRaycast", GameLayer::IgnoreRaycast)
      .Constant("Water", GameLayer::Water)
      .Constant("UI", GameLayer::UI)
      .Constant("UIModel", GameLayer::UIModel)
      .Constant("SceneEffect", GameLayer::SceneEffect)
      .Constant("Fish", GameLayer::Fish)
      .Constant("Interaction", GameLayer::Interaction)
      .Constant("Character", GameLayer::Character)
      .Constant("MyAvatar", GameLayer::MyAvatar)
      .Constant("Tankora", GameLayer::Tankora)
      .Constant("Obstacle", GameLayer::Obstacle)
      .Constant("Pomwe", GameLayer::Pomwe)
      .Constant("TerrainMesh", GameLayer::TerrainMesh)
      .Static("GetLayer", &GameLayer::GetLayer)
      .Static("GetLayerName", &GameLayer::GetLayerName)
      .Static("GetLayerMask", maskOf)
      .Static("SetLayer", Overload<Node&, int, bool>(&GameLayer::SetLayer))
      .Static("SetLayer", Overload<Node&, std::string_view, bool>(&GameLayer::SetLayer))
      .Static("CompareLayer", Overload<const Node&, int>(&GameLayer::CompareLayer))
      .Static("CompareLayer", Overload<const Node&, std::string_view>(&GameLayer::CompareLayer));

  namespace GameTag = Core::TagExt::GameTag;
  // These two functions have one form each, so their plain address is enough.
  types.Statics("Core.TagExt.GameTag")
      .Constant("Untagged", GameTag::Untagged)
      .Constant("MainCamera", GameTag::MainCamera)
      .Static("SetTag", &GameTag::SetTag)
      .Static("CompareTag", &GameTag::CompareTag);
}

// Each entry binds the member itself and not a copy of its text. Writing to one therefore changes
// the key under which a setting is looked up, not the setting. The quoted name is that of the
// member and can differ from the key it holds: MUSIC_BG_SET holds "_musicBgSet".
void RegisterPreferenceKeys(engine::Types& types) {
  types.Statics("LocalPrefs")
      .StaticState("MUSIC_BG_SET", &LocalPrefs::MUSIC_BG_SET)
      .StaticState("MUSIC_EFFECT_SET", &LocalPrefs::MUSIC_EFFECT_SET)
      .StaticState("MUSIC_VOLUME", &LocalPrefs::MUSIC_VOLUME)
      .StaticState("MUSIC_BG_VOLUME", &LocalPrefs::MUSIC_BG_VOLUME)
      .StaticState("HideOtherRole", &LocalPrefs::HideOtherRole)
      .StaticState("LastServerId", &LocalPrefs::LastServerId)
      .StaticState("LastServerIp", &LocalPrefs::LastServerIp)
      .StaticState("LastServerPort", &LocalPrefs::LastServerPort)
      .StaticState("LastAccount", &LocalPrefs::LastAccount)
      .StaticState("Password", &LocalPrefs::Password)
      .StaticState("LastRoleId", &LocalPrefs::LastRoleId)
      .StaticState("FirstLogin", &LocalPrefs::FirstLogin)
      .StaticState("TitleShow", &LocalPrefs::TitleShow)
      .StaticState("RefreshToken", &LocalPrefs::RefreshToken)
      .StaticState("BuoyAmount", &LocalPrefs::BuoyAmount)
      .StaticState("BuoyCount", &LocalPrefs::BuoyCount)
      .StaticState("OPEN_SHAKE", &LocalPrefs::OPEN_SHAKE)
      .StaticState("OPEN_KINECT", &LocalPrefs::OPEN_KINECT)
      .StaticState("MUSIC_SPEECH", &LocalPrefs::MUSIC_SPEECH)
      .StaticState("GAME_QUALITY", &LocalPrefs::GAME_QUALITY)
      .StaticState("OPEN_WATER", &LocalPrefs::OPEN_WATER)
      .StaticState("OPEN_BLOOM", &LocalPrefs::OPEN_BLOOM)
      .StaticState("FISH_SIZE", &LocalPrefs::FISH_SIZE)
      .StaticState("FISH_LAYER", &LocalPrefs::FISH_LAYER)
      .StaticState("FISH_FEED_HABITS", &LocalPrefs::FISH_FEED_HABITS)
      .StaticState("WORLD_CHAT", &LocalPrefs::WORLD_CHAT)
      .StaticState("CLUB_CHAT", &LocalPrefs::CLUB_CHAT)
      .StaticState("PRIVATE_CHAT", &LocalPrefs::PRIVATE_CHAT)
      .StaticState("NORMAL_CHAT", &LocalPrefs::NORMAL_CHAT)
      .StaticState("WORLD_VOICE", &LocalPrefs::WORLD_VOICE)
      .StaticState("CLUB_VOICE", &LocalPrefs::CLUB_VOICE)
      .StaticState("PRIVATE_VOICE", &LocalPrefs::PRIVATE_VOICE)
      .StaticState("NORMAL_VOICE", &LocalPrefs::NORMAL_VOICE)
      .StaticState("LAST_SERVER_HOSTID", &LocalPrefs::LAST_SERVER_HOSTID);
}

}  // namespace

void shell::RegisterSettingTypes(engine::Types& types) {
  RegisterLayers(types);
  RegisterPreferenceKeys(types);
  // IsUseNewLuaDir reads this field afresh from the component at each call, so a new value counts
  // from the next call on.
  types.Component<DebugConfig>("DebugConfig").Field("IsNewLuaDirPath", &DebugConfig::IsNewLuaDirPath);
  types.Statics("Game.WordFilter")
      .Static("HasFilterWord", &Game::WordFilter::HasFilterWord)
      .Static("GetStringAfterFilt", &Game::WordFilter::GetStringAfterFilt);
}
