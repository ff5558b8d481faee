/*
 * Puts named accessors over one optional record. Each getter and setter names a field by member
 * pointer and passes it to Read or Write, the two places that test whether the record is there, so
 * callers need no check of their own.
 */
#pragma once

#include "fishing/formula/formula_object.h"
#include "foundation/singleton/singleton_component.h"

/// Where the scripts read test inputs for their fishing formulas and report what the formulas worked out. Without a
/// test record, which is how the game runs, every read answers 0 or false and every write and report is ignored.
class FormulaManager : public Utils::Singleton::SingletonComponent<FormulaManager> {
 public:
  using Record = Fishing::EditorFormula::FormulaObject;

  // May be empty at any time; the accessors test it on each call and keep no copy of its values.
  engine::Ref<Record> formulaObject;

  int GetFishPoolId() const { return Read(&Record::testFloatsFishPoolId); }
  int GetFishId() const { return Read(&Record::testFloatsFishId); }
  int GetFishRodId() const { return Read(&Record::testFishRodId); }
  int GetFishBaitId() const { return Read(&Record::testBaitId); }
  int GetFishLineId() const { return Read(&Record::testFishLineId); }
  int GetFishHookId() const { return Read(&Record::testFishHookId); }
  int GetFishBuoyId() const { return Read(&Record::testBuoyId); }
  int GetDrugId() const { return Read(&Record::testDrugId); }
  int GetOrnamentId() const { return Read(&Record::testOrnamentId); }
  int GetRoleId() const { return Read(&Record::testRoleId); }
  int GetPerfectType() const { return Read(&Record::_perfectType); }
  int GetDisType() const { return Read(&Record::testDisType); }
  int GetHierType() const { return Read(&Record::testHierType); }
  float GetPullFoce() const { return Read(&Record::testPullFoce); }
  // Takes testAngle, whereas the projected angle below takes testLineAIAngle. The setters use the
  // same pairs, so a change to one side must be made to the other.
  float GetLineToAIFowardAngle() const { return Read(&Record::testAngle); }
  float GetLineProjectToAIFowardAngle() const { return Read(&Record::testLineAIAngle); }
  bool GetIsBigFish() const { return Read(&Record::isBigFish); }

  void SetCurPullFoce(float value) { Write(&Record::testPullFoce, value); }
  void SetLineToAIFowardAngle(float value) { Write(&Record::testAngle, value); }
  void SetLineProjectToAIFowardAngle(float value) { Write(&Record::testLineAIAngle, value); }
  // Sets the id and the size flag together, so that GetIsBigFish speaks of the same fish as
  // GetFishId.
  void SetFishId(int value, bool isBigFish) {
    Write(&Record::testFloatsFishId, value);
    Write(&Record::isBigFish, isBigFish);
  }
  void SetIsCalculation(bool value) { Write(&Record::isCalculation, value); }

 private:
  template <class T>
  T Read(T Record::*property) const {
    // T{} is 0 for the numbers and false for the flags.
    return formulaObject ? (*formulaObject).*property : T{};
  }
  // T is deduced from both arguments, so the value must have exactly the field's type; an int for
  // a float field does not compile.
  template <class T>
  void Write(T Record::*property, T value) {
    if (formulaObject) (*formulaObject).*property = value;
  }
};
