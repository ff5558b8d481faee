/*
 * Carries out draw calls with OpenGL ES. Use binds a framebuffer and keeps the view, and must come
 * before Clear and Draw, which take their viewport and matrices from it. For each pass, Draw picks
 * a program by keywords, then fills its uniforms, sets the raster state and scissor, and issues an
 * indexed draw. FinishFrame ends the frame, holds the processor back until the previous one is
 * drawn, and hands over the number of draws.
 */
#include "engine/render/gl/gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/device/application.h"
#include "engine/device/window.h"
#include "engine/render/gl/shader_programs.h"
#include "engine/render/gl/vertex_inputs.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

// Five seconds; FinishFrame carries on after that even if the frame is not done.
constexpr GLuint64 kLongestFrameWait = 5'000'000'000;  // nanoseconds

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

void SetScissor(PixelArea area) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.x, area.y, area.width, area.height);
}

// Alpha builds up as coverage, so that a render texture can itself be blended over something.
void SetBlend(ShaderPass::Blend blend) {
  using enum ShaderPass::Blend;
  Switch(GL_BLEND, blend != Off);
  // Alpha 0.5 over alpha 0.5 leaves 0.5 + 0.5 * 0.5 = 0.75.
  if (blend == Alpha) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (blend == Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (blend == Premultiplied) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Multiplies the colour and leaves the target's alpha as it was.
  if (blend == Multiply) glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
}

void SetStencil(Stencil stencil) {
  using enum Stencil::Change;
  Switch(GL_STENCIL_TEST, stencil != Stencil());
  glStencilFunc(GL_EQUAL, stencil.depth, 0xff);
  // The count changes only where both the stencil and depth tests pass. {1, Push} turns 1 into 2,
  // contents are drawn with {2}, and {2, Pop} turns 2 back into 1.
  glStencilOp(GL_KEEP, GL_KEEP, stencil.change == Push ? GL_INCR : stencil.change == Pop ? GL_DECR : GL_KEEP);
}

void SetFloats(const Uniform& uniform, const void* value) {
  const auto* floats = static_cast<const float*>(value);
  // clang-format off
  switch (uniform.type) {
    case GL_FLOAT: return glUniform1fv(uniform.location, 1, floats);
    case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, floats);
    case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, floats);
    case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, 1, floats);
  }
  // clang-format on
}

// A uniform with fewer than four floats takes the leading ones, so a plain float gets x.
void Set(const Uniform& uniform, Vector4 value) { SetFloats(uniform, &value); }
void Set(const Uniform& uniform, const Matrix4& value) { glUniformMatrix4fv(uniform.location, 1, false, value.data()); }

void SetFromView(const Uniform& uniform, const ViewUniforms& view) {
  // The offset is in bytes from the start of ViewUniforms, and the uniform's type decides how many
  // floats are read there.
  const void* value = reinterpret_cast<const std::byte*>(&view) + uniform.viewOffset;
  if (uniform.type == GL_FLOAT_MAT4) return Set(uniform, *static_cast<const Matrix4*>(value));
  SetFloats(uniform, value);
}

}  // namespace

// Null means that nothing is to be drawn. If getting the Gpu throws InvalidOperationError, drawing
// is switched off for good measure before quitting with code 1, so later calls return at once
// instead of trying and logging again.
Gpu* Gpu::IfDrawing() {
  Application& application = State<Application>();
  if (!application.drawing) return nullptr;
  try {
    return &State<Gpu>();
  } catch (const InvalidOperationError& error) {
    LogError(error.what());
    application.drawing = false;
    application.Quit(1);
    return nullptr;
  }
}

Gpu::Gpu() {
  // Without a window it needs a context of its own, and must have it before the first OpenGL call
  // below.
  if (!FindState<Window>()) context_.emplace();
  glDisable(GL_DITHER);
  // What shaders read where a mesh lacks an array.
  glVertexAttrib3f(kNormalInput, 0, 1, 0);
  glVertexAttrib4f(kTangentInput, 1, 0, 0, 1);
  glVertexAttrib4f(kColorInput, 1, 1, 1, 1);
}

