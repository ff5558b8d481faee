/*
 * Enters lights and environments in the pipeline's lists as they are enabled.
 */
#include "engine/render/lighting.h"

#include "engine/render/pipeline.h"

namespace engine {

void DirectionalLight::OnEnable() { listed_.Join(State<Pipeline>().lights, *this); }

void Environment::OnEnable() { listed_.Join(State<Pipeline>().environments, *this); }

}  // namespace engine
