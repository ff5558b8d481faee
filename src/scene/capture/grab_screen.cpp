/*
 * Blurs one camera frame into a shared texture and counts the canvases that need it. SetEnable
 * adds a request and creates the texture if there is none; OnFilterImage fills it while the status
 * is None, and the next OnUpdate stops the camera. When the last request is gone, Release starts
 * the camera again and Reset drops the texture and returns the status to None, ready for another
 * grab. InitShader has to run before the first grab, which builds its material from the blur
 * shader.
 */
#include "scene/capture/grab_screen.h"

#include <unordered_map>

#include "engine/device/screen.h"
#include "engine/render/graphics.h"
#include "shell/assets/shader_manager.h"

namespace Game::CameraX::ImageEffect {

using namespace engine;

namespace {

struct Background {
  std::shared_ptr<RenderTexture> _RT;
  // Counts the open requests of each canvas, so one that was enabled twice must be released twice.
  std::unordered_map<Ref<Node>, int, ByIdentity, ByIdentity> _enableBlurCanvasDict;
};

auto& Requests() { return State<Background>()._enableBlurCanvasDict; }

}  // namespace

const std::shared_ptr<RenderTexture>& GrabScreen::RT() { return State<Background>()._RT; }

bool GrabScreen::IsExistBlurCanvas(const Ref<Node>& canvasGo) { return Requests().contains(canvasGo); }

void GrabScreen::InitShader() {
  const auto& shaders = Core::ShaderX::ShaderManager::Instance();
  shader = shaders.GetShader("Hidden/GrabTexBlur");
  _blurEffectShader = shaders.GetShader("UI/BGBlur");
}

void GrabScreen::OnCreate() { _camera = node().GetComponent<Camera>(); }

void GrabScreen::OnStart() {
  ImageEffect::OnStart();
  Reset();
}

void GrabScreen::SetEnable(bool enable, const Ref<Node>& canvasGo, float blurSize) {
  SetEnabled(enable && isSupported());
  if (enabled()) {
    Request(canvasGo, blurSize);
  } else {
    Release(canvasGo);
  }
}

void GrabScreen::Request(const Ref<Node>& canvasGo, float blurSize) {
  if (auto& texture = State<Background>()._RT; !IsAlive(texture)) {
    texture = std::make_shared<RenderTexture>(State<Screen>().width, State<Screen>().height);
    texture->name = "GrabBg";
  }
  ++Requests()[canvasGo];
  _blurSize = blurSize;
  // A running camera reaches OnFilterImage with its next frame. One that was stopped by an earlier
  // grab has to be rendered by hand, with the status back at None so that OnFilterImage accepts
  // the frame.
  if (_camera->enabled()) return;
  _renderStatus = RenderImageStatus::None;
  _camera->Render();
}

void GrabScreen::Release(const Ref<Node>& canvasGo) {
  // A count of 2 drops to 1 and the entry stays; at 0 it is erased. A canvas without an entry
  // changes no count.
  if (const auto entry = Requests().find(canvasGo); entry != Requests().end() && --entry->second == 0) {
    Requests().erase(entry);
  }
  // A canvas that was destroyed can never give its request up, and would keep the camera stopped for ever.
  std::erase_if(Requests(), [](const auto& entry) { return !entry.first; });
  if (Requests().empty()) _camera->SetEnabled(true);
  Reset();
}

void GrabScreen::Reset() {
  // Release calls this every time, so the texture must survive while another canvas still shows
  // it.
  if (!Requests().empty()) return;
  if (const auto texture = std::exchange(State<Background>()._RT, nullptr)) texture->Release();
  _renderStatus = RenderImageStatus::None;
}

void GrabScreen::OnFilterImage(RenderTexture& source, RenderTexture&) {
  if (_renderStatus != RenderImageStatus::None || !IsAlive(RT())) return;
  const Screen& screen = State<Screen>();
  const auto grabbed = RenderTexture::Temporary(screen.width, screen.height);
  const auto halfBlurred = RenderTexture::Temporary(screen.width, screen.height);
  // Built on the first grab and kept for later ones; only the blur size is set anew each time.
  if (!_blurMat) _blurMat = std::make_shared<Material>(_blurEffectShader);
  _blurMat->SetFloat("_Size", _blurSize);

  Blit(source, *grabbed, material());
  // Pass 0 of the blur writes to a temporary texture and pass 1 reads that into the shared one,
  // since a pass cannot read the texture it is writing.
  Blit(*grabbed, *halfBlurred, *_blurMat, 0);
  Blit(*halfBlurred, *RT(), *_blurMat, 1);
  _renderStatus = RenderImageStatus::Rendered;
}

// Waits for an update after the grab, so the camera is not switched off in the middle of its own
// rendering.
void GrabScreen::OnUpdate() {
  if (_renderStatus != RenderImageStatus::Rendered) return;
  _camera->SetEnabled(false);
  _renderStatus = RenderImageStatus::FinishGrab;
}

}  // namespace Game::CameraX::ImageEffect
