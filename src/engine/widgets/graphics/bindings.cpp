/*
 * Registers the graphic widgets, their enums and the font loader under names that begin with
 * `Engine.`. RegisterGraphicTypes is the way in, and calls RegisterTextTypes once Graphic is
 * registered, since Text names it as its base. The same order holds for the other bases entered
 * here: Graphic comes before Image, MeshEffect before Shadow, and Shadow before Outline. Where an
 * entry names a setter, a write runs the same code as a call from C++, with its marking of meshes
 * and ending of fades.
 */
#include "engine/widgets/bindings.h"

#include "engine/assets/loaders.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/mask.h"
#include "engine/widgets/graphics/mesh_effect.h"
#include "engine/widgets/text/text.h"

namespace engine {
namespace {

// Passes the file's bytes to Font as they are; the three extensions registered below share this
// one function.
std::shared_ptr<Resource> LoadFont(const ResourceFile& file) { return std::make_shared<Font>(file.bytes); }

void RegisterTextTypes(Types& types) {
  types.Class<Font, Resource>("Engine.Font").StaticProperty("Default", &Font::Default);
  for (const char* extension : {".ttf", ".otf", ".ttc"}) RegisterLoader({extension, &LoadFont});
  // The strings are the registered names and stand apart from the C++ ones: Text::Style goes by
  // `Engine.FontStyle`. Renaming an enumerator in C++ leaves the registered name as it was, while
  // editing a string changes it for whoever looks it up.
  types.Enum<Text::Style>("Engine.FontStyle")
      .Constant("Normal", Text::Style::Normal)
      .Constant("Bold", Text::Style::Bold)
      .Constant("Italic", Text::Style::Italic)
      .Constant("BoldItalic", Text::Style::BoldItalic);
  // `text` is entered twice. The field hands its value straight to SetText, while the property
  // takes a MaybeText and turns a missing value into an empty string first.
  types.Component<Text, Graphic>("Engine.Text")
      .Field("text", &Text::text, &Text::SetText)
      .Property("text", &Text::text, [](Text& self, const MaybeText& text) { self.SetText(text.value_or("")); })
      .Member("font", &Text::font, &Text::SetFont)
      .Member("fontSize", &Text::fontSize, &Text::SetFontSize)
      .Member("fontStyle", &Text::fontStyle, &Text::SetFontStyle)
      .Member("alignment", &Text::alignment, &Text::SetAlignment)
      .Member("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing)
      .Member("markup", &Text::markup, &Text::SetMarkup)
      .Member("wrap", &Text::wrap, &Text::SetWrap)
      .Member("truncate", &Text::truncate, &Text::SetTruncate)
      .ReadOnly("preferredWidth", &Text::preferredWidth)
      .ReadOnly("preferredHeight", &Text::preferredHeight);
}

}  // namespace

void RegisterGraphicTypes(Types& types) {
  // UiMesh is the one type here with a constructor entry; it takes no arguments.
  types.Class<UiMesh>("Engine.UiMesh").Constructor<>().ReadOnly("vertexCount", &UiMesh::vertexCount);
  // `raycastTarget` and `maskable` are plain fields, while `color` has a setter that marks the
  // mesh dirty and `tint` one that ends a running fade. The `{false}` of the two fades stands for
  // their trailing `ignoreTimeScale`, so that they follow scaled time by default. SetLayoutDirty
  // is inherited, so `&Graphic::SetLayoutDirty` would have the type of the base that declares it;
  // the lambda takes a Graphic instead. SetVerticesDirty and IsRaycastLocationValid are virtual,
  // and a call through their member pointers still reaches an override.
  types.Component<Graphic, Widget>("Engine.Graphic")
      .Member("raycastTarget", &Graphic::raycastTarget)
      .Member("maskable", &Graphic::maskable)
      .Member("color", &Graphic::color, &Graphic::SetColor)
      .Member("material", &Graphic::material, &Graphic::SetMaterial)
      .Property("tint", &Graphic::tint, &Graphic::SetTint)
      .ReadOnly("canvas", &Graphic::canvas)
      .ReadOnly("drawnMaterial", &Graphic::drawnMaterial)
      .Method("CrossFadeColor", &Graphic::CrossFadeColor, {false})
      .Method("CrossFadeAlpha", &Graphic::CrossFadeAlpha, {false})
      .Method("PixelAdjustedRect", &Graphic::PixelAdjustedRect)
      .Method("SetVerticesDirty", &Graphic::SetVerticesDirty)
      .Method("SetAllDirty", &Graphic::SetAllDirty)
      .Method("SetNativeSize", &Graphic::SetNativeSize)
      .Method("IsRaycastLocationValid", &Graphic::IsRaycastLocationValid)
      .Method("SetLayoutDirty", [](Graphic& self) { self.SetLayoutDirty(); });
  // `alpha` is no value of its own but the alpha of the graphic's tint, so setting it also ends a
  // fade that is running.
  types.Component<CanvasRenderer>("Engine.CanvasRenderer")
      .Property("alpha", &CanvasRenderer::alpha, &CanvasRenderer::SetAlpha)
      .Method("Clear", &CanvasRenderer::Clear);

  types.Enum<Image::Type>("Engine.ImageType")
      .Constant("Simple", Image::Type::Simple)
      .Constant("Sliced", Image::Type::Sliced)
      .Constant("Tiled", Image::Type::Tiled)
      .Constant("Filled", Image::Type::Filled);
  types.Enum<Image::FillMethod>("Engine.FillMethod")
      .Constant("Horizontal", Image::FillMethod::Horizontal)
      .Constant("Vertical", Image::FillMethod::Vertical)
      .Constant("Radial90", Image::FillMethod::Radial90)
      .Constant("Radial180", Image::FillMethod::Radial180)
      .Constant("Radial360", Image::FillMethod::Radial360);
  // Lists just what Image adds; colour, tint and the fades are in the entry of its base, Graphic.
  types.Component<Image, Graphic>("Engine.Image")
      .Member("sprite", &Image::sprite, &Image::SetSprite)
      .Property("overrideSprite", &Image::overrideSprite, &Image::SetOverrideSprite)
      .Member("drawType", &Image::drawType, &Image::SetDrawType)
      .Member("preserveAspect", &Image::preserveAspect, &Image::SetPreserveAspect)
      .Member("fillCenter", &Image::fillCenter, &Image::SetFillCenter)
      .Member("fillMethod", &Image::fillMethod, &Image::SetFillMethod)
      .Member("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
      .Member("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin)
      .Member("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise);
  types.Component<RawImage, Graphic>("Engine.RawImage")
      .Member("texture", &RawImage::texture, &RawImage::SetTexture)
      .Member("uvRect", &RawImage::uvRect, &RawImage::SetUvRect);
  RegisterTextTypes(types);

  // Mask derives from Widget, not from Graphic, so it has no colour or raycast flag of its own.
  // Its graphic can be read but not replaced.
  types.Component<Mask, Widget>("Engine.Mask")
      .Member("showGraphic", &Mask::showGraphic)
      .ReadOnly("graphic", &Mask::graphic);
  types.Component<RectMask, Widget>("Engine.RectMask");
  types.Component<MeshEffect, Widget>("Engine.MeshEffect")
      .ReadOnly("graphic", &MeshEffect::graphic)
      .Method("ModifyMesh", &MeshEffect::ModifyMesh);
  types.Component<Shadow, MeshEffect>("Engine.Shadow")
      .Member("color", &Shadow::color, &Shadow::SetColor)
      .Member("distance", &Shadow::distance, &Shadow::SetDistance);
  // Adds no entries: colour and distance are those of Shadow.
  types.Component<Outline, Shadow>("Engine.Outline");
}

}  // namespace engine
