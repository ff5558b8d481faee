/*
 * Draws a frame: cameras that render to textures first, then those on the screen, then the
 * overlay, and in a later phase shows the result in the window. For each camera, hooks are told
 * first, drawables fill a shared draw list, shadows, opaque things, sky and blended things are
 * drawn, and lines and image filters come last. Hooks may render further cameras; the shots then
 * form a chain through shot_, innermost first. The draw list is one for all, so a camera must fill
 * and use it with no hook in between. The screen is cleared once a frame, by whatever draws on it
 * first.
 */
#include "engine/render/pipeline.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

#include "engine/core/log.h"
#include "engine/core/scope_exit.h"
#include "engine/device/screen.h"
#include "engine/device/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/render/render_hooks.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_source.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// Counts cameras rendered from within one another's hooks.
constexpr int kDeepestNesting = 8;
// Sides of the square shadow map in texels: the coarse one serves quality level 1, the fine one
// the levels above.
constexpr int kCoarseShadowMap = 512;
constexpr int kFineShadowMap = 1024;

/// Calls `visit` for each enabled component of the node that is a `Hook`. It may change the node.
template <class Hook, class Visit>
void ForEachHook(Node& node, Visit visit) {
  // The node and the count are looked at anew each time round, as a hook may destroy the node or
  // add and remove components.
  for (std::size_t i = 0; node.alive() && i < node.components().size(); ++i) {
    Component& component = *node.components()[i];
    Hook* hook = component.isActiveAndEnabled() ? dynamic_cast<Hook*>(&component) : nullptr;
    if (!hook) continue;
    Guarded([&] { visit(*hook); });
    // A destroyed component leaves the list and the next one moves into its place. At 0 the
    // unsigned index wraps, and the increment brings it back to 0.
    if (!component.alive()) --i;
  }
}

template <class T>
const T* ChosenFor(const Camera& camera, StableList<T>& candidates) {
  // The last candidate on a layer the camera sees wins; if it sees none of them, the last of all
  // is taken. Null means there are no candidates.
  const T *last = nullptr, *shown = nullptr;
  candidates.ForEach([&](const T& candidate) {
    last = &candidate;
    if (camera.cullingMask.Has(candidate.node().layer())) shown = &candidate;
  });
  return shown ? shown : last;
}

void Illuminate(ViewUniforms& uniforms, const DirectionalLight* sun, const Environment* environment) {
  if (sun) {
    // Points toward the sun, against the way its light travels.
    uniforms.sunDirection = -sun->transform().forward();
    uniforms.sunColor = sun->color * sun->intensity;
    uniforms.shadowStrength = Clamp01(sun->shadowStrength);
    uniforms.highlights = State<Graphics>().pixelLightCount > 0 ? 1 : 0;
  }
  uniforms.ambientSky = environment ? environment->ambientSky : Environment::kAmbientSky;
  uniforms.ambientGround = environment ? environment->ambientGround : Environment::kAmbientGround;
  if (environment && environment->fog) {
    uniforms.fogColor = environment->fogColor;
    // Holds the start and one over the length of the ramp: fog from 10 to 60 gives 10 and 0.02.
    // The least length keeps an equal start and end from dividing by zero.
    uniforms.fogRamp = {environment->fogStart, 1 / std::max(1e-3f, environment->fogEnd - environment->fogStart)};
  }
}

const Material* SkyOf(const Camera& camera, const Environment* environment) {
  if (camera.clearMode != ClearMode::Sky) return nullptr;
  const auto works = [](const std::shared_ptr<Material>& sky) {
    return IsAlive(sky) && sky->shader && sky->shader->isSupported();
  };
  const Ref<SkyBox> own = camera.node().GetComponent<SkyBox>();
  // A sky of the camera's own comes before the environment's, but one that is disabled or cannot
  // be drawn gives way to it. With neither, the background colour is all there is.
  if (own && own->enabled() && works(own->material)) return own->material.get();
  return environment && works(environment->sky) ? environment->sky.get() : nullptr;
}