GraphicsDeviceFacts Gpu::Describe() const {
  const auto text = [](GLenum fact) { return reinterpret_cast<const char*>(glGetString(fact)); };
  GraphicsDeviceFacts facts{text(GL_RENDERER), text(GL_VENDOR), text(GL_VERSION)};
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &facts.largestTexture);
  glGetIntegerv(GL_MAX_CUBE_MAP_TEXTURE_SIZE, &facts.largestCubeMap);
  glGetIntegerv(GL_MAX_DRAW_BUFFERS, &facts.renderTargets);
  return facts;
}

void Gpu::Use(const View& view) {
  view_ = view;
  // Shadow views draw into the Gpu's own shadow map with 16 bits of depth. For other kinds the
  // target is dereferenced, so it must not be null.
  glBindFramebuffer(GL_FRAMEBUFFER, view.kind == View::Kind::Shadow
                                        ? FramebufferOf(shadowMap_, view.viewport, GL_DEPTH_COMPONENT16)
                                        : FramebufferOf(*view.target));
  glViewport(view.viewport.x, view.viewport.y, view.viewport.width, view.viewport.height);
}

void Gpu::Clear(std::optional<Color> color) {
  // glClear ignores the viewport but obeys the scissor; without this, a camera with part of the
  // target would wipe all of it.
  SetScissor(view_.viewport);
  ClearBuffers(color);
}

