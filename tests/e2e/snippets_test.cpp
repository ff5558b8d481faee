#include <algorithm>
#include <filesystem>
#include <map>
#include <ranges>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/render/texture_2d.h"
#include "support/build_paths.h"
#include "support/process.h"
#include "support/world_test.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using namespace testing_support;

/// The Lua blocks of a document, in order, as a reader would copy them.
std::vector<std::string> LuaBlocks(const std::string& document) {
  std::vector<std::string> blocks;
  std::optional<std::string> block;
  for (const std::string& line : engine::Split(engine::ReadFile(SourcePath(document)), "\n")) {
    if (!block && line == "```lua") {
      block.emplace();
    } else if (block && line == "```") {
      blocks.push_back(*std::exchange(block, std::nullopt));
    } else if (block) {
      *block += line + "\n";
    }
  }
  return blocks;
}

/// One block of a document, run as written between what a fragment needs and a check of what the text says it does.
struct Snippet {
  const char* document;
  const char* what;                ///< What it stands for in a failure.
  std::string given;               ///< What a fragment takes from its surroundings; nothing for a whole script.
  std::string then;                ///< Prints what the block has done, and quits, unless the block does.
  std::string prints;              ///< All of standard output.
  std::vector<std::string> flags;  ///< Those of the document's command, where it gives one.
  bool showsTheWorld = false;      ///< Its last frame, saved, is mostly neither black nor any one colour.
  std::string logs;                ///< A line that standard error holds.
};

// Waits for the frames that a load or a tween needs, then prints and quits.
std::string After(double seconds, const std::string& check) {
  return "ScriptTimer.New():BeginTimerDelay(" + std::to_string(seconds) + ", function() " + check +
         " Engine.Quit(0) end)\n";
}

constexpr const char* kReadme = "README.md";
constexpr const char* kScripting = "docs/scripting.md";
constexpr const char* kFoundation = "docs/foundation.md";

// For a block whose printed lines hang on the day or the time zone: it prints into `printed`, and `Printed` then
// prints `what` of each of those lines.
constexpr const char* kHoldPrinted = R"(local printed, hostPrint = {}, print
  print = function(...) printed[#printed + 1] = {...} end
  )";
std::string Printed(const std::string& what) {
  return "for _, line in ipairs(printed) do hostPrint(" + what + ") end\n";
}

std::vector<Snippet> Snippets() {
  const std::vector<std::string> yard = {"--headless", "--fixed-dt=0.05", "--frames=60"};
  const std::vector<std::string> lake = {"--headless", "--fixed-dt=0.05", "--frames=120"};
  return {
      {kReadme, "the bobbing buoy", "", "", "the buoy bobbed to y = 1.14\n", {"--no-render", "--fixed-dt=0.05"}},
      {kReadme, "the yard", "", "", "", yard, true},
      {kScripting, "the yard", "", "", "", yard, true},
      {kScripting, "calling the host", "require 'events'\n",
       After(0.2, "print(node.name, node.transform.position.y, node.transform:GetChild(0).name)"), "buoy\t1\tspray\n"},
      {kScripting, "the recycling list and a link",
       R"(require 'events'
         local panels = require("panels")
         local window = panels.open("LoopList")
         local rich = panels.open("TextPanel").transform:Find("Rich").node:GetComponent("RichText")
         local catches = {"Perch", "Koi", "Trout"}
         )",
       After(0.2, R"(print(list.ItemGoList[1].transform:Find("Label").node:GetComponent("Text").text)
                     rich.onHrefClick:Invoke("shop"))"),
       "Perch\nclicked shop\n"},
      {kScripting, "the fishing view at the lake", "", "", "bite 1\n", lake, true},
      {kScripting, "the widgets' listeners",
       R"(require 'events'
         local node = UtilsForUI.CreateImageRect("Pad", nil).node
         local button = node:AddComponent("Button")
         local function onDown() end
         local function onClick() end
         local function onRepeat() end
         )",
       After(0.1, "print('listening')"), "listening\n"},
      {kScripting, "a window's own sequence",
       R"(require 'events'
         local box = UtilsForUI.CreateImageRect("Box", nil)
         local window = UtilsForUI.AddComponent(box.node, "TweenPosition")
         local record = TweenPosInfo.New()
         record.animatype = AnimationType.ToMove
         record.targetObject = box
         record.targetType = TweenTargetType.TargetByMove
         record.IsAnchoredUsePosition = true
         record.TargetEndVect3 = Engine.Vector3(100, 0, 0)
         record.Duration = 0.5
         local function done() print("moved to", box.anchoredPosition.x) Engine.Quit(0) end
         )",
       "", "moved to\t100\n"},
      {kScripting, "the tank's feed", "require 'events'\n", "", "1\n", {"--headless", "--frames=400"}, true},
      {kFoundation, "the helpers' values", std::string(R"(require 'events'
         local folder = "{folder}"
         local path = folder .. "/catch.bin"
         local file = io.open(path, "wb") file:write("\0\0\0\42") file:close()
         )") + kHoldPrinted,
       Printed("line[3], type(line[4])") +
           "hostPrint(TimeUtil.ConvertDateTimeInt(TimeUtil.GetNowTime()), #text, number, count, totals[7])\n"
           "Engine.Quit(0)\n",
       "12:00\tnumber\n0\t4\t42\t1\t1.5\n"},
      {kFoundation,
       "logging an error",
       "require 'events'\n",
       "Engine.Quit(0)\n",
       "",
       {},
       false,
       "[exception] the reel jammed"},
  };
}

