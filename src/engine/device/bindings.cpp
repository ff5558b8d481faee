/*
 * Describes the static members through which scripts reach the application, the screen and the
 * settings. Each lambda looks up its State when called, so scripts see current values.
 */
#include "engine/device/bindings.h"

#include "engine/core/describe.h"
#include "engine/device/application.h"
#include "engine/device/paths.h"
#include "engine/device/screen.h"
#include "engine/device/settings.h"

namespace engine {

void RegisterDeviceTypes(Types& types) {
  // The trailing list holds default arguments, so `Quit()` ends with status 0.
  types.Statics("Engine").Static("Quit", [](int status) { State<Application>().Quit(status); }, {0});

  types.Statics("Engine.Application")
      .StaticState("targetFrameRate", &Application::targetFrameRate)
      .StaticState("reachability", &Application::reachability)
      .StaticProperty("headless", [] { return State<Application>().headless; })
      .StaticProperty("persistentDataPath", [] { return State<Paths>().persistentData; });

  types.Statics("Engine.Screen")
      .StaticProperty("width", [] { return State<Screen>().width; })
      .StaticProperty("height", [] { return State<Screen>().height; });

  // Scripts see only the settings that are meant for them; the others include the services' secrets.
  types.Statics("Engine.Settings")
      .Static("Text",
              [](const std::string& key, std::string fallback) {
                // The prefix confines scripts to their own keys: asking for "volume" reads
                // "scripts.volume". Number must add the same prefix, or it would open the other
                // settings to them.
                return State<Settings>().Text("scripts." + key, fallback);
              },
              {""})
      .Static(
          "Number",
          [](const std::string& key, double fallback) { return State<Settings>().Number("scripts." + key, fallback); },
          {0});
}

}  // namespace engine
