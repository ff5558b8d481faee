/*
 * Calls the formula manager from Lua, as scripts do, first with no record attached and then with
 * one. The manager keeps no answers of its own in these tests: getters and setters work on
 * whatever `formulaObject` holds.
 */
#include "fishing/formula/formula_manager.h"
#include "support/world_test.h"

namespace testing_support {
namespace {

class FormulaTest : public WorldTest {
 protected:
  // `formulas` is a Lua global on purpose, so that each later chunk in a test can use it.
  FormulaTest() { Lua("FormulaManager.Init() formulas = FormulaManager.Instance"); }
};

TEST_F(FormulaTest, WithoutARecordReadsAreZeroAndWritesAreIgnored) {
  EXPECT_EQ(LuaError("formulas:SetCurPullFoce(3) formulas:SetFishId(7, true) formulas:SetIsCalculation(true) "
                     "formulas:SetBiteInfo(1, 2, 3, 4, 5, 6, 7, 8, 9) formulas:SetRoleInfo(1, 2, 3, 4, 5, 6, 7, 8)"),
            "");
  EXPECT_EQ(Lua("return formulas:GetPullFoce()").number(), 0);
  EXPECT_EQ(Lua("return formulas:GetFishId()").number(), 0);
  EXPECT_FALSE(Lua("return formulas:GetIsBigFish()").flag());
}

TEST_F(FormulaTest, ARecordAnswersItsTestInputsAndTakesTheWrites) {
  // The rod id and pull force are set on the record itself, the rest through the manager's
  // setters, so the reads below cover both ways in.
  Lua("local record = Fishing.EditorFormula.FormulaObject.Instance "
      "record.testFishRodId = 4 record.testPullFoce = 2.5 formulas.formulaObject = record "
      "formulas:SetFishId(7, true) formulas:SetLineToAIFowardAngle(30) formulas:SetLineProjectToAIFowardAngle(12)");
  EXPECT_EQ(Lua("return formulas:GetFishId()").number(), 7);
  EXPECT_TRUE(Lua("return formulas:GetIsBigFish()").flag());
  EXPECT_EQ(Lua("return formulas:GetFishRodId()").number(), 4);
  EXPECT_EQ(Lua("return formulas:GetPullFoce()").number(), 2.5);
  EXPECT_EQ(Lua("return formulas:GetLineToAIFowardAngle()").number(), 30);
  EXPECT_EQ(Lua("return formulas:GetLineProjectToAIFowardAngle()").number(), 12);
  EXPECT_TRUE(Lua("return Fishing.EditorFormula.FormulaObject.Instance == formulas.formulaObject").flag());
}

}  // namespace
}  // namespace testing_support
