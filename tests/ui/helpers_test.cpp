/*
 * Checks the `UtilsForUI` helpers for text, numbers, colours, pictures, scroll views, digit images
 * and components, mostly by running a short Lua chunk and comparing the value it returns. Simple
 * rules are kept as tables of a call and its expected result, and the call is added to a failure's
 * message. Tests that need nodes show them on the fixture's canvas and reach them from Lua by
 * global name. The helpers refuse bad input in different ways, with nil, -1 or a Lua error, and
 * the tests pin which one applies.
 */
#include <fstream>

#include "engine/core/files.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/graphics/image.h"
#include "support/build_paths.h"
#include "ui/events_fixture.h"
#include "ui/helpers/component_tables.h"
#include "ui/widgets/sprite_manager.h"

namespace testing_support {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(EventsTest, TextHelpersFollowTheirRules) {
  // The lists are joined with '|' so that one string shows both pieces and gaps: "a|b||c" has an
  // empty third piece. StringSplit2 takes every character of its second argument as a separator,
  // and a negative number puts its sign on every digit, so -45 gives -4 and -5.
  const std::pair<const char*, const char*> cases[] = {
      {"UtilsForUI.StringSplit('a;b;;c', ';')", "a|b||c"},
      {"UtilsForUI.StringSplit('a;b;;c', '|')", "a;b;;c"},
      {"UtilsForUI.StringSplit('1,2/3', ',')", "1|2/3"},
      {"UtilsForUI.StringSplit2('a b,c', ' ,')", "a|b|c"},
      {"UtilsForUI.DataValueToArray(0)", "0"},
      {"UtilsForUI.DataValueToArray(1000)", "1|0|0|0"},
      {"UtilsForUI.DataValueToArray(-45)", "-4|-5"},
      {"UtilsForUI.GetArrayStringToInt('[10,20]')", "10|20"},
  };
  for (const auto& [call, expected] : cases) {
    EXPECT_EQ(Cast<std::string>(Lua(std::string("return table.concat(") + call + ", '|')")), expected) << call;
  }
  // Padding goes in front of the sign, so -5 at width 4 becomes "00-5", and a number already wider
  // than asked is not cut. Length counts characters rather than bytes, and GetChar counts from 0:
  // index 1 is the second character, whose code is 0x7aff.
  const std::pair<const char*, Value> values[] = {
      {"UtilsForUI.StringSplit('', ';')", Value()}, {"UtilsForUI.PadLeft(7, 3)", "007"},
      {"UtilsForUI.PadLeft(1234, 3)", "1234"},      {"UtilsForUI.PadLeft(-5, 4)", "00-5"},
      {"UtilsForUI.StringToInt32(' -12 ')", -12},   {"UtilsForUI.HexStrToInt32('ff')", 255},
      {"UtilsForUI.HexStrToInt32('xyz')", -1},      {"UtilsForUI.GetStringLength('鱼竿a')", 3},
      {"UtilsForUI.GetChar('鱼竿', 1)", 0x7aff},
  };
  for (const auto& [call, expected] : values) EXPECT_EQ(Lua(std::string("return ") + call), expected) << call;

