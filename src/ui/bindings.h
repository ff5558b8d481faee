#pragma once

namespace engine {
class Types;
}

namespace UI {

void RegisterUiTypes(engine::Types& types);

// Its sub-folders' shares.
void RegisterLayerTypes(engine::Types& types);
void RegisterHelperTypes(engine::Types& types);
void RegisterEventTypes(engine::Types& types);
void RegisterSmallComponentTypes(engine::Types& types);
void RegisterScrollTypes(engine::Types& types);
void RegisterTextTypes(engine::Types& types);
void RegisterUiTweenTypes(engine::Types& types);
void RegisterMenuAndSliderTypes(engine::Types& types);

}  // namespace UI
