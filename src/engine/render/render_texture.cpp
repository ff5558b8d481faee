/*
 * Makes textures that can be drawn into, and lends out temporary ones from a pool. A texture goes
 * back without any call: the pool sees from the reference count that nobody else holds it. Device
 * memory is asked for in Upload, not in the constructor.
 */
#include "engine/render/render_texture.h"

#include <vector>

#include "engine/render/gl/gpu.h"
#include "engine/world/world.h"

namespace engine {
namespace {

class TemporaryPool {
 public:
  TemporaryPool() {
    World::Current().Schedule(Phase::Present, [this] { Age(); });
  }

  std::shared_ptr<RenderTexture> Take(int width, int height, int depthBits, PixelFormat format) {
    for (Entry& entry : entries_) {
      RenderTexture& texture = *entry.texture;
      if (entry.held() || !texture.alive() || texture.width() != width || texture.height() != height) continue;
      if (texture.depthBits() != depthBits || texture.format() != format) continue;
      // The last borrower may have changed these, so they go back to what a new texture has.
      texture.wrap = TextureWrap::Clamp;
      texture.filter = TextureFilter::Bilinear;
      entry.idleFrames = 0;
      return entry.texture;
    }
    entries_.push_back({std::make_shared<RenderTexture>(width, height, depthBits, format)});
    return entries_.back().texture;
  }

 private:
  static constexpr int kLongestIdle = 60;

  struct Entry {
    std::shared_ptr<RenderTexture> texture;
    int idleFrames = 0;

    // The pool's own pointer counts as one.
    bool held() const { return texture.use_count() > 1; }
  };

  // With a limit of 60, a texture is dropped at the 61st ageing in a row that finds it unheld.
  void Age() {
    for (Entry& entry : entries_) entry.idleFrames = entry.held() ? 0 : entry.idleFrames + 1;
    std::erase_if(entries_, [](const Entry& entry) { return entry.idleFrames > kLongestIdle; });
  }

  std::vector<Entry> entries_;
};

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, PixelFormat format)
    : Texture(width, height, format), depthBits_(depthBits) {
  if (depthBits != 0 && depthBits != 16 && depthBits != 24) throw ArgumentError("a depth buffer has 0, 16 or 24 bits");
  wrap = TextureWrap::Clamp;
}

std::shared_ptr<RenderTexture> RenderTexture::Temporary(int width, int height, int depthBits, PixelFormat format) {
  return State<TemporaryPool>().Take(width, height, depthBits, format);
}

void RenderTexture::Release() {
  framebuffer_ = {};
  depth_ = {};
  storage_ = {};
}

// Release leaves the storage empty, so an upload after it allocates again.
void RenderTexture::Upload(Gpu& gpu) {
  if (!storage_) gpu.Allocate(*this);
}

}  // namespace engine