  EXPECT_EQ(Lua("return UtilsForUI.StringToInt32('12a')"), Value(-1));
  // These are all the errors since the test began, so the bad hex string in the table above gave
  // its -1 without reporting one.
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(EventsTest, HexColoursAreRedGreenBlueBytes) {
  // 0x80 is 128, and 128 / 255 rounds to 0.502. Six digits carry no alpha, which comes out as 1.
  EXPECT_EQ(Lua("local c = UtilsForUI.HexStrToColor('FF8000') return string.format('%.3f %.3f %.3f %.0f', c.r, c.g, "
                "c.b, c.a)"),
            Value("1.000 0.502 0.000 1"));
  // Digits that are not hexadecimal give white, whose three components add up to 3, while a string
  // that is too short raises an error.
  EXPECT_EQ(Lua("local c = UtilsForUI.HexStrToColor('GG0000') return c.r + c.g + c.b"), Value(3.f));
  EXPECT_THAT(LuaError("UtilsForUI.HexStrToColor('FF80')"), HasSubstr("outside"));
}

TEST_F(EventsTest, AFailedPictureReadLeavesNoEarlierPictureToUpload) {
  const std::string picture = dataFolder() + "/catch.png";
  // The temporary stream closes at the end of this statement, so the bytes are on disk before Lua
  // reads them. They are no real picture, which shows that the helper encodes the file as it is:
  // the three bytes become "UE5H".
  std::ofstream(picture) << "PNG";
  lua().SetGlobal("picture", picture);
  EXPECT_EQ(Lua("UtilsForUI.Image2Base64String(picture) return UtilsForUI.GetBase64String()"), Value("UE5H"));
  // The successful read before this one matters: nil here means that the failure cleared its
  // result instead of leaving "UE5H" behind.
  EXPECT_EQ(Lua("UtilsForUI.Image2Base64String(picture .. '.missing') return UtilsForUI.GetBase64String()"), Value());
  bool said = false;
  for (const LogMessage& line : logged()) said |= line.text.starts_with("img to base64String error! ");
  EXPECT_TRUE(said);
}

TEST_F(EventsTest, ARebuiltScrollViewClipsItsContentAtOnceAndLeavesOtherCanvasesAlone) {
  Node& view = Show(R"({"name": "View", "rect": {"sizeDelta": [100, 100]},
      "components": [{"type": "Image"}, {"type": "RectMask"}, {"type": "ScrollView", "content": "View/Content"}],
      "children": [{"name": "Content", "rect": {"sizeDelta": [100, 100]}, "children": [
        {"name": "Cell", "rect": {"sizeDelta": [50, 50]}, "components": [{"type": "Image"}]}]}]})",
                    "view");
  Node& other = Spawn(R"({"name": "Other", "rect": {}, "components": [{"type": "Canvas"}], "children": [
      {"name": "Pic", "rect": {"sizeDelta": [10, 10]}, "components": [{"type": "Image"}]}]})");
  Step();
  // Taken by reference, so the counts read further down are those of the moment.
  const Batcher& batches = root->GetComponent<Canvas>()->batcher();
  ASSERT_EQ(batches.batchCount(), 2) << "the view and its clipped cell";

  // The cell now spans x 475 to 525 from the centre of a mask that ends at 50.
  view.FindChild("Content/Cell")->rect()->SetAnchoredPosition({500, 0});
  // Marks a picture on the other canvas for rebuilding. A rebuild that touched every canvas would
  // then show up in the mesh count.
  other.FindChild("Pic")->GetComponent<Image>()->SetColor(Color::Red());
  const auto built = State<Canvases>().meshBuildCount();
  Lua(R"(UtilsForUI.ScrollRebuild(view:GetComponent("ScrollView")))");
  EXPECT_EQ(batches.batchCount(), 1) << "the cell is wholly outside the mask now";
  // The equal count also shows that clipping the moved cell away built no mesh.
  EXPECT_EQ(State<Canvases>().meshBuildCount(), built) << "the other canvas's picture waits for the frame's layout";
  Step();
  // The frame does the work that the scroll rebuild had left waiting.
  EXPECT_GT(State<Canvases>().meshBuildCount(), built);
}

TEST_F(EventsTest, DigitImagesGetAChildEach) {
  Node& parent = Show(R"({"name": "Digits", "rect": {}})", "digits");
  Show(
      R"({"name": "Digit", "rect": {}, "children": [{"name": "Icon", "rect": {}, "components": [{"type": "Image"}]}]})",
      "digit");
  Lua("UtilsForUI.SetImageData(digit, 'Icon', 'num_', 307, digits)");
  // 307 has three digits, hence three children.
  EXPECT_EQ(parent.childCount(), 3);
  Lua("UtilsForUI.SetImageData(digit, 'Icon', 'num_', 5, digits)");
  EXPECT_EQ(parent.childCount(), 3);  // the surplus stays
  // The error text is matched in lower case, so it is the message that is found and not the name
  // 'Missing' passed in.
  EXPECT_THAT(LuaError("UtilsForUI.SetImageData(digit, 'Missing', 'num_', 5, digits)"), HasSubstr("missing"));
}

