-- Opens the sample's window of small components: a list whose items outside the view are not drawn, a diamond that
-- takes taps only inside its outline, and a faded group. Prints what the replayed touches do.

local tree, Layer = UI.UIFramework.UILayerTree.Instance, UI.UIFramework.UILayer

local window
LuaExtendLib.LoadPanel("widgets_demo", function(template) window = Engine.Instantiate(template) end)
tree:AddToLayer(Layer.FirstUILayer, window)

local function find(path) return UtilsForUI.GetChildObject(window, "Panel/" .. path) end
local status = find("Status"):GetComponent("Text")
local taps = 0
local function show() status.text = string.format("菱形被点 Diamond taps: %d", taps) end

find("Diamond"):GetComponent("Button").onClick:AddListener(function()
  taps = taps + 1
  print("diamond", taps)
  show()
end)
UtilsForUI.GetComponent(find("Faded"), "UICanvasGroup").alpha = 0.5

-- Scroll the list by half an item a frame until it has moved 200 units, so that the first items leave the view.
local content, moved = find("View/Content").transform, 0
ScriptTimer.New():BeginTimer(0, 0, function()
  if moved >= 200 then return end
  moved = moved + 20
  content.localPosition = content.localPosition + Engine.Vector3(0, 20, 0)
end)
show()

function LuaEventDispatch() end
