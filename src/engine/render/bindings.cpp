/*
 * Gives the renderer's types, enums and functions the names under which scripts and template data
 * reach them. RegisterRenderTypes runs one function for each group, which adds entries to the
 * given Types in chained calls that pair a name with a member, a method or a lambda. A base that
 * is registered here comes before the types derived from it, and enums come before the classes
 * that use them. The quoted names are what content is written against, so a C++ member can be
 * renamed while its text has to stay.
 */
#include "engine/render/bindings.h"

#include "engine/core/describe.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/image_effect.h"
#include "engine/render/lighting.h"
#include "engine/render/line_renderer.h"
#include "engine/render/loaders.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

using Name = std::string_view;

/// Template data, and a number for the scripts.
template <class T>
void MaskMember(Description<T> type, Name name, LayerMask T::*mask) {
  // The name is entered twice: as a field it keeps its LayerMask type, as a property it is a plain
  // int of bits, so -1 sets them all. The member pointer is captured by value because the lambdas
  // outlive this call.
  type.Field(name, mask)
      .Property(
          name, [mask](T& self) { return (self.*mask).bits; }, [mask](T& self, int bits) { self.*mask = {bits}; });
}

// Enumerators are listed by hand, so a new one has no name for scripts until it gets a Constant
// line.
void RegisterTextures(Types& types) {
  types.Enum<TextureWrap>("Engine.TextureWrap")
      .Constant("Repeat", TextureWrap::Repeat)
      .Constant("Clamp", TextureWrap::Clamp);
  types.Enum<TextureFilter>("Engine.TextureFilter")
      .Constant("Nearest", TextureFilter::Nearest)
      .Constant("Bilinear", TextureFilter::Bilinear);
  types.Enum<PixelFormat>("Engine.PixelFormat")
      .Constant("Rgba", PixelFormat::Rgba)
      .Constant("Rgb", PixelFormat::Rgb)
      .Constant("Rgb565", PixelFormat::Rgb565)
      .Constant("Alpha", PixelFormat::Alpha);

  types.Class<Texture, Resource>("Engine.Texture")
      .Property("width", &Texture::width)
      .Property("height", &Texture::height)
      .Property("format", &Texture::format)
      .Property("wrap", &Texture::wrap)
      .Property("filter", &Texture::filter);
  // Defaults fill the last parameters: a texture made with (64, 32) gets (64, 32, Rgba, false),
  // and EncodeJpeg without a quality gets 75. Files pass as shared Bytes, so the lambdas unwrap
  // them on the way in and wrap the encoded result on the way out.
  types.Class<Texture2D, Texture>("Engine.Texture2D")
      .Constructor<int, int, PixelFormat, bool>({PixelFormat::Rgba, false})
      .StaticProperty("white", &Texture2D::White)
      .Method("GetPixel", &Texture2D::GetPixel)
      .Method("GetPixelBilinear", &Texture2D::GetPixelBilinear)
      .Method("SetPixel", &Texture2D::SetPixel)
      .Method("ReadPixels", &Texture2D::ReadPixels, {0, 0})
      .Method("Apply", &Texture2D::Apply)
      .Method("LoadImage",
              [](Texture2D& self, std::shared_ptr<Bytes> file) { return self.LoadImage(Require(file).data); })
      .Method("EncodePng", [](Texture2D& self) { return Bytes::Make(self.EncodePng()); })
      .Method("EncodeJpeg", [](Texture2D& self, int quality) { return Bytes::Make(self.EncodeJpeg(quality)); }, {75});
  // The third number has to be given before a format can be: (256, 256) becomes (256, 256, 0,
  // Rgba).
  types.Class<RenderTexture, Texture>("Engine.RenderTexture")
      .Constructor<int, int, int, PixelFormat>({0, PixelFormat::Rgba})
      .Property("depthBits", &RenderTexture::depthBits)
      .Method("Release", &RenderTexture::Release);
  // Texture, rect and pivot are entered as read-only, while border and pixelsPerUnit are ordinary
  // properties. Without a pivot the constructor gets (0.5, 0.5).
  types.Class<Sprite, Resource>("Engine.Sprite")
      .Constructor<std::shared_ptr<Texture2D>, Rect, Vector2>({Vector2{0.5f, 0.5f}})
      .ReadOnly("texture", &Sprite::texture)
      .ReadOnly("rect", &Sprite::rect)
      .ReadOnly("pivot", &Sprite::pivot)
      .Property("border", &Sprite::border)
      .Property("pixelsPerUnit", &Sprite::pixelsPerUnit);
}

