// The Gpu's memory: textures, render targets and meshes.
#include <GLES3/gl3.h>

#include "engine/core/scope_exit.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/gl/vertex_inputs.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

using Kind = GpuName::Kind;

// Alpha falls through to GL_RGBA8 with Rgba. A render target in that format has all four channels,
// and Allocate hides the colour ones with MaskChannels.
GLenum StorageFormat(PixelFormat format) {
  return format == PixelFormat::Rgb ? GL_RGB8 : format == PixelFormat::Rgb565 ? GL_RGB565 : GL_RGBA8;
}

/// Makes the channels that the bound texture's format lacks read as 1.
void MaskChannels(PixelFormat format) {
  // Rgb and Rgb565 keep their colours and read alpha as 1, Rgba keeps all four, and Alpha reads as
  // (1, 1, 1, a).
  const bool colored = format != PixelFormat::Alpha;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, colored ? GL_RED : GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, colored ? GL_GREEN : GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, colored ? GL_BLUE : GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, colored && format != PixelFormat::Rgba ? GL_ONE : GL_ALPHA);
}

// Sets the bound texture's own state, which stays with it until the next call. Without mipmaps the
// reducing filter must not be a mipmap one, or a texture that was given level 0 alone would be
// incomplete and sample as black.
void SetSampling(TextureWrap wrap, TextureFilter filter, bool mipmaps) {
  const GLint edge = wrap == TextureWrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
  const bool smooth = filter != TextureFilter::Nearest;
  const GLint enlarged = smooth ? GL_LINEAR : GL_NEAREST;
  // One mip level at a time: blending two would double the dearest work of a software rasteriser.
  const GLint reduced = !mipmaps ? enlarged : smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarged);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, reduced);
}

// Leaves the framebuffer bound, which Allocate relies on when it attaches the depth buffer and
// clears.
void AttachColor(const GpuName& framebuffer, const GpuName& texture) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id(), 0);
}

// The scissor would cut the blit, so it goes off first. GL_NEAREST is the one filter that depth
// and stencil blits accept. Reading and drawing are left bound to different framebuffers.
void Copy(GLuint from, GLuint to, PixelArea area, GLbitfield buffers) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, area.width, area.height, 0, 0, area.width, area.height, buffers, GL_NEAREST);
}

// One vertex input's data and how OpenGL is to read it. The bytes point into the mesh's own
// arrays, so they last no longer than those.
struct VertexArray {
  VertexInput input;
  std::span<const std::byte> bytes;  ///< Empty when the mesh lacks it.
  GLint components;
  GLenum type;
};

// An array counts when it has one element for each position. With 4 positions, 4 normals and 3
// colours, the colours come out empty, as if the mesh had none.
std::array<VertexArray, 8> ArraysOf(const MeshData& mesh) {
  const auto bytes = [&](const auto& array) {
    return array.size() == mesh.positions.size() ? std::as_bytes(std::span(array)) : std::span<const std::byte>();
  };
  return {{{kPositionInput, bytes(mesh.positions), 3, GL_FLOAT},
           {kNormalInput, bytes(mesh.normals), 3, GL_FLOAT},
           {kTangentInput, bytes(mesh.tangents), 4, GL_FLOAT},
           {kColorInput, bytes(mesh.colors), 4, GL_UNSIGNED_BYTE},
           {kUvInput, bytes(mesh.uv[0]), 2, GL_FLOAT},
           {kUv1Input, bytes(mesh.uv[1]), 2, GL_FLOAT},
           {kUv2Input, bytes(mesh.uv[2]), 2, GL_FLOAT},
           {kUv3Input, bytes(mesh.uv[3]), 2, GL_FLOAT}}};
}

