/*
 * Publishes the formula test record and its manager to the scripts. The record's fields are
 * exposed directly, while the manager offers getters and setters that also work when no record is
 * set. The quoted names are what scripts look up, so their spelling, such as "PullFoce" and
 * "Foward", has to stay in step with the scripts and not just with the C++ members.
 */
#include "fishing/bindings.h"
#include "engine/core/describe.h"
#include "fishing/formula/formula_manager.h"

void Fishing::RegisterFormulaTypes(engine::Types& types) {
  using EditorFormula::FormulaObject;
  using M = FormulaManager;
  using R = FormulaObject;
  // Reading "Instance" is not a passive look: it makes the record, with its node, when there is
  // none. It does not assign the manager's `formulaObject`, so the manager's reads stay at 0 until
  // that is set.
  types.Component<R>("Fishing.EditorFormula.FormulaObject")
      .StaticProperty("Instance", [] { return engine::Ref<R>(R::Instance()); })
      .Member("testFloatsFishPoolId", &R::testFloatsFishPoolId)
      .Member("testFloatsFishId", &R::testFloatsFishId)
      .Member("testFishRodId", &R::testFishRodId)
      .Member("testBaitId", &R::testBaitId)
      .Member("testFishLineId", &R::testFishLineId)
      .Member("testFishHookId", &R::testFishHookId)
      .Member("testBuoyId", &R::testBuoyId)
      .Member("testOrnamentId", &R::testOrnamentId)
      .Member("testDrugId", &R::testDrugId)
      .Member("testRoleId", &R::testRoleId)
      .Member("_perfectType", &R::_perfectType)
      .Member("testDisType", &R::testDisType)
      .Member("testHierType", &R::testHierType)
      .Member("testPullFoce", &R::testPullFoce)
      .Member("testLineAIAngle", &R::testLineAIAngle)
      .Member("testAngle", &R::testAngle)
      .Member("isBigFish", &R::isBigFish)
      .Member("isCalculation", &R::isCalculation);
  // "SetCurPullFoce" writes to the record, while the similarly named "SetPullFoce" belongs to the
  // reports at the end, which accept their arguments and drop them. The reports keep full
  // parameter lists so that script calls still find a method of the right shape.
  types.Singleton<M>("FormulaManager")
      .Property("formulaObject", &M::formulaObject)
      .Method("GetFishPoolId", &M::GetFishPoolId)
      .Method("GetFishId", &M::GetFishId)
      .Method("GetFishRodId", &M::GetFishRodId)
      .Method("GetFishBaitId", &M::GetFishBaitId)
      .Method("GetFishLineId", &M::GetFishLineId)
      .Method("GetFishHookId", &M::GetFishHookId)
      .Method("GetFishBuoyId", &M::GetFishBuoyId)
      .Method("GetDrugId", &M::GetDrugId)
      .Method("GetOrnamentId", &M::GetOrnamentId)
      .Method("GetRoleId", &M::GetRoleId)
      .Method("GetPerfectType", &M::GetPerfectType)
      .Method("GetDisType", &M::GetDisType)
      .Method("GetHierType", &M::GetHierType)
      .Method("GetPullFoce", &M::GetPullFoce)
      .Method("GetLineToAIFowardAngle", &M::GetLineToAIFowardAngle)
      .Method("GetLineProjectToAIFowardAngle", &M::GetLineProjectToAIFowardAngle)
      .Method("GetIsBigFish", &M::GetIsBigFish)
      .Method("SetCurPullFoce", &M::SetCurPullFoce)
      .Method("SetLineToAIFowardAngle", &M::SetLineToAIFowardAngle)
      .Method("SetLineProjectToAIFowardAngle", &M::SetLineProjectToAIFowardAngle)
      .Method("SetFishId", &M::SetFishId)
      .Method("SetIsCalculation", &M::SetIsCalculation)
      // Reports for a tuning display, which the game does not have.
      .Method("SetBiteInfo", [](M&, float, float, float, float, float, float, float, int, float) {})
      .Method("SetBitTime", [](M&, float, float) {})
      .Method("SetDragEfficiency", [](M&, float, float, float) {})
      .Method("SetInjuryValue", [](M&, float, float, float, float, float, float, float) {})
      .Method("SetPullFoce", [](M&, float, float, float, float, float, float, float, float) {})
      .Method("SetRoleInfo", [](M&, float, float, float, float, float, float, float, int) {});
}