void Gpu::ClearBuffers(std::optional<Color> color) {
  // glClear obeys the write masks too, and the last draw may have left them off.
  glColorMask(true, true, true, true);
  glDepthMask(true);
  if (color) glClearColor(color->r, color->g, color->b, color->a);
  // Without a colour the picture stays, while depth and stencil still start anew.
  glClear((color ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Gpu::Draw(const DrawCall& call, std::optional<int> onlyPass) {
  const PixelArea scissor = ScissorFor(call);
  if (!IsAlive(call.material->shader) || !call.mesh->valid() || scissor.empty()) return;
  Shader& shader = *call.material->shader;
  const std::vector<ShaderPass>& passes = shader.source().LevelFor(State<Graphics>().maximumShaderLod).passes;
  const std::uint32_t keywords = KeywordsFor(call);
  const SubMesh run = call.mesh->subMesh(call.subMesh);

  // Either the one pass asked for or all of them; the keywords and scissor are the same for each.
  for (const ShaderPass& pass : onlyPass ? std::span(&At(passes, *onlyPass), 1) : std::span(passes)) {
    const ShaderPrograms::Program* program = shader.programs_->Get(*this, pass, keywords);
    // A pass without a program ends the whole call, later passes included.
    if (!program) return;
    glUseProgram(program->name.id());
    // Uniforms go to the program in use, so this has to follow glUseProgram.
    SetUniforms(call, program->uniforms);
    SetRasterState(call, pass);
    SetScissor(scissor);
    Bind(*call.mesh);
    // The last argument is an offset in bytes into the index buffer: a first index of 6 becomes
    // 24.
    glDrawElements(call.mesh->data().topology == Topology::Lines ? GL_LINES : GL_TRIANGLES, run.indexCount,
                   GL_UNSIGNED_INT, reinterpret_cast<const void*>(run.firstIndex * sizeof(std::uint32_t)));
    ++drawCalls_;
  }
}

int Gpu::FinishFrame() {
  // A software driver queues frame after frame while drawing runs behind, each with all its commands and vertices:
  // hundreds of megabytes when nothing else holds it back, as without a window.
  GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
  if (frameInFlight_) {
    // Waits for the frame before the one just ended, so the processor runs at most about one frame
    // ahead. The flush above has already sent the fence on its way, so no flush flag is needed.
    glClientWaitSync(frameInFlight_, 0, kLongestFrameWait);
    glDeleteSync(frameInFlight_);
  }
  frameInFlight_ = drawn;
  return std::exchange(drawCalls_, 0);
}

// Bit i stands for the i-th keyword the shader lists, so if only the third is on, the result is 4.
// The view settles shadows and scene depth before materials and global keywords are asked, so
// neither can switch them on where there is no map to read. The mask has room for 32 keywords.
std::uint32_t Gpu::KeywordsFor(const DrawCall& call) const {
  const auto isOn = [&](ShaderKey keyword) {
    if (keyword == kShadowsKeyword) return view_.hasShadows && call.receivesShadows;
    if (keyword == kSceneDepthKeyword) return view_.hasSceneDepth;
    if (keyword == kAlphaClipKeyword && call.stencil.change != Stencil::Change::Keep) return true;
    return call.material->keywords.Has(keyword) || State<Graphics>().keywords.Has(keyword);
  };
  const auto& listed = call.material->shader->source().keywords;
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < listed.size(); ++i) bits |= std::uint32_t{isOn(listed[i].key)} << i;
  return bits;
}

PixelArea Gpu::ScissorFor(const DrawCall& call) const {
  if (!call.clip) return view_.viewport;
  const Rect clip = *call.clip;
  // Put as a negation so that a NaN size counts as empty too.
  if (!(clip.width > 0 && clip.height > 0)) return {};
  const Matrix4 toClip = view_.uniforms.worldToClip * call.localToWorld;
  std::array<Vector3, 4> corners{
      {{clip.x, clip.y}, {clip.xMax(), clip.y}, {clip.x, clip.yMax()}, {clip.xMax(), clip.yMax()}}};
  // From clip space, -1 to 1, to fractions of the viewport, 0 to 1.
  for (Vector3& corner : corners) corner = (toClip.ProjectPoint(corner) + Vector3::One()) / 2;

  // A scissor cannot be rotated, so a turned clip is widened to the upright box round its corners.
  const Bounds box = BoundsOf(corners);
  const Rect part = Rect::FromCorners(box.min().xy(), box.max().xy()).Intersection({0, 0, 1, 1});
  const auto [x, y, width, height] = view_.viewport;
  // In a viewport 800 wide at x 0, a part from 0.25 with width 0.5 becomes x 200 and width 400.
  return PixelArea::Of({x + part.x * width, y + part.y * height, part.width * width, part.height * height});
}

void Gpu::SetRasterState(const DrawCall& call, const ShaderPass& pass) const {
  const bool solid = view_.kind == View::Kind::Scene || view_.kind == View::Kind::Shadow;
  const bool inverted = view_.kind == View::Kind::Scene && State<Graphics>().invertCulling;
  // Each of these turns the triangles round once, so two together cancel out.
  const bool turned = inverted ^ call.mirrored ^ (call.localToWorld.determinant() < 0);
  Switch(GL_CULL_FACE, solid && pass.cull != ShaderPass::Cull::Off);
  glCullFace(pass.cull == ShaderPass::Cull::Front ? GL_FRONT : GL_BACK);
  glFrontFace(turned ? GL_CCW : GL_CW);

  // OpenGL writes depth only while it tests it.
  const bool writesDepth = solid && pass.depthWrite;
  // A pass that writes without testing keeps the test enabled but lets everything through with
  // GL_ALWAYS.
  const bool testsDepth = view_.kind != View::Kind::Flat && pass.depthTest;
  Switch(GL_DEPTH_TEST, testsDepth || writesDepth);
  glDepthFunc(testsDepth ? GL_LEQUAL : GL_ALWAYS);
  glDepthMask(writesDepth);
  // A caster is pushed away from the sun, so that it does not shadow itself.
  const float bias = view_.kind == View::Kind::Shadow ? 2.5f : pass.depthBias ? -1 : 0;
  // Positive values push the surface away from the viewer and negative ones pull it nearer: 2.5
  // and 5 for casters, -1 and -2 for a pass with depth bias.
  Switch(GL_POLYGON_OFFSET_FILL, bias != 0);
  glPolygonOffset(bias, 2 * bias);

  SetBlend(pass.blend);
  SetStencil(call.stencil);
  // With colour off a draw can still change depth and stencil, as a mask's unseen shape does.
  glColorMask(call.writesColor, call.writesColor, call.writesColor, call.writesColor);
}

void Gpu::SetUniforms(const DrawCall& call, std::span<const Uniform> uniforms) {
  const Material& material = *call.material;
  int units = 0;
  const auto takeUnit = [&units](const Uniform& uniform) {
    glActiveTexture(GL_TEXTURE0 + units);
    // The sampler gets the unit that was just made active, so the caller must bind its texture
    // before taking another. Counting restarts at 0 for each pass.
    glUniform1i(uniform.location, units++);
  };
  for (const Uniform& uniform : uniforms) {
    using enum Uniform::Source;
    switch (uniform.source) {
      case View: SetFromView(uniform, view_.uniforms); break;
      case ObjectToWorld: Set(uniform, call.localToWorld); break;
      case ObjectToClip: Set(uniform, view_.uniforms.worldToClip * call.localToWorld); break;
      case WorldToProjector: Set(uniform, call.worldToProjector ? *call.worldToProjector : Matrix4::Identity()); break;
      case ShadowMap:
      case SceneDepth:
        takeUnit(uniform);
        glBindTexture(GL_TEXTURE_2D, (uniform.source == ShadowMap ? shadowMap_ : sceneDepth_).texture.id());
        break;
      case Tiling: {
        const Vector2 scale = material.GetTextureScale(uniform.key), offset = material.GetTextureOffset(uniform.key);
        Set(uniform, Vector4{scale.x, scale.y, offset.x, offset.y});
        break;
      }
      case Texel: {
        // Measures the texture that is really bound, replacement or swatch included: 256 by 128
        // gives 1/256 and 1/128.
        const Vector2 size = TextureFor(call, uniform.key).size();
        Set(uniform, Vector4{1 / size.x, 1 / size.y});
        break;
      }
      case Property:
        if (uniform.type == GL_SAMPLER_2D) {
          takeUnit(uniform);
          Bind(TextureFor(call, uniform.key));
        } else if (uniform.type == GL_FLOAT_MAT4) {
          Set(uniform, material.GetMatrix(uniform.key));
        } else {
          Set(uniform, material.GetVector(uniform.key));
        }
    }
  }
}

// Gives a texture in every case: the call's replacement for the main one, else the material's,
// else a single pixel in the property's colour. A sampler therefore has something to read even
// where no texture is set.
Texture& Gpu::TextureFor(const DrawCall& call, ShaderKey property) {
  const bool replaced = call.mainTexture && property == Material::kMainTexture;
  Texture* texture = replaced ? call.mainTexture : call.material->GetTexture(property).get();
  // What is being drawn into cannot be read as well.
  if (texture && texture->alive() && texture != view_.target) return *texture;

  const Color32 color = Color32::From(call.material->GetColor(property));
  // Swatches are kept and shared by colour, compared after conversion to Color32, so nearly equal
  // colours may use the same one.
  auto swatch = std::ranges::find(swatches_, color, &Swatch::color);
  if (swatch == swatches_.end()) {
    swatch = swatches_.insert(swatch, {color, std::make_unique<Texture2D>(1, 1)});
    swatch->texture->pixels()[0] = color;
    // The cheapest way to sample.
    swatch->texture->filter = TextureFilter::Nearest;
    swatch->texture->wrap = TextureWrap::Clamp;
  }
  // The texture is held by pointer, so the reference stays good when more swatches are added.
  return *swatch->texture;
}

}  // namespace engine