/// Lays the arrays one after the other in the bound buffer.
void UploadVertices(const MeshData& mesh, GLenum usage) {
  const auto arrays = ArraysOf(mesh);
  std::size_t size = 0;
  for (const VertexArray& array : arrays) size += array.bytes.size();
  // Reserves room for the whole buffer without filling it; the loop below then writes each array
  // into its part.
  glBufferData(GL_ARRAY_BUFFER, size, nullptr, usage);

  std::size_t offset = 0;
  for (const auto& [input, bytes, components, type] : arrays) {
    if (bytes.empty()) {
      // The vertex array remembers its inputs, so one that an earlier upload enabled has to be
      // switched off when the mesh drops that array.
      glDisableVertexAttribArray(input);
      continue;
    }
    glBufferSubData(GL_ARRAY_BUFFER, offset, bytes.size(), bytes.data());
    // Offsets follow the order of ArraysOf. With 4 vertices that have positions, normals and the
    // first uv, these start at bytes 0, 48 and 96 of 128. Byte colours are normalised, so 255
    // reaches the shader as 1.0. The call also ties the input to the buffer now bound to
    // GL_ARRAY_BUFFER.
    glVertexAttribPointer(input, components, type, type != GL_FLOAT, 0, reinterpret_cast<const void*>(offset));
    glEnableVertexAttribArray(input);
    offset += bytes.size();
  }
}

}  // namespace

void Gpu::Store(Texture& texture, std::span<const Color32> pixels) {
  if (!texture.storage_) texture.storage_ = GpuName(*this, Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, texture.storage_.id());
  // Four bytes a pixel whatever the texture's format, so each row fills whole words. MaskChannels
  // then hides the stored alpha from shaders if the format has none.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
  if (texture.mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
  MaskChannels(texture.format());
}

void Gpu::Store(Texture& texture, std::span<const std::uint8_t> alphas) {
  if (!texture.storage_) texture.storage_ = GpuName(*this, Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, texture.storage_.id());
  // Rows of single bytes need not start on a word.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // With the usual alignment of 4, rows 5 pixels wide would be read 8 bytes apart; with 1 they are
  // read 5 apart, as they lie in memory.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width(), texture.height(), 0, GL_RED, GL_UNSIGNED_BYTE, alphas.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  if (texture.mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
  for (const GLenum colour : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
    glTexParameteri(GL_TEXTURE_2D, colour, GL_ONE);
  }
  // The single stored channel is red, so alpha is read from there while the colours read as 1.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

void Gpu::Allocate(RenderTexture& texture) {
  // This may come in the middle of a draw that samples the texture.
  GLint drawingInto = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawingInto);
  const ScopeExit resume([drawingInto] { glBindFramebuffer(GL_FRAMEBUFFER, drawingInto); });

  // glTexStorage2D fixes a texture's size and format for good, so each call takes a new name. The
  // assignment swaps the old one into the temporary, which deletes it.
  texture.storage_ = GpuName(*this, Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, texture.storage_.id());
  glTexStorage2D(GL_TEXTURE_2D, 1, StorageFormat(texture.format()), texture.width(), texture.height());
  if (texture.format() == PixelFormat::Alpha) MaskChannels(texture.format());
  texture.framebuffer_ = GpuName(*this, Kind::Framebuffer);
  AttachColor(texture.framebuffer_, texture.storage_);
  if (texture.depthBits() > 0) {
    texture.depth_ = GpuName(*this, Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, texture.depth_.id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, texture.width(), texture.height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, texture.depth_.id());
  }
  // Clearing obeys the scissor, and new storage has undefined contents, so the whole target is
  // cleared before anything can sample it.
  glDisable(GL_SCISSOR_TEST);
  ClearBuffers(Color::Clear());
}

// Upload goes first, because the framebuffer comes into being in Allocate.
unsigned Gpu::FramebufferOf(RenderTexture& texture) {
  texture.Upload(*this);
  return texture.framebuffer_.id();
}

unsigned Gpu::FramebufferOf(DepthMap& map, PixelArea area, unsigned format) {
  // A map of the same area is reused and nothing is bound, while a new one is left bound. Callers
  // therefore have to bind the returned name themselves.
  if (map.area == area) return map.framebuffer.id();
  map = {GpuName(*this, Kind::Texture), GpuName(*this, Kind::Framebuffer), area};
  glBindTexture(GL_TEXTURE_2D, map.texture.id());
  glTexStorage2D(GL_TEXTURE_2D, 1, format, area.width, area.height);
  // The shadow map is known by its address. Its samples give the result of a depth comparison,
  // which bilinear filtering can soften. The scene depth is read as plain values, and OpenGL ES
  // does not filter those linearly.
  const bool compared = &map == &shadowMap_;
  SetSampling(TextureWrap::Clamp, compared ? TextureFilter::Bilinear : TextureFilter::Nearest, false);
  if (compared) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer.id());
  const GLenum attachment = format == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, map.texture.id(), 0);
  return map.framebuffer.id();
}

