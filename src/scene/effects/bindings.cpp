/*
 * Registers the effect components of the scene with the engine's type table, along with the fields
 * and methods that are reachable by name. The strings are separate from the C++ names: renaming a
 * member here needs a new pointer but not a new string, and changing a string changes the name
 * that others must use.
 */
#include "scene/bindings.h"

#include "engine/core/describe.h"
#include "scene/effects/animated_projector2.h"
#include "scene/effects/effect_duration_helper.h"
#include "scene/effects/line_render_show.h"
#include "scene/effects/material_controls.h"
#include "scene/effects/play_video_on_ui.h"
#include "scene/effects/weather.h"

void scene::RegisterEffectTypes(engine::Types& types) {
  using Core::Scene::WeatherRain;
  // The C++ namespace is written with dots, whereas the types below without a namespace go by
  // their bare name.
  types.Component<WeatherRain>("Core.Scene.WeatherRain")
      .Field("RainEffect", &WeatherRain::RainEffect)
      .Field("RippleEffect", &WeatherRain::RippleEffect);
  types.Component<WeatherProxy>("WeatherProxy")
      .Field("_WeatherOpen", &WeatherProxy::_WeatherOpen)
      .Field("_WeatherColor", &WeatherProxy::_WeatherColor)
      .Field("_WeatherDir", &WeatherProxy::_WeatherDir);
  types.Component<fx_Scroll_UV>("fx_Scroll_UV")
      .Field("scrollSpeed_X", &fx_Scroll_UV::scrollSpeed_X)
      .Field("scrollSpeed_Y", &fx_Scroll_UV::scrollSpeed_Y);
  types.Component<uv_speed>("uv_speed")
      .Member("u_offset_speed", &uv_speed::u_offset_speed)
      .Member("v_offset_speed", &uv_speed::v_offset_speed)
      .Member("u_tiling", &uv_speed::u_tiling)
      .Member("v_tiling", &uv_speed::v_tiling)
      .Member("propertyName", &uv_speed::propertyName);
  // Its two materials are private, so they can only be changed through these methods, which throw
  // before the component has started.
  types.Component<RendererMaterialContro>("RendererMaterialContro")
      .Method("UpdateTextureOffsetValue", &RendererMaterialContro::UpdateTextureOffsetValue)
      .Method("UpdateTextureTintColor", &RendererMaterialContro::UpdateTextureTintColor);
  types.Component<SortOrderTool>("SortOrderTool").Field("order", &SortOrderTool::order);
  // The setters are not listed. They only assign, so writing `_material` or `_propertyName`
  // directly has the same effect. The position in the sheet and the elapsed time stay private.
  types.Component<AnimatedProjector2>("AnimatedProjector2")
      .Field("_fps", &AnimatedProjector2::_fps)
      .Field("_material", &AnimatedProjector2::_material)
      .Field("_propertyName", &AnimatedProjector2::_propertyName)
      .Field("_colCount", &AnimatedProjector2::_colCount)
      .Field("_rowCount", &AnimatedProjector2::_rowCount)
      .Field("_minOffset", &AnimatedProjector2::_minOffset)
      .Field("_maxOffset", &AnimatedProjector2::_maxOffset)
      .Field("_projector", &AnimatedProjector2::_projector);
  // `_drawLinePos` and `canShow` are left out, since the two methods keep them in step.
  types.Component<LineRenderShow>("LineRenderShow")
      .Member("order", &LineRenderShow::order)
      .Member("isUI", &LineRenderShow::isUI)
      .Method("DrawPressurePic", &LineRenderShow::DrawPressurePic)
      .Method("StopDrawPressurePic", &LineRenderShow::StopDrawPressurePic);
  // Nothing is listed for this type and the next, because all their members are private and the
  // engine's callbacks drive them.
  types.Component<Game::Video::PlayVideoOnUI>("Game.Video.PlayVideoOnUI");
  types.Component<EditorHelper::EffectDurationHelper>("EditorHelper.EffectDurationHelper");
}
