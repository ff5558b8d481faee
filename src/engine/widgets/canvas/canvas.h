#pragma once

#include "engine/render/drawable.h"
#include "engine/widgets/canvas/batcher.h"
#include "engine/widgets/widget.h"

namespace engine {

/// Draws the graphics below its node, parents before children. A root canvas fills the screen. One inside another
/// takes its mode, camera and scale from the root, and is drawn in its place unless it overrides the sorting. Disabling
/// a canvas hides all below it.
class Canvas final : public Widget, public Drawable {
 public:
  /// An overlay goes over every camera's picture, and its world is the screen in pixels.
  enum class Mode { Overlay, Camera };

  /// Without a camera it is an overlay whatever this says.
  Mode mode = Mode::Overlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100;

  bool overrideSorting = false;
  int sortingOrder = 0;

  /// Moves each graphic to the nearest whole pixel. An inner canvas follows its parent unless it overrides that.
  bool pixelPerfect = false;
  bool overridePixelPerfect = false;

  /// Which further texture coordinates reach the shaders: 1, 2 and 4 for the second to the fourth set. Those asked for
  /// by any canvas above a graphic count.
  int extraUvChannels = 0;

  Canvas& root() { return *Chain(false).root; }
  bool isRoot() const { return !parentCanvas(); }
  /// Whether it is drawn by itself, at its own `sortingOrder`.
  bool isSorted() const { return overrideSorting || isRoot(); }
  /// Whether it and all the canvases above it are enabled.
  bool isShown() const { return Chain(false).shown; }
  bool snapsToPixels() const { return Chain(true).snaps; }
  /// The extra texture coordinates that it and the canvases above it ask for.
  int uvChannelsAbove() const { return Chain(true).channels; }
  /// The camera that it is seen through; empty for an overlay.
  Ref<Camera> eventCamera();
  /// Pixels for each unit, as the root's CanvasScaler has it; 1 without one.
  float scaleFactor();

  const Batcher& batcher() const { return batcher_; }
  void Submit(DrawList& list) override;

 private:
  friend class Canvases;
  friend class CanvasScaler;
  friend class Batcher;

  /// What the canvases from the root down to this one come to. The root and whether it is shown hold for as long as no
  /// node has changed its parent, no component has been added and no canvas has started or stopped; what their fields
  /// give holds for one update of the canvases, outside which it is found afresh.
  struct Above {
    std::size_t shapeChanges = 0;
    int lastInstanceId = 0;
    std::uint64_t canvasChanges = 0;
    std::uint64_t update = 0;  ///< The update for which `snaps` and `channels` hold, if not 0.
    Ref<Canvas> root;
    bool shown = false;
    bool snaps = false;
    int channels = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Offer(CanvasParts& parts) override;

  Ref<Canvas> parentCanvas() const;
  /// Walks up only as far as a canvas whose answers are known, so that asking for every canvas of a chain costs in
  /// proportion to the chain.
  const Above& Chain(bool withFields) const;
  bool Knows(bool withFields) const;
  Vector2 pixelSize();
  /// Sizes and places a root canvas over the screen.
  void Fit();

  Batcher batcher_;
  float fittedScale_ = 1;
  mutable Above above_;
  StableList<Canvas>::Membership listed_;
};

/// Beside a root canvas, it says how many pixels a unit is.
class CanvasScaler final : public Widget {
 public:
  enum class Mode { Constant, FitScreen };
  /// How a screen of another shape than the reference is fitted: by `matchWidthOrHeight`, so that the whole reference
  /// area shows, or so that nothing but it shows.
  enum class Match { WidthOrHeight, Expand, Shrink };

  Mode mode = Mode::FitScreen;
  float scaleFactor = 1;  ///< For Mode::Constant.
  Vector2 referenceResolution{1334, 750};
  Match match = Match::WidthOrHeight;
  float matchWidthOrHeight = 0;  ///< 0 fits the width and 1 the height.

  float FactorFor(Vector2 screenSize) const;

 private:
  void OnEnable() override;
};

}  // namespace engine
