#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/stable_list.h"
#include "engine/math/shapes.h"

namespace engine {

class Camera;
class Material;
class Mesh;
class Texture;

/// How a draw takes part in masking. Masks nest by counting: the buffer holds, for each pixel, how many masks it lies
/// inside. Draw a mask's shape with {depth, Push}, its contents with {depth + 1} and its shape again with
/// {depth + 1, Pop}.
struct Stencil {
  enum class Change : std::uint8_t { Keep, Push, Pop };

  /// Only pixels inside exactly this many masks are drawn. {0, Keep} tests nothing.
  std::uint8_t depth = 0;
  /// Push and Pop switch on the keyword ALPHA_CLIP, with which a shader discards what is transparent.
  Change change = Change::Keep;

  bool operator==(const Stencil&) const = default;
};

/// One sub-mesh through every pass of one material. What it points at must live until the camera has finished.
struct DrawCall {
  const Mesh* mesh = nullptr;
  int subMesh = 0;
  const Material* material = nullptr;
  Matrix4 localToWorld;

  // Opaque draws come first and blended ones after them. Within each, the lower sorting order goes first, then the
  // lower queue, then distance decides; draws that tie keep the order in which they were added.
  int sortingOrder = 0;
  std::optional<int> queue;  ///< In place of the material's.
  Vector3 sortPoint;         ///< The point of the world whose distance counts.

  Texture* mainTexture = nullptr;  ///< In place of the material's "_MainTex".
  std::optional<Rect> clip;        ///< In the mesh's space. Nothing outside its box on the screen is drawn.
  Stencil stencil;
  bool writesColor = true;
  bool receivesShadows = false;
  bool mirrored = false;  ///< The vertices come mirrored, which has turned the triangles round.
  const Matrix4* worldToProjector = nullptr;
};

/// The six planes round what a camera sees.
class Frustum {
 public:
  Frustum() = default;
  explicit Frustum(const Matrix4& worldToClip);

  /// May say yes for a box just outside.
  bool Touches(const Bounds& bounds) const;

 private:
  std::array<Vector4, 6> planes_{};
};

/// The draws of one camera's picture, or of the overlay that goes over all cameras.
class DrawList {
 public:
  /// Null for the overlay, whose world is the screen in pixels from the bottom-left corner, with z ignored.
  Camera* camera() const { return camera_; }
  const Frustum& frustum() const { return frustum_; }
  /// Whether the camera's culling mask has the layer. The overlay shows every layer.
  bool Shows(int layer) const;

  /// A call without a living mesh, material and shader is passed over.
  void Add(const DrawCall& call);

 private:
  friend class Pipeline;

  struct Entry {
    int call;
    int sortingOrder;
    int queue;
    float distance;
  };

  void Begin(Camera* camera, const Matrix4& worldToView, const Matrix4& projection);
  /// Gives how many draws are opaque: those come first.
  std::size_t Sort();

  Camera* camera_ = nullptr;
  Vector4 depthRow_;
  Frustum frustum_;
  std::vector<DrawCall> calls_;
  std::vector<Entry> order_;
};

/// Something that adds draws to pictures: a renderer, a canvas.
class Drawable {
 public:
  /// Asked for every camera's picture and then for the overlay, with drawing off too. It adds what belongs in that
  /// picture, and must neither call scripts nor change the scene.
  virtual void Submit(DrawList& list) = 0;

 protected:
  ~Drawable() = default;

  /// It is asked only while shown. Call this from OnEnable and OnDisable.
  void SetShown(bool shown);

 private:
  StableList<Drawable>::Membership shown_;
};

}  // namespace engine
