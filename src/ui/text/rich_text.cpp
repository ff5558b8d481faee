/*
 * Feeds a picture text through a gate that either builds the mesh or replays the last one built. A
 * new text opens the gate for one build, which uses up that opening and starts a routine that
 * moves the pictures a frame later. Text set before the start is kept and set again on start.
 */
#include "ui/text/rich_text.h"

#include "ui/widgets/sprite_manager.h"

void RichText::SetText(std::string text) {
  if (!_isStart) _textCach = text;
  DisableImagesFrom(m_ImagesVertexIndex.size());
  refleshOneTime = true;
  StoreText(std::move(text));
  m_OutputText = GetOutputText();
}

void RichText::OnStart() {
  _isStart = true;
  if (_textCach.empty()) return;
  // The exchange empties the cache while handing its text over, and `_isStart` is already true, so
  // this call does not fill it again.
  SetText(std::exchange(_textCach, {}));
  SetVerticesDirty();
}

void RichText::SetVerticesDirty() {
  if (!awayReflesh && !refleshOneTime) return;
  PictureText::SetVerticesDirty();
}

void RichText::BuildMesh(engine::UiMesh& mesh) {
  // Replayed passes count too: with 10, passes 10, 20 and so on build afresh.
  if (++countTmp == countToReflesh) {
    refleshOneTime = true;
    countTmp = 0;
  }
  if (!awayReflesh && !refleshOneTime) {
    for (const engine::UiVertex& vertex : builtVertices_) mesh.AddVertex(vertex);
    for (std::size_t i = 0; i + 2 < builtIndices_.size(); i += 3) {
      mesh.AddTriangle(static_cast<int>(builtIndices_[i]), static_cast<int>(builtIndices_[i + 1]),
                       static_cast<int>(builtIndices_[i + 2]));
    }
    return;
  }
  // Positions from the build before would otherwise be applied along with the new ones.
  m_ImagePosDic.clear();
  PictureText::BuildMesh(mesh);
  builtVertices_.assign(mesh.vertices().begin(), mesh.vertices().end());
  builtIndices_.assign(mesh.indices().begin(), mesh.indices().end());
  if (node().activeInHierarchy()) StartRoutine(PlaceImagesLater());
  refleshOneTime = false;
}

void RichText::PlaceImage(engine::UiRect& image, engine::Vector2 position) {
  m_ImagePosDic.emplace_back(image, engine::Vector3::From(position));
}

engine::Routine RichText::PlaceImagesLater() {
  co_await engine::NextFrame();
  for (const auto& [image, position] : m_ImagePosDic) {
    if (image) image->SetAnchoredPosition(position.xy());
  }
}

// The sprite manager leaves the image as it is, so a picture of a rich text keeps the sprite that its template or a
// script gave it.
void RichText::LoadSprite(engine::Image& image, const std::string& name) {
  SpriteManager::Instance().SetImage(&image, name, false);
}

void RichText::OnPointerClick(engine::PointerEvent& event) {
  if (const UI::UIComponent::HrefInfo* link = LinkAt(event)) m_OnHrefClick(std::string(link->name));
}