/// The method as scripts call it: with the property's name as text.
template <class R, class... P>
auto ByName(R (Material::*method)(ShaderKey, P...)) {
  // The text turns into a ShaderKey at each call, and the further values go on in their own types,
  // so one template serves floats, colours and textures alike. The method pointer is copied into
  // the lambda, which has to outlive this call.
  return [method](Material& self, Name property, P... values) { return (self.*method)(property, values...); };
}
// A pointer to a const method has another type, so such getters need an overload of their own. It
// passes a key and nothing else; a const method with a further parameter would match neither.
template <class R>
auto ByName(R (Material::*method)(ShaderKey) const) {
  return [method](Material& self, Name property) { return (self.*method)(property); };
}

void RegisterMaterials(Types& types) {
  types.Class<Shader, Resource>("Engine.Shader")
      .Static("Find", &Shader::Find)
      .Property("isSupported", &Shader::isSupported);
  // New makes a second Material as a copy of the one it is given, while the constructor starts
  // from a shader. The color and mainTexture properties are short ways to kMainColor and
  // kMainTexture, and reach the same values as GetColor and GetTexture do with those keys.
  // Keywords set here belong to this one material; RegisterGraphics has a like pair for those held
  // by Graphics.
  types.Class<Material, Resource>("Engine.Material")
      .Constructor<std::shared_ptr<Shader>>()
      .Static("New", [](Material& original) { return std::make_shared<Material>(original); })
      .Property("shader", &Material::shader)
      .Property("passCount", &Material::passCount)
      .Property("queue", &Material::queue, &Material::SetQueue)
      .Property(
          "color", [](Material& self) { return self.GetColor(Material::kMainColor); },
          [](Material& self, Color color) { self.SetColor(Material::kMainColor, color); })
      .Property(
          "mainTexture", [](Material& self) { return self.GetTexture(Material::kMainTexture); },
          [](Material& self, std::shared_ptr<Texture> texture) { self.SetTexture(Material::kMainTexture, texture); })
      .Method("HasProperty", ByName(&Material::HasProperty))
      .Method("GetFloat", ByName(&Material::GetFloat))
      .Method("SetFloat", ByName(&Material::SetFloat))
      .Method("GetVector", ByName(&Material::GetVector))
      .Method("SetVector", ByName(&Material::SetVector))
      .Method("GetColor", ByName(&Material::GetColor))
      .Method("SetColor", ByName(&Material::SetColor))
      .Method("GetTexture", ByName(&Material::GetTexture))
      .Method("SetTexture", ByName(&Material::SetTexture))
      .Method("GetTextureScale", ByName(&Material::GetTextureScale))
      .Method("SetTextureScale", ByName(&Material::SetTextureScale))
      .Method("GetTextureOffset", ByName(&Material::GetTextureOffset))
      .Method("SetTextureOffset", ByName(&Material::SetTextureOffset))
      .Method("HasKeyword", [](Material& self, Name keyword) { return self.keywords.Has(keyword); })
      .Method("SetKeyword", [](Material& self, Name keyword, bool on) { self.keywords.Set(keyword, on); });
  types.Class<Mesh, Resource>("Engine.Mesh")
      .Static("Shape", &Mesh::Shape)
      .Property("vertexCount", &Mesh::vertexCount)
      .Property("subMeshCount", &Mesh::subMeshCount)
      .Property("bounds", &Mesh::bounds);
}

void SetShape(MeshRenderer& renderer, const std::string& name) {
  // An empty name leaves the mesh as it is. The field's getter gives an empty name for every
  // renderer, so applying data read from one must not clear a mesh that came through the mesh
  // field.
  if (name.empty()) return;
  renderer.mesh = Mesh::Shape(name);
  if (!renderer.mesh) throw ContentError("there is no shape \"" + name + "\"");
}

