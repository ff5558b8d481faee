-- The entry script. The host runs it once the update is over.

local handlers = {}

handlers[HostEvent.C2L_CHANGE_TO_LOGIN_STATE] = function()
  print("Tightline " .. Core.Game.GameManager.Instance:GetVersion() .. " is ready")
end

-- The host calls this with every event that it raises, and up to four values.
function LuaEventDispatch(event, ...)
  local handler = handlers[event]
  if handler then handler(...) end
end
