#pragma once

#include <string>

#include "engine/world/node.h"

// How characters, entities and sound players hang their nodes up.
namespace Core {

/// Does nothing when `node` is on that layer already, whichever layers its descendants are on.
void ChangeLayer(engine::Node& node, int layer, bool isRecursively = true);
/// Puts `node` at the origin of `parent`, unturned, unscaled and on its layer.
void Mount(engine::Node& node, engine::Transform& parent);
/// A new node at the origin of `parent`.
engine::Node& CreateChild(engine::Node& parent, std::string name);

}  // namespace Core
