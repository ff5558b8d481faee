-- The entry script. The host runs it once the update is over, and then asks for the login; in the art scene, which
-- starts the host itself, it asks for character control instead.

local events = require("events")

events.once(HostEvent.C2L_CHANGE_TO_LOGIN_STATE, function()
  print("Tightline " .. Core.Game.GameManager.Instance:GetVersion() .. " is ready")
  require("tour").start()
end)

events.once(HostEvent.C2L_CHANGE_TO_ART_CHARACTER_CTRL_STATE, function() require("art").start() end)
