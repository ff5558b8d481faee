/*
 * Checks how text components turn markup into glyph meshes, pictures and click events, how
 * overlong text is shortened and how outlined texts share a material. Many tests go through
 * ShowText, which makes a node from JSON, sets the text and forces a canvas update, so that mesh,
 * image pool and link boxes can be read on return. OnScreen then turns a link's box into a place
 * to tap. Loops that show one text after another destroy the node and step a frame before the next
 * case, which keeps earlier texts out of the way of taps and lookups.
 */
#include "engine/core/text.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/widget_test.h"
#include "shell/assets/shader_manager.h"
#include "ui/scroll/gui_scroll_rect.h"
#include "ui/text/replace_overlength_with_text.h"
#include "ui/text/rich_text.h"
#include "ui/text/text_outline.h"
#include "ui/text/text_pic.h"

namespace UI::UIComponent {
namespace {

using engine::Node;
using engine::Text;
using engine::Vector2;
using engine::Vector3;

class TextTest : public engine::WidgetTest {
 protected:
  TextTest() { InstallSample(); }

  /// A text of size 20 in a box of `width` by 100 at the middle of the screen.
  template <class T = Text>
  T& ShowText(const std::string& type, const std::string& text, float width = 300) {
    // The type string picks the component that is created and T how it is handed back. T may be a
    // base, as PictureText is for three of the types, but GetComponent must find it, since the
    // result is dereferenced unchecked.
    Node& node = Show(R"({"name": "Label", "rect": {"sizeDelta": [)" + std::to_string(width) +
                      R"(, 100]}, "components": [{"type": ")" + type + R"(", "fontSize": 20}]})");
    T& shown = *node.GetComponent<T>();
    shown.SetText(text);
    shown.SetVerticesDirty();
    // Runs the build now instead of on the next frame; callers read the mesh straight away.
    engine::State<engine::Canvases>().ForceUpdate();
    return shown;
  }

  /// Where the middle of a box in the text's space is on the screen.
  static Vector2 OnScreen(const Text& text, engine::Rect box) {
    return engine::WorldToScreen(text.node().transform().TransformPoint(Vector3::From(box.center())), nullptr);
  }

