/*
 * Publishes the line, its fight effects and the box to scripts and content by name.
 * RegisterLineTypes only fills the table it is handed and keeps no state. Each entry pairs a
 * string with a C++ member: the compiler checks the member but not the string, so a renamed string
 * breaks the scripts and templates that use it, while a renamed member does not.
 */
#include "fishing/bindings.h"
#include "engine/core/describe.h"
#include "fishing/line/box_object.h"
#include "fishing/line/line_object.h"
#include "fishing/view/fishing_object.h"

namespace Fishing::Line {

using namespace engine;

void RegisterLineTypes(Types& types) {
  // AddLineFightFX overwrites `id`, `time` and `callback` at launch, so values a script sets
  // before that are lost; `tick` it leaves alone.
  types.Component<LineFightFX>("Fishing.Line.LineFightFX")
      .Member("id", &LineFightFX::id)
      .Member("tick", &LineFightFX::tick)
      .Member("time", &LineFightFX::time)
      .Member("callback", &LineFightFX::callback)
      .Method("To", &LineFightFX::To);
  // SetColor is registered twice, and Overload picks the C++ form for each: one takes a colour,
  // the other its HTML text.
  types
      .Component<LineObject, BaseObject>("Fishing.Line.LineObject")
      // The template names the view's root as its type does.
      .Field("FishingObject", &LineObject::fishingObject)
      .Field("root", &LineObject::root)
      .Field("lineShader", &LineObject::lineShader)
      .Member("boneList", &LineObject::boneList)
      .Member("lineMat", &LineObject::lineMat)
      .Member("lineColor", &LineObject::lineColor)
      .Member("isRendererEnable", &LineObject::isRendererEnable)
      .Member("listFightFx", &LineObject::listFightFx)
      .Method("SetRodAvatar", &LineObject::SetRodAvatar)
      .Method("SetColor", Overload<Color>(&LineObject::SetColor))
      .Method("SetColor", Overload<const std::string&>(&LineObject::SetColor))
      .Method("SetRendererEnable", &LineObject::SetRendererEnable)
      .Method("AddLineFightFX", &LineObject::AddLineFightFX)
      .Method("ClearFightFxList", &LineObject::ClearFightFxList)
      .Method("UpdateFightFxList", &LineObject::UpdateFightFxList)
      .Method("GetLineRootPosition", &LineObject::GetLineRootPosition)
      .Method("DrawLine", &LineObject::DrawLine);

  using Box::BoxObject;
  // Reading BoxCharacter is not passive: the first read makes the character under `root`, so
  // `root` must be set by then.
  types.Component<BoxObject, BaseObject>("Fishing.Box.BoxObject")
      .Field("FishingObject", &BoxObject::fishingObject)
      .Field("root", &BoxObject::root)
      .Field("characterParent", &BoxObject::characterParent)
      .Field("blurLayer", &BoxObject::blurLayer)
      .ReadOnly("BoxCharacter", [](BoxObject& box) { return Ref<Rod::FishingCharacter>(box.BoxCharacter()); })
      .Method("SetBoxAvatar", &BoxObject::SetBoxAvatar)
      .Method("SetBoxEnable", &BoxObject::SetBoxEnable)
      .Method("SetNetEnable", &BoxObject::SetNetEnable)
      .Method("SetBoxMaterial", &BoxObject::SetBoxMaterial)
      .Method("SetBoxMaskTexture", &BoxObject::SetBoxMaskTexture)
      .Method("SetNetMaterial", &BoxObject::SetNetMaterial)
      .Method("SetNetMaskTexture", &BoxObject::SetNetMaskTexture)
      .Method("SetBlurLayer", &BoxObject::SetBlurLayer);
}

}  // namespace Fishing::Line