void RegisterRenderers(Types& types) {
  // The name materials is entered twice, and the two differ in reading: the field takes the shared
  // materials, the property calls materials(). Writing goes through SetSharedMaterials in both.
  types.Component<Renderer>("Engine.Renderer")
      .Member("sortingOrder", &Renderer::sortingOrder)
      .Member("castShadows", &Renderer::castShadows)
      .Member("receiveShadows", &Renderer::receiveShadows)
      .Field("materials", &Renderer::sharedMaterials, &Renderer::SetSharedMaterials)
      .Property("materials", &Renderer::materials, &Renderer::SetSharedMaterials)
      .Property("material", &Renderer::material, &Renderer::SetSharedMaterial)
      .Property("sharedMaterials", &Renderer::sharedMaterials, &Renderer::SetSharedMaterials)
      .Property("sharedMaterial", &Renderer::sharedMaterial, &Renderer::SetSharedMaterial)
      .Property("bounds", &Renderer::bounds);
  // Shape has no stored value of its own: setting it sets the mesh, so when data gives both, the
  // one applied later wins.
  types.Component<MeshRenderer, Renderer>("Engine.MeshRenderer")
      .Member("mesh", &MeshRenderer::mesh)
      .Field(
          "shape", [](MeshRenderer&) { return std::string(); }, &SetShape);
  types.Component<SkinnedMeshRenderer, Renderer>("Engine.SkinnedMeshRenderer")
      .Member("mesh", &SkinnedMeshRenderer::mesh)
      .Member("bones", &SkinnedMeshRenderer::bones)
      .Member("rootBone", &SkinnedMeshRenderer::rootBone);

  types.Component<RibbonRenderer, Renderer>("Engine.RibbonRenderer")
      .Member("startWidth", &RibbonRenderer::startWidth)
      .Member("endWidth", &RibbonRenderer::endWidth)
      .Member("startColor", &RibbonRenderer::startColor)
      .Member("endColor", &RibbonRenderer::endColor);
  types.Component<LineRenderer, RibbonRenderer>("Engine.LineRenderer")
      .Member("positions", &LineRenderer::positions)
      .Member("positionCount", &LineRenderer::positionCount, &LineRenderer::SetPositionCount)
      .Member("useWorldSpace", &LineRenderer::useWorldSpace)
      .Method("GetPosition", &LineRenderer::GetPosition)
      .Method("SetPosition", &LineRenderer::SetPosition);
  // Unlike a line's count, this one is entered without a setter and as a property, so it is not
  // template data.
  types.Component<TrailRenderer, RibbonRenderer>("Engine.TrailRenderer")
      .Member("time", &TrailRenderer::time)
      .Member("minVertexDistance", &TrailRenderer::minVertexDistance)
      .Member("emitting", &TrailRenderer::emitting)
      .Property("positionCount", &TrailRenderer::positionCount)
      .Method("Clear", &TrailRenderer::Clear);

  // Kept in a variable because MaskMember is a free function and cannot be part of the chain; it
  // adds the layers to the same description afterwards.
  const auto projector = types.Component<Projector>("Engine.Projector")
                             .Member("material", &Projector::material)
                             .Member("fieldOfView", &Projector::fieldOfView)
                             .Member("orthographic", &Projector::orthographic)
                             .Member("orthographicSize", &Projector::orthographicSize)
                             .Member("aspect", &Projector::aspect)
                             .Member("nearPlane", &Projector::nearPlane)
                             .Member("farPlane", &Projector::farPlane);
  MaskMember(projector, "receivers", &Projector::receivers);
}