// The digits go into Row, which is itself part of the template. Cloning the template as it stands
// after each insertion would put the earlier copies into the later ones.
TEST_F(EventsTest, DigitImagesInsideTheirTemplateCopyItAsItWasInsteadOfDoublingIt) {
  Node& digit = Show(R"({"name": "Digit", "rect": {}, "children": [
      {"name": "Icon", "rect": {}, "components": [{"type": "Image"}]}, {"name": "Row", "rect": {}}]})",
                     "digit");
  // Ten digits, the most a positive 32-bit integer can have, so ten copies are expected.
  Lua("UtilsForUI.SetImageData(digit, 'Icon', 'num_', 1234567890, digit.transform:Find('Row').node)");
  // Ten copies of the template as it was, each with its Icon and an empty Row, rather than copies within copies.
  const Node& row = *digit.FindChild("Row");
  // Stops here on a wrong count, before the children are looked into.
  ASSERT_EQ(row.childCount(), 10);
  for (int i = 0; i < row.childCount(); ++i) EXPECT_EQ(row.GetChild(i).FindChild("Row")->childCount(), 0) << i;
}

TEST_F(EventsTest, ComponentTablesKnowTheirNamesExactly) {
  Show(R"({"rect": {}, "components": [{"type": "Image"}]})");
  // The sizes are pinned, so adding or dropping a name in either table has to be reflected here.
  EXPECT_EQ(UtilsForUI::AddComponentNames().size(), 38u);
  EXPECT_EQ(UtilsForUI::GetComponentNames().size(), 63u);

  // The short names lead to registered types that may carry a prefix, and a base name such as
  // 'Graphic' finds the derived component. The order matters: the last case fetches what the
  // second one added.
  const std::pair<const char*, const char*> cases[] = {
      {"UtilsForUI.AddComponent(widget, 'PressButton')", "PressButton"},
      {"UtilsForUI.AddComponent(widget, 'UICanvasGroup')", "UI.UICanvasGroup"},
      {"UtilsForUI.AddComponent(widget, 'KeepOnSceneLoad')", "KeepOnSceneLoad"},
      {"UtilsForUI.AddComponent(widget, 'Outline')", "Engine.Outline"},
      {"UtilsForUI.GetComponent(widget, 'Image')", "Engine.Image"},
      {"UtilsForUI.GetComponent(widget, 'Graphic')", "Engine.Image"},
      {"UtilsForUI.GetComponent(widget, 'UICanvasGroup')", "UI.UICanvasGroup"},
  };
  for (const auto& [call, type] : cases) {
    const Value found = Lua(std::string("return ") + call);
    ASSERT_TRUE(found.object()) << call;
    EXPECT_EQ(TypeInfo::Of(*found.object()).name, type) << call;
  }
  // A refusal is a plain nil, not a Lua error, even for a nil node.
  const char* refused[] = {
      "UtilsForUI.AddComponent(widget, 'pressbutton')",  // letter case counts
      "UtilsForUI.GetComponent(widget, 'PressButton')",  // only the adding table knows it
      "UtilsForUI.AddComponent(widget, 'Toggle')",       // only the fetching one knows this
      "UtilsForUI.GetComponent(widget, 'Button')",       // known, but not there
      "UtilsForUI.AddComponent(nil, 'ButtonScale')",
  };
  for (const char* call : refused) EXPECT_EQ(Lua(std::string("return ") + call), Value()) << call;

  // The scripts learn the names from the guide.
  const std::string guide = ReadFile(SourcePath("docs/scripting.md"));
  for (const auto& names : {UtilsForUI::AddComponentNames(), UtilsForUI::GetComponentNames()}) {
    // The backticks are part of the search, so a name that merely occurs inside a longer one does
    // not count as documented.
    for (std::string_view name : names) EXPECT_NE(guide.find("`" + std::string(name) + "`"), guide.npos) << name;
  }
}

}  // namespace
}  // namespace testing_support
