-- The art scene's character control: the scene's test avatar walks by the arrow keys, or to where the ground is
-- clicked, and the scripts only put up the hint and the way out, Back or Escape.

local panels = require("panels")

local art = {}

function art.start()
  local bar = panels.open("TourBar", panels.layers.bar)
  for _, part in ipairs({"Next", "Action", "Meter"}) do panels.find(bar, part):SetActive(false) end
  panels.setText(bar, "Hint/Label", "美术场景：方向键或点击地面走动 Arrow keys or a click walk")
  local function leave()
    print("art: over")
    Engine.Quit(0)
  end
  panels.onClick(bar, "Back", leave)
  -- Escape leaves too, as it goes back everywhere else in the sample.
  ScriptTimer.New():BeginTimer(0, 0, function()
    if Engine.Input.WentDown("escape") then leave() end
  end)
  print("art: character control")
end

return art
