/*
 * Describes the tween types to scripts: the enumerations with their names, the TweenPath
 * component, and the Tween and Sequence classes with their methods. RegisterTweenTypes enters them
 * all into the Types it is given. The ease names are put together in a loop and must come out in
 * the order of the Ease enumeration, while the other enumerations pair each name with its value.
 */
#include "engine/tween/bindings.h"

#include "engine/core/describe.h"
#include "engine/tween/path_bindings.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

void RegisterEases(Types& types) {
  auto eases = types.Enum<Ease>("Engine.Ease");
  // Goes up by one with each name, so a name that is added, dropped or moved here shifts all those
  // after it. Default is 0, Linear 1, InSine 2, OutSine 3, InOutSine 4 and InQuad 5.
  int code = 0;
  const auto add = [&](const std::string& name) { eases.Constant(name, static_cast<Ease>(code++)); };
  add("Default");
  add("Linear");
  for (const std::string family :
       {"Sine", "Quad", "Cubic", "Quart", "Quint", "Expo", "Circ", "Elastic", "Back", "Bounce", "Flash"}) {
    // Flash alone has a plain form, which comes before its other three. The ten families before it
    // take 2 to 31, so Flash is 32, InOutFlash 35 and Instant 36.
    if (family == "Flash") add(family);
    for (const char* form : {"In", "Out", "InOut"}) add(form + family);
  }
  add("Instant");
}

}  // namespace

void RegisterTweenTypes(Types& types) {
  using namespace tween;
  RegisterEases(types);
  types.Enum<LoopType>("Engine.LoopType")
      .Constant("Restart", LoopType::Restart)
      .Constant("Yoyo", LoopType::Yoyo)
      .Constant("Incremental", LoopType::Incremental);
  types.Enum<UpdateType>("Engine.UpdateType")
      .Constant("Normal", UpdateType::Normal)
      .Constant("Late", UpdateType::Late)
      .Constant("Fixed", UpdateType::Fixed);
  types.Enum<RotateMode>("Engine.RotateMode")
      .Constant("Shortest", RotateMode::Shortest)
      .Constant("Beyond360", RotateMode::Beyond360)
      .Constant("AddWorld", RotateMode::AddWorld)
      .Constant("AddLocal", RotateMode::AddLocal);
  types.Enum<PathType>("Engine.PathType")
      .Constant("Linear", PathType::Linear)
      .Constant("CatmullRom", PathType::CatmullRom);
  types.Enum<PathOrientation>("Engine.PathOrientation")
      .Constant("None", PathOrientation::None)
      .Constant("ToPath", PathOrientation::ToPath)
      .Constant("LookAtTransform", PathOrientation::LookAtTransform)
      .Constant("LookAtPosition", PathOrientation::LookAtPosition);

  auto path = types.Component<TweenPath>("Engine.TweenPath");
  DescribePathSettings(path).Field("playOnStart", &TweenPath::playOnStart);

  types.Class<Tween>("Engine.Tween")
      .Property("isActive", &Tween::isActive)
      .Property("isPlaying", &Tween::isPlaying)
      .Method("Pause", &Tween::Pause)
      .Method("Play", &Tween::Play)
      .Method("Kill", &Tween::Kill, {false});
  // Tween is named as the base, so a sequence is a tween too and can itself be put into another
  // with Insert or Append. The functions that wrap these calls return nothing, so a script cannot
  // chain them.
  types.Class<Sequence, Tween>("Engine.Sequence")
      .Static("New", [] { return Ref<Sequence>(tween::NewSequence()); })
      .Method("Insert", [](Sequence& self, float time, Tween& tween) { self.Insert(time, tween); })
      .Method("Append", [](Sequence& self, Tween& tween) { self.Append(tween); })
      .Method("AppendInterval", [](Sequence& self, float seconds) { self.AppendInterval(seconds); })
      .Method("InsertCallback",
              [](Sequence& self, float time, Callback<> callback) { self.InsertCallback(time, std::move(callback)); })
      .Method("AppendCallback", [](Sequence& self, Callback<> callback) { self.AppendCallback(std::move(callback)); });
}

}  // namespace engine
