-- The count test's rounds. Each makes many of one thing that scripts can have many of, fires or steps them, and takes
-- them away again in one of several orders. It runs as a coroutine: each yield asks the host for a frame, and hands it
-- the round's name and whether the host may log errors in it (a member paired by its name alone may log a refusal).
return function(seed, rounds, paired, capped, log)
math.randomseed(seed)
local random = math.random

-- A count that is mostly small, and now and then past 100,000.
local function count() return math.floor(2 ^ (random() * 17)) end

local round = {name = "", tolerant = false}
local function frame(frames)
  for _ = 1, frames or 1 do coroutine.yield(round.name, round.tolerant) end
end
local function step() frame(1) end
-- A timer that stops during the hub's pass makes the next one wait a frame, so each frame half of those that stop
-- themselves are called: these many frames call all of 2^17.
local function frames() frame(20) end

local function classNamed(name)
  local class = _G
  for step in name:gmatch("[^.]+") do class = class[step] end
  return class
end

-- Every callback counts its calls, by item too; while `removing` is set, each takes its own item away when called. A
-- callback that an earlier round left behind counts into that round's tally.
local tally, removing = {hits = 0}, nil
local function callback(i)
  local mine = tally
  return function()
    mine.hits = mine.hits + 1
    mine[i] = (mine[i] or 0) + 1
    if removing and mine == tally then removing(i) end
  end
end

