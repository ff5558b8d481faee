/*
 * Ties the quad and link tags of a string to vertices of the mesh that is drawn from it.
 * SetVerticesDirty scans the string, notes a vertex index for each quad tag and readies a child
 * image; BuildMesh later reads the positions at those indices to place the images and box the
 * links. Both halves count four vertices for each UTF-16 unit of the drawn string, tags included,
 * so the scan has to run before the build and on the same string.
 */
#include "ui/text/picture_text.h"

#include <algorithm>

#include "engine/core/parse.h"
#include "engine/core/text.h"

namespace UI::UIComponent {
namespace {

using engine::Regex;

// Attributes have to come in exactly this order with single spaces between them. Group 4, the
// height, exists only in the first pattern, so the caller has to ask for it under the same flag.
const Regex& QuadPattern(bool withHeight) {
  static const Regex withIt(R"(<quad name=(.+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?) height=(\d*\.?\d+%?) />)");
  static const Regex without(R"(<quad name=(.+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?) />)");
  return withHeight ? withIt : without;
}

// The words match lazily, so a link ends at the first closing tag and two links on one line stay
// apart.
const Regex& LinkPattern() {
  static const Regex pattern(R"(<a href=([^>\n\s]+)>(.*?)(</a>))");
  return pattern;
}

}  // namespace

float ReadQuadNumber(const std::string& text) {
  // The sign is dropped without scaling: "20%" reads as 20, not 0.2. Text that is not a number
  // reads as 0.
  const std::string number = text.ends_with('%') ? text.substr(0, text.size() - 1) : text;
  return engine::TryParse<float>(number).value_or(0);
}

std::string PictureText::GetOutputText() {
  // Match positions are used as UTF-16 units, so cutting and counting happen in that form; a
  // Chinese character is one unit there but three bytes in UTF-8.
  const std::u16string source = engine::ToUtf16(text());
  std::u16string built;
  m_HrefInfos.clear();
  std::size_t position = 0;
  for (const Regex::Match& match : LinkPattern().Matches(text())) {
    const auto start = static_cast<std::size_t>(match[0].index);
    built.append(source, position, start - position);
    built.append(u"<color=blue>");
    const int words = match[2].length;
    const int at = static_cast<int>(built.size());
    // For "Hi <a href=x>you</a>" the words begin at 3 + 12 = 15 in the built text, after "Hi " and
    // the colour tag, so the link covers vertices 60 to 4 * 18 - 1 = 71.
    m_HrefInfos.push_back({4 * at, 4 * (at + words) - 1, match[1].text, {}});
    built.append(source, static_cast<std::size_t>(match[2].index), static_cast<std::size_t>(words));
    built.append(u"</color>");
    position = start + static_cast<std::size_t>(match[0].length);
  }
  // Copies what follows the last link, or the whole text when there is none. The cap matters
  // because append throws for a start beyond the end.
  built.append(source, std::min(position, source.size()));
  return engine::ToUtf8(built);
}

void PictureText::SetVerticesDirty() {
  Text::SetVerticesDirty();
  UpdateQuadImage();
}

void PictureText::UpdateQuadImage() {
  // Links are rewritten before the quad scan because that changes lengths: "<a href=x>" has 10
  // units and its colour tag 12, which would put later quad tags two units off.
  if (kind_.links) m_OutputText = GetOutputText();
  m_ImagesVertexIndex.clear();
  const std::string& scanned = kind_.links ? m_OutputText : text();
  for (const Regex::Match& match : QuadPattern(kind_.withHeight).Matches(scanned)) {
    const int end = match[0].index + match[0].length;
    // For a tag at unit 2 that is 30 units long, the anchor is vertex 4 * 32 - 1 = 127 at the
    // tag's end, or 4 * 2 + 3 = 11 at its first unit.
    m_ImagesVertexIndex.push_back(kind_.anchorAtTagEnd ? 4 * end - 1 : 4 * match[0].index + 3);
    engine::Image& image = PoolImage(m_ImagesVertexIndex.size());
    const std::string& name = match[1].text;
    // Texts are marked dirty often, so a sprite that already has the right name is not loaded
    // again.
    if (!image.sprite() || image.sprite()->name != name) LoadSprite(image, name);
    const float size = ReadQuadNumber(match[2].text);
    if (kind_.withHeight) {
      const float height = ReadQuadNumber(match[4].text);
      // The size is the picture's height, and the width follows the tag's proportions: size 40
      // with width 60 and height 30 gives 80 by 40. A height of 0 gives width 0 instead of a
      // division by zero.
      image.rect().SetSizeDelta({height == 0 ? 0 : size * ReadQuadNumber(match[3].text) / height, size});
    } else {
      image.rect().SetSizeDelta({size, size});
    }
    image.SetEnabled(true);
  }
  // Images left over from a longer text are only disabled, so that they can be used again.
  DisableImagesFrom(m_ImagesVertexIndex.size());
}

engine::Image& PictureText::PoolImage(std::size_t count) {
  // The pool is looked through for destroyed images at the first picture of a rebuild, and again only when the image
  // that a picture is to use has been destroyed since: a look at each picture cost a text of many the square.
  const bool destroyed = count <= m_ImagesPool.size() && !m_ImagesPool[count - 1];
  if (count == 1 || destroyed) {
    std::erase_if(m_ImagesPool, [](const engine::Ref<engine::Image>& image) { return !image; });
  }
  // An empty pool first takes over images that are already below the text. The search includes the
  // text's own node, whose image is not a picture.
  if (m_ImagesPool.empty()) {
    for (const engine::Ref<engine::Image>& found : node().GetComponentsInChildren<engine::Image>()) {
      if (&found->node() != &node()) m_ImagesPool.push_back(found);
    }
  }
  if (m_ImagesPool.size() < count) {
    engine::Node& created = engine::CreateWidgetNode("Image", node());
    created.transform().SetLocalPosition({});
    created.transform().SetLocalRotation({});
    created.transform().SetLocalScale({1, 1, 1});
    // Anchored to the text's pivot, an image's anchored position is the position in the text's space that the mesh
    // gives, whatever the text's pivot.
    engine::UiRect& area = *created.rect();
    area.SetAnchorMin(rect().pivot());
    area.SetAnchorMax(rect().pivot());
    engine::Image& image = created.AddComponent<engine::Image>();
    // A picture must not catch the pointer in place of the text, which has the links.
    image.raycastTarget = false;
    image.SetPreserveAspect(kind_.preserveAspect);
    m_ImagesPool.emplace_back(image);
  }
  return *m_ImagesPool[count - 1];
}

void PictureText::DisableImagesFrom(std::size_t first) {
  for (std::size_t i = first; i < m_ImagesPool.size(); ++i) {
    if (m_ImagesPool[i]) m_ImagesPool[i]->SetEnabled(false);
  }
}

void PictureText::BuildMesh(engine::UiMesh& mesh) {
  Text::BuildMesh(mesh);
  // Pictures come first, so that the link boxes are measured on quads that have already collapsed.
  CollapsePlaceholders(mesh);
  if (kind_.links) FindLinkBoxes(mesh);
}

void PictureText::CollapsePlaceholders(engine::UiMesh& mesh) {
  const auto vertices = mesh.vertices();
  const std::size_t images = std::min(m_ImagesVertexIndex.size(), m_ImagesPool.size());
  for (std::size_t i = 0; i < images; ++i) {
    const int at = m_ImagesVertexIndex[i];
    const engine::Ref<engine::Image>& image = m_ImagesPool[i];
    // A tag that the text's frame cut off keeps its picture where it was.
    if (!image || at < 3 || at >= mesh.vertexCount()) continue;
    const engine::Vector2 size = image->rect().sizeDelta();
    const engine::Vector3 anchor = vertices[at].position;
    // The anchor vertex becomes the picture's lower left corner: at (10, -20) a picture of 40 by
    // 40 has its middle at (30, 0). The anchor has to be read before the loop below overwrites
    // that vertex.
    PlaceImage(image->rect(), {anchor.x + size.x * 0.5f, anchor.y + size.y * 0.5f});
    const engine::Vector3 point = vertices[at - 3].position;
    for (const int v : {at, at - 1, at - 2}) {
      if (kind_.links) vertices[v] = vertices[at];
      vertices[v].position = point;
    }
  }
  // The indices serve one build; the next scan fills the list again.
  m_ImagesVertexIndex.clear();
}

void PictureText::FindLinkBoxes(const engine::UiMesh& mesh) {
  const auto vertices = mesh.vertices();
  const int count = mesh.vertexCount();
  for (HrefInfo& link : m_HrefInfos) {
    link.boxes.clear();
    // A link that begins beyond the drawn vertices gets no box and so cannot be clicked.
    if (link.startIndex >= count) continue;
    engine::Vector2 min = vertices[link.startIndex].position.xy(), max = min;
    // The last vertex is left out; the other three corners of an upright glyph already span its
    // box.
    for (int v = link.startIndex; v < link.endIndex && v < count; ++v) {
      const engine::Vector2 point = vertices[v].position.xy();
      // With a box from x 300 to 380, a next point at x 0 closes it at a width of 80 and starts a
      // new one.
      if (point.x < min.x) {
        // The link goes on on the next line.
        link.boxes.push_back({min.x, min.y, max.x - min.x, max.y - min.y});
        min = max = point;
      } else {
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
      }
    }
    link.boxes.push_back({min.x, min.y, max.x - min.x, max.y - min.y});
  }
}

// The boxes are in the text's own space, so the pointer is converted first. The result points into
// m_HrefInfos and is valid only until GetOutputText next clears that list.
const HrefInfo* PictureText::LinkAt(const engine::PointerEvent& event) {
  const auto point = engine::ScreenToLocal(rect(), event.position, event.pressCamera());
  if (!point) return nullptr;
  for (const HrefInfo& link : m_HrefInfos) {
    for (const engine::Rect& box : link.boxes) {
      if (box.Contains(*point)) return &link;
    }
  }
  return nullptr;
}

}  // namespace UI::UIComponent
