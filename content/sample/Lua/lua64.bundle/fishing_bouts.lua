-- Plays whole fishing bouts at the lake's jetty: three landings, each with its show, and the three failures.
-- With the setting "fishingStopAfter" = N it quits after the Nth status, so that a screenshot shows that status.

require("events")

local fishing = FishingManager.Instance
local V3 = Engine.Vector3
local Status = {Idle = 0, Cast = 1, Watch = 2, Hit = 3, Fight = 4, Success = 5, Show = 6, Failure = 7}
local names = {}
for name, value in pairs(Status) do names[value] = name end

local stopAfter = Engine.Settings.Number("fishingStopAfter", 0)
local changes = 0

-- Each step sets a status and holds it for a while; `during` runs every frame of it with the seconds spent.
local function bout(ending, endingType)
  local steps = {
    {Status.Idle, 0, 0.5},
    {Status.Cast, endingType % 3, 2},
    {Status.Watch, 0, 2},
    {Status.Hit, 0, 0.6},
    {Status.Fight, 0, 3},
  }
  if ending == "landing" then
    steps[#steps + 1] = {Status.Success, endingType, 2.5}
    steps[#steps + 1] = {Status.Show, 0, 2}
  else
    steps[#steps + 1] = {Status.Failure, endingType, 1.5}
  end
  return steps
end

local plan = {}
for kind = 0, 2 do
  for _, step in ipairs(bout("landing", kind)) do plan[#plan + 1] = step end
end
for kind = 0, 2 do
  for _, step in ipairs(bout("failure", kind)) do plan[#plan + 1] = step end
end
plan[#plan + 1] = {Status.Idle, 0, 0.5}

local function enter(step)
  local status, type = step[1], step[2]
  if status == Status.Cast then
    fishing:SetCastTime(1.6)
    fishing:SetCastPosition(V3(0, 0, 9))
  end
  fishing:SetStatus(status, type)
  changes = changes + 1
  print(("%s %d"):format(names[status], type))
end

Core.Scene.SceneManager.Instance:StartSwitchScene("lake", function(ok)
  if not ok then
    print("no lake")
    Engine.Quit(1)
    return
  end
  fishing:InitFishing()
  fishing:SetFishingPosition(V3(0, 0.6, 0.4))
  fishing:SetFishingForward(V3(0, 0, 1))

  local index, left = 0, 0
  local timer = ScriptTimer.New()
  timer:BeginTimer(0, 0, function()
    left = left - Engine.Time.deltaTime
    if left > 0 then return end
    if stopAfter > 0 and changes >= stopAfter then
      timer:StopTimer()
      Engine.Quit(0)
      return
    end
    index = index + 1
    local step = plan[index]
    if not step then
      timer:StopTimer()
      fishing:DisposeFishing()
      print("bouts done")
      Engine.Quit(0)
      return
    end
    enter(step)
    left = step[3]
  end)
end)
