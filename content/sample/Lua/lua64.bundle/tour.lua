-- The sample's tour: a sign-in, then a menu of four entries, each a page under a bar with Back, Next, a hint and an
-- action. A page is a module whose `open(bar, session)` shows it and gives the function that closes it; a page of
-- windows alone sets `backdrop`, to be shown over a plain colour rather than over the world.

local panels = require("panels")
local login = require("login")

local pages = {
  Lake = require("lake"),
  Aquarium = require("aquarium_page"),
  Widgets = require("gallery"),
  Settings = require("settings_page"),
}
local ENTRIES = {"Lake", "Aquarium", "Widgets", "Settings"}

-- The bar over every page.
local Bar = {}
Bar.__index = Bar

function Bar.new(onBack)
  local self = setmetatable({window = panels.open("TourBar", panels.layers.bar)}, Bar)
  panels.onClick(self.window, "Back", onBack)
  panels.onClick(self.window, "Next", function() if self.onNext then self.onNext() end end)
  panels.onClick(self.window, "Action", function() if self.onAction then self.onAction() end end)
  self.meterNode = panels.find(self.window, "Meter")
  self.meterSlider = self.meterNode:GetComponent("Slider")
  self.meterFill = panels.find(self.window, "Meter/Fill"):GetComponent("Image")
  self:show(false)
  return self
end

function Bar:show(shown)
  self.window:SetActive(shown)
  if not shown then
    self:next(nil)
    self:action(nil)
    self:meter(nil)
  end
end

function Bar:hint(text) panels.setText(self.window, "Hint/Label", text) end

local CALM, STRAINED = Engine.Color(0.95, 0.65, 0.25, 1), Engine.Color(0.9, 0.2, 0.15, 1)

-- A value from 0 to 1 shows the meter, red from three quarters; nil hides it.
function Bar:meter(value)
  if self.meterNode.activeSelf ~= (value ~= nil) then self.meterNode:SetActive(value ~= nil) end
  if not value then return end
  self.meterSlider.value = value
  self.meterFill.color = value >= 0.75 and STRAINED or CALM
end

-- Next is shown while it has a listener.
function Bar:next(listener)
  self.onNext = listener
  panels.find(self.window, "Next"):SetActive(listener ~= nil)
end

-- The action button is shown while it has a label.
function Bar:action(label, listener)
  self.onAction = label and listener
  panels.find(self.window, "Action"):SetActive(label ~= nil)
  if label then panels.setText(self.window, "Action/Label", label) end
end

-- Shows the views named in `order` one at a time, from the first, with Next; `open(name)` shows one and gives the
-- function that closes it. Gives the function that closes the one shown.
function Bar:cycle(order, open)
  local step, close = 0, nil
  local function show()
    if close then close() end
    step = step % #order + 1
    close = open(order[step])
  end
  self:next(show)
  show()
  return function()
    self:next(nil)
    if close then close() end
  end
end

local tour = {}

function tour.start()
  -- The updater's panel had the interface camera paint the screen; from here the world shows through.
  Game.CameraX.CameraManager.Instance:SetUICameraClearFlag(3)
  local backdrop = panels.open("TourBackdrop", panels.layers.page)
  backdrop:SetActive(false)
  local menu = panels.open("TourMenu", panels.layers.menu)
  local session, bar, close
  for _, name in ipairs(ENTRIES) do panels.find(menu, name):SetActive(false) end

  local function back()
    if close then close() end
    close = nil
    bar:show(false)
    backdrop:SetActive(false)
    menu:SetActive(true)
    print("tour: menu")
  end
  bar = Bar.new(back)

  local function enter(name)
    menu:SetActive(false)
    backdrop:SetActive(pages[name].backdrop == true)
    bar:show(true)
    print("tour: " .. name)
    close = pages[name].open(bar, session)
  end
  for _, name in ipairs(ENTRIES) do panels.onClick(menu, name, function() enter(name) end) end

  -- Escape goes back from a page, and quits from the menu.
  ScriptTimer.New():BeginTimer(0, 0, function()
    if not Engine.Input.WentDown("escape") then return end
    if close then return back() end
    print("tour: over")
    Engine.Quit(0)
  end)

  local function status(text)
    panels.setText(menu, "Status", text)
    print("tour: " .. text)
  end
  login.start(status, function(welcome, reason)
    if not welcome then return status("登录失败 Not signed in: " .. reason) end
    session = welcome
    status(("欢迎 Welcome, %s (uid %s)"):format(welcome.name, tostring(welcome.uid)))
    for _, name in ipairs(ENTRIES) do panels.find(menu, name):SetActive(true) end
  end)
end

return tour
