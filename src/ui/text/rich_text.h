#pragma once

#include <utility>
#include <vector>

#include "engine/world/routine.h"
#include "ui/text/picture_text.h"

/// A picture text whose quad tags keep their width to height, with sprites from the sprite manager, clickable links
/// and a gate on its mesh builds: with `awayReflesh` off it builds only once after each change of text, and on every
/// `countToReflesh`-th pass. Its pictures move onto their tags a frame after the build.
class RichText : public UI::UIComponent::PictureText, public engine::PointerClickHandler {
 public:
  RichText() : PictureText({.withHeight = true, .links = true, .preserveAspect = true}) {}

  bool refleshOneTime = false;
  bool awayReflesh = true;
  int countToReflesh = 10;
  UI::UIComponent::HrefClickEvent m_OnHrefClick;

  /// Stores the text and rewrites its links, without marking the mesh: scripts call SetVerticesDirty afterwards.
  void SetText(std::string text) override;
  /// Marks the mesh and updates the pictures, while the gate is open.
  void SetVerticesDirty() override;
  /// Raises `m_OnHrefClick` with the name of the link under the pointer.
  void OnPointerClick(engine::PointerEvent& event) override;

 protected:
  void BuildMesh(engine::UiMesh& mesh) override;
  void PlaceImage(engine::UiRect& image, engine::Vector2 position) override;
  void LoadSprite(engine::Image& image, const std::string& name) override;

 private:
  void OnStart() override;
  engine::Routine PlaceImagesLater();

  bool _isStart = false;
  std::string _textCach;
  int countTmp = 0;
  std::vector<std::pair<engine::Ref<engine::UiRect>, engine::Vector3>> m_ImagePosDic;
  // What the last completed build made, which a closed gate shows again.
  std::vector<engine::UiVertex> builtVertices_;
  std::vector<std::uint32_t> builtIndices_;
};
