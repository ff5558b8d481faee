#pragma once

#include "foundation/singleton/singleton_component.h"

/// The player's four graphics settings. Writing one applies and stores it, whatever the value and even if it is the
/// same; they are read back and applied when the manager is created.
class GraphicsManager : public Utils::Singleton::SingletonComponent<GraphicsManager> {
 public:
  static constexpr const char* QualityPrefsKey = "NewGameQualityValue";
  static constexpr const char* ShaderLODPrefsKey = "NewGameShaderLODValue";
  static constexpr const char* WaterReflectionPrefsKey = "NewGameWaterReflectionValue";
  static constexpr const char* CameraDepthPrefsKey = "NewGameCameraDepthValue";
  static constexpr int DefaultQuality = 3;
  static constexpr int DefaultShaderLOD = 300;
  static constexpr int DefaultWaterReflection = 1;
  static constexpr int DefaultCameraDepth = 1;

  /// 3 is the finest and 2 the middle; any other number is the plainest.
  int Quality() const { return _Quality; }
  void SetQuality(int value);
  int ShaderLOD() const { return _ShaderLOD; }
  void SetShaderLOD(int value);

  // 1 is on, and any other number off.
  int WaterReflection() const { return _WaterReflection; }
  void SetWaterReflection(int value);
  bool IsWaterReflection() const { return _WaterReflection == 1; }
  void SetIsWaterReflection(bool on) { SetWaterReflection(on ? 1 : 0); }
  /// Reaches the scene and fishing cameras that exist at that moment.
  int CameraDepth() const { return _CameraDepth; }
  void SetCameraDepth(int value);
  bool IsCameraDepth() const { return _CameraDepth == 1; }
  void SetIsCameraDepth(bool on) { SetCameraDepth(on ? 1 : 0); }

 private:
  void OnCreate() override;

  int _Quality = DefaultQuality;
  int _ShaderLOD = DefaultShaderLOD;
  int _WaterReflection = DefaultWaterReflection;
  int _CameraDepth = DefaultCameraDepth;
};
