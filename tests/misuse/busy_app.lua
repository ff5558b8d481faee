-- The entry script of the misuse run. It puts the services to work, so that there is something to misuse.

require "events"

local function destroyed(component)
  local node = Engine.Node.New()
  local object = component and node:AddComponent(component) or node
  Engine.DestroyImmediate(node)
  return object
end

oddities = {
  function() end, function() error("a failing callback") end, {}, {1, 2, 3}, {"a"}, {Engine.Vector3()},
  Engine.Bytes.New(16), destroyed(), destroyed("UiRect"),
}

-- Objects that no property leads to, or that only a member hands out, in the state a game leaves them in.
specimens = {}

local function keep(object)
  specimens[#specimens + 1] = object
  return object
end

-- The fishing view's parts, dressed: the rod with its bones, a hooked fish in a slot.
local fishing = FishingManager.Instance
fishing:InitFishing()
fishing:SetRodAvatar("rod")
fishing:SetFloatsAvatar("float")
fishing:SetBoxAvatar("box")
local view = fishing.fishingObject.node
keep(view:GetComponentInChildren("Fishing.Rod.RodObject"))
local fish = keep(view:GetComponentInChildren("Fishing.Fish.FishObject"))
fish:AddFish(0, "101", 1, Engine.Node.New("hooked").transform, nil, 0.3, 0, 0, true, Engine.Vector3(),
  Engine.Vector3(), 1, true, Fishing.Fish.FishAnimationName.Fly)

-- The sample's recycling list, filled with items.
require("lists_and_texts_page").open()
keep(Engine.Node.Find("LoopList"):GetComponent("UI.UIComponent.LoopVerticalScroll"))

-- A window tween with a step of its own and one that walks a list, both for the controlled window 1.
local function windowTween()
  local WindowType, AnimationType = UI.TweenAnim.WindowType, UI.TweenAnim.TweenAnimationType
  local window = Engine.Node.New("tweened")
  local list = Engine.Node.New("list")
  list.transform:SetParent(window.transform, false)
  for number = 1, 3 do Engine.Node.New("item_" .. number).transform:SetParent(list.transform, false) end
  local function step(listed)
    local info = UI.TweenAnim.TweenUIAnimationInfo.New()
    info.windowType, info.animType, info.animIndex, info.animSubIndex = WindowType.ControllWindow, AnimationType.Move, 1, 1
    info.targetObject, info.duration = window, 0.1
    info.isOpenListItem, info.itemPath, info.listItemName, info.listShowCount = listed, "list", "item", 2
    info.isMinToMax = true
    return info
  end
  local tween = window:AddComponent("UI.TweenAnim.TweenAnimation")
  tween.tweenAnimationInfos = {step(false), step(true)}
  return tween
end
keep(windowTween())

-- Cell groups with a template to copy, each under a node of its own.
for _, class in ipairs({"CustomHorizontalLayoutGroup", "CustomVerticalLayoutGroup"}) do
  local group = Engine.Node.New("cells")
  group:AddComponent("UiRect")
  group.transform:SetParent(Engine.Node.New("above cells").transform, false)
  keep(group:AddComponent(class)).orgGo = Engine.Node.New("cell")
end

-- Sequences and a tween put into each other in every order: each into itself and into the other, and three in a
-- ring. What a sequence refuses stays out of it; the sequences last longer than the run.
local function sequence()
  local made = Engine.Sequence.New()
  made:AppendInterval(3600)
  return made
end
local punched = Engine.Node.New("punched").transform
local pair = {
  keep(sequence()), sequence(),
  keep(com.game.TweenTool.TweenTools.DOPunchScale(punched, Engine.Vector3(1, 1, 1), 3600, 1, nil, nil)),
}
for _, holder in ipairs({pair[1], pair[2]}) do
  for _, held in ipairs(pair) do pcall(holder.Append, holder, held) end
end
local ring = {keep(sequence()), sequence(), sequence()}
for number, holder in ipairs(ring) do pcall(holder.Insert, holder, 0, ring[number % 3 + 1]) end

-- A timer that counts frames; the test looks at it to see that the frame loop still serves the scripts.
ticks = 0
local clock = ScriptTimer.New()
clock:BeginUpdateTimer(0, 0, function() ticks = ticks + 1 end, nil)

local function classNamed(name)
  local class = _G
  for step in name:gmatch("[^.]+") do class = class[step] end
  return class
end

local operators = {
  __add = function(a, b) return a + b end,
  __sub = function(a, b) return a - b end,
  __mul = function(a, b) return a * b end,
  __div = function(a, b) return a / b end,
  __unm = function(a) return -a end,
  __eq = function(a, b) return a == b end,
  __lt = function(a, b) return a < b end,
  __le = function(a, b) return a <= b end,
  __len = function(a) return #a end,
  __index = function(a, key) return a[key] end,
  __newindex = function(a, key, value) a[key] = value end,
  __tostring = tostring,
}

function misuse(how, class, member, hasSelf, ...)
  if how == "call" then return pcall(operators[member] or classNamed(class)[member], ...) end
  local operator = how == "get" and operators.__index or operators.__newindex
  if hasSelf then return pcall(operator, (...), member, select(2, ...)) end
  return pcall(operator, classNamed(class), member, ...)
end

ready = true
