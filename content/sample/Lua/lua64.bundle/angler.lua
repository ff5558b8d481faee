-- A dressed angler who walks over the scene's navigation mesh.
--
--   local me = Angler.new(Engine.Vector3(0, 0, 0))
--   me:walkTo(spot, function() me:cheer() end)

local Vector3 = Engine.Vector3
local characters = Core.CharacterX.CharacterManager.Instance

local VEST_SLOT, HAT_POINT, OVERHEAD_POINT = 0, 1, 2
local NO_PATH = 0

local Angler = {}
Angler.__index = Angler

function Angler.new(position)
  local id = characters:AddCharacter(nil).CharacterId
  characters:SetCharacterPosition(id, position)
  characters:SetCharacterAvatar(id, "angler")
  characters:SetCharacterFashion(id, VEST_SLOT, "angler_vest")
  characters:SetCharacterAccessory(id, HAT_POINT, "angler_hat")
  characters:SetCharacterAvatarShadowEnable(id, true)

  characters:AddCharacterNavmeshAgent(id)
  characters:SetCharacterNavSpeed(id, 2.5)
  characters:AddCharacterBoxCollider(id)
  characters:SetCharacterColliderCenter(id, Vector3(0, 0.9, 0))
  characters:SetCharacterColliderSize(id, Vector3(0.5, 1.8, 0.5))
  return setmetatable({id = id, timer = ScriptTimer.New()}, Angler)
end

function Angler:position() return characters:GetCharacterPosition(self.id) end

-- The listener gets the angler's id and "TriggerEnter", "TriggerStay" or "TriggerExit".
function Angler:onTrigger(listener) characters:SetCharacterColliderTriggerCallBack(self.id, listener) end

function Angler:walkTo(destination, onArrival)
  self:stop()
  characters:SetCharacterNavTarget(self.id, destination)
  characters:SetCharacterAnimatorBool(self.id, "IsMove", true)
  self.timer:BeginUpdateTimer(0, 0, function()
    characters:UpdateCharacterNavAutoFindPath(self.id)
    if characters:GetCharacterNavAutoFindPathState(self.id) ~= NO_PATH then return end
    self:stop()
    if onArrival then onArrival() end
  end)
end

function Angler:stop()
  self.timer:StopTimer()
  characters:SetCharacterNavStop(self.id, true)
  characters:SetCharacterAnimatorBool(self.id, "IsMove", false)
end

function Angler:cheer()
  characters:SetCharacterAnimatorName(self.id, "Win")
  characters:SetCharacterEffect(self.id, OVERHEAD_POINT, "sparkle")
end

function Angler:remove()
  self.timer:StopTimer()
  characters:RemoveCharacter(self.id)
end

return Angler
