/*
 * Runs the checks at creation; an id of 0 skips Prepare, so computed values stay unfilled.
 */
#include "scene/data/scene_obj_data.h"

#include <fmt/core.h>

#include "engine/core/log.h"

namespace Game::Scene {

void ISceneObjData::OnCreate() {
  if (id == 0) return engine::LogError(ZeroIdFault());
  Prepare();
}

void ISceneObjData::Complain(std::string_view fault) const { engine::LogError(fmt::format("{}{}", fault, id)); }

}  // namespace Game::Scene
