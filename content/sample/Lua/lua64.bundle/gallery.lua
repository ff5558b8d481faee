-- The tour's gallery of widgets, a page at a time with Next: menus, sliders, a radar chart and a banner; a list that
-- draws only what it shows, a diamond that takes taps only inside its outline and a faded group; and the recycling
-- list, the paged strip and the rich texts.

local panels = require("panels")
local lists = require("lists_and_texts_page")
local V2 = Engine.Vector2

local function place(window, x, y)
  window:GetComponent("UiRect").anchoredPosition = V2(x, y)
  return window
end

local pages = {}

function pages.menus()
  local windows = {}
  local function open(name, x, y)
    windows[#windows + 1] = place(panels.open(name), x, y)
    return windows[#windows]
  end
  local menu = open("SmartMenu", -440, 0):GetComponentInChildren("SmartMenu")
  menu:Init()
  for i, title in ipairs({"淡水 Freshwater", "海水 Saltwater", "鱼饵 Bait", "鱼线 Line"}) do
    menu:AddMenu(title)
    for item = 1, 3 do menu:AddSubMenu(i - 1, "第" .. item .. "项 Item " .. item) end
    menu:SetMenuActive(i - 1, false)
  end
  menu:AddOnValueChange(function(m, i) print("gallery: menu item", m, i) end)

  -- The drop-up only reports the pick: its closed face shows what was chosen because we write it there.
  local rodWindow = open("SmartMenuUp", 0, -250)
  local rods = rodWindow:GetComponent("SmartMenuUp")
  rods:Init()
  local rodTitles = {"竹竿 Bamboo", "碳素 Carbon", "玻璃 Glass"}
  for _, title in ipairs(rodTitles) do rods:AddSubMenu(title) end
  rods:AddOnValueChange(function(i)
    panels.setText(rodWindow, "Label", rodTitles[i + 1])
    print("gallery: rod", i)
  end)

  open("BiSlider", -150, 90):GetComponent("BiSlider"):Init(10, 20, 0, 12, 18, nil, nil)
  open("SliderText", 230, -70)
  open("UIHexagramWidget", 450, 20):GetComponentInChildren("UIHexagramWidget"):SetPropList(
    {0.95, 0.7, 0.8, 0.6, 0.85, 0.65}, true)
  open("WindowBanner", 0, 230):GetComponent("UI.TweenAnim.TweenAnimation"):PlayOpenWindowAnim(function()
    print("gallery: banner open")
  end)
  return function() for _, window in ipairs(windows) do Engine.Destroy(window) end end
end

function pages.shapes()
  local window = panels.open("widgets_demo")
  place(panels.find(window, "Panel"), 0, -24)  -- clear of the bar
  local taps = 0
  panels.onClick(window, "Panel/Diamond", function()
    taps = taps + 1
    panels.setText(window, "Panel/Status", ("菱形被点 Diamond taps: %d"):format(taps))
    print(("gallery: diamond %d"):format(taps))
  end)
  UtilsForUI.GetComponent(panels.find(window, "Panel/Faded"), "UICanvasGroup").alpha = 0.5
  panels.setText(window, "Panel/Status", "点菱形的角外 Tap outside the diamond's corners too")
  return function() Engine.Destroy(window) end
end

function pages.lists()
  local close = lists.open()
  return close
end

local order = {"menus", "shapes", "lists"}
local hints = {
  menus = "菜单、滑块、雷达图和横幅 Menus, sliders, a radar chart and a banner",
  shapes = "列表、菱形按钮和半透明组 A list, a diamond button and a faded group",
  lists = "循环列表、分页条和图文混排 A recycling list, a paged strip and rich texts",
}

local gallery = {}

function gallery.open(bar)
  return bar:cycle(order, function(name)
    bar:hint(hints[name])
    print("gallery: " .. name)
    return pages[name]()
  end)
end

gallery.backdrop = true

return gallery
