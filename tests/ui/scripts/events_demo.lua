-- Opens the sample's window of press components over the blurred yard, and prints what the replayed touches do.

local tree, Layer = UI.UIFramework.UILayerTree.Instance, UI.UIFramework.UILayer
local H, T = GuiEventHandler, GuiExtend.GuiEventType

Core.Asset.AssetManager.Instance:LoadAsset(3, "yard", function(asset) Engine.Instantiate(asset:GetAsset()) end, false)
local cameras = Game.CameraX.CameraManager.Instance
cameras:SetSceneCameraEnable(true)
cameras:SetSceneCameraLocalPosition(Engine.Vector3(0, 3, -7))
cameras:SetSceneCameraLocalEulerAngles(Engine.Vector3(18, 0, 0))

local window
LuaExtendLib.LoadPanel("events_demo", function(template) window = Engine.Instantiate(template) end)
tree:AddToLayer(Layer.FirstUILayer, window)
tree:BlurLayer(Layer.FirstUILayer, true, 2, false)

local function find(path) return UtilsForUI.GetChildObject(window, "Panel/" .. path) end
local status = find("Status"):GetComponent("Text")
local counts = {cast = 0, reel = 0, lower = 0, upper = 0}
local function show()
  status.text = string.format("抛竿 Cast %d · 收线 Reel %d · 上层 Upper %d · 下层 Lower %d",
                              counts.cast, counts.reel, counts.upper, counts.lower)
end
local function count(name)
  return function()
    counts[name] = counts[name] + 1
    print(name, counts[name])
    show()
  end
end

H.AddButtonClickListener(find("Cast"):GetComponent("Button"), count("cast"))
H.AddLongPressButtonListener(find("Reel"), count("reel"), 0.5, 0.1)
H.AddButtonPressListener(find("Hold"), function(go, down)
  print("hold", down)
  go:GetComponent("Image").color = down and Engine.Color(0.95, 0.65, 0.25, 1) or Engine.Color(0.11, 0.28, 0.38, 1)
end)
H.AddToggleListener(find("Sound"):GetComponent("Toggle"), function(toggle, on) print("sound", on) end)
find("Lower"):GetComponent("Button").onClick:AddListener(count("lower"))
find("Upper"):GetComponent("Button").onClick:AddListener(count("upper"))
show()

function LuaEventDispatch(event, object)
  if event == HostEvent.CLICK_BUTTON_PLAY_AUDIO_TO_LUA or event == HostEvent.CLICK_TOGGLE_PLAY_AUDIO_TO_LUA then
    print("play", event, object.name)
  end
end