void RegisterParticles(Types& types) {
  using System = ParticleSystem;
  // A nested C++ type gets a flat name here: ParticleSystem::Shape is Engine.ParticleShape to
  // scripts.
  types.Enum<System::Shape>("Engine.ParticleShape")
      .Constant("Cone", System::Shape::Cone)
      .Constant("Sphere", System::Shape::Sphere)
      .Constant("Box", System::Shape::Box)
      .Constant("Circle", System::Shape::Circle);
  types.Record<System::Burst>("Engine.ParticleBurst")
      .Field("time", &System::Burst::time)
      .Field("count", &System::Burst::count);
  // Entries made with Field alone, from worldSpace to colorOverLife, are template data with no
  // script property beside them; to open one to scripts, add a property as MaskMember does. Play,
  // Pause, Stop and Clear get true when called without an argument. The particle count is taken
  // from the live list at each read, and cast because scripts get an int.
  types.Component<System>("Engine.ParticleSystem")
      .Member("duration", &System::duration)
      .Member("loop", &System::loop)
      .Member("playOnEnable", &System::playOnEnable)
      .Member("maxParticles", &System::maxParticles)
      .Member("rate", &System::rate)
      .Member("startColor", &System::startColor)
      .Member("gravity", &System::gravity)
      .Field("worldSpace", &System::worldSpace)
      .Field("bursts", &System::bursts)
      .Field("shape", &System::shape)
      .Field("radius", &System::radius)
      .Field("angle", &System::angle)
      .Field("boxSize", &System::boxSize)
      .Field("startLifetime", &System::startLifetime)
      .Field("startSpeed", &System::startSpeed)
      .Field("startSize", &System::startSize)
      .Field("startRotation", &System::startRotation)
      .Field("spin", &System::spin)
      .Field("sizeOverLife", &System::sizeOverLife)
      .Field("alphaOverLife", &System::alphaOverLife)
      .Field("colorOverLife", &System::colorOverLife)
      .Property("time", &System::time, &System::SetTime)
      .Property("isPlaying", &System::isPlaying)
      .Property("isPaused", &System::isPaused)
      .Property("particleCount", [](System& self) { return static_cast<int>(self.particles().size()); })
      .Method("Play", &System::Play, {true})
      .Method("Pause", &System::Pause, {true})
      .Method("Stop", &System::Stop, {true})
      .Method("Clear", &System::Clear, {true})
      .Method("Emit", &System::Emit);

  types.Enum<ParticleRenderer::Facing>("Engine.ParticleFacing")
      .Constant("Camera", ParticleRenderer::Facing::Camera)
      .Constant("Up", ParticleRenderer::Facing::Up)
      .Constant("Velocity", ParticleRenderer::Facing::Velocity);
  // Its base, Renderer, is entered in RegisterRenderers, which has to stay ahead of this function
  // to keep bases first.
  types.Component<ParticleRenderer, Renderer>("Engine.ParticleRenderer")
      .Member("facing", &ParticleRenderer::facing)
      .Member("stretch", &ParticleRenderer::stretch);
}

void RegisterCameras(Types& types) {
  types.Enum<ClearMode>("Engine.ClearMode")
      .Constant("Sky", ClearMode::Sky)
      .Constant("Color", ClearMode::Color)
      .Constant("Depth", ClearMode::Depth)
      .Constant("Nothing", ClearMode::Nothing);
  types.Enum<DepthTextureMode>("Engine.DepthTextureMode")
      .Constant("None", DepthTextureMode::None)
      .Constant("Depth", DepthTextureMode::Depth);
  // The aspect is a property with a setter and not a Member, unlike a projector's, so template
  // data has no entry for it. ScreenPointToRay is entered twice: the second takes a Vector3 and
  // drops its z, so that (100, 200, 5) gives the ray through (100, 200) and a script need not
  // strip the depth itself.
  const auto camera =
      types.Component<Camera>("Engine.Camera")
          .StaticProperty("main", &Camera::Main)
          .StaticProperty("all", &Camera::All)
          .Member("depth", &Camera::depth)
          .Member("clearMode", &Camera::clearMode)
          .Member("backgroundColor", &Camera::backgroundColor)
          .Member("rect", &Camera::rect)
          .Member("targetTexture", &Camera::targetTexture)
          .Member("depthTextureMode", &Camera::depthTextureMode)
          .Member("drawsShadows", &Camera::drawsShadows)
          .Member("fieldOfView", &Camera::fieldOfView)
          .Member("orthographic", &Camera::orthographic)
          .Member("orthographicSize", &Camera::orthographicSize)
          .Member("nearPlane", &Camera::nearPlane)
          .Member("farPlane", &Camera::farPlane)
          .Member("allowMultisampling", &Camera::allowMultisampling)
          .Property("aspect", &Camera::aspect, &Camera::SetAspect)
          .Property("pixelRect", &Camera::pixelRect)
          .Property("pixelWidth", &Camera::pixelWidth)
          .Property("pixelHeight", &Camera::pixelHeight)
          .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
          .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint)
          .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
          .Method("ScreenToViewportPoint", &Camera::ScreenToViewportPoint)
          .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint)
          .Method("ViewportToScreenPoint", &Camera::ViewportToScreenPoint)
          .Method("ViewportPointToRay", &Camera::ViewportPointToRay)
          .Method("ScreenPointToRay", &Camera::ScreenPointToRay)
          .Method("ScreenPointToRay", [](Camera& self, Vector3 point) { return self.ScreenPointToRay(point.xy()); })
          .Method("Render", &Camera::Render);
  MaskMember(camera, "cullingMask", &Camera::cullingMask);

  // Blur and Bloom take shader and isSupported from this base, so their own entries are just their
  // settings.
  types.Component<ImageEffect>("Engine.ImageEffect")
      .Member("shader", &ImageEffect::shader)
      .Property("isSupported", &ImageEffect::isSupported);
  types.Component<Blur, ImageEffect>("Engine.Blur")
      .Member("downsample", &Blur::downsample)
      .Member("size", &Blur::size)
      .Member("iterations", &Blur::iterations);
  types.Component<Bloom, ImageEffect>("Engine.Bloom")
      .Member("intensity", &Bloom::intensity)
      .Member("threshold", &Bloom::threshold)
      .Member("colorMix", &Bloom::colorMix)
      .Member("colorMixBlend", &Bloom::colorMixBlend);
}

