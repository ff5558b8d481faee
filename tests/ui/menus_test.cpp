/*
 * Drives two menu widgets with taps on laid-out templates, then runs a whole script in a separate
 * player process. The two fixture classes fill a menu in their constructors and register callbacks
 * that write into plain vectors, so a test taps, steps the frames and compares what the vectors
 * and the widget's own fields hold. Steps matter: layout, scrolling and slides finish in later
 * frames, not inside the tap. The menus keep removed entries and items for reuse, which several
 * tests check through slot numbers, titles and counts.
 */
#include <fstream>

#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "support/build_paths.h"
#include "support/process.h"
#include "ui/menus_and_sliders_fixture.h"
#include "ui/widgets/smart_menu.h"
#include "ui/widgets/smart_menu_up.h"

namespace UI {
namespace {

using namespace engine;
using namespace testing_support;
using testing::ElementsAre;

// Starts each test with six shut entries, 0 to 5, of three items each, and with empty records of
// picks and header clicks.
class SmartMenuTest : public MenusAndSlidersFixture {
 protected:
  SmartMenuTest() {
    window = Show("SmartMenu");
    menu = Find<SmartMenu>(*window, "SmartMenu");
    menu->Init();
    for (int entry = 0; entry < 6; ++entry) {
      menu->AddMenu("分类 Group " + std::to_string(entry));
      for (int item = 0; item < 3; ++item) menu->AddSubMenu(entry, "项目 Item " + std::to_string(item));
      // Shutting comes after the items are added, because an item added to a shut entry shows.
      menu->SetMenuActive(entry, false);
    }
    menu->AddOnValueChange([this](int entry, int item) { picks.push_back({entry, item}); });
    menu->AddOnClickMenu([this](int entry) { headers.push_back(entry); });
    Step();
  }

  // Taps the header's background child as a touch would. The step lets the fold and the scroll
  // settle before the test looks or taps again.
  void ClickHeader(int entry) {
    Tap(*menu->GetMenu(entry)->FindChild("BG"));
    Step();
  }

  bool Open(int entry) const { return menu->menus.at(entry)->isSubMenuVisible; }
  const std::shared_ptr<Sprite>& Background(int entry) const { return menu->menus.at(entry)->bg->sprite(); }

