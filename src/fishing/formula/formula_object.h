#pragma once

#include "engine/world/component.h"

namespace Fishing::EditorFormula {

/// Test inputs for the scripts' fishing formulas, set by hand while the formulas are tuned. The game makes none.
class FormulaObject : public engine::Component {
 public:
  int testFloatsFishPoolId = 0;
  int testFloatsFishId = 0;
  int testFishRodId = 0;
  int testBaitId = 0;
  int testFishLineId = 0;
  int testFishHookId = 0;
  int testBuoyId = 0;
  int testOrnamentId = 0;
  int testDrugId = 0;
  int testRoleId = 0;
  int _perfectType = 0;
  int testDisType = 0;
  int testHierType = 0;
  float testPullFoce = 0;
  float testLineAIAngle = 0;
  float testAngle = 0;
  bool isBigFish = false;
  bool isCalculation = false;

  /// The one record, made on a node of its own on first use.
  static FormulaObject& Instance();
};

}  // namespace Fishing::EditorFormula
