#include "aquarium/fish/a_body_controller.h"

#include "aquarium/fish/a_fish.h"
#include "engine/core/log.h"
#include "engine/world/node.h"

namespace Aquarium::Fish {
namespace {

// The frame of the fish's parent, in which tank-space points are given.
engine::Vector3 ToParentFrame(const engine::Transform& node, engine::Vector3 world) {
  const engine::Ref<engine::Transform> parent = node.parent();
  return parent ? parent->InverseTransformPoint(world) : world;
}

}  // namespace

engine::Vector3 ABodyController::GetPosition() const { return fish().transform().position(); }

engine::Vector3 ABodyController::GetLocalPosition() const { return ToParentFrame(fish().transform(), GetPosition()); }

void ABodyController::SetLocalPosition(engine::Vector3 position) {
  engine::Transform& node = fish().transform();
  node.SetLocalPosition(position - (GetLocalPosition() - node.localPosition()));
}

void ABodyController::SetPosition(engine::Vector3 position) {
  engine::Transform& node = fish().transform();
  node.SetPosition(position - (GetPosition() - node.position()));
}

void ABodyController::AddLocalPosition(engine::Vector3 step) {
  try {
    engine::Transform& node = fish().transform();
    node.SetLocalPosition(node.localPosition() + step);
  } catch (const std::exception&) {
    // A fish that cannot move this frame simply stays put.
  }
}

}  // namespace Aquarium::Fish
