-- The recycling list, the paged strip and the text panel, filled, on the main layer. Opening them gives the function
-- that closes them and one that reports how far the list and the strip have moved.

local panels = require("panels")
local LuaExtend = Extend.LuaExtend

local catches = {"鲈鱼 Perch", "锦鲤 Koi", "礁鱼 Reef fish", "鳟鱼 Trout", "鲶鱼 Catfish"}

-- The texts draw a link in pure blue, which is lost on the panel's navy; a colour inside the link draws it lighter.
local function link(name, words) return ("<a href=%s><color=#66ccff>%s</color></a>"):format(name, words) end

local page = {}

function page.open()
  local listWindow, stripWindow, panel = panels.open("LoopList"), panels.open("PagedStrip"), panels.open("TextPanel")

  local list = listWindow:GetComponent("UI.UIComponent.LoopVerticalScroll")
  local highest = -1
  LuaExtend.SetLoopScrollItemIndexCallback(list, function(item, index)
    local label = item.transform:Find("Label").node:GetComponent("Text")
    label.text = ("%03d  %s"):format(index + 1, catches[index % #catches + 1])
    if index > highest then highest = index end
  end)
  list:CreateRangeItems(0, list.maxLoopUsedCount)

  local strip = stripWindow:GetComponent("FixScrollRect")

  local rich = panel.transform:Find("Rich").node:GetComponent("RichText")
  rich.text = "赢得 <quad name=coin size=30 width=1 height=1 /> 120 金币和 <quad name=star size=30 width=1 height=1 /> 3 星，" ..
    "去 " .. link("shop", "商店 Shop") .. " 看看，或者 " .. link("rank", "查看排行 Ranking") .. "！"
  rich:SetVerticesDirty()
  rich.onHrefClick:AddListener(function(name) print("rich link " .. name) end)

  local pic = panel.transform:Find("Pic").node:GetComponent("TextPic")
  pic.text = "<quad name=emoji_fish size=32 width=1 /> 今天钓到 3 条鱼 caught today <quad name=emoji_star size=32 width=1 />" ..
    " " .. link("album", "图鉴 Album")
  pic.onHrefClick:AddListener(function(name) print("pic link [" .. name .. "]") end)

  panel.transform:Find("Corvi").node:GetComponent("CorviPicText").text =
    "金币 Coins <quad name=emoji_coin size=30 width=1 /> × 120"
  panel.transform:Find("Fit").node:GetComponent("ReplaceOverlengthWithText"):SetText(
    "这是一段很长很长的说明文字 A very long description that cannot fit")

  local function close()
    for _, window in ipairs({listWindow, stripWindow, panel}) do Engine.Destroy(window) end
  end
  local function report()
    print(("list reached item %d, the first shown is %s"):format(highest, list.ItemGoList[1].name))
    print(("strip content at %.0f"):format(strip.transform:Find("Mask/Content").localPosition.x))
  end
  return close, report
end

return page
