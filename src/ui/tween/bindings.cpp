#include "ui/bindings.h"

#include "engine/core/describe.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "ui/tween/tween_tools.h"

using namespace engine;

namespace {

void RegisterTweenTools(Types& types) {
  using com::game::TweenTool::TweenTools;
  using T = TweenTools;
  using Action = TweenTools::Action;
  using FloatChange = Callback<void(float)>;

  types.Statics("com.game.TweenTool.TweenTools")
      .Static("SetDelay", &T::SetDelay)
      .Static("SetLoops", &T::SetLoops)
      .Static("SetOnUpdate", &T::SetOnUpdate)
      .Static("DoLocalRotate", &T::DoLocalRotate)
      .Static("DoLocalRotateForLua", &T::DoLocalRotateForLua)
      .Static("DoLocalMoveY", &T::DoLocalMoveY)
      .Static("DoLocalMoveYForLua", &T::DoLocalMoveYForLua)
      .Static("DoLocalMoveX", &T::DoLocalMoveX)
      .Static("DoLocalMoveXForLua", &T::DoLocalMoveXForLua)
      .Static("DoLoopsLocalMoveYForLua", &T::DoLoopsLocalMoveYForLua)
      .Static("DoLoopsLocalMoveXForLua", &T::DoLoopsLocalMoveXForLua)
      .Static("DoLocalMoveForLua", &T::DoLocalMoveForLua)
      .Static("DoGlobalMoveForLua", &T::DoGlobalMoveForLua)
      .Static("DoPingPongForLua", &T::DoPingPongForLua)
      .Static("DoLocalPingPongForLua", &T::DoLocalPingPongForLua)
      .Static("DoFadeForLua", &T::DoFadeForLua)
      .Static("DoFadePingPongForLua", &T::DoFadePingPongForLua)
      .Static("DoScale", &T::DoScale)
      .Static("DoScaleY", &T::DoScaleY)
      .Static("DoScaleForLua", &T::DoScaleForLua)
      .Static("DoScaleForLuaDelay", &T::DoScaleForLuaDelay)
      .Static("DOLoopsScaleForLua", &T::DOLoopsScaleForLua)
      .Static("DoPingPongScaleForLua", &T::DoPingPongScaleForLua)
      .Static("DoAnchorPosX", &T::DoAnchorPosX)
      .Static("DoAnchorPosXForLua", &T::DoAnchorPosXForLua)
      .Static("DoAnchorPosForLua", &T::DoAnchorPosForLua)
      .Static("DOPunchScale", [](Transform& elem, Vector3 punch, float duration, int ease, T::TWEEN_CALL_BACK cb,
                                 Value param) { return Ref<Tween>(T::DOPunchScale(elem, punch, duration, ease, cb, param)); })
      .Static("DOPunchScaleForLua", &T::DOPunchScaleForLua)
      .Static("DOLoopsPunchScaleForLua", &T::DOLoopsPunchScaleForLua)
      .Static("DOTextForLua", &T::DOTextForLua)
      .Static("DOLocalJumpForLua", &T::DOLocalJumpForLua)
      .Static("DoChangeFloatForLua",
              Overload<float, float, float, const FloatChange&, const Action&, const Value&>(&T::DoChangeFloatForLua))
      .Static("DoChangeFloatForLua",
              Overload<const Value&, float, float, float, int, const FloatChange&, const Action&, const Value&>(
                  &T::DoChangeFloatForLua))
      .Static("DoChangeVector4ForLua", &T::DoChangeVector4ForLua)
      .Static("ImageFillChange", &T::ImageFillChange)
      .Static("DoAlpha", Overload<Graphic&, float, float, int, const Action&>(&T::DoAlpha))
      .Static("DoAlpha", Overload<CanvasGroup&, float, float, int, const Action&>(&T::DoAlpha))
      .Static("DoAlphaForLua",
              [](Graphic& graphic, float to, float duration, int ease, const Action& fn) {
                return Ref<Tween>(T::DoAlphaForLua(graphic, to, duration, ease, fn));
              })
      .Static("DoShakePosition",
              [](Transform& elem, float duration, float strength, int vibrato, float randomness, bool isLoop, int ease,
                 const Action& fn) {
                return Ref<Tween>(T::DoShakePosition(elem, duration, strength, vibrato, randomness, isLoop, ease, fn));
              })
      .Static("DoShakePosition",
              [](Transform& transform, float duration, Vector3 strength, int vibrato, float randomness, bool isLoop,
                 int ease, const Action& fn) {
                return Ref<Tween>(
                    T::DoShakePosition(transform, duration, strength, vibrato, randomness, isLoop, ease, fn));
              })
      .Static("DoKillTween", &T::DoKillTween)
      .Static("StopTweenForLua", &T::StopTweenForLua);
}

}  // namespace

void UI::RegisterUiTweenTypes(Types& types) { RegisterTweenTools(types); }
