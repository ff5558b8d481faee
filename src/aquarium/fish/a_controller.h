#pragma once

#include "engine/core/ref.h"
#include "engine/world/component.h"

namespace Aquarium::Fish {

class AFish;

/// One of the six controllers on a fish template. The engine never runs these hooks: the fish calls them itself,
/// in a fixed order, once it is initialised (see AFish).
class AController : public engine::Component {
 public:
  bool _isEnabled = true;
  engine::Ref<AFish> Owner;

  void Enable();
  void Disable();
  void Init(AFish& owner);
  void MyStart() { OnMyStart(); }
  void MyUpdate();
  void MyFixedUpdate();
  void MyLateUpdate();

  virtual void OnMyEnable() {}
  virtual void OnMyDisable() {}
  virtual void OnInit() {}
  virtual void OnMyStart() {}
  virtual void OnMyUpdate() {}
  virtual void OnMyFixedUpdate() {}
  virtual void OnMyLateUpdate() {}

 protected:
  /// The owner, which every controller of a created fish has.
  AFish& fish() const { return *Owner; }
};

}  // namespace Aquarium::Fish