  // Each UTF-16 unit of the drawn text has four vertices, so unit n starts at vertex 4n. The index
  // is not checked.
  static Vector3 At(const Text& text, int vertex) { return text.mesh().vertices()[vertex].position; }
};

TEST_F(TextTest, AQuadTagBecomesAPictureOnItsBoxAndItsGlyphQuadCollapses) {
  const std::string rich = "A<quad name=emoji_coin size=30 width=2 height=1 />B";
  const std::string square = "A<quad name=emoji_coin size=30 width=1 />B";
  // The tag is 40 units long and the text 42, so this is 41, the index of the B. The last vertex
  // of the closing bracket is then 4 * 41 - 1 = 163.
  const int squareEnd = engine::Utf16Length(square) - 1;  // the tag ends before the B
  const struct {
    std::string type, text;
    Vector2 size;
    // The last vertex of the glyph whose place the picture takes. That is 7 for the tag's opening
    // bracket, unit 1 after the A, while CorviPicText uses the closing bracket.
    int anchor;
    int framesLate;
  } cases[] = {
      {"RichText", rich, {60, 30}, 7, 1},
      {"TextPic", square, {30, 30}, 7, 0},
      {"CorviPicText", square, {30, 30}, 4 * squareEnd - 1, 0},
  };
  for (const auto& [type, text, size, anchor, framesLate] : cases) {
    SCOPED_TRACE(type);
    // The same string in a plain Text shows where the tag's glyphs would lie, so the expected
    // places don't depend on font metrics written into the test.
    const Text& plain = ShowText("Text", text);
    auto& shown = ShowText<PictureText>(type, text);
    ASSERT_EQ(shown.imagesPool().size(), 1u);
    engine::Image& image = *shown.imagesPool()[0];
    EXPECT_EQ(image.rect().sizeDelta(), size);
    // The anchor vertex is the picture's lower left corner, and half the size leads from there to
    // its middle.
    const Vector2 expected = At(plain, anchor).xy() + size * 0.5f;
    if (framesLate) {
      EXPECT_NE(image.rect().anchoredPosition(), expected) << "placed a frame after the build";
      Step();
    }
    EXPECT_THAT(Vector3::From(image.rect().anchoredPosition()), testing_support::Near(Vector3::From(expected)));
    // With its other three vertices moved on to the first, the glyph's quad has no area and
    // nothing shows behind the picture.
    for (const int v : {anchor, anchor - 1, anchor - 2}) {
      EXPECT_THAT(At(shown, v), testing_support::Near(At(plain, anchor - 3)));
    }
    // RichText makes and sizes the image but gives it no named sprite; the other two load the one
    // the tag names.
    EXPECT_EQ(image.sprite() ? image.sprite()->name : "", type == "RichText" ? "" : "emoji_coin");
    engine::Destroy(plain.node());
    engine::Destroy(shown.node());
    Step();
  }
}

TEST_F(TextTest, ATextOfManyPicturesIsRebuiltAtAConstantCostForEachAndReplacesADestroyedImage) {
  // Each picture used to look through the whole pool of images for destroyed ones.
  constexpr int kPictures = 50'000;
  std::string text;
  for (int i = 0; i < kPictures; ++i) text += "<quad name=emoji_coin size=1 width=1 />";
  Node& node = Show(R"({"name": "Label", "components": [{"type": "TextPic", "fontSize": 20}]})");
  auto& shown = *node.GetComponent<PictureText>();
  shown.SetText(text);
  // The pool is filled inside this call: no canvas update runs before the size is checked.
  shown.SetVerticesDirty();
  ASSERT_EQ(shown.imagesPool().size(), std::size_t{kPictures});
  // The neighbour just after the image about to be destroyed. Finding it one place lower later
  // shows that the pool closes the gap and keeps the surviving images instead of making them all
  // anew.
  const engine::Ref<engine::Image> kept = shown.imagesPool()[kPictures / 2 + 1];
  // Takes effect at once, so the next rebuild meets a dead reference in the middle of the pool.
  DestroyImmediate(&shown.imagesPool()[kPictures / 2]->node());
  shown.SetVerticesDirty();
  shown.SetVerticesDirty();
  ASSERT_EQ(shown.imagesPool().size(), std::size_t{kPictures});
  for (const engine::Ref<engine::Image>& image : shown.imagesPool()) {
    ASSERT_TRUE(image && image->enabled() && image->sprite());
  }
  EXPECT_EQ(shown.imagesPool()[kPictures / 2], kept) << "the one destroyed went, and those after it moved up";
}

TEST_F(TextTest, ALinkIsDrawnBlueAndAClickOnItsWordsReportsItsName) {
  for (const std::string type : {"RichText", "TextPic"}) {
    SCOPED_TRACE(type);
    auto& shown = ShowText<PictureText>(type, "<a href=id_1>Go</a> and <a href=id_2>Stop</a>");
    EXPECT_EQ(shown.outputText(), "<color=blue>Go</color> and <color=blue>Stop</color>");
    ASSERT_EQ(shown.hrefInfos().size(), 2u);
    // Indices count vertices of the output text, tags included. The opening colour tag is 12
    // units, so "Go" starts at 12 * 4 = 48 and its second letter ends at 13 * 4 + 3 = 55.
    EXPECT_EQ(shown.hrefInfos()[0].startIndex, 48);
    EXPECT_EQ(shown.hrefInfos()[0].endIndex, 55);
    std::vector<std::string> heard;
    // The event is reached through the concrete class, so the cast has to agree with the type
    // string.
    auto& clicked =
        type == "RichText" ? static_cast<RichText&>(shown).m_OnHrefClick : static_cast<TextPic&>(shown).m_OnHrefClick;
    clicked.Add([&heard](const std::string& name) { heard.push_back(name); });
    // Tapping the second link also catches a lookup that stops at the first.
    testing_support::Tap(OnScreen(shown, shown.hrefInfos()[1].boxes.at(0)));
    EXPECT_EQ(heard, std::vector<std::string>{"id_2"});
    engine::Destroy(shown.node());
    Step();
  }
}

TEST_F(TextTest, ScriptsShareTheLinkAndScrollEventsWithOthersOfTheirKindOrSetThemToNil) {
  const struct {
    std::string type, member;
    std::function<void(Node&)> fire;  // as the component raises it
  } cases[] = {
      {"RichText", "onHrefClick", [](Node& node) { node.GetComponent<RichText>()->m_OnHrefClick("shop"); }},
      {"TextPic", "onHrefClick", [](Node& node) { node.GetComponent<TextPic>()->m_OnHrefClick("album"); }},
      {"TextPic", "onBlankClick", [](Node& node) { node.GetComponent<TextPic>()->m_OnBlankClick(); }},
      {"UI.UIComponent.GuiScrollRect", "onValueChanged",
       [](Node& node) {
         node.GetComponent<GuiScrollRect>()->onValueChanged({0, 1});
       }},
  };
  for (const auto& [type, member, fire] : cases) {
    SCOPED_TRACE(type + "." + member);
    const auto run = [&, type = type, member = member](const std::string& script) {
      Lua(engine::ReplaceAll(engine::ReplaceAll(script, "TYPE", type), "MEMBER", member));
    };
    const auto heard = [&] { return Lua("return heard"); };
    // Begins by closing the quote of the name, which the strings it is appended to leave open.
    const std::string widget = R"(", "rect": {}, "components": [{"type": ")" + type + R"("}]})";
    Node& target = Show(R"({"name": "Target)" + widget);
    Node& source = Show(R"({"name": "Source)" + widget);
    // The listeners add different powers of ten, so the digits of the sum tell which of them ran
    // and how often.
    run(R"(
      target = Engine.Node.Find("Target"):GetComponent("TYPE")
      source = Engine.Node.Find("Source"):GetComponent("TYPE")
      heard = 0
      target.MEMBER:AddListener(function() heard = heard + 100 end)
      source.MEMBER:AddListener(function() heard = heard + 1 end)
      target.MEMBER = source.MEMBER)");
    fire(target);
    EXPECT_EQ(heard(), engine::Value(1)) << "only the listener of the event it was given";
    // Each listener is added through a different field, yet both land in the one shared event. A
    // firing now adds 1 + 10 + 1000 = 1011, which takes the sum from 1 to 1012 and then to 2023.
    run(R"(
      source.MEMBER:AddListener(function() heard = heard + 10 end)
      target.MEMBER:AddListener(function() heard = heard + 1000 end))");
    fire(target);
    EXPECT_EQ(heard(), engine::Value(1012)) << "both fields hold one event";
    fire(source);
    EXPECT_EQ(heard(), engine::Value(2023));
    // Nil gives the target a fresh event instead of leaving it without one, so firing it stays
    // possible and adds nothing.
    run("target.MEMBER = nil");
    fire(target);
    EXPECT_EQ(heard(), engine::Value(2023)) << "a new event without listeners";
    fire(source);
    EXPECT_EQ(heard(), engine::Value(3034)) << "the other keeps every listener it had";
    // This listener belongs to the target's new event. If the source still shared it, the next sum
    // would be 100000 higher than 3034 + 1011 = 4045.
    run("target.MEMBER:AddListener(function() heard = heard + 100000 end)");
    fire(source);
    EXPECT_EQ(heard(), engine::Value(4045)) << "and no longer shares";
    engine::Destroy(target);
    engine::Destroy(source);
    Step();
  }
  Node& text = Show(R"({"name": "Text", "rect": {}, "components": [{"type": "RichText"}]})");
  Node& scroll = Show(R"({"name": "Scroll", "rect": {}, "components": [{"type": "UI.UIComponent.GuiScrollRect"}]})");
  // One event passes a link name and the other a scroll position, so sharing them would hand
  // listeners the wrong kind of argument. The assignment raises a Lua error instead.
  EXPECT_THAT(LuaError(R"(Engine.Node.Find("Text"):GetComponent("RichText").onHrefClick =
      Engine.Node.Find("Scroll"):GetComponent("UI.UIComponent.GuiScrollRect").onValueChanged)"),
              testing::HasSubstr("onHrefClick: expected an event with the same arguments"));
  EXPECT_TRUE(text.GetComponent<RichText>() && scroll.GetComponent<GuiScrollRect>());
}

