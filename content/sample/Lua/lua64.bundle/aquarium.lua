-- Opens the aquarium's four views in turn, each for a while, and ends the run when the last one is closed. With the
-- script setting "aquariumStay" set to "tank", "window", "basket" or "school", the run stays on that view, so that a
-- screenshot shows it.

require("events")
local views = require("aquarium_views")
local tank = Tankora.TankoraManager.Instance

local stay = Engine.Settings.Text("aquariumStay")
if stay == "" then stay = nil end
local seconds = {tank = 14, window = 2, basket = 2, school = 2}

local function after(seconds, call) ScriptTimer.New():BeginTimerDelay(seconds, call) end

-- In the tank: where two fish are, so that a replay can tap the first and lead the second away with the finger, how
-- far the finger led it, and a feed for the first.
local function watchTheTank()
  local function onScreen(index)
    local point = tank.TankoraCamera:WorldToScreenPoint(tank:GetFishPosition(index))
    return ("%d %d"):format(math.floor(point.x + 0.5), math.floor(point.y + 0.5))
  end
  after(1, function() print(("fish 1 at %s in frame %d"):format(onScreen(1), Engine.Time.frameCount)) end)
  after(2, function() views.feed(1) end)
  after(3, function() print(("fish 4 at %s in frame %d"):format(onScreen(4), Engine.Time.frameCount)) end)
  after(6, function()
    local finger = tank:GetFeedInputWorldPos(Engine.Input.mousePosition)
    local fish = tank:GetFishPosition(4)
    local apart = Engine.Vector3.Distance(Engine.Vector3(fish.x, fish.y, finger.z), finger)
    print(("fish 4 is %.1f from the finger"):format(apart))
  end)
end

local function open(step)
  local name = views.order[step]
  if not name then
    print("all views closed")
    Engine.Quit(0)
    return
  end
  if stay and stay ~= name then return open(step + 1) end
  local close = views[name]()
  if name == "tank" then watchTheTank() end
  if stay then return end
  after(seconds[name], function()
    close()
    open(step + 1)
  end)
end

open(1)
