-- The lake: the angler walks from the path to the jetty, and there the player fishes with the mouse. A bout is
-- aimed and cast by dragging, struck when the float goes under, and fought by reeling in without snapping the line.
-- A landed fish has its photo taken and made into a share picture.

local events = require("events")
local Angler = require("angler")
local panels = require("panels")

local V2, V3 = Engine.Vector2, Engine.Vector3
local Input = Engine.Input
local fishing = FishingManager.Instance
local cameras = Game.CameraX.CameraManager.Instance
local characters = Core.CharacterX.CharacterManager.Instance
local FishExtend = Extend.LuaExtendForFish

local Status = {Idle = 0, Cast = 1, Watch = 2, Hit = 3, Fight = 4, Success = 5, Show = 6, Failure = 7}
local names = {}
for name, value in pairs(Status) do names[value] = name end
local Bite = {Down = 3, Up = 2, Pull = 4}
local CAST = {perfect = 0, good = 1, normal = 2}
local JETTY_TRIGGER = 1
-- The landing whose camera takes the photo that the share picture shows.
local LANDING_WITH_PHOTO = 2

local hints = {
  walk = "点击地面，走到栈桥 Click anywhere to walk to the jetty",
  aim = "向下拖动蓄力、左右瞄准，松开抛竿 Drag down to cast, sideways to aim",
  cast = "抛出去了！ Away it goes!",
  weak = "再往下拖远一点 Drag further down for a longer cast",
  watch = "等浮漂沉下去再点击 Wait until the float goes under, then click",
  bite = "现在！快点击！ Now! Click to strike!",
  early = "太早了，鱼吓跑了 Too early: the fish took fright",
  late = "太晚了，鱼跑了 Too late: the fish let go",
  fight = "按住收线，线太紧就松开 Hold to reel in, let go when it is tight",
  snapped = "线断了！ The line snapped!",
  landed = "钓到了！ Landed!",
  shared = "分享图已保存 The share picture is saved",
}

-- How a bout is played, in seconds and fractions of a drag.
local rules = {
  castTime = 1.6, castSettle = 2.2, hitTime = 0.6, successTime = 2.5, showTime = 2.2, failureTime = 1.8,
  dragForFullCast = 260, dragForAim = 320, shortestCast = 0.2, nearest = 5, farthest = 13,
  biteAfter = {3.0, 2.4, 3.6}, biteWindow = 1.5,
  reelDamage = 22, reelStrain = 0.35, surgeStrain = 0.45, slack = 0.9, surgeEvery = 2.6, surgeFor = 0.9,
}

local lake = {}

-- The pointer is the mouse or the first finger. Gives its position and whether it is down.
local function pointer()
  if Input.touchCount > 0 then return Input.GetTouch(0).position, true end
  return Input.mousePosition, Input.IsHeld(0)
end

local function clamp(value, low, high) return math.max(low, math.min(high, value)) end

-- What each status does as it begins, and in each of its frames.
local onEnter, during = {}, {}

-- One bout after another, from Idle to a landing or a failure.
local Bouts = {}
Bouts.__index = Bouts

function Bouts.new(bar, spot)
  local self = setmetatable({bar = bar, spot = spot, count = 0, landed = 0, wasDown = false}, Bouts)
  self:dress()
  self:enter(Status.Idle)
  return self
end

function Bouts:dress()
  cameras:SetSceneCameraEnable(false)
  fishing:InitFishing()
  fishing:SetFishingPosition(self.spot.position)
  fishing:SetFishingForward(self.spot.forward)
  fishing:SetRodAvatar("rod")
  fishing:SetFloatsAvatar("float")
  fishing:SetBoxAvatar("box")
  fishing:SetLineColor("#f4f1e8")
  fishing:SetCastTime(rules.castTime)
end

function Bouts:showCastRange(enable)
  for _, name in ipairs({"SetCastRangeCurrEnable", "SetCastRangeNextEnable", "SetCastRangeNearestEnable",
                         "SetCastAreaEnable"}) do
    fishing[name](fishing, enable)
  end
end

function Bouts:enter(status, type)
  self.status, self.spent = status, 0
  fishing:SetStatus(status, type or 0)
  print("lake: " .. names[status])
  if onEnter[status] then onEnter[status](self) end
end

onEnter[Status.Idle] = function(self)
  self.bar:meter(nil)
  self.bar:hint(hints.aim)
  self.charge, self.aim = 0, 0
  self:showCastRange(true)
  self:setCastRange()
end

function Bouts:distance() return rules.nearest + (rules.farthest - rules.nearest) * self.charge end

function Bouts:setCastRange()
  local distance = self:distance()
  fishing:SetCastRange(distance, distance + 2, distance - 2, 40)
  fishing:SetCastArea(rules.farthest, rules.nearest, 40)