TEST_F(TextTest, ALinkThatWrapsHasABoxOnEachLineAndEitherPartReportsIt) {
  auto& shown = ShowText<RichText>("RichText", "Try <a href=rods>our longest fishing rods</a> now", 150);
  ASSERT_EQ(shown.hrefInfos().size(), 1u);
  const auto boxes = shown.hrefInfos()[0].boxes;
  ASSERT_GE(boxes.size(), 2u);
  // The y axis points up, so a lower line has the smaller y.
  EXPECT_LT(boxes[1].y, boxes[0].y) << "the second part is a line lower";
  std::vector<std::string> heard;
  shown.m_OnHrefClick.Add([&heard](const std::string& name) { heard.push_back(name); });
  for (const engine::Rect& box : boxes) testing_support::Tap(OnScreen(shown, box));
  // One report for each box tapped: neither part is dead, and a tap does not report twice.
  EXPECT_EQ(heard, std::vector<std::string>(boxes.size(), "rods"));
}

TEST_F(TextTest, AClickBesideTheLinksOfATextPicReportsTheEmptyLink) {
  const auto lines = [this] {
    std::vector<std::string> found;
    for (const auto& line : logged()) {
      if (line.text.starts_with("click ")) found.push_back(line.text);
    }
    return found;
  };
  const struct {
    std::string text;
    std::vector<std::string> logged;
  } cases[] = {
      {"Plain words, far too long to be one link", {}},
      {"<a href=shop>Buy</a> or look around a little longer", {"click blank"}},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    // The log keeps growing through the cases, so lines already there are counted and left out of
    // the comparison.
    const std::size_t before = lines().size();
    auto& shown = ShowText<TextPic>("TextPic", text);
    std::vector<std::string> heard;
    shown.m_OnHrefClick.Add([&heard](const std::string& name) { heard.push_back(name); });
    // The box is 100 high, so 40 below its middle is still inside it, 10 above the lower edge, but
    // off the link.
    testing_support::Tap(OnScreen(shown, shown.rect().rect()) + Vector2{0, -40});
    // Both texts report an empty name for a miss, but the blank click is logged for the one that
    // contains a link.
    EXPECT_EQ(heard, std::vector<std::string>{""});
    const std::vector<std::string> after = lines();
    EXPECT_EQ(std::vector(after.begin() + static_cast<long>(before), after.end()), expected);
    engine::Destroy(shown.node());
    Step();
  }
}

