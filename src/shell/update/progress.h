#pragma once

#include "engine/widgets/controls/slider.h"
#include "engine/widgets/text/text.h"

namespace Assets::Scripts::Tools {

/// A progress view made of the children "Slider" and "LblTips".
class Progress : public engine::Component {
 public:
  void SetSliderValue(float value) const { m_slider->SetValue(value); }
  void SetText(std::string text) const { m_text->SetText(std::move(text)); }

 private:
  void OnCreate() override {
    m_slider = node().FindChild("Slider")->GetComponent<engine::Slider>();
    m_text = node().FindChild("LblTips")->GetComponent<engine::Text>();
  }

  engine::Ref<engine::Slider> m_slider;
  engine::Ref<engine::Text> m_text;
};

}  // namespace Assets::Scripts::Tools