/// The sun's view of a box round `center`. It moves by whole texels, so that shadows keep still as the camera moves.
Matrix4 SunView(Quaternion sun, Vector3 center, float texel) {
  Vector3 seen = sun.inverse() * center;
  // Rounds across the sun's view and leaves the depth alone: with texels of 0.5, 3.3 becomes 3.5.
  // The map's grid then stays fixed to the world.
  for (const int axis : {0, 1}) seen[axis] = std::round(seen[axis] / texel) * texel;
  return WorldToView(sun * seen, sun);
}

}  // namespace

Pipeline::Pipeline() {
  // Both callbacks hold this, so the pipeline must stay at its address for as long as the world
  // may run them.
  World::Current().Schedule(Phase::Render, [this] { RenderFrame(); });
  World::Current().Schedule(Phase::Present, [this] { Present(); });
}

RenderTexture& Pipeline::screen() {
  // A side of 0 becomes 1, so there is always a texture to draw on.
  const int width = Clamp(State<Screen>().width, 1, Texture::kLargestSide);
  const int height = Clamp(State<Screen>().height, 1, Texture::kLargestSide);
  // A new size replaces the texture, so a reference from an earlier call should not be kept across
  // frames.
  if (!IsAlive(screen_) || screen_->width() != width || screen_->height() != height) {
    screen_ = std::make_shared<RenderTexture>(width, height, 24, PixelFormat::Rgb);
  }
  return *screen_;
}

void Pipeline::ListCameras(std::vector<Ref<Camera>>& list) {
  // Those of equal depth in the order they are listed, and a depth that is no number after all others. The place
  // breaks the ties, so that the sort needs no room of its own and many cameras cost a logarithm each.
  list.clear();
  cameras.ForEach([&](Camera& camera) {
    camera.listedAt_ = list.size();
    list.emplace_back(camera);
  });
  const auto key = [](const Ref<Camera>& camera) {
    // A NaN compares false with everything, which would break the ordering that sort relies on.
    // The flag sorts such cameras last and 0 stands in for their depth.
    const bool noNumber = std::isnan(camera->depth);
    return std::tuple(noNumber, noNumber ? 0.f : camera->depth, camera->listedAt_);
  };
  std::ranges::sort(list, std::less(), key);
}

Camera* Pipeline::currentCamera() const { return shot_ ? shot_->camera.get() : nullptr; }

void Pipeline::RenderFrame() {
  screenIsStale_ = true;
  ListCameras(dueCameras_);
  // Cameras with a target texture go first, so that those on the screen can show this frame's
  // pictures.
  for (const bool offScreen : {true, false}) {
    for (Ref<Camera>& due : dueCameras_) {
      // Checked again for each camera, since hooks of those before it may have destroyed or
      // disabled it.
      if (!due || !due->isActiveAndEnabled() || IsAlive(due->targetTexture) != offScreen) continue;
      // Emptying the entry keeps the second pass from drawing the camera again if its target
      // texture has changed or gone in the meantime.
      Guarded([&] { Render(*std::exchange(due, nullptr)); });
    }
  }
  RenderOverlay();
  // If nothing was drawn on the screen it is cleared here, or last frame's picture would stay.
  if (Gpu* gpu = FindState<Gpu>()) WipeScreen(*gpu);
}

// Left until the screen is first drawn on, when it merges with a camera's own clearing.
void Pipeline::WipeScreen(Gpu& gpu) {
  // Can be called before every draw on the screen: after the first call in a frame the flag is
  // down and nothing happens.
  if (!std::exchange(screenIsStale_, false)) return;
  gpu.Use(View::Flat(screen(), {0, 0, 1, 1}));
  gpu.Clear(Color::Black());
  screen_->MarkDrawn();
}

void Pipeline::RenderOverlay() {
  const View view = View::Flat(screen(), Rect::FromCorners({}, screen().size()));
  // Reuses the cameras' draw list, which is free by now as every camera has finished.
  draws_.Begin(nullptr, Matrix4::Identity(), view.uniforms.worldToClip);
  drawables.ForEach([this](Drawable& drawable) { drawable.Submit(draws_); });
  Gpu* gpu = draws_.order_.empty() ? nullptr : Gpu::IfDrawing();
  if (!gpu) return;
  WipeScreen(*gpu);
  draws_.Sort();
  Draw(*gpu, view, draws_, draws_.order_);
}