void Gpu::Bind(Texture& texture) {
  texture.Upload(*this);
  glBindTexture(GL_TEXTURE_2D, texture.storage_.id());
  // Set at each bind, so a change of wrap or filter shows in the next draw without another upload.
  SetSampling(texture.wrap, texture.filter, texture.mipmaps_);
}

void Gpu::Bind(const Mesh& mesh) {
  // Also true when the mesh was last drawn in a context that is gone, since its names then count
  // as empty.
  const bool fresh = !mesh.vertexArray_;
  if (fresh) {
    mesh.vertexArray_ = GpuName(*this, Kind::VertexArray);
    mesh.vertexBuffer_ = GpuName(*this, Kind::Buffer);
    mesh.indexBuffer_ = GpuName(*this, Kind::Buffer);
  }
  glBindVertexArray(mesh.vertexArray_.id());
  // Records the new revision while comparing the old one: 3 against 3 returns here, 3 against 4
  // uploads. A fresh mesh goes on even if the numbers agree, as its buffers are still empty.
  if (std::exchange(mesh.uploadedRevision_, mesh.revision()) == mesh.revision() && !fresh) return;

  const GLenum usage = fresh ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
  const auto indices = std::as_bytes(std::span(mesh.data().indices));
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer_.id());
  UploadVertices(mesh.data(), usage);
  // The vertex array bound above remembers this binding, so later draws need to bind the vertex
  // array alone.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer_.id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size(), indices.data(), usage);
}

void Gpu::Read(RenderTexture& source, PixelArea area, Color32* firstRow, int rowLength) {
  glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(source));
  // Counted in pixels: an area 10 wide with a row length of 64 fills 10 pixels, skips 54, then
  // starts the next row. OpenGL delivers the bottom row first.
  glPixelStorei(GL_PACK_ROW_LENGTH, rowLength);
  glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, firstRow);
}

void Gpu::CopySceneDepth(RenderTexture& target) {
  const PixelArea area = PixelArea::Of(target);
  // A depth blit needs the same format on both sides, so this is the one that Allocate gives its
  // depth buffers.
  const GLuint copy = FramebufferOf(sceneDepth_, area, GL_DEPTH24_STENCIL8);
  Copy(FramebufferOf(target), copy, area, GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Gpu::SwapPictures(RenderTexture& a, RenderTexture& b) {
  a.Upload(*this);
  b.Upload(*this);
  // Each texture keeps its framebuffer and its depth; the colour storage alone changes hands. Both
  // framebuffers still point at their former colours until they are attached again.
  std::swap(a.storage_, b.storage_);
  AttachColor(a.framebuffer_, a.storage_);
  AttachColor(b.framebuffer_, b.storage_);
}

void Gpu::ShowInWindow(RenderTexture& screen) {
  // Framebuffer 0 is the context's default one. The picture lands in its lower left corner,
  // unscaled.
  Copy(FramebufferOf(screen), 0, PixelArea::Of(screen), GL_COLOR_BUFFER_BIT);
}

}  // namespace engine
