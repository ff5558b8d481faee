-- Walks a dressed angler round the yard's crate onto its mat, and ends while he cheers.

require("events")
local Angler = require("angler")
local characters = Core.CharacterX.CharacterManager.Instance

Core.Asset.AssetManager.Instance:LoadAsset(3, "yard", function(asset) Engine.Instantiate(asset:GetAsset()) end, false)
-- The interface is drawn over the yard's own view, not over a cleared screen.
Game.CameraX.CameraManager.Instance:SetUICameraClearFlag(3)

local angler = Angler.new(Engine.Vector3(-3, 0, 0))
angler:onTrigger(function(id, kind)
  if kind ~= "TriggerStay" then print(id, kind) end
end)

local watch, halfway = ScriptTimer.New(), false
watch:BeginTimer(0, 0, function()
  local at = angler:position()
  if halfway or at.x < 0 then return end
  halfway = true
  print(at.z < -0.9 and "round the crate" or "through the crate")
  print(characters:IsCharacterEqualCurrentAnimationName(angler.id, "Walk", 0) and "walking" or "sliding")
end)

angler:walkTo(Engine.Vector3(3, 0, 0), function()
  print(("arrived at %.1f, %.1f"):format(angler:position().x, math.abs(angler:position().z)))
  characters:SetCharacterEulerAngles(angler.id, Engine.Vector3(0, 160, 0))
  angler:cheer()
  ScriptTimer.New():BeginTimerDelay(0.9, function()
    print(characters:GetCharacterCurrentAnimationName(angler.id, 0))
    Engine.Quit(0)
  end)
end)