void Pipeline::DrawOverScreen(std::span<const DrawCall> calls) {
  Gpu* gpu = calls.empty() ? nullptr : Gpu::IfDrawing();
  if (!gpu) return;
  // Must come before the calls are drawn, as a later clearing would wipe them away.
  WipeScreen(*gpu);
  gpu->Use(View::Flat(screen(), Rect::FromCorners({}, screen().size())));
  for (const DrawCall& call : calls) gpu->Draw(call);
}

void Pipeline::Present() {
  Window* window = FindState<Window>();
  // Without a window the frame is still finished and its draw calls counted, but nothing is shown.
  Gpu* gpu = window ? Gpu::IfDrawing() : FindState<Gpu>();
  if (!gpu) return;
  State<Graphics>().drawCalls = gpu->FinishFrame();
  if (!window) return;
  gpu->ShowInWindow(screen());
  window->Swap();
}

void Pipeline::Render(Camera& camera) {
  int nesting = 0;
  for (const Shot* outer = shot_; outer; outer = outer->outer) {
    // A camera already being rendered further out is skipped, which ends mirrors that see
    // themselves. Chains of different cameras stop at eight: a ninth finds eight outer shots and
    // returns.
    if (outer->camera.get() == &camera || ++nesting == kDeepestNesting) return;
  }
  if (camera.node().inert()) return;
  Shot shot{camera, shot_};
  // The shot lives on this stack frame, so the scope exit must put the outer one back on every way
  // out, exceptions included.
  shot_ = &shot;
  const ScopeExit done([&] { shot_ = shot.outer; });

  // Comes before the list is begun, as a hook may render another camera and so refill draws_. It
  // may also destroy this camera, which the next line catches.
  AnnounceTo(camera);
  if (!shot.camera) return;
  // Holding a share keeps the target in being until the end, even if a hook gives the camera
  // another one.
  const auto target = IsAlive(camera.targetTexture) ? camera.targetTexture : Object::Share(screen());
  shot.view = {View::Kind::Scene, target.get(), PixelArea::Of(camera.pixelRect())};
  if (shot.view.viewport.empty()) return;
  shot.view.Look(camera.worldToCamera(), camera.projection());

  draws_.Begin(&camera, camera.worldToCamera(), camera.projection());
  drawables.ForEach([this](Drawable& drawable) { drawable.Submit(draws_); });
  target->MarkDrawn();
  if (Gpu* gpu = Gpu::IfDrawing()) DrawScene(*gpu, shot);

  // Lines are taken just while these hooks run, when the scene is already on the target; at other
  // times DrawLines ignores them.
  shot.takesLines = true;
  ForEachHook<AfterCamera>(camera.node(), [&](AfterCamera& hook) { hook.OnAfterCamera(camera); });
  shot.takesLines = false;
  Filter(camera, *target);
}

void Pipeline::AnnounceTo(Camera& camera) {
  const Frustum frustum(camera.projection() * camera.worldToCamera());
  renderers.ForEach([&](Renderer& renderer) {
    Node& node = renderer.node();
    const bool alone = node.components().size() <= 2;  // With its transform, as most renderers are.
    if (alone || !camera.cullingMask.Has(node.layer())) return;
    ForEachHook<BeforeDrawn>(node, [&](BeforeDrawn& hook) {
      // Asked before each hook, because the one before it may have destroyed the camera or the
      // renderer. The bounds are not touched unless both are alive.
      if (camera.alive() && renderer.alive() && frustum.Touches(renderer.bounds())) hook.OnBeforeDrawn(camera);
    });
  });
}

