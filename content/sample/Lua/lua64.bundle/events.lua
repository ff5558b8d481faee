-- Hands the host's events to whoever listens. Requiring this module defines LuaEventDispatch.
--
--   local stop = events.on(HostEvent.C2L_WIFI_INFO, function(level) ... end)

local events = {}

-- A list is replaced, never changed, so a listener may start or stop listening while its event is being raised.
local listeners = {}

local function without(list, unwanted)
  local kept = {}
  for _, entry in ipairs(list or {}) do
    if entry ~= unwanted then kept[#kept + 1] = entry end
  end
  return kept
end

-- Gives a function that stops listening.
function events.on(event, listener)
  local entry = {call = listener}
  listeners[event] = without(listeners[event])
  table.insert(listeners[event], entry)
  return function() listeners[event] = without(listeners[event], entry) end
end

function events.once(event, listener)
  local stop
  stop = events.on(event, function(...)
    stop()
    listener(...)
  end)
  return stop
end

-- The host calls this with every event that it raises, and up to four values.
function LuaEventDispatch(event, ...)
  for _, entry in ipairs(listeners[event] or {}) do entry.call(...) end
end

return events