local made = {}  -- nodes to destroy after the round
local function node(name, ...)
  local n = Engine.Node.New(name)
  for _, component in ipairs({...}) do n:AddComponent(component) end
  made[#made + 1] = n
  return n
end

local function button()
  return node("button", "UiRect", "Image", "Engine.Button"):GetComponent("Engine.Button")
end

local function aliveAmong(list)
  local alive = 0
  for _, object in ipairs(list) do
    if Engine.IsAlive(object) then alive = alive + 1 end
  end
  return alive
end

local function destroy(object)
  if Engine.IsAlive(object) then Engine.DestroyImmediate(object) end
end

local click = GuiExtend.GuiEventType.ON_POINTER_CLICK

-- What a kind does: `setup()` gives the round's shared state; `add(i, callback, shared)` makes item i and gives its
-- handle; `remove(handle, shared)` takes it away; `fire(shared)` calls each item's callback once; `live(shared)` is
-- how many the host holds. A kind that is `once` fires each item a single time and then holds none; one that `skips`
-- passes over the item after one that takes itself away in a firing, until the next firing, which `skips` gives.
local kinds = {
  {name = "timer beats", skips = frames, fire = step,
   add = function(_, f) local t = ScriptTimer.New(); t:BeginTimerBeat(0, f); return t end,
   remove = function(t) t:StopTimer() end},
  {name = "timers", skips = frames, fire = step,
   add = function(_, f) local t = ScriptTimer.New(); t:BeginTimer(0, 0, f, nil); return t end,
   remove = function(t) t:StopTimer() end},
  {name = "update timers", skips = frames, fire = step,
   add = function(_, f) local t = ScriptTimer.New(); t:BeginUpdateTimer(0, 0, f, nil); return t end,
   remove = function(t) t:StopUpdateTimer() end},
  {name = "delays", once = true, add = function(_, f) ScriptTimer.New():BeginTimerDelay(0, f) end, fire = frames},
  {name = "next frames", once = true,
   setup = function() return NextFrameCallBack.Instance or node("next frame"):AddComponent("NextFrameCallBack") end,
   add = function(_, f, next) next:AddCallBack(f) end,
   fire = function() frame(2) end},
  {name = "event listeners", setup = function() return button().onClick end,
   add = function(_, f, event) event:AddListener(f); return f end,
   remove = function(f, event) event:RemoveListener(f) end, fire = function(event) event:Invoke() end},
  {name = "button clicks", setup = button,
   add = function(_, f, b) GuiEventHandler.AddButtonClickListener(b, f); return f end,
   remove = function(f, b) GuiEventHandler.RemoveButtonClickListener(b, f) end, fire = function(b) b:Click() end},
  {name = "dispatcher", setup = function() return "count" .. random(3) end,
   add = function(_, f, name) GameEvent.HostDispatcher.AddEventListener(name, f); return f end,
   remove = function(f, name) GameEvent.HostDispatcher.RemoveEventListener(name, f) end,
   fire = function(name) GameEvent.HostDispatcher.Dispatch(name) end},
  {name = "dispatcher names", setup = function() return {} end,
   add = function(i, f, names)
     names[i] = "count" .. i
     GameEvent.HostDispatcher.AddEventListener(names[i], f)
     return {names[i], f}
   end,
   remove = function(listener) GameEvent.HostDispatcher.RemoveEventListener(listener[1], listener[2]) end,
   fire = function(names) for _, name in ipairs(names) do GameEvent.HostDispatcher.Dispatch(name) end end},
  {name = "relay", setup = function() return node("relay", "UiRect", "Image") end,
   add = function(_, f, n) GuiEventHandler.AddListener(n, click, f); return f end,
   remove = function(f, n) GuiEventHandler.RemoveListener(n, click, f) end,
   fire = function(n) GuiEventHandler.InvokeClickListener(n) end},
  {name = "sequences", setup = function() return {} end,
   add = function(_, _, all)
     local s = Engine.Sequence.New()
     s:AppendInterval(3600)
     all[#all + 1] = s
     return s
   end,
   remove = function(s) s:Kill() end,
   live = function(all) local n = 0; for _, s in ipairs(all) do if s.isActive then n = n + 1 end end; return n end},
  {name = "callbacks of a sequence", once = true, setup = Engine.Sequence.New,
   add = function(i, f, s)
     local how = random(3)
     if how == 1 then s:AppendCallback(f) elseif how == 2 then s:InsertCallback(0, f) else s:InsertCallback(i, f) end
   end,
   fire = function(s) s:Kill(true) end},
  {name = "callbacks of a sequence, latest first", once = true, setup = Engine.Sequence.New,
   add = function(i, f, s) s:InsertCallback(1e6 - i, f) end, fire = function(s) s:Kill(true) end},
  {name = "tweens", once = true, setup = function() return node("tweened") end,
   add = function(i, f, tweened) com.game.TweenTool.TweenTools.DoLocalMoveX(tweened.transform, i, 0.1, 0, f, nil) end,
   fire = function() frame(5) end},
  {name = "finished tweens", once = true, setup = function() return node("tweened") end,
   add = function(_, f, tweened) com.game.TweenTool.TweenTools.DoScale(tweened.transform, 1, 0, 0, f, nil) end,
   fire = function() frame(2) end},
  {name = "roots", setup = function() return {} end,
   add = function(i, _, all) local n = Engine.Node.New("root" .. i); all[#all + 1] = n; return n end,
   remove = destroy, live = aliveAmong},
  {name = "siblings", setup = function() return node("parent") end,
   add = function(_, _, parent) local n = Engine.Node.New("child"); n:SetParent(parent); return n end,
   remove = destroy, live = function(parent) return #parent.children end},
  {name = "moved siblings", setup = function() return {from = node("from"), to = node("to")} end,
   add = function(_, _, ends)
     local n = Engine.Node.New("child")
     n.transform:SetParent(ends.from.transform, false)
     return n
   end,
   remove = function(n, ends) n.transform:SetParent(ends.to.transform, random(2) == 1) end,
   live = function(ends) return #ends.from.children end},
  {name = "chain", setup = function() return {node("top")} end,
   add = function(_, _, chain)
     local n = Engine.Node.New("link")
     n:SetParent(chain[#chain])
     chain[#chain + 1] = n
     return n
   end,
   -- Taking a link away takes those below it too.
   remove = destroy,
   finish = function(chain)
     if aliveAmong(chain) ~= 1 then error(("%s: %d links left"):format(round.name, aliveAmong(chain) - 1), 0) end
   end},
  {name = "components", setup = function() return node("holder", "UiRect") end,
   add = function(_, _, holder) return holder:AddComponent("Image") end, remove = destroy,
   live = function(holder) return #holder:GetComponentsInChildren("Image") end},
  -- Components with no behaviour of their own, so that only the node's list of them counts.
  {name = "plain components", setup = function() return node("holder") end,
   add = function(_, _, holder) return holder:AddComponent("Engine.Component") end, remove = destroy,
   live = function(holder) return #holder:GetComponentsInChildren("Engine.Component") - 1 end},
  -- Each link leaves with those below it and becomes a root, from the bottom up among other orders.
  {name = "chain taken apart", setup = function() return {node("top")} end,
   add = function(_, _, chain)
     local n = node("link")
     n:SetParent(chain[#chain])
     chain[#chain + 1] = n
     return n
   end,
   remove = function(n) n.transform.parent = nil end,
   finish = function(chain)
     for i = 2, #chain do
       if chain[i].parent then error(("%s: link %d still has a parent"):format(round.name, i), 0) end
     end
   end},
  -- Each is found again by its index among the others, which are taken from anywhere.
  {name = "siblings by index", setup = function() return node("parent") end,
   add = function(_, _, parent) local n = Engine.Node.New("child"); n:SetParent(parent); return n end,
   remove = function(n, parent) destroy(parent.transform:GetChild(n.transform.siblingIndex).node) end,
   live = function(parent) return #parent.children end},
  -- Each new one goes to a place among those before it, most often in the middle.
  {name = "siblings put anywhere", setup = function() return node("parent") end,
   add = function(i, _, parent)
     local n = Engine.Node.New("child")
     n:SetParent(parent)
     n.transform.siblingIndex = random(0, i - 1)
     return n
   end,
   remove = destroy, live = function(parent) return #parent.children end},
  {name = "copies", setup = function()
     local original = node("original", "UiRect", "Image")
     node("inside", "UiRect"):SetParent(original)
     return {original = original}
   end,
   add = function(_, _, copies)
     local copy = Engine.Instantiate(copies.original)
     copies[#copies + 1] = copy
     return copy
   end,
   remove = destroy, live = aliveAmong},
  {name = "deferred destroys", setup = function() return {} end,
   add = function(i, _, all) local n = Engine.Node.New("held" .. i); all[#all + 1] = {n, n.transform}; return n end,
   remove = function(n) Engine.Destroy(n); Engine.Destroy(n) end,
   live = function(all)
     frame()
     local alive = 0
     for _, held in ipairs(all) do if Engine.IsAlive(held[1]) or Engine.IsAlive(held[2]) then alive = alive + 1 end end
     return alive
   end},
}

-- The members paired by their names that the host hands in: made many of through one, taken away through the other.
local function pairKind(p)
  local class = classNamed(p.class)
  local function subject(choice)
    if p.static then return nil end
    if p.instance then
      local ok, instance = pcall(function() return class.Instance end)
      if ok and instance then return instance end
    end
    if p.made and choice.fresh then return class.New() end
    if p.component then return node("subject", "UiRect"):AddComponent(p.class) end
    if p.made then return class.New() end
  end
  local function argument(kind, i, choice, shared)
    if kind == "number" then return choice.number and i or 0
    elseif kind == "text" then return choice.text and "k" .. i or "k"
    elseif kind == "function" or kind == "any" then return callback(i)
    elseif kind == "boolean" then return choice.boolean
    elseif kind == "node" then return shared.node
    elseif kind == "another node" then return node("item")
    elseif kind == "transform" then return shared.node.transform
    elseif kind == "another transform" then return node("item").transform
    elseif kind:find("^component:") then
      local name = kind:sub(11)
      -- Either one component for every item, or one of its own on a node of its own for each.
      if choice.distinct then
        local own = node("item", "UiRect", "Image")
        return own:GetComponent(name) or own:AddComponent(name)
      end
      shared[name] = shared[name] or shared.node:GetComponent(name) or shared.node:AddComponent(name)
      return shared[name]
    end
  end
  local function call(member, self, args, count)
    local f = class[member]
    if p.static then return f(unpack(args, 1, count)) end
    return f(self, unpack(args, 1, count))
  end
  return {
    name = p.class .. "." .. p.add .. (p.remove and "/" .. p.remove or ""), pair = true,
    setup = function()
      local choice = {number = random(2) == 1, text = random(2) == 1, boolean = random(2) == 1, fresh = random(2) == 1,
                      distinct = random(2) == 1}
      local shared = {node = node("shared", "UiRect", "Image"), choice = choice}
      shared.subject = subject(choice)
      if not p.static and not shared.subject then return nil end
      return shared
    end,
    add = function(i, _, shared)
      local self = (p.made and shared.choice.fresh) and subject(shared.choice) or shared.subject
      local args = {}
      for k, kind in ipairs(p.params) do args[k] = argument(kind, i, shared.choice, shared) end
      local result = call(p.add, self, args, #p.params)
      return {self = self, args = args, result = result, i = i}
    end,
    remove = p.remove and function(item, shared)
      if shared.refused then return end
      local args = p.takesResult and {item.result} or item.args
      local ok, problem = pcall(call, p.remove, item.self, args, p.takesResult and 1 or p.removeArity)
      -- As with the first addition, the first removal says whether the pair fits what it was handed.
      if not ok and shared.removed == nil then shared.refused = true return end
      if not ok then error(problem, 0) end
      shared.removed = true
      if p.removesCallback then item.removed = tally[item.i] or 0 end
    end,
    fire = step,
    finish = function(shared, items)
      frame(2)
      for _, item in ipairs(items) do
        if item.removed and (tally[item.i] or 0) > item.removed then
          error(("%s: item %d was called after %s took it away"):format(p.class, item.i, p.remove), 0)
        end
      end
      if p.component and shared.subject then destroy(shared.subject) end
    end,
  }
end
local pairKinds = {}
for _, p in ipairs(paired) do pairKinds[#pairKinds + 1] = pairKind(p) end

-- The orders in which a round takes its items away.
local function shuffled(n)
  local order = {}
  for i = 1, n do order[i] = i end
  for i = n, 2, -1 do
    local j = random(i)
    order[i], order[j] = order[j], order[i]
  end
  return order
end
local orders = {
  ["first first"] = function(n) local o = {}; for i = 1, n do o[i] = i end; return o end,
  ["last first"] = function(n) local o = {}; for i = 1, n do o[i] = n + 1 - i end; return o end,
  ["every other"] = function(n)
    local o = {}
    for i = 1, n, 2 do o[#o + 1] = i end
    for i = 2, n, 2 do o[#o + 1] = i end
    return o
  end,
  random = shuffled,
  ["during a firing"] = shuffled,
}
local orderNames = {"first first", "last first", "every other", "random", "during a firing"}

local function play(kind, n, orderName)
  local shared = kind.setup and kind.setup()
  if kind.pair and not shared then return "no object" end
  tally = {hits = 0}
  local items = {}
  local function expect(alive, when)
    if kind.fire then
      tally.hits = 0
      kind.fire(shared)
      if not kind.pair and tally.hits ~= alive then
        error(("%s %s: %d calls of %d items"):format(round.name, when, tally.hits, alive), 0)
      end
    end
    if kind.live then
      local live = kind.live(shared)
      if live ~= alive then error(("%s %s: the host holds %d of %d"):format(round.name, when, live, alive), 0) end
    end
  end

  for i = 1, n do
    local ok, item = pcall(kind.add, i, callback(i), shared)
    if not ok then
      -- A member paired by its name alone may not take what it is handed; then there is nothing to count.
      if kind.pair and i == 1 then return "refused: " .. tostring(item) end
      error(("%s: item %d: %s"):format(round.name, i, tostring(item)), 0)
    end
    items[i] = item
  end
  expect(n, "made")
  if kind.once then
    expect(0, "once fired")
  elseif kind.remove then
    local order = orders[orderName](n)
    local function take(i) kind.remove(items[i], shared) end
    if orderName == "during a firing" and kind.fire and not kind.pair then
      removing = take
      if kind.skips then
        tally.hits = 0
        kind.skips(shared)
        if tally.hits ~= n then
          error(("%s: %d calls of %d items taking themselves away"):format(round.name, tally.hits, n), 0)
        end
      else
        expect(n, "taking themselves away")
      end
      removing = nil
    elseif orderName == "during a firing" then
      local failure
      ScriptTimer.New():BeginTimerDelay(0, function()
        local ok, problem = pcall(function() for _, i in ipairs(order) do take(i) end end)
        failure = not ok and problem or nil
      end)
      frame()
      if failure then error(("%s: %s"):format(round.name, tostring(failure)), 0) end
    else
      local half = math.floor(n / 2)
      for k = 1, half do take(order[k]) end
      expect(n - half, "half taken away")
      for k = half + 1, n do take(order[k]) end
    end
    expect(0, "all taken away")
  end
  if kind.finish then kind.finish(shared, items) end
end

local function timed(kind, n, orderName, label)
  round.name = ("%s, %d %s, %s"):format(label, n, kind.name, orderName)
  round.tolerant = kind.pair == true
  local began = os.clock()
  local skipped = play(kind, n, orderName)
  for _, leftover in ipairs(made) do destroy(leftover) end
  made = {}
  collectgarbage()
  frame()
  local seconds = os.clock() - began
  if log then
    print(("%.3f s  %s%s"):format(seconds, round.name, skipped and ": " .. skipped or ""))
    io.stdout:flush()
  end
  return seconds, skipped
end

-- With the log set to "scan", each kind at a small and a ten times larger count instead, in each order that it can be
-- taken away in, with the ratio of their times: about 10 where each item costs the same, about 100 where the cost
-- grows with the square.
if log == "scan" then
  for _, kind in ipairs(kinds) do pairKinds[#pairKinds + 1] = kind end
  for _, kind in ipairs(pairKinds) do
    for _, orderName in ipairs(kind.remove and orderNames or {"random"}) do
      local small, skipped = timed(kind, 2000, orderName, "scan")
      if skipped or capped[kind.name] then break end
      local large = timed(kind, 20000, orderName, "scan")
      print(("ratio %.1f  %s, %s"):format(large / math.max(small, 1e-3), kind.name, orderName))
      io.stdout:flush()
    end
  end
  return nil, rounds
end

local played = 0
for number = 1, rounds do
  -- Half the rounds go to the kinds above, which count their calls, and half to the pairs.
  local from = random(2) == 1 and kinds or pairKinds
  local kind = from[random(#from)]
  timed(kind, math.min(count(), capped[kind.name] or math.huge), orderNames[random(#orderNames)], "round " .. number)
  played = played + 1
end
return nil, played
end