void Pipeline::DrawScene(Gpu& gpu, Shot& shot) {
  Camera& camera = *shot.camera;
  View& view = shot.view;
  const DirectionalLight* sun = ChosenFor(camera, lights);
  const Environment* environment = ChosenFor(camera, environments);
  Illuminate(view.uniforms, sun, environment);
  // Sort puts the opaque entries first and returns how many there are, which is where the list is
  // split below.
  const std::size_t opaqueCount = draws_.Sort();
  const std::span<const DrawList::Entry> all = draws_.order_;
  // The map is drawn for outermost shots alone, and not if nothing in the list would show shadows.
  // This has to precede gpu.Use(view), since it switches the view and fills in the shadow matrix.
  if (sun && sun->shadows && camera.drawsShadows && !shot.outer && AnyUses(all, kShadowsKeyword)) {
    DrawShadows(gpu, camera, *sun, view);
  }

  // Also switches the view, and so comes before the camera's own is put to use.
  if (view.target == screen_.get()) WipeScreen(gpu);
  const Material* sky = SkyOf(camera, environment);
  gpu.Use(view);
  if (camera.clearMode != ClearMode::Nothing) {
    const bool paints = camera.clearMode != ClearMode::Depth;
    // Clearing by depth alone passes no colour, which leaves the picture beneath. A sky camera
    // paints its background too, and that shows if no sky is found.
    gpu.Clear(paints ? std::optional(camera.backgroundColor) : std::nullopt);
  }
  // With a depth buffer the sky can wait for the opaque things, and is then shaded only where it shows.
  const bool hasDepth = view.target->depthBits() > 0;
  if (sky && !hasDepth) DrawSky(gpu, camera, *sky, view);
  Draw(gpu, view, draws_, all.first(opaqueCount));
  if (sky && hasDepth) DrawSky(gpu, camera, *sky, view);

  const auto blended = all.subspan(opaqueCount);
  // The depth is copied after the opaque things have written it, and not at all unless a blended
  // material reads it. Draw puts the view to use again, now with this flag set.
  view.hasSceneDepth =
      camera.depthTextureMode == DepthTextureMode::Depth && hasDepth && AnyUses(blended, kSceneDepthKeyword);
  if (view.hasSceneDepth) gpu.CopySceneDepth(*view.target);
  Draw(gpu, view, draws_, blended);
}

void Pipeline::DrawShadows(Gpu& gpu, Camera& camera, const DirectionalLight& sun, View& view) {
  const Graphics& graphics = State<Graphics>();
  // The negated comparison also turns away a distance that is no number.
  if (graphics.qualityLevel <= 0 || graphics.pixelLightCount <= 0 || !(sun.shadowDistance > 0)) return;
  const int side = graphics.qualityLevel == 1 ? kCoarseShadowMap : kFineShadowMap;
  const float radius = sun.shadowDistance * 0.6f;
  // Row 2 of the view matrix points backward, so subtracting it goes ahead. A shadow distance of
  // 50 gives a radius of 30 and a centre 21 ahead: straight along the view the box reaches from 9
  // behind the eye to 51 in front.
  const Vector3 center = view.uniforms.eyePosition - view.uniforms.worldToView.row(2).xyz() * (radius * 0.7f);
  const Matrix4 sunView = SunView(sun.transform().rotation(), center, 2 * radius / side);
  // Deeper toward the sun, where tall things stand that cast their shadows into the box.
  const Matrix4 box = Matrix4::Orthographic(-radius, radius, -radius, radius, -4 * radius, 2 * radius);

  if (!IsAlive(casterMaterial_.shader)) casterMaterial_.shader = Shader::Find("Effects/ShadowCaster");
  // Casters have a list of their own, as draws_ already holds the sorted scene that is drawn
  // afterwards. Its matrices are the sun's, so what counts is the sun's box and not the camera's
  // view.
  casters_.Begin(&camera, sunView, box);
  renderers.ForEach([&](Renderer& renderer) {
    const std::shared_ptr<Material> look = renderer.castShadows ? renderer.sharedMaterial() : nullptr;
    if (look && look->queue() < DrawOrder::kFirstBlended && renderer.IsSeenBy(casters_)) {
      renderer.SubmitShape(casters_, camera, {.material = &casterMaterial_});
    }
  });
  // With no casters hasShadows is left unset and no map is drawn.
  if (casters_.order_.empty()) return;

  View fromSun{View::Kind::Shadow, nullptr, {0, 0, side, side}};
  fromSun.Look(sunView, box);
  gpu.Use(fromSun);
  gpu.Clear(std::nullopt);
  Draw(gpu, fromSun, casters_, casters_.order_);
  const Vector3 half = Vector3::One() / 2;
  // Clip space runs from -1 to 1 and the map from 0 to 1, so everything is halved and moved by a
  // half: -1 becomes 0 and 1 stays 1.
  view.uniforms.worldToShadow = Matrix4::TRS(half, {}, half) * fromSun.uniforms.worldToClip;
  view.hasShadows = true;
}

