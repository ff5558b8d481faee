/*
 * Registers the fronts and two scene components under the names that scripts use.
 * RegisterFrontTypes is the entry point and runs the two describing functions before adding the
 * components. For a front, DescribeFront opens the description with the shared methods and returns
 * it, and the caller chains the front's own members onto it. The quoted names are the scripts'
 * side of the contract: changing one breaks the scripts that use it, while a C++ member can be
 * renamed as long as its pointer here follows.
 */
#include "aquarium/bindings.h"
#include "aquarium/fronts/fish_basket_manager.h"
#include "aquarium/fronts/fish_cluster_manager.h"
#include "aquarium/fronts/tankora_main_camera.h"
#include "aquarium/fronts/tankora_manager.h"
#include "aquarium/fronts/tankora_scene.h"
#include "aquarium/fronts/tankora_ui_manager.h"
#include "engine/core/describe.h"

namespace Aquarium {
namespace {

using engine::Types;
using Tankora::TankoraManager;
using Tankora::TankoraUIManager;

/// What every front offers.
template <class T>
engine::Description<T> DescribeFront(Types& types, std::string_view name) {
  // AquariumFront<T> is a different base class for each front, with no common one that could carry
  // these methods, so they are bound anew through each T.
  auto front = types.Singleton<T>(name);
  front.Method("ClearAllFish", &T::ClearAllFish).Method("RemoveFish", &T::RemoveFish);
  return front;
}

void DescribeTankora(Types& types) {
  // TankoraCamera is a function in C++ but is registered with ReadOnly, not Method, so scripts see
  // a property.
  DescribeFront<TankoraManager>(types, "Tankora.TankoraManager")
      .Constant("Prefab_Aquarium", std::string(TankoraManager::Prefab_Aquarium))
      .ReadOnly("TankoraCamera", &TankoraManager::TankoraCamera)
      .Method("InitAsset", &TankoraManager::InitAsset)
      .Method("InitTankora", &TankoraManager::InitTankora)
      .Method("DisposeTankora", &TankoraManager::DisposeTankora)
      .Method("GetFishPosition", &TankoraManager::GetFishPosition)
      .Method("SetFishClickCallback", &TankoraManager::SetFishClickCallback)
      .Method("AddFeed", &TankoraManager::AddFeed)
      .Method("AddFish", &TankoraManager::AddFish)
      .Method("SetFishColorStampAndFlow", &TankoraManager::SetFishColorStampAndFlow)
      .Method("SetFishIsMax", &TankoraManager::SetFishIsMax)
      .Method("AddFishFX", &TankoraManager::AddFishFX)
      .Method("RemoveFishFX", &TankoraManager::RemoveFishFX)
      .Method("ClearAllFishFX", &TankoraManager::ClearAllFishFX)
      .Method("GetFishPosint", &TankoraManager::GetFishPosint)
      .Method("SetBG", &TankoraManager::SetBG)
      .Method("GetFeedInputWorldPos", &TankoraManager::GetFeedInputWorldPos);
  DescribeFront<TankoraUIManager>(types, "Tankora.TankoraUIManager")
      .ReadOnly("TankoraCamera", &TankoraUIManager::TankoraCamera)
      .Method("InitTankora", &TankoraUIManager::InitTankora)
      .Method("DisposeTankora", &TankoraUIManager::DisposeTankora)
      .Method("AddFish", &TankoraUIManager::AddFish)
      .Method("GetRT", &TankoraUIManager::GetRT);
}

void DescribeBasketAndCluster(Types& types) {
  // Width is a plain data member, registered read-only because SetFishBasketBound sets it together
  // with the side walls; a script that wrote it alone would make the fish layout disagree with the
  // walls.
  DescribeFront<FishBasketManager>(types, "FishBasketManager")
      .ReadOnly("Width", &FishBasketManager::Width)
      .Method("InitFishBasket", &FishBasketManager::InitFishBasket)
      .Method("DisposeFishBasket", &FishBasketManager::DisposeFishBasket)
      .Method("GetRT", &FishBasketManager::GetRT)
      .Method("SetFishBasketBound", &FishBasketManager::SetFishBasketBound)
      .Method("SetFishBasketDepth", &FishBasketManager::SetFishBasketDepth)
      .Method("SetFishBasketSize", &FishBasketManager::SetFishBasketSize)
      .Method("SetFishBasketFrontTexture", &FishBasketManager::SetFishBasketFrontTexture)
      .Method("SetFishBasketBackTexture", &FishBasketManager::SetFishBasketBackTexture)
      .Method("SetBG", &FishBasketManager::SetBG)
      .Method("AddFish", &FishBasketManager::AddFish);
  // The cluster registers no GetRT, SetBG or camera; its fish are placed in the world through
  // position and forward.
  DescribeFront<FishClusterManager>(types, "FishClusterManager")
      .Method("InitFishCluster", &FishClusterManager::InitFishCluster)
      .Method("DisposeFishCluster", &FishClusterManager::DisposeFishCluster)
      .Method("SetFishClusterBound", &FishClusterManager::SetFishClusterBound)
      .Method("SetFishClusterPosition", &FishClusterManager::SetFishClusterPosition)
      .Method("SetFishClusterForward", &FishClusterManager::SetFishClusterForward)
      .Method("ShowFishCluster", &FishClusterManager::ShowFishCluster)
      .Method("HideFishCluster", &FishClusterManager::HideFishCluster)
      .Method("AddFish", &FishClusterManager::AddFish);
}

}  // namespace

void RegisterFrontTypes(Types& types) {
  DescribeTankora(types);
  DescribeBasketAndCluster(types);
  // Unlike the fronts, this type and the camera below are registered as components, and they
  // expose fields rather than methods.
  types.Component<Tankora::TankoraScene>("Tankora.TankoraScene")
      .Field("AquariumManager", &Tankora::TankoraScene::AquariumManager)
      .Field("FishTank", &Tankora::TankoraScene::FishTank);
  types.Component<TankoraMainCamera>("TankoraMainCamera").Field("fColliderRadius", &TankoraMainCamera::fColliderRadius);
}

}  // namespace Aquarium
