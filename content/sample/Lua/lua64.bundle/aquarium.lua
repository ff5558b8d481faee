-- Opens the aquarium's four views in turn, each for a while, and ends the run when the last one is closed. With the
-- script setting "aquariumStay" set to "tank", "window", "basket" or "school", the run stays on that view, so that a
-- screenshot shows it.

require("events")
local views = require("aquarium_views")

local stay = Engine.Settings.Text("aquariumStay")
if stay == "" then stay = nil end
local seconds = {tank = 14, window = 2, basket = 2, school = 2}

local function open(step)
  local name = views.order[step]
  if not name then
    print("all views closed")
    Engine.Quit(0)
    return
  end
  if stay and stay ~= name then return open(step + 1) end
  local close = views[name]()
  if stay then return end
  ScriptTimer.New():BeginTimerDelay(seconds[name], function()
    close()
    open(step + 1)
  end)
end

open(1)