void RegisterLighting(Types& types) {
  types.Component<SkyBox>("Engine.SkyBox").Member("material", &SkyBox::material);
  // Bound straight to the members with no setter, so nothing here checks or clamps a value that
  // content gives.
  types.Component<DirectionalLight>("Engine.DirectionalLight")
      .Member("color", &DirectionalLight::color)
      .Member("intensity", &DirectionalLight::intensity)
      .Member("shadows", &DirectionalLight::shadows)
      .Member("shadowStrength", &DirectionalLight::shadowStrength)
      .Member("shadowDistance", &DirectionalLight::shadowDistance);
  types.Component<Environment>("Engine.Environment")
      .Member("sky", &Environment::sky)
      .Member("ambientSky", &Environment::ambientSky)
      .Member("ambientGround", &Environment::ambientGround)
      .Member("fog", &Environment::fog)
      .Member("fogColor", &Environment::fogColor)
      .Member("fogStart", &Environment::fogStart)
      .Member("fogEnd", &Environment::fogEnd);
}

void RegisterGraphics(Types& types) {
  // State<Graphics>() is looked up inside the lambdas, at each call and not at registration. The
  // draw calls have a getter alone, so scripts can read the count but not set it. Blit is
  // overloaded in C++, so Overload picks each version by its parameter types; when the longer one
  // is called without its last argument, an empty Value stands in for the optional int.
  types.Statics("Engine.Graphics")
      .StaticState("qualityLevel", &Graphics::qualityLevel)
      .StaticState("maximumShaderLod", &Graphics::maximumShaderLod)
      .StaticState("activeTarget", &Graphics::activeTarget)
      .StaticProperty("drawCalls", [] { return State<Graphics>().drawCalls; })
      .Static("HasKeyword", [](Name keyword) { return State<Graphics>().keywords.Has(keyword); })
      .Static("SetKeyword", [](Name keyword, bool on) { State<Graphics>().keywords.Set(keyword, on); })
      .Static("Blit", Overload<Texture&, RenderTexture&>(&Blit))
      .Static("Blit", Overload<Texture&, RenderTexture&, const Material&, std::optional<int>>(&Blit), {Value()})
      .Static("CaptureScreen", &CaptureScreen);
}

}  // namespace

void RegisterRenderTypes(Types& types) {
  RegisterTextures(types);
  RegisterMaterials(types);
  RegisterRenderers(types);
  RegisterParticles(types);
  RegisterCameras(types);
  RegisterLighting(types);
  RegisterGraphics(types);
  // Takes no Types: the loaders are registered apart from the entries above.
  RegisterRenderLoaders();
}

}  // namespace engine
