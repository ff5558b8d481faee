/*
 * Describes the machine as text, one fact to a line. The values come from Linux system files,
 * uname, the graphics device and the application, and many others are constants that hold whatever
 * the hardware is. Facts read from system files have a substitute, so a machine without a battery
 * or with a different cpuinfo still gets the full list.
 */
#include "scene/profiling/device_facts.h"

#include <sys/utsname.h>

#include <fstream>
#include <thread>

#include "engine/core/context.h"
#include "engine/core/format.h"
#include "engine/core/parse.h"
#include "engine/core/text.h"
#include "engine/device/application.h"
#include "engine/render/graphics.h"

namespace scene {

using namespace engine;

namespace {

/// The first line of a system file that starts with `key`, after its colon if it has one.
MaybeText SystemValue(const char* path, std::string_view key = "") {
  // A file that cannot be opened yields no lines, and the result is then nullopt, as it is when no
  // line matches.
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    // An empty key matches the very first line. Without a colon, find returns npos, and npos + 1
    // wraps round to 0, so the whole line is kept. "model name : Abc" gives "Abc".
    if (line.starts_with(key)) return std::string(Trim(std::string_view(line).substr(line.find(':') + 1)));
  }
  return std::nullopt;
}

std::optional<float> SystemNumber(const char* path, std::string_view key = "") {
  return TryParse<float>(SystemValue(path, key).value_or(""));
}

}  // namespace

std::string DescribeDevice() {
  // Zeroed first, so the names are empty, terminated strings if uname fails.
  utsname system{};
  uname(&system);
  const GraphicsDeviceFacts gpu = DescribeGraphicsDevice();
  const Application& application = State<Application>();

  // The order here is the order of the text. A battery capacity of 87 becomes 0.87, and a missing
  // one becomes -100 / 100 = -1, which no real charge can be. The processor's frequency and type
  // come from the first matching line of cpuinfo, so they describe the first processor listed, and
  // the frequency is the one at the moment of the call. processorCount may be 0, which is how the
  // standard library says that it cannot tell.
  const std::pair<const char*, Value> facts[] = {
      {"batteryLevel", SystemNumber("/sys/class/power_supply/BAT0/capacity").value_or(-100) / 100},
      {"batteryStatus", SystemValue("/sys/class/power_supply/BAT0/status").value_or("Unknown")},
      {"copyTextureSupport", "None"},
      {"deviceModel", SystemValue("/sys/class/dmi/id/product_name").value_or(system.machine)},
      {"deviceName", std::string(system.nodename)},
      {"deviceType", "Desktop"},
      {"deviceUniqueIdentifier", application.DeviceId()},
      {"graphicsDeviceID", 0},
      {"graphicsDeviceName", gpu.name},
      {"graphicsDeviceVendor", gpu.vendor},
      {"graphicsDeviceVendorID", 0},
      {"graphicsDeviceVersion", gpu.version},
      {"graphicsMemorySize", 0},
      {"graphicsMultiThreaded", false},
      {"graphicsShaderLevel", 30},
      {"graphicsUVStartsAtTop", false},
      {"maxCubemapSize", gpu.largestCubeMap},
      {"maxTextureSize", gpu.largestTexture},
      {"npotSupport", "Full"},
      {"operatingSystem", std::string(system.sysname) + " " + system.release},
      {"operatingSystemFamily", std::string(system.sysname)},
      {"processorCount", std::thread::hardware_concurrency()},
      {"processorFrequency", Truncate(SystemNumber("/proc/cpuinfo", "cpu MHz").value_or(0))},
      {"processorType", SystemValue("/proc/cpuinfo", "model name").value_or(system.machine)},
      {"supportedRenderTargetCount", gpu.renderTargets},
      {"supports2DArrayTextures", false},
      {"supports3DRenderTextures", false},
      {"supports3DTextures", false},
      {"supportsAccelerometer", false},
      {"supportsAudio", !application.headless},
      {"supportsComputeShaders", false},
      {"supportsCubemapArrayTextures", false},
      {"supportsGyroscope", false},
      {"supportsImageEffects", true},
      {"supportsInstancing", false},
      {"supportsLocationService", false},
      {"supportsMotionVectors", false},
      {"supportsRawShadowDepthSampling", false},
      {"supportsRenderToCubemap", false},
      {"supportsShadows", true},
      {"supportsSparseTextures", false},
      {"supportsVibration", false},
      {"usesReversedZBuffer", false},
  };
  std::string text;
  // The separator is the full-width colon, not the ASCII one, so code that splits these lines has
  // to look for that character.
  for (const auto& [name, value] : facts) text += Format("{0}：{1}\n", name, value);
  return text;
}

}  // namespace scene
