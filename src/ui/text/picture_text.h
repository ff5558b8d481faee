#pragma once

#include <string>
#include <vector>

#include "engine/core/regex.h"
#include "engine/widgets/events/handlers.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"

namespace UI::UIComponent {

/// A link of a picture text: the vertices of its words in the drawn text, and a box round them on each line.
struct HrefInfo {
  int startIndex = 0;
  int endIndex = 0;
  std::string name;
  std::vector<engine::Rect> boxes;
};

using HrefClickEvent = engine::Event<std::string>;

/// A text that shows a picture in place of each quad tag, `<quad name=N size=S width=W ... />`: one child image a tag,
/// from a pool, is placed on the tag's box, whose own glyph quad collapses to a point. With links, each
/// `<a href=NAME>words</a>` is drawn as blue words that can be clicked.
///
/// The kinds differ only in the details that `Kind` lists and in where their sprites come from.
class PictureText : public engine::Text {
 public:
  struct Kind {
    /// The quad tag has a height, and the picture keeps the tag's width to height.
    bool withHeight = false;
    bool links = false;
    /// The picture's anchor vertex is the last of the tag's, not the fourth of its first unit.
    bool anchorAtTagEnd = false;
    bool preserveAspect = false;
  };

  /// What is drawn: the text with its links rewritten.
  const std::string& outputText() const { return m_OutputText; }
  const std::vector<HrefInfo>& hrefInfos() const { return m_HrefInfos; }
  const std::vector<engine::Ref<engine::Image>>& imagesPool() const { return m_ImagesPool; }

  /// Marks the mesh and updates the pictures.
  void SetVerticesDirty() override;

 protected:
  explicit PictureText(Kind kind) : kind_(kind) {}

  const std::string& shownText() override { return kind_.links ? m_OutputText : text(); }
  void BuildMesh(engine::UiMesh& mesh) override;

  /// Gives the image the named sprite.
  virtual void LoadSprite(engine::Image& image, const std::string& name) = 0;
  /// Where the picture of a tag goes, as the anchored position of its image.
  virtual void PlaceImage(engine::UiRect& image, engine::Vector2 position) { image.SetAnchoredPosition(position); }

  /// Rewrites the links and remembers where they lie.
  std::string GetOutputText();
  /// Finds the quad tags and gives each an image of its size and sprite.
  void UpdateQuadImage();
  /// Disables the pool's images from `first` on.
  void DisableImagesFrom(std::size_t first);
  /// The name of the link under the pointer, if any.
  const HrefInfo* LinkAt(const engine::PointerEvent& event);

  std::vector<engine::Ref<engine::Image>> m_ImagesPool;
  std::vector<int> m_ImagesVertexIndex;
  std::string m_OutputText;
  std::vector<HrefInfo> m_HrefInfos;

 private:
  engine::Image& PoolImage(std::size_t count);
  void CollapsePlaceholders(engine::UiMesh& mesh);
  void FindLinkBoxes(const engine::UiMesh& mesh);

  Kind kind_;
};

/// Reads a number of a quad tag, with or without its "%", as a plain decimal.
float ReadQuadNumber(const std::string& text);

}  // namespace UI::UIComponent