std::shared_ptr<engine::Texture2D> Picture(const std::string& path) {
  return engine::Texture2D::Decode(engine::ReadFile(path));
}

/// What a grid of a picture's pixels shows: the share that is not black, and the share of its commonest colour, told
/// apart in steps of 1/16.
struct Look {
  float lit = 0;
  float commonest = 0;
};

Look LookAt(const engine::Texture2D& picture) {
  int lit = 0, all = 0;
  std::map<int, int> colours;
  for (int y = 0; y < picture.height(); y += 10) {
    for (int x = 0; x < picture.width(); x += 10, ++all) {
      const engine::Color pixel = picture.GetPixel(x, y);
      if (pixel.r + pixel.g + pixel.b > 0.05f) ++lit;
      const auto step = [](float channel) { return static_cast<int>(std::clamp(channel, 0.f, 1.f) * 15.99f); };
      ++colours[step(pixel.r) * 256 + step(pixel.g) * 16 + step(pixel.b)];
    }
  }
  const auto most = std::ranges::max(colours | std::views::values);
  return {static_cast<float>(lit) / std::max(all, 1), static_cast<float>(most) / std::max(all, 1)};
}

/// README.md and every document of docs/, in order.
std::vector<std::string> Documents() {
  std::vector<std::string> documents = {kReadme};
  for (const auto& entry : std::filesystem::directory_iterator(SourcePath("docs"))) {
    if (entry.path().extension() == ".md") documents.push_back("docs/" + entry.path().filename().string());
  }
  std::sort(documents.begin() + 1, documents.end());
  return documents;
}

// The blocks are read from the documents themselves, so that they cannot drift apart from what is run here; a row
// holds only what the text around its block says that it does. A new document with a block and no row fails.
TEST(Snippets, EveryLuaBlockOfTheDocumentsDoesWhatItsTextSays) {
  const std::vector<Snippet> snippets = Snippets();
  for (const std::string& document : Documents()) {
    const std::vector<std::string> blocks = LuaBlocks(document);
    const auto rows = std::ranges::count(snippets, std::string_view(document), &Snippet::document);
    ASSERT_EQ(static_cast<std::ptrdiff_t>(blocks.size()), rows)
        << document << ": a block without a row, or a row without a block";

    std::size_t next = 0;
    for (const Snippet& snippet : snippets) {
      if (snippet.document != std::string_view(document)) continue;
      SCOPED_TRACE(std::string(document) + ", " + snippet.what);
      const TemporaryFolder folder;
      std::vector<std::string> flags = snippet.flags;
      if (snippet.showsTheWorld) flags.push_back("--screenshot=" + folder / "last.png");
      const std::string given = engine::ReplaceAll(snippet.given, "{folder}", folder.path());
      const Outcome outcome = RunScript(given + blocks.at(next++) + snippet.then, flags);
      EXPECT_EQ(outcome.status, 0) << outcome.err;
      EXPECT_EQ(outcome.out, snippet.prints) << outcome.err;
      EXPECT_THAT(outcome.err, Not(HasSubstr("[error]")));
      EXPECT_THAT(outcome.err, HasSubstr(snippet.logs));
      if (snippet.showsTheWorld) {
        const Look look = LookAt(*Picture(folder / "last.png"));
        EXPECT_GT(look.lit, 0.5f) << "mostly black";
        EXPECT_LT(look.commonest, 0.8f) << "mostly one colour";
      }
    }
  }
}

}  // namespace