  Ref<Node> window;
  Ref<SmartMenu> menu;
  std::vector<std::pair<int, int>> picks;
  std::vector<int> headers;
};

TEST_F(SmartMenuTest, AHeaderClickFoldsItsEntryAndShutsTheOneBefore) {
  ClickHeader(2);
  EXPECT_TRUE(Open(2));
  ClickHeader(2);
  EXPECT_FALSE(Open(2));
  // Folding an entry by its own header does not deselect it: it stays the last menu and keeps the
  // focus image. Opening another entry takes both away.
  EXPECT_EQ(menu->lastMenu, 2);
  EXPECT_EQ(Background(2), menu->image_focus);

  ClickHeader(3);
  menu->ContentRect->SetAnchoredPosition({0, 0});  // back up to where header 1 shows
  Step();
  ClickHeader(1);
  EXPECT_FALSE(Open(3));
  EXPECT_EQ(Background(3), menu->image_unfocus);
  EXPECT_TRUE(Open(1));
  // The click callback hears folding clicks as well as opening ones, hence 2 twice.
  EXPECT_THAT(headers, ElementsAre(2, 2, 3, 1));
  EXPECT_FALSE(menu->menus[3]->SubMenu[0]->Root->activeSelf());
}

TEST_F(SmartMenuTest, AnItemClickReportsItsEntryAndItem) {
  // The items of a shut entry are inactive, so the entry must be opened before one of them can be
  // tapped.
  ClickHeader(1);
  Tap(*menu->menus[1]->SubMenu[2]->Root);
  EXPECT_THAT(picks, ElementsAre(std::pair{1, 2}));
}

TEST_F(SmartMenuTest, AHeaderClickScrollsItToTheTopOnceLaidOut) {
  const float view = menu->ViewPortRect->rect().height;
  ClickHeader(4);
  // Six shut headers of 70 with gaps of 2 and the three items of entry 4: 6 * 70 + 5 * 2 + 3 * 60.
  const float content = menu->ContentRect->rect().height;
  ASSERT_FLOAT_EQ(content, 610);
  // Header 4 starts below four headers with their gaps, 4 * (70 + 2) = 288. The scroll stops
  // earlier if less than that hangs over the view.
  EXPECT_FLOAT_EQ(menu->ContentRect->anchoredPosition().y, std::min(288.f, content - view));

  ClickHeader(4);
  menu->RemoveAllMenus();
  menu->AddMenu("只有 Only");
  menu->OnClickMenu(0);
  Step(2);
  EXPECT_FLOAT_EQ(menu->ContentRect->anchoredPosition().y, 0);  // shorter than the view
}

TEST_F(SmartMenuTest, RemovedEntriesAndItemsComeBackInPlace) {
  // Opened first, so that the fold state which survives the removal differs from the one the
  // constructor set.
  ClickHeader(0);
  menu->RemoveAllMenus();
  menu->AddMenu("再来 Again");
  EXPECT_EQ(menu->GetMenuInView(), 1);
  EXPECT_EQ(menu->menus[0]->title->text(), "再来 Again");
  EXPECT_TRUE(Open(0));  // its fold state and items stay
  EXPECT_EQ(menu->GetSubMenusCount(0), 3);

  menu->RemoveSubMenu(0, 0);
  EXPECT_EQ(menu->GetSubMenusCount(0), 2);
  // The new item takes slot 2, the count at that moment, and not slot 0, which was just removed.
  // Slot 2 gets the new title while slot 0 stays hidden.
  menu->AddSubMenu(0, "新 New");
  EXPECT_EQ(menu->GetSubMenusCount(0), 3);
  EXPECT_EQ(menu->menus[0]->SubMenu[2]->title->text(), "新 New");
  EXPECT_FALSE(menu->menus[0]->SubMenu[0]->Root->activeSelf());

  // With the count back at zero the next item goes into slot 0, which shows again.
  menu->RemoveSubMenus(0);
  menu->AddSubMenu(0, "首 First");
  EXPECT_EQ(menu->menus[0]->SubMenu[0]->title->text(), "首 First");
  EXPECT_TRUE(menu->menus[0]->SubMenu[0]->Root->activeSelf());

  // An item added to a shut entry shows.
  menu->AddMenu(std::nullopt);
  menu->AddSubMenu(1, "x");
  EXPECT_FALSE(Open(1));
  // Slot 3, because entry 1 also came back with its three items.
  EXPECT_TRUE(menu->menus[1]->SubMenu[3]->Root->activeSelf());
}

TEST_F(SmartMenuTest, BadIndicesLogTheirLinesOrDoNothing) {
  EXPECT_FALSE(menu->GetMenu(9));
  EXPECT_FALSE(menu->GetSubMenuPivot(9, 0));
  EXPECT_FALSE(menu->GetSubMenuPivot(0, 9));
  EXPECT_EQ(menu->GetSubMenusCount(-1), 0);
  menu->RemoveSubMenu(0, 7);
  menu->SetMenuActive(-3, true);
  menu->AddSubMenu(42, "none");
  // Seven bad calls leave three lines: one of the two pivot calls, the removal, the activation and
  // the addition say nothing.
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("GetMenu failed! Index start from 0."),
                                        testing::HasSubstr("Get menu pivot failed! Index start from 0."),
                                        testing::HasSubstr("GetSubMenusCount() failed! Index start from 0.")));
  EXPECT_EQ(menu->GetSubMenusCount(0), 3);

  // Without a focus image the click still opens the entry; the background keeps its old sprite and
  // one line is logged.
  menu->image_focus = nullptr;
  const auto before = Background(2);
  ClickHeader(2);
  EXPECT_TRUE(Open(2));
  EXPECT_EQ(Background(2), before);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Set Menu Image Faild!")));
}

TEST_F(SmartMenuTest, ScriptsFillAndHearTheMenu) {
  // `heard` is a global so that the later Lua call can read it. OnClickMenu(0) opens the entry
  // without a touch, which makes its item tappable after a step.
  Lua(R"(
    local menu = Engine.Node.Find("MenuWindow/SmartMenu"):GetComponent("SmartMenu")
    menu:RemoveAllMenus()
    menu:AddMenu("钓点 Spots")
    menu:AddSubMenu(0, "湖 Lake")
    heard = ""
    menu:AddOnValueChange(function(m, i) heard = heard .. m .. ":" .. i end)
    menu:OnClickMenu(0)
  )");
  Step();
  Tap(*menu->menus[0]->SubMenu[0]->Root);
  EXPECT_EQ(Lua("return heard").text(), "0:0");
}

class SmartMenuUpTest : public MenusAndSlidersFixture {
 protected:
  SmartMenuUpTest() {
    widget = Show("SmartMenuUp", {0, -250});
    menu = widget->GetComponent<SmartMenuUp>();
    menu->Init();
    for (const char* title : {"竹竿 Bamboo", "碳素 Carbon", "玻璃 Glass"}) menu->AddSubMenu(title);
    menu->AddOnValueChange([this](int index) { picks.push_back(index); });
    Step(2);
  }

