-- The entry script of the misuse run. It puts the services to work, so that there is something to misuse.

require "events"

local function destroyed(component)
  local node = Engine.Node.New()
  local object = component and node:AddComponent(component) or node
  Engine.DestroyImmediate(node)
  return object
end

oddities = {
  function() end, function() error("a failing callback") end, {}, {1, 2, 3}, {"a"}, {Engine.Vector3()},
  Engine.Bytes.New(16), destroyed(), destroyed("UiRect"),
}

-- Objects that no property leads to.
specimens = {}

local function classNamed(name)
  local class = _G
  for step in name:gmatch("[^.]+") do class = class[step] end
  return class
end

local operators = {
  __add = function(a, b) return a + b end,
  __sub = function(a, b) return a - b end,
  __mul = function(a, b) return a * b end,
  __div = function(a, b) return a / b end,
  __unm = function(a) return -a end,
  __eq = function(a, b) return a == b end,
  __lt = function(a, b) return a < b end,
  __le = function(a, b) return a <= b end,
  __len = function(a) return #a end,
  __index = function(a, key) return a[key] end,
  __newindex = function(a, key, value) a[key] = value end,
  __tostring = tostring,
}

function misuse(how, class, member, hasSelf, ...)
  if how == "call" then return pcall(operators[member] or classNamed(class)[member], ...) end
  local operator = how == "get" and operators.__index or operators.__newindex
  if hasSelf then return pcall(operator, (...), member, select(2, ...)) end
  return pcall(operator, classNamed(class), member, ...)
end

ready = true