TEST_F(TextTest, ARichTextWhoseGateIsShutRebuildsOnlyOnceAfterEachNewText) {
  auto& shown = ShowText<RichText>("RichText", "first");
  shown.awayReflesh = false;
  shown.SetText("second");
  shown.SetVerticesDirty();
  Step();
  // The vertex count would be the same after a rebuild of the same text, so the mesh's id is what
  // tells whether one took place.
  const auto built = shown.meshId();
  EXPECT_GT(shown.mesh().vertexCount(), 0);
  shown.SetVerticesDirty();
  Step();
  EXPECT_EQ(shown.meshId(), built);
  // A new size brings on another pass without a new text. The six letters of "second" must still
  // be there, 24 vertices in all.
  shown.rect().SetSizeDelta({280, 100});
  Step();
  EXPECT_EQ(shown.mesh().vertexCount(), 4 * 6) << "a pass with the gate shut shows the last text again";
}

TEST_F(TextTest, MalformedMarkupShowsAsTextAndLoadsNothingFromOutsideTheResources) {
  const char* texts[] = {
      "<quad name=emoji_coin size=abc width=1 />",          "<a href=>empty</a> <a href=x>unclosed",
      "<quad name=../settings size=30 width=1 />",          "<quad name=/etc/passwd size=30 width=1 />",
      "<quad name=emoji_coin size=30% width=1 height=0 />", "<<quad name= size=1 width=1 />>",
  };
  for (const std::string type : {"RichText", "TextPic", "CorviPicText"}) {
    for (const char* text : texts) {
      SCOPED_TRACE(type + ": " + text);
      auto& shown = ShowText<PictureText>(type, text);
      Step();
      // CorviPicText is measured against its text as given, the other two against the output text
      // left after their link markup is replaced.
      const std::string drawn = type == "CorviPicText" ? shown.text() : shown.outputText();
      EXPECT_EQ(shown.mesh().vertexCount(), 4 * engine::Utf16Length(drawn)) << "every unit is drawn";
      for (const auto& image : shown.imagesPool()) {
        // An entry may be null or have no sprite. Where one did load it must be emoji_coin, so
        // names with a parent folder or a leading slash bring in nothing.
        if (image && image->sprite()) {
          EXPECT_EQ(image->sprite()->name, "emoji_coin");
        }
      }
      engine::Destroy(shown.node());
      Step();
    }
  }
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(TextTest, TextThatIsTooWideEndsInTheReplacement) {
  Node& node = Show(R"({"name": "Fit", "rect": {"sizeDelta": [100, 30]},
      "components": [{"type": "Text", "fontSize": 20}, {"type": "ReplaceOverlengthWithText"}]})");
  auto& fit = *node.GetComponent<ReplaceOverlengthWithText>();
  const std::string seven = "Walleye", chinese = "钓鱼大赛冠军奖杯";
  const auto fitting = [&](const std::string& text, int units) {
    // The width of the first so many units in the current font, with half a unit to spare so that
    // rounding cannot tip an exact fit over.
    return fit.GetStringWidth(engine::Utf16Substring(text, 0, units)) + 0.5f;
  };
  // Room for five units shows four and the dots, and room for three shows two. When nothing fits,
  // the dots stand alone even though they are wider than the box, while an empty text stays empty.
  const struct {
    std::string text;
    float width;
    std::string shown;
  } cases[] = {
      {seven, fitting(seven, 7), seven},
      {seven, fitting(seven, 5), "Wall..."},
      {chinese, fitting(chinese, 3), "钓鱼..."},
      {seven, 1, "..."},
      {"", 0, ""},
  };
  for (const auto& [text, width, shown] : cases) {
    SCOPED_TRACE(text);
    // The width is set before the text, so the shortening done by SetText measures against this
    // case's box.
    node.rect()->SetSizeDelta({width, 30});
    fit.SetText(text);
    EXPECT_EQ(fit.textCom->text(), shown);
    EXPECT_EQ(fit.originalText(), text);
  }
}