  // The list's height decides its place: 0 when it is up, minus its height when it is away.
  float listY() const { return menu->group->localPosition().y; }

  Ref<Node> widget;
  Ref<SmartMenuUp> menu;
  std::vector<int> picks;
};

TEST_F(SmartMenuUpTest, AClickSlidesTheListUpAndAPickSlidesItAway) {
  EXPECT_TRUE(menu->sign->node().activeSelf());
  EXPECT_FALSE(menu->mask->activeSelf());
  Tap(*widget);
  EXPECT_TRUE(menu->isInTween);
  Tap(*widget);  // ignored while sliding
  StepSeconds(0.5f);
  EXPECT_TRUE(menu->IsMenuVisible());
  EXPECT_FLOAT_EQ(listY(), 0);
  EXPECT_TRUE(menu->mask->activeSelf());
  const float height = menu->group->rect().height;
  // Three items of 56, two gaps of 2 and 8 more make 180.
  EXPECT_FLOAT_EQ(height, 3 * 56 + 2 * 2 + 8);

  Tap(*menu->GetSubMenu(1));
  // The pick is reported by the tap itself, before the list has slid away.
  EXPECT_THAT(picks, ElementsAre(1));
  StepSeconds(0.6f);
  EXPECT_FALSE(menu->IsMenuVisible());
  EXPECT_FALSE(menu->mask->activeSelf());
  EXPECT_FLOAT_EQ(listY(), -height);
}

TEST_F(SmartMenuUpTest, RemovingAndDestroyingItems) {
  menu->RemoveSubMenu(7);
  EXPECT_FALSE(menu->GetSubMenu(3));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("RemoveSubMenu(index) faild! Index out of lenght."),
                                        testing::HasSubstr("GetSubMenu(index) faild! Index out of lenght.")));
  menu->RemoveSubMenus();
  EXPECT_EQ(menu->curActive, 0);
  EXPECT_FALSE(menu->sign->node().activeSelf());
  // Without a title the reused item keeps the one it had, here that of the first item.
  menu->AddSubMenu(std::nullopt);
  EXPECT_EQ(menu->menus[0]->title->text(), "竹竿 Bamboo");
  EXPECT_TRUE(menu->GetSubMenu(0)->activeSelf());

  Tap(*widget);
  // Destroys the items while the slide from the tap is still running, so its end must not make the
  // menu count as visible.
  menu->DestroySubMenu();
  EXPECT_TRUE(menu->menus.empty());
  EXPECT_FALSE(menu->isInTween);
  StepSeconds(0.6f);
  EXPECT_FALSE(menu->IsMenuVisible());             // the slide's end no longer counts
  EXPECT_EQ(menu->group->node().childCount(), 1);  // only the template
}

TEST_F(SmartMenuUpTest, ScriptsListenAndAddTriggers) {
  Lua(R"(
    local menu = Engine.Node.Find("DropUp"):GetComponent("SmartMenuUp")
    picked = -1
    menu:AddOnValueChange(function(i) picked = i end)
    menu:OnClickMenu(nil)
    clicks = 0
    menu:Addlistener(Engine.Node.Find("DropUp/Label"), function(event) clicks = clicks + 1 end)
    menu.onClick = SmartMenuUp.VoidDelegate(function(node) end)
  )");
  StepSeconds(0.6f);
  Tap(*menu->GetSubMenu(2));
  EXPECT_EQ(Lua("return picked").number(), 2);
  EXPECT_TRUE(Lua("return SmartMenuUp ~= nil and Engine.Node.Find('DropUp'):GetComponent('SmartMenuUp').onClick ~= nil")
                  .flag());
}

}  // namespace
}  // namespace UI

namespace UI {
namespace {

TEST(MenusAndSlidersDemo, TheSampleWidgetsAnswerReplayedTouches) {
  std::ifstream file(testing_support::SourcePath("tests/ui/scripts/menus_demo.lua"));
  const std::string script{std::istreambuf_iterator<char>(file), {}};
  const testing_support::Outcome outcome = testing_support::RunScript(
      script, {"--input=" + testing_support::SourcePath("tests/ui/scripts/menus_demo.input"), "--frames=290"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  // Each line is looked for by itself, so their order in the output is not checked.
  for (const char* line : {"group\t1\n", "item\t1\t0\n", "banner open\n", "banner shaken\n", "stars rolled\n",
                           "rod\t1\n", "range 15 18, number 8.5\n"}) {
    EXPECT_THAT(outcome.out, testing::HasSubstr(line));
  }
}

}  // namespace
}  // namespace UI
