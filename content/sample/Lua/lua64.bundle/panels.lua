-- Opens the sample's windows and reaches into them.
--
--   local window = panels.open("TourMenu", panels.layers.menu)
--   panels.onClick(window, "Lake", function() ... end)

local tree, Layer = UI.UIFramework.UILayerTree.Instance, UI.UIFramework.UILayer
local UI_PREFAB = Core.Asset.AssetType.UI_Prefab

local panels = {layers = {page = Layer.MainUILayer, menu = Layer.SecondUILayer, bar = Layer.TipsUILayer}}

-- A window from the template NAME, on LAYER, where its template puts it.
function panels.open(name, layer)
  local window
  Core.Asset.AssetManager.Instance:LoadAsset(UI_PREFAB, name, function(asset)
    window = Engine.Instantiate(asset:GetAsset())
  end, false)
  local at = window.transform.anchoredPosition
  tree:AddToLayer(layer or panels.layers.page, window)
  window.transform.anchoredPosition = at
  return window
end

function panels.find(window, path) return window.transform:Find(path).node end

function panels.onClick(window, path, listener)
  panels.find(window, path):GetComponent("Button").onClick:AddListener(listener)
end

function panels.setText(window, path, text) panels.find(window, path):GetComponent("Text").text = text end

-- Whether the pointer is over a window, so that a press there belongs to it and not to the world.
function panels.pointerOverWindow() return Engine.EventSystem.IsPointerOverUi() end

return panels