end

onEnter[Status.Cast] = function(self)
  self.bar:hint(hints.cast)
  self:showCastRange(false)
  local right = V3(self.spot.forward.z, 0, -self.spot.forward.x)
  self.castAt = self.spot.position + self.spot.forward * self:distance() + right * (self.aim * 3)
  self.castAt.y = 0
  fishing:SetCastPosition(self.castAt)
end

onEnter[Status.Watch] = function(self)
  self.bar:hint(hints.watch)
  self.count = self.count + 1
  self.biteAt = rules.biteAfter[(self.count - 1) % #rules.biteAfter + 1]
  self.biting = false
  -- Two nibbles before the bite, unless the bout is over by then.
  local bout = self.count
  local function nibble(before, key, move)
    ScriptTimer.New():BeginTimerDelay(self.biteAt - before, function()
      if self.count == bout and self.status == Status.Watch then
        FishExtend.PlayFloatsAnimation(key, move, 0.25, 2, 6, nil)
      end
    end)
  end
  nibble(1.6, 1, Bite.Down)
  nibble(0.8, 2, Bite.Up)
end

onEnter[Status.Hit] = function(self)
  fishing:SetFishAvatar(1, 0, "101", 0.6, 0.3, 2, 0, true, V3(0, 0, 0), V3(0, 0, 0), 1)
  fishing:SetFishAIRangeFXEnable(true, 6, 4, 0.5)
end

onEnter[Status.Fight] = function(self)
  self.bar:hint(hints.fight)
  self.hp, self.strain, self.fought = 100, 0, 0
  fishing:PlayFightBGM(0)
  fishing:PlayFightSound(0)
end

onEnter[Status.Success] = function(self)
  self.bar:meter(nil)
  self.bar:hint(hints.landed)
  fishing:StopFightBGM()
  fishing:SetFishAIRangeFXEnable(false)
  self.landed = self.landed + 1
  print(("lake: landed fish %d"):format(self.landed))
end

onEnter[Status.Show] = function(self)
  local name = ("catch_%d.png"):format(self.landed)
  local code = PluginToolCallBack.Instance:SetQCodeImage(("tightline://catch/%d"):format(self.landed))
  cameras.UIScreenShotCameraCtrl:VerticalScreenShot2(0, name, code, function()
    self.bar:hint(hints.shared)
    print(("lake: share picture %s saved in %s"):format(name, PluginTool.Instance:GetScreenshotPath()))
  end)
end

onEnter[Status.Failure] = function(self)
  self.bar:meter(nil)
  fishing:StopFightBGM()
  fishing:SetFishAIRangeFXEnable(false)
end

function Bouts:fail(hint, why)
  self.bar:hint(hint)
  print("lake: lost it, " .. why)
  self:enter(Status.Failure, self.count % 3)
end

-- Each status's frame has the pointer's position, whether it is held down, and whether it went down in this frame.

during[Status.Idle] = function(self, at, down, pressed)
  if pressed then self.from = at end
  if down and self.from then
    self.charge = clamp((self.from.y - at.y) / rules.dragForFullCast, 0, 1)
    self.aim = clamp((at.x - self.from.x) / rules.dragForAim, -1, 1)
    fishing:SetJoystickPosition(true, V2(self.aim, -self.charge))
    self:setCastRange()
  elseif self.from then
    self.from = nil
    fishing:SetJoystickPosition(false, V2(0, 0))
    if self.charge < rules.shortestCast then return self.bar:hint(hints.weak) end
    local kind = self.charge > 0.95 and CAST.normal or (self.charge > 0.6 and CAST.perfect or CAST.good)
    print(("lake: cast %.1f m"):format(self:distance()))
    self:enter(Status.Cast, kind)
  end
end

during[Status.Cast] = function(self)
  if self.spent >= rules.castSettle then self:enter(Status.Watch) end
end

during[Status.Watch] = function(self, _, _, pressed)
  if self.spent >= self.biteAt and not self.biting then
    self.biting = true
    self.bar:hint(hints.bite)
    FishExtend.PlayFloatsAnimation(3, Bite.Pull, 0.4, 5, 9, nil)
  end
  if pressed then
    if not self.biting then return self:fail(hints.early, "struck too early") end
    print("lake: struck")
    return self:enter(Status.Hit)
  end
  if self.biting and self.spent >= self.biteAt + rules.biteWindow then self:fail(hints.late, "struck too late") end
end

during[Status.Hit] = function(self)
  if self.spent >= rules.hitTime then self:enter(Status.Fight) end
end

during[Status.Fight] = function(self, _, down)
  local dt = Engine.Time.deltaTime
  self.fought = self.fought + dt
  local surging = self.fought % rules.surgeEvery > rules.surgeEvery - rules.surgeFor
  if down then
    self.hp = self.hp - rules.reelDamage * dt
    self.strain = self.strain + (rules.reelStrain + (surging and rules.surgeStrain or 0)) * dt
  else
    self.strain = math.max(0, self.strain - rules.slack * dt)
  end
  self.bar:meter(math.min(self.strain, 1))
  if self.strain >= 1 then return self:fail(hints.snapped, "the line snapped") end
  if self.hp <= 0 then return self:enter(Status.Success, LANDING_WITH_PHOTO) end

  -- The fish circles, and comes closer as it tires.
  local angle = self.fought * (surging and 1.6 or 0.8)
  local dir = V3(math.sin(angle), 0, math.cos(angle))
  local near = self.spot.position + self.spot.forward * (2 + 0.07 * self.hp * (self:distance() - 2) / 7)
  fishing:SetFishAIDir(dir)
  fishing:SetFishMoveDir(dir)
  fishing:SetFishMovePos(V3(near.x + dir.x * 2, 0, near.z))
  fishing:SetFishHPRate(math.floor(math.max(self.hp, 0)))
  fishing:SetJoystickPosition(down, V2(-dir.x * 0.8, -1))
end

during[Status.Success] = function(self)
  if self.spent >= rules.successTime then self:enter(Status.Show) end
end

during[Status.Show] = function(self)
  if self.spent >= rules.showTime then self:enter(Status.Idle) end
end

during[Status.Failure] = function(self)
  if self.spent >= rules.failureTime then self:enter(Status.Idle) end
end

function Bouts:frame()
  local at, down = pointer()
  local pressed = down and not self.wasDown and not panels.pointerOverWindow()
  self.wasDown = down
  self.spent = self.spent + Engine.Time.deltaTime
  during[self.status](self, at, down and (pressed or self.held), pressed)
  if pressed then self.held = true elseif not down then self.held = false end
end

function Bouts:dispose()
  fishing:StopFightBGM()
  fishing:DisposeFishing()
end

-- The spot of the scene's data where the angler stands to fish, and the start of the path.
local function readSceneData(list)
  local found = {}
  for _, data in ipairs(list) do
    local kind = tostring(data)
    if kind:find("SpawnPlayerData") then
      found.spawn = data.transform.position
    elseif kind:find("FishSpotData") then
      found.stand = data.avatarDestPosGo.transform.position
      found.spot = {position = data.fishingPosGo.transform.position, forward = data.FishRodDir}
    end
  end
  return found
end

function lake.open(bar)
  local timer, stops, angler, bouts = ScriptTimer.New(), {}, nil, nil
  local function listen(event, listener) stops[#stops + 1] = events.on(event, listener) end
  local place

  bar:hint("载入湖边… Loading the lake")
  listen(HostEvent.SEND_SCENE_DATA_TO_LUA, function(list) place = readSceneData(list) end)
  listen(HostEvent.ON_ENTER_SCENE_TRIGGER, function(id)
    if id == JETTY_TRIGGER then print("lake: the angler is on the jetty") end
  end)

  local function walk()
    local _, down = pointer()
    if not down or panels.pointerOverWindow() then return end
    timer:StopTimer()
    bar:hint("走向栈桥… Walking to the jetty")
    angler:walkTo(place.stand, function()
      print("lake: arrived at the spot")
      characters:SetCharacterActive(angler.id, false)
      bouts = Bouts.new(bar, place.spot)
      timer:BeginTimer(0, 0, function() bouts:frame() end)
    end)
  end

  Extend.ResLuaExtend.StartSwitchScene("lake", function(ok, root)
    if ok then
      local scenes = Core.Scene.SceneManager.Instance
      scenes:AddLogicObjectsToScene(root)
      scenes:AddCameraObstacle(root)
      Extend.ResLuaExtend.AddSceneDataEntryToScene(root)
    end
    if not place or not place.spot then
      bar:hint("湖边载入失败 The lake did not load")
      print("lake: the lake did not load")
      return
    end
    angler = Angler.new(place.spawn)
    -- The scene's triggers report the player's own avatar.
    local GameLayer = Core.LayerExt.GameLayer
    characters:SetCharacterLayer(angler.id, GameLayer.GetLayer(GameLayer.MyAvatar), true)
    cameras:SetSceneCameraEnable(true)
    cameras:SetSceneCameraTargetCharacter(angler.id)
    cameras:InitSceneCameraSpawnFollowForward()
    bar:hint(hints.walk)
    print("lake: the angler is on the path")
    timer:BeginTimer(0, 0, walk)
  end)

  return function()
    timer:StopTimer()
    for _, stop in ipairs(stops) do stop() end
    if bouts then bouts:dispose() end
    if angler then angler:remove() end
    cameras:SetSceneCameraEnable(false)
  end
end

return lake
