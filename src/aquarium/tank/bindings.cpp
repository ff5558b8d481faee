/*
 * Describes the tank's types to the engine, pairing each listed field's name with a member
 * pointer. RegisterTankTypes is the entry point and runs four helpers, for the ranges, the tank,
 * the modes and the manager. A new member stays unregistered until it gets a line of its own. The
 * names are plain strings, so renaming a C++ member does not change the name it is registered
 * under.
 */
#include "aquarium/bindings.h"
#include "aquarium/input/aquarium_input_controller.h"
#include "aquarium/tank/aquarium_manager.h"
#include "aquarium/tank/fish_factory.h"
#include "aquarium/tank/fish_manager.h"
#include "aquarium/tank/fish_tank.h"
#include "aquarium/tank/my_range.h"
#include "engine/core/describe.h"

namespace Aquarium {
namespace {

using engine::Types;

// The tank is template data only: the scripts reach the aquarium through its fronts.
void DescribeRanges(Types& types) {
  types.Record<MyRange>("Aquarium.MyRange")
      .Field("_Min", &MyRange::_Min)
      .Field("_Max", &MyRange::_Max)
      .Field("_Current", &MyRange::_Current);
  // A separate record despite the same three field names, so a field added to one range type does
  // not appear in the other.
  types.Record<MyIntRange>("Aquarium.MyIntRange")
      .Field("_Min", &MyIntRange::_Min)
      .Field("_Max", &MyIntRange::_Max)
      .Field("_Current", &MyIntRange::_Current);
}

void DescribeTank(Types& types) {
  // Each side is matched by a margin further down. The compiler does not compare a string with the
  // pointer beside it, so the pairs have to be checked by eye.
  types.Component<FishTankBound>("Aquarium.FishTankBound")
      .Field("_Left", &FishTankBound::_Left)
      .Field("_Right", &FishTankBound::_Right)
      .Field("_Forward", &FishTankBound::_Forward)
      .Field("_Back", &FishTankBound::_Back)
      .Field("_Bottom", &FishTankBound::_Bottom)
      .Field("_Top", &FishTankBound::_Top)
      .Field("_LeftMargin", &FishTankBound::_LeftMargin)
      .Field("_RightMargin", &FishTankBound::_RightMargin)
      .Field("_ForwardMargin", &FishTankBound::_ForwardMargin)
      .Field("_BackMargin", &FishTankBound::_BackMargin)
      .Field("_BottomMargin", &FishTankBound::_BottomMargin)
      .Field("_TopMargin", &FishTankBound::_TopMargin);
  types.Component<FishTank>("Aquarium.FishTank")
      .Field("_FishTankBound", &FishTank::_FishTankBound)
      .Field("_FishManager", &FishTank::_FishManager)
      .Field("_ShadowScreen", &FishTank::_ShadowScreen)
      .Field("_UseShadow", &FishTank::_UseShadow);
  // The fish list, its snapshot and the tank reference are private, so pointers to them could not
  // be formed here; the fish manager fills them at run time.
  types.Component<FishManager>("Aquarium.FishManager")
      .Field("_Name", &FishManager::_Name)
      .Field("_UseDebugForRefresh", &FishManager::_UseDebugForRefresh);
  // The order of this vector matters, because MakeFish picks a template by its position.
  types.Component<FishFactory>("Aquarium.FishFactory").Field("_FishPrefabs", &FishFactory::_FishPrefabs);
}

void DescribeModes(Types& types) {
  // The constants are listed by hand, so a new mode type needs a line here as well as a case in
  // AquariumManager::ModeOf.
  types.Enum<AquariumModeType>("Aquarium.AquariumModeType")
      .Constant("None", AquariumModeType::None)
      .Constant("Origin", AquariumModeType::Origin)
      .Constant("Basket", AquariumModeType::Basket)
      .Constant("Cluster", AquariumModeType::Cluster)
      .Constant("UI", AquariumModeType::UI);
  // The base comes before the modes that name it as their second template argument. The camera is
  // listed once, here, because it is a member of the base.
  types.Component<AAquariumMode>("Aquarium.AAquariumMode").Field("_Camera", &AAquariumMode::_Camera);
  types.Component<AquariumOriginMode, AAquariumMode>("Aquarium.AquariumOriginMode")
      .Field("_AquariumInputController", &AquariumOriginMode::_AquariumInputController)
      .Field("_FishTankBound", &AquariumOriginMode::_FishTankBound);
  types.Component<AquariumBasketMode, AAquariumMode>("Aquarium.AquariumBasketMode")
      .Field("_FishTankBound", &AquariumBasketMode::_FishTankBound)
      .Field("_FishBasketTrans", &AquariumBasketMode::_FishBasketTrans)
      .Field("_FishBasketFrontRenderer", &AquariumBasketMode::_FishBasketFrontRenderer)
      .Field("_FishBasketBackRenderer", &AquariumBasketMode::_FishBasketBackRenderer);
  types.Component<AquariumClusterMode, AAquariumMode>("Aquarium.AquariumClusterMode")
      .Field("_FishTankBound", &AquariumClusterMode::_FishTankBound);
  types.Component<AquariumUIMode, AAquariumMode>("Aquarium.AquariumUIMode")
      .Field("_FishTankBound", &AquariumUIMode::_FishTankBound);
}

void DescribeManager(Types& types) {
  // The current and previous modes are left out, as SetAquariumMode sets them while running.
  // _AquariumModeType is a plain field which that method neither reads nor updates.
  types.Component<AquariumManager>("Aquarium.AquariumManager")
      .Field("_FishFactory", &AquariumManager::_FishFactory)
      .Field("_FishTank", &AquariumManager::_FishTank)
      .Field("_BackgroundObjectPosDummyForOrigin", &AquariumManager::_BackgroundObjectPosDummyForOrigin)
      .Field("_BackgroundObjectPosDummyForBasket", &AquariumManager::_BackgroundObjectPosDummyForBasket)
      .Field("_TopBoundTransform", &AquariumManager::_TopBoundTransform)
      .Field("_BottomBoundTransform", &AquariumManager::_BottomBoundTransform)
      .Field("_AquariumOriginMode", &AquariumManager::_AquariumOriginMode)
      .Field("_AquariumBasketMode", &AquariumManager::_AquariumBasketMode)
      .Field("_AquariumClusterMode", &AquariumManager::_AquariumClusterMode)
      .Field("_AquariumUIMode", &AquariumManager::_AquariumUIMode)
      .Field("_AquariumFishShader", &AquariumManager::_AquariumFishShader)
      .Field("_FishSizeAdditionalWeight", &AquariumManager::_FishSizeAdditionalWeight)
      .Field("_BackgroundObject", &AquariumManager::_BackgroundObject)
      .Field("_BackgroundObjectForVR", &AquariumManager::_BackgroundObjectForVR)
      .Field("_AquariumModeType", &AquariumManager::_AquariumModeType)
      .Field("_IsARBackground", &AquariumManager::_IsARBackground)
      .Field("_LoadTimeMax", &AquariumManager::_LoadTimeMax);
}

}  // namespace

void RegisterTankTypes(Types& types) {
  // The modes are described before the manager, whose fields refer to them and to
  // AquariumModeType.
  DescribeRanges(types);
  DescribeTank(types);
  DescribeModes(types);
  DescribeManager(types);
}

}  // namespace Aquarium