// Takes the view by value, so the changed kind and matrix do not reach the caller's.
void Pipeline::DrawSky(Gpu& gpu, const Camera& camera, const Material& sky, View view) {
  constexpr float kAlmostFar = 0.999999f;
  // Under an orthographic lens all rays are parallel and would meet the sky at one point, so a 60
  // degree perspective takes its place.
  Matrix4 lens = camera.orthographic ? Matrix4::Perspective(60, camera.aspect(), 1, 2) : camera.projection();
  // Makes clip z 0.999999 times w. After the division every point of the sky has that one depth,
  // just short of the far plane: nearer things cover it, and near and far planes never cut the
  // cube, whatever its size.
  lens.SetRow(2, lens.row(3) * kAlmostFar);
  view.kind = View::Kind::Sky;
  view.uniforms.worldToClip = lens * view.uniforms.worldToView;
  gpu.Use(view);
  gpu.Draw({.mesh = Mesh::Shape("Cube").get(),
            .material = &sky,
            .localToWorld = Matrix4::TRS(view.uniforms.eyePosition, {}, Vector3::One() * 100)});
}

void Pipeline::Filter(Camera& camera, RenderTexture& picture) {
  ForEachHook<ImageFilter>(camera.node(), [&](ImageFilter& filter) {
    const auto result = RenderTexture::Temporary(picture.width(), picture.height(), 0, picture.format());
    // A filter that draws nothing leaves the revision as it was, and the picture is then kept.
    // Otherwise the two are swapped, so the next filter works on this one's result.
    const unsigned untouched = result->revision();
    filter.OnFilterImage(picture, *result);
    if (result->revision() == untouched || !picture.alive() || !result->alive()) return;
    if (Gpu* gpu = Gpu::IfDrawing()) gpu->SwapPictures(picture, *result);
  });
}

void Pipeline::DrawLines(std::span<const Vector3> ends, const Material& material) {
  Gpu* gpu = shot_ && shot_->takesLines && ends.size() >= 2 ? Gpu::IfDrawing() : nullptr;
  if (!gpu) return;
  MeshData& lines = lines_.Edit();
  lines.topology = Topology::Lines;
  lines.positions.assign(ends.begin(), ends.end());
  lines.indices.resize(ends.size());
  std::iota(lines.indices.begin(), lines.indices.end(), 0);
  // Needed for each call, as a hook may have rendered another camera since and left its view in
  // use.
  gpu->Use(shot_->view);
  gpu->Draw({.mesh = &lines_, .material = &material}, 0);
}

// Looks calls up in draws_, so the entries must come from that list and not from casters_. For
// shadows the keyword is not enough: the call must receive them too.
bool Pipeline::AnyUses(std::span<const DrawList::Entry> entries, ShaderKey keyword) const {
  return std::ranges::any_of(entries, [&](const DrawList::Entry& entry) {
    const DrawCall& call = draws_.calls_[entry.call];
    return call.material->shader->source().HasKeyword(keyword) && (keyword != kShadowsKeyword || call.receivesShadows);
  });
}

// Entries are places in this list's calls, so they must not be mixed with another list. They are
// drawn in the order given.
void Pipeline::Draw(Gpu& gpu, const View& view, const DrawList& list, std::span<const DrawList::Entry> entries) {
  gpu.Use(view);
  for (const DrawList::Entry& entry : entries) gpu.Draw(list.calls_[entry.call]);
}

}  // namespace engine
