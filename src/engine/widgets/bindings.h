#pragma once

namespace engine {

class Types;

void RegisterWidgetTypes(Types& types);

// Its parts, in the order that it calls them.
void RegisterEventTypes(Types& types);
void RegisterLayoutTypes(Types& types);
void RegisterGraphicTypes(Types& types);
void RegisterControlTypes(Types& types);

}  // namespace engine
