-- The tour's settings: the picture's quality, the sound's volume, and a test purchase against the pay server that
-- the game server named.

local events = require("events")
local panels = require("panels")

local graphics = GraphicsManager.Instance
local audio = AudioManager.Instance
local tool = PluginTool.Instance

local ALIPAY, PRODUCT, PRICE = 2, "gold_60", 6
-- The values that GraphicsManager takes for the engine's three quality levels.
local qualities = {Low = 1, Medium = 2, High = 3}

local page = {}

-- The lists that the pay client reads; docs/protocol.md names their pieces.
local function purchaseLists(session)
  local role = table.concat({session.uid, "", "", "", "", "", "", "", "", "1800", session.server_sign}, ",")
  local pay = table.concat({ALIPAY, PRODUCT, session.pay_url, PRICE, 0, "flow-1", session.pay_url}, ",")
  return role, pay
end

function page.open(bar, session)
  local window = panels.open("TourSettings")
  local stops = {}
  local function status(text)
    panels.setText(window, "Status", text)
    print("settings: " .. text)
  end
  local function listen(event, listener) stops[#stops + 1] = events.on(event, listener) end

  local function showQuality()
    for name, level in pairs(qualities) do
      panels.find(window, name):GetComponent("Image").color =
        level == graphics.Quality and Engine.Color(0.95, 0.65, 0.25, 1) or Engine.Color(0.11, 0.28, 0.38, 1)
    end
  end
  for name, level in pairs(qualities) do
    panels.onClick(window, name, function()
      graphics.Quality = level
      showQuality()
      status(("画质 quality %s"):format(name))
    end)
  end
  showQuality()

  local volume = panels.find(window, "Volume"):GetComponent("Slider")
  volume.value = audio.Volume
  GuiEventHandler.AddSliderValueChangeListener(volume, function(_, value)
    audio:SaveVolume(value)
    audio:SaveBgVolume(value)
  end)
  GuiEventHandler.AddListener(panels.find(window, "Volume"), GuiExtend.GuiEventType.ON_POINTER_UP, function()
    status(("音量 volume %d%%"):format(math.floor(audio.Volume * 100 + 0.5)))
    audio:PlayUISound("click")
  end)

  listen(HostEvent.C2L_NOTICE_RECHARGE_TO_SER, function()
    status("订单已建，付款中 The order is made; paying")
    tool:ReqAwakeUpPaySDK()
  end)
  listen(HostEvent.C2L_NOTICE_PAY_RESULT, function(paid)
    status(paid == 1 and "购买成功 The test purchase is paid" or "购买失败 The test purchase failed")
  end)
  listen(HostEvent.C2L_RECHARGE_MESSAGE, function(message)
    status("支付服务器说 The pay server says: " .. message)
  end)
  panels.onClick(window, "Buy", function()
    status("下单… Ordering " .. PRODUCT)
    tool:ReqRechargeMoney(purchaseLists(session))
  end)

  bar:hint("画质、音量和测试购买 Quality, volume and a test purchase")
  return function()
    for _, stop in ipairs(stops) do stop() end
    Engine.Destroy(window)
  end
end

page.backdrop = true

return page
