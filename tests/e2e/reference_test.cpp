#include "engine/core/files.h"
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

}  // namespace
