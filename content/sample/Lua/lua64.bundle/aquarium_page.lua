-- The tour's aquarium: its four views, one after another with Next. In the tank a tap startles a fish, a held finger
-- leads the fish near it, and Feed drops a pellet for the nearest hungry fish.

local views = require("aquarium_views")
local FISH_IN_THE_TANK = 9

local hints = {
  tank = "点鱼惊走，按住引鱼，投喂喂鱼 Tap to startle, hold to lead, Feed to feed",
  window = "窗口里的鱼缸，两条在阴影里 The tank in a window, two fish in shadow",
  basket = "鱼篓里的渔获 The catch in its basket",
  school = "水中的鱼群 A school in the world",
}

local page = {}

function page.open(bar)
  Game.CameraX.CameraManager.Instance:SetUICameraClearFlag(3)
  local fed = 0
  return bar:cycle(views.order, function(name)
    bar:hint(hints[name])
    bar:action(name == "tank" and "投喂 Feed" or nil, function()
      fed = fed % FISH_IN_THE_TANK + 1
      views.feed(fed)
    end)
    return views[name]()
  end)
end

return page
