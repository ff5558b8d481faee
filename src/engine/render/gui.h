#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture_2d.h"

namespace engine {

class Gui;

/// For a component that draws with the immediate-mode GUI.
class ImmediateGui {
 public:
  /// Once a frame while the component is active and enabled, after all cameras and canvases, with drawing off too.
  virtual void OnGui(Gui& gui) = 0;

 protected:
  ImmediateGui();
  ~ImmediateGui() = default;

 private:
  StableList<ImmediateGui>::Membership listed_;
};

/// The immediate-mode GUI, for developers' overlays, on Dear ImGui. Use it inside `OnGui` only.
///
/// Its rectangles are in pixels from the screen's TOP-left corner. Controls without a rectangle are stacked: in the
/// window whose body calls them, or else from that corner.
class Gui {
 public:
  Gui();
  ~Gui();

  /// Goes over everything else, the controls too.
  void DrawTexture(Rect area, std::shared_ptr<Texture> texture, Color tint = Color::White());

  void Label(const std::string& text, Color color = Color::White());
  /// A heading across the full width.
  void Box(const std::string& text);
  void Space(float height);
  // True in the frame of a click.
  bool Button(const std::string& text);
  bool Button(Rect area, const std::string& text);
  // Each gives the value as the user has left it.
  bool Toggle(bool on, const std::string& text);
  int Toolbar(int selected, std::span<const std::string> titles);
  /// Shows text that can be selected, in all the room that is left.
  void TextField(const std::string& text);

  void Window(Rect area, const std::string& title, const std::function<void()>& body);
  /// Takes all the room that is left, and remembers its position.
  void ScrollView(const std::function<void()>& body);

 private:
  friend class ImmediateGui;
  class Controls;

  void RunFrame();
  /// Starts this frame's controls when the first is asked for, so that a run without any never loads their font.
  void Open();

  StableList<ImmediateGui> painters_;
  std::unique_ptr<Controls> controls_;
  bool running_ = false;

  Material material_;
  Mesh squares_;
  std::vector<std::shared_ptr<Texture>> pictures_;  ///< One for each square.
  std::vector<DrawCall> calls_;
};

}  // namespace engine
