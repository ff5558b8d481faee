#include "shell/startup/main_driver.h"

#include "aquarium/fronts/fish_basket_manager.h"
#include "aquarium/fronts/fish_cluster_manager.h"
#include "aquarium/fronts/tankora_manager.h"
#include "aquarium/fronts/tankora_ui_manager.h"
#include "characters/audio/audio_manager.h"
#include "characters/character_manager.h"
#include "characters/effects/effect_manager.h"
#include "engine/device/application.h"
#include "engine/device/screen.h"
#include "fishing/facade/fishing_manager.h"
#include "fishing/guide/fishing_fight_guide_manager.h"
#include "foundation/text/language_manager.h"
#include "platform/voice/gme_manager.h"
#include "scene/camera/camera_manager.h"
#include "scene/graphics/graphics_manager.h"
#include "scene/scene_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/assets/shader_manager.h"
#include "shell/script/lua_scr_manager.h"
#include "shell/startup/drive_lua.h"
#include "shell/startup/game_manager.h"
#include "shell/startup/keyboard_manager.h"
#include "ui/tween/ui_animation_manager.h"

namespace Game {

void MainDriver::OnStart() {
  engine::State<engine::Application>().targetFrameRate = 30;
  node().KeepAcrossScenes();
  InitManager();
  InitSetting();
  StartGame();
}

void MainDriver::OnDestroy() { LuaScrManager::Instance().DestoryLuaState(); }

/// The order is a contract: when a manager is created, it may use only those above it.
void MainDriver::InitManager() const {
  LanguageManager::Instance().Init(static_cast<int>(_langType));
  Core::Game::GameManager::Init();
  Core::Asset::AssetManager::Init();
  Core::ShaderX::ShaderManager::Init();
  Core::Scene::SceneManager::Init();
  Core::EffectX::EffectManager::Init();
  Core::CharacterX::CharacterManager::Init();
  FishingManager::Init();
  FishBasketManager::Init();
  FishClusterManager::Init();
  FishingFightGuideManager::Init();
  Tankora::TankoraUIManager::Init();
  Tankora::TankoraManager::Init();
  CameraX::CameraManager::Init();
  AudioManager::Init();
  GraphicsManager::Init();
  UI::TweenAnim::UIAnimationManager::Init();
  GMEManager::Init();
  Core::Keyboard::KeyboardManager::Init();
}

void MainDriver::InitSetting() {
  using engine::Screen;
  Screen& screen = engine::State<Screen>();
  screen.sleepTimeout = Screen::kNeverSleep;
  screen.orientation = Screen::Orientation::AutoRotation;
  screen.rotateToLandscapeLeft = screen.rotateToLandscapeRight = true;
  screen.rotateToPortrait = screen.rotateToPortraitUpsideDown = false;
}

void MainDriver::StartGame() { node().AddComponent<DriveLua>(); }

}  // namespace Game
