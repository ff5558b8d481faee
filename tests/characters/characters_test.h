#pragma once

#include "characters/character_manager.h"
#include "support/shell_test.h"

namespace testing_support {

using Core::Asset::AssetType;
using engine::Node;
using engine::Ref;
using engine::Vector3;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The sample's content with a registry, which Lua knows as `characters`.
class CharactersTest : public ShellTest {
 protected:
  using Character = Core::CharacterX::Character;

  CharactersTest() { Core::CharacterX::CharacterManager::Init(); }

  static auto& registry() { return Core::CharacterX::CharacterManager::Instance(); }

  static Character& NewCharacter(const char* avatar = nullptr) {
    Character& character = registry().AddCharacter(nullptr);
    if (avatar) character.SetAvatar(avatar);
    return character;
  }

  /// The error that the Lua raises; empty when it raises none.
  std::string Script(const std::string& source) {
    return LuaError("local characters, V = Core.CharacterX.CharacterManager.Instance, Engine.Vector3 " + source);
  }

  /// Puts the asset into the queue, so that the next synchronous request for it ends late.
  static void HoldUp(AssetType type, const std::string& name) {
    Core::Asset::AssetManager::Instance().LoadAsset(type, name, nullptr, true);
  }

  /// A lawn of 12 by 8 with a crate in the middle, and a trigger at (3, 0, 0).
  Node& OpenYard() { return Instantiate(*Load(AssetType::Scene_Prefab, "yard").Get<engine::Template>()); }
};

}  // namespace testing_support
