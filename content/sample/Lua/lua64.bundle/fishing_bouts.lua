-- Plays whole fishing bouts at the lake's jetty: three landings, each with its show, and the three failures.
-- With the setting "fishingStopAfter" = N it quits N seconds into the bouts, so that a screenshot shows that moment.

require("events")

local fishing = FishingManager.Instance
local Extend = Extend.LuaExtendForFish
local V2, V3 = Engine.Vector2, Engine.Vector3
local Status = {Idle = 0, Cast = 1, Watch = 2, Hit = 3, Fight = 4, Success = 5, Show = 6, Failure = 7}
local Bite = {Static = 0, Turn = 1, Up = 2, Down = 3, Pull = 4, Move = 5, Shake = 6}
local names = {}
for name, value in pairs(Status) do names[value] = name end

local stopAfter = Engine.Settings.Number("fishingStopAfter", 0)
local castDistance = 9

-- What each status does while it lasts, given the seconds spent in it.
local during = {}

-- Aims by swinging the stick from side to side, with the cast range shown.
during[Status.Idle] = function(t)
  fishing:SetJoystickPosition(true, V2(math.sin(t * 3) * 0.4, -1))
end

-- Two nibbles and a bite, each a move of the float that calls back with its key.
local function bites()
  Extend.PlayFloatsAnimation(1, Bite.Down, 0.25, 2, 6, function(key)
    Extend.PlayFloatsAnimation(2, Bite.Up, 0.25, 2, 6, function()
      Extend.PlayFloatsAnimation(3, Bite.Pull, 0.4, 5, 9, nil)
    end)
  end)
end

-- The fish runs in a slow circle, tiring, while the stick pulls against it.
during[Status.Fight] = function(t, total)
  local angle = t * 0.8
  local dir = V3(math.sin(angle), 0, math.cos(angle))
  fishing:SetFishAIDir(dir)
  fishing:SetFishMoveDir(dir)
  fishing:SetFishMovePos(V3(math.sin(angle) * 2.5, 0, castDistance - t * 1.5))
  fishing:SetFishHPRate(math.floor(100 * (1 - t / total)))
  fishing:SetJoystickPosition(true, V2(-math.sin(angle) * 0.8, -1))
end

local function enter(status, type)
  if status == Status.Idle then
    for _, enable in ipairs({"SetCastRangeCurrEnable", "SetCastRangeNextEnable", "SetCastRangeNearestEnable",
                             "SetCastAreaEnable"}) do
      fishing[enable](fishing, true)
    end
    fishing:SetCastRange(castDistance, castDistance + 3, castDistance - 3, 40)
    fishing:SetCastArea(castDistance + 4, castDistance - 4, 40)
  elseif status == Status.Cast then
    for _, enable in ipairs({"SetCastRangeCurrEnable", "SetCastRangeNextEnable", "SetCastRangeNearestEnable",
                             "SetCastAreaEnable"}) do
      fishing[enable](fishing, false)
    end
    fishing:SetCastTime(1.6)
    fishing:SetCastPosition(V3(0, 0, castDistance))
  end
  fishing:SetStatus(status, type)
  print(("%s %d"):format(names[status], type))
  if status == Status.Watch then
    bites()
  elseif status == Status.Hit then
    fishing:SetFishAvatar(1, 0, "101", 0.6, 0.3, 2, 0, true, V3(0, 0, 0), V3(0, 0, 0), 1)
    fishing:SetFishAIRangeFXEnable(true, 6, 4, 0.5)
  elseif status == Status.Fight then
    fishing:PlayFightBGM(0)
    fishing:PlayFightSound(0)
  elseif status == Status.Success or status == Status.Failure then
    fishing:StopFightBGM()
    fishing:SetFishAIRangeFXEnable(false)
  end
end

-- A bout: each step is a status, its type and how long it is held.
local function bout(ending, kind)
  local steps = {
    {Status.Idle, 0, 1}, {Status.Cast, kind % 3, 2}, {Status.Watch, 0, 1.5}, {Status.Hit, 0, 0.6},
    {Status.Fight, 0, 3},
  }
  if ending == "landing" then
    steps[#steps + 1] = {Status.Success, kind, 2.5}
    steps[#steps + 1] = {Status.Show, 0, 2}
  else
    steps[#steps + 1] = {Status.Failure, kind, 1.5}
  end
  return steps
end

local plan = {}
for _, ending in ipairs({"landing", "failure"}) do
  for kind = 0, 2 do
    for _, step in ipairs(bout(ending, kind)) do plan[#plan + 1] = step end
  end
end
plan[#plan + 1] = {Status.Idle, 0, 0.5}

local function dress()
  -- The updater's panel had the interface camera paint the screen; from here the world shows through.
  Game.CameraX.CameraManager.Instance:SetUICameraClearFlag(3)
  fishing:InitFishing()
  fishing:SetFishingPosition(V3(0, 0.6, 0.4))
  fishing:SetFishingForward(V3(0, 0, 1))
  fishing:SetRodAvatar("rod")
  fishing:SetFloatsAvatar("float")
  fishing:SetBoxAvatar("box")
  fishing:SetLineColor("#f4f1e8")
end

Core.Scene.SceneManager.Instance:StartSwitchScene("lake", function(ok)
  if not ok then
    print("no lake")
    Engine.Quit(1)
    return
  end
  dress()
  local index, spent, clock = 0, math.huge, 0
  local step = {nil, nil, 0}
  local timer = ScriptTimer.New()
  timer:BeginTimer(0, 0, function()
    local dt = Engine.Time.deltaTime
    spent, clock = spent + dt, clock + dt
    if stopAfter > 0 and clock >= stopAfter then
      timer:StopTimer()
      Engine.Quit(0)
      return
    end
    if spent < step[3] then
      if during[step[1]] then during[step[1]](spent, step[3]) end
      return
    end
    index = index + 1
    step, spent = plan[index], 0
    if not step then
      timer:StopTimer()
      fishing:DisposeFishing()
      print("bouts done")
      Engine.Quit(0)
      return
    end
    enter(step[1], step[2])
  end)
end)
