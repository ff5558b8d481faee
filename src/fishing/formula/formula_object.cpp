/*
 * Makes the test record on first request and hands out the held one afterwards.
 */
#include "fishing/formula/formula_object.h"

#include "engine/core/context.h"
#include "engine/world/node.h"

namespace Fishing::EditorFormula {

namespace {
struct Made {
  engine::Ref<FormulaObject> record;
};
}  // namespace

FormulaObject& FormulaObject::Instance() {
  Made& made = engine::State<Made>();
  // Asking is enough to add a node to the world.
  if (!made.record) made.record = engine::Node::Create("FormulaObject").AddComponent<FormulaObject>();
  return *made.record;
}

}  // namespace Fishing::EditorFormula
