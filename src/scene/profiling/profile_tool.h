#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/render/gui.h"
#include "engine/world/component.h"

/// A developer's overlay: a button with the frame rate, which opens a window on the device, the world's camera and the
/// shader switches. Nothing that it changes is saved.
class ProfileTool : public engine::Component, public engine::ImmediateGui {
 public:
  engine::Vector2 _Pos;      ///< The button's top-left corner.
  engine::Vector4 _Padding;  ///< The window's margins: left, right, top, bottom.
  float _UpdateInterval = 0.5f;
  int _ToolBarSelect = 0;
  bool _IsOpen = false;

  float fps() const { return _FPS; }
  /// What the camera page shows and edits: the fishing camera while the fishing view is shown, else the scene camera.
  static engine::Ref<engine::Camera> PagedCamera();

  void OnGui(engine::Gui& gui) override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void DrawPages(engine::Gui& gui);

  float _LastInterval = 0;
  int _Frames = 0;
  float _FPS = 0;
  std::string deviceFacts;  ///< Read once, since that opens files.
};