TEST(TextOutlineBoxes, EachTriangleCarriesTheBoxOfItsGlyphCoordinates) {
  std::vector<engine::UiVertex> triangles(7);
  // Two triangles of one quad. Both contain the corners (0.1, 0.2) and (0.3, 0.5), so the least
  // and greatest coordinates of either triangle already give the whole glyph's box.
  const Vector2 quad[] = {{0.1f, 0.2f}, {0.3f, 0.2f}, {0.3f, 0.5f}, {0.1f, 0.2f}, {0.3f, 0.5f}, {0.1f, 0.5f}};
  for (int v = 0; v < 6; ++v) triangles[v].uv[0] = quad[v];
  triangles[6].uv[0] = {0.9f, 0.9f};
  SpanGlyphBoxes(triangles);
  for (int v = 0; v < 6; ++v) {
    EXPECT_EQ(triangles[v].uv[1], Vector2(0.1f, 0.2f));
    EXPECT_EQ(triangles[v].uv[2], Vector2(0.3f, 0.5f));
  }
  EXPECT_EQ(triangles[6].uv[1], Vector2()) << "a vertex of no whole triangle stays as it was";
}

TEST_F(TextTest, AnOutlineDrawsWithTheSharedOutlineMaterialWhileEnabled) {
  Core::ShaderX::ShaderManager::Init();
  Node& early = Node::Create("Early");  // made before it joins a canvas
  early.AddComponent<Text>();
  early.AddComponent<TextOutline>();
  // Off the canvas the outline has nothing to ask for channels. Joining must make up for that, or
  // the boxes in uv[1] and uv[2] would not be passed on.
  EXPECT_EQ(root->GetComponent<engine::Canvas>()->extraUvChannels, 0);
  early.SetParent(root);
  EXPECT_EQ(root->GetComponent<engine::Canvas>()->extraUvChannels, 3) << "the glyph boxes reach the shader";

  Text& first = ShowText("Text", "钓 Fish");
  Text& second = ShowText("Text", "鱼 Bait");
  auto& outline = first.node().AddComponent<TextOutline>();
  second.node().AddComponent<TextOutline>();
  Step();
  ASSERT_TRUE(first.material());
  EXPECT_EQ(first.material()->shader->name, "UI/TextOutline");
  EXPECT_EQ(first.material(), second.material()) << "one material for every outlined text";
  // The mask leaves other channels out of the check, as the canvas may carry them for other
  // widgets.
  EXPECT_EQ(first.canvas()->extraUvChannels & 3, 3);

  // Set through the first text's outline and read from the second's material: the colour belongs
  // to the shared material, so a change recolours both texts.
  outline.SetOutlineColor(engine::Color(1, 0, 0, 1));
  EXPECT_EQ(second.material()->GetColor("_OutlineColor"), engine::Color(1, 0, 0, 1));
  const auto& vertex = first.mesh().vertices()[4];
  EXPECT_LE(vertex.uv[1].x, vertex.uv[0].x);
  EXPECT_GE(vertex.uv[2].x, vertex.uv[0].x);
  EXPECT_LT(vertex.uv[1].x, vertex.uv[2].x) << "a glyph's box has width";

  outline.SetEnabled(false);
  EXPECT_FALSE(first.material()) << "back to the default";
  // Enabling again brings back the shared material, not a private copy that later colour changes
  // would miss.
  outline.SetEnabled(true);
  EXPECT_EQ(first.material(), second.material());
}

}  // namespace
}  // namespace UI::UIComponent
