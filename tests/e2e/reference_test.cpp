#include "engine/core/files.h"
#include "engine/core/text.h"
#include "support/build_paths.h"
#include "support/process.h"
#include "support/world_test.h"

namespace {

using namespace testing_support;

TEST(ScriptReference, IsTheOneThatTheTypeDescriptionsGive) {
  const Outcome generated = RunProcess({BuildPath("tightline-reference")});
  ASSERT_EQ(generated.status, 0) << generated.err;
  EXPECT_TRUE(generated.out == engine::ReadFile(SourcePath("docs/script-members.md")))
      << "Run build/tightline-reference > docs/script-members.md";
}

TEST(ScriptReference, NamesEveryTypeAsTheScriptsKnowIt) {
  const Outcome generated = RunProcess({BuildPath("tightline-reference")});
  ASSERT_EQ(generated.status, 0) << generated.err;
  // A C++ name (with its namespaces or its template's arguments) stands where a type was not described, and two
  // marks where one nil was said twice.
  for (const std::string_view wrong : {"::", "<", "??"}) {
    std::size_t line = 0;
    for (const std::string& text : engine::Split(generated.out, "\n")) {
      ++line;
      const std::size_t at = text.find(wrong);
      EXPECT_EQ(at, std::string::npos) << "line " << line << ": ..." << text.substr(at < 60 ? 0 : at - 60, 120);
    }
  }
}

}  // namespace
