-- Opens the sample's menus, sliders, radar chart and animated banner, and prints what the replayed touches do.

local tree, Layer = UI.UIFramework.UILayerTree.Instance, UI.UIFramework.UILayer

local function open(name, x, y)
  local window
  LuaExtendLib.LoadPanel(name, function(template) window = Engine.Instantiate(template) end)
  tree:AddToLayer(Layer.FirstUILayer, window)
  window:GetComponent("UiRect").anchoredPosition = Engine.Vector2(x, y)
  return window
end

-- The accordion: six groups of three, all shut.
local menu = open("SmartMenu", -440, 20):GetComponentInChildren("SmartMenu")
menu:Init()
local groups = {"淡水 Freshwater", "海水 Saltwater", "鱼饵 Bait", "鱼线 Line", "浮漂 Floats", "渔获 Catch"}
for i, title in ipairs(groups) do
  menu:AddMenu(title)
  for item = 1, 3 do menu:AddSubMenu(i - 1, "第" .. item .. "项 Item " .. item) end
  menu:SetMenuActive(i - 1, false)
end
menu:AddOnClickMenu(function(m) print("group", m) end)
menu:AddOnValueChange(function(m, i) print("item", m, i) end)

-- The drop-up.
local rods = open("SmartMenuUp", 0, -250):GetComponent("SmartMenuUp")
rods:Init()
for _, title in ipairs({"竹竿 Bamboo", "碳素 Carbon", "玻璃 Glass"}) do rods:AddSubMenu(title) end
rods:AddOnValueChange(function(i) print("rod", i) end)

-- A range and a number.
local range = open("BiSlider", -150, 110):GetComponent("BiSlider")
range:Init(10, 20, 0, 12, 18, function(v) low = v end, function(v) high = v end)
local picker = open("SliderText", 230, -70):GetComponent("SliderText")

-- The radar chart grows from the centre.
local radar = open("UIHexagramWidget", 450, 40):GetComponentInChildren("UIHexagramWidget")
radar:SetPropList({0.95, 0.7, 0.8, 0.6, 0.85, 0.65}, true)

-- The banner plays its open animation, then rolls its stars; a pick of the menu shakes it from a stored animation.
local banner = open("WindowBanner", 0, 290)
local anim = banner:GetComponent("UI.TweenAnim.TweenAnimation")
anim:PlayOpenWindowAnim(function()
  print("banner open")
  anim:PlayControllWindowAnim(1, function() print("stars rolled") end)
end)
menu:AddOnValueChange(function()
  UIAnimationManager.Instance:PlayUITweenAnimation("shake_alert", banner, function() print("banner shaken") end)
end)

ScriptTimer.New():BeginTimerDelay(5, function()
  print(string.format("range %g %g, number %g", low or range.Small, high or range.Big, picker:GetValue()))
end)

function LuaEventDispatch() end
