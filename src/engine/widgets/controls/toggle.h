#pragma once

#include <vector>

#include "engine/widgets/controls/control.h"

namespace engine {

class Toggle;

/// Keeps at most one of its enabled toggles on.
class ToggleGroup : public Widget {
 public:
  /// Whether the toggle that is on can be turned off.
  bool allowSwitchOff = false;

  /// Those that are on, in the order they joined.
  std::vector<Ref<Toggle>> ActiveToggles() const;
  bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
  void SetAllTogglesOff();

 private:
  friend class Toggle;

  /// `keep` may be null.
  void TurnOffAllBut(const Toggle* keep, bool notify);

  std::vector<Ref<Toggle>> toggles_;
};

class Toggle : public ClickControl {
 public:
  /// The check mark, which is faded in and out.
  Ref<Graphic> graphic;
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  const Ref<ToggleGroup>& group() const { return group_; }
  void SetGroup(const Ref<ToggleGroup>& group);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  friend void RegisterControlTypes(Types& types);

  void OnActivated() override { SetIsOn(!isOn_); }
  void Set(bool on, bool notify);
  void Turn(bool on, bool notify);
  void ShowMark(float seconds);
  bool grouped() const { return group_ && group_->enabled() && IsActive(); }
  void Join();
  void Leave();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace engine
