-- The aquarium's four views: the interactive tank, where the fish are fed and follow the finger, the tank in a
-- window, the catch basket and a school in the world. Opening a view prints what it shows and gives the function
-- that closes it.
--
--   local close = views.tank()

local V3, V2 = Engine.Vector3, Engine.Vector2
local tank = Tankora.TankoraManager.Instance
local window = Tankora.TankoraUIManager.Instance
local basket = FishBasketManager.Instance
local school = FishClusterManager.Instance

local PERCH, KOI, REEF, FEED = 101, 102, 103, 900
local kinds = {PERCH, KOI, REEF}

local views = {order = {"tank", "window", "basket", "school"}}

-- A picture of a view's texture, in the middle of the screen.
local function showTexture(texture, width, height)
  local canvas = Engine.Node.Find("GuiRootCanvas")
  local view
  Core.Asset.AssetManager.Instance:LoadAsset(Core.Asset.AssetType.UI_Prefab, "AquariumView", function(asset)
    view = Engine.Instantiate(asset:GetAsset(), canvas)
  end, false)
  view:GetComponent("UiRect").sizeDelta = V2(width, height)
  view.transform:Find("Picture"):GetComponent("RawImage").texture = texture
  return view
end

local feeds = 0

-- Drops a feed over a fish of the tank; the nearest hungry fish swims to it and eats it.
function views.feed(fish)
  local at = tank:GetFishPosition(fish) + V3(0, 0.8, 0)
  feeds = feeds + 1
  tank:AddFeed(feeds, FEED, at, 12, function(eater)
    print(eater > 0 and ("fish %d ate its feed"):format(eater) or "the feed ran out (" .. eater .. ")")
  end)
end

function views.tank()
  tank:InitTankora()
  tank:SetBG("reef")
  for index = 1, 9 do tank:AddFish(index, kinds[(index - 1) % 3 + 1], 0.7 + 0.05 * index, "", 1) end
  tank:SetFishColorStampAndFlow(2, "stamp", "flow", Engine.Color(1, 0.8, 0.2, 0.25))
  tank:AddFishFX(3, 0, "sparkle", function(holder) print("effect on fish " .. holder.name) end)
  tank:SetFishClickCallback(function(index) print("tapped fish " .. index) end)
  print("tank: 9 fish")

  return function() tank:DisposeTankora() end
end

function views.window()
  window:InitTankora(640, 360)
  for index = 1, 6 do window:AddFish(index, kinds[index % 3 + 1], 0.9, index > 4, 1) end
  local picture = showTexture(window:GetRT(), 1000, 562)
  print("window: 6 fish, 2 in shadow")
  return function()
    Engine.Destroy(picture)
    window:DisposeTankora()
  end
end

function views.basket()
  basket:InitFishBasket()
  basket:SetFishBasketBound(0.55)
  basket:SetFishBasketDepth(0.8)
  basket:SetBG("river")
  for index = 1, 4 do basket:AddFish(index, kinds[index % 3 + 1], index == 4 and 1.6 or 0.8, 1) end
  local picture = showTexture(basket:GetRT(), 560, 560)
  print(("basket: 4 fish, %.1f wide"):format(basket.Width))
  return function()
    Engine.Destroy(picture)
    basket:DisposeFishBasket()
  end
end

function views.school()
  school:InitFishCluster()
  school:SetFishClusterPosition(V3(0, 1.5, 6))
  school:SetFishClusterForward(V3(0, 0, 1))
  school:SetFishClusterBound(-3, 3, 2, -2, 0, 2)
  for index = 1, 12 do school:AddFish(index, kinds[index % 3 + 1], 0.5, 0.2 * (index % 5), 1) end
  -- In a game the school stands in a lit scene; here there are only a sun and a colour behind it.
  local sun = Engine.Node.New("SchoolSun")
  sun.transform.eulerAngles = V3(50, -30, 0)
  sun:AddComponent("DirectionalLight")
  local camera = tank.TankoraCamera
  camera.clearMode = 2
  camera.backgroundColor = Engine.Color(0.32, 0.55, 0.72, 1)
  print("school: 12 fish")
  return function()
    camera.clearMode = 3
    Engine.Destroy(sun)
    school:DisposeFishCluster()
  end
end

return views
