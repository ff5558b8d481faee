-- Signs in: the platform's login names the user, and the game server welcomes them over the framed socket.
--
--   login.start(function(step) print(step) end, function(welcome, reason) ... end)

local events = require("events")

local CONFIG_BINARY = Core.Asset.AssetType.Config_Binary
local Id = {LOGIN = 1, WELCOME = 2}

local login = {}

-- Our messages are an Id, as 16 bits little-endian, and then the message, as the protocol's descriptors say.
local function loadProtocol()
  Core.Asset.AssetManager.Instance:LoadAsset(CONFIG_BINARY, "protocol", function(asset)
    pb.load(asset:GetAsset().bytes)
  end, false)
end

local function send(id, type, message)
  Net.NetControl.Instance:Send(Engine.Bytes.New(struct.pack("<H", id) .. pb.encode(type, message)))
end

local function read(payload)
  local bytes = tostring(payload)
  if #bytes < 2 then return nil end
  local id = struct.unpack("<H", bytes)
  if id == Id.WELCOME then return pb.decode("sample.Welcome", bytes:sub(3)) end
end

-- `report` hears of each step. `done` gets the server's welcome, or nil and the reason.
function login.start(report, done)
  loadProtocol()
  local net, host, port = Net.NetControl.Instance, "127.0.0.1", Engine.Settings.Number("gamePort", 0)
  local user, stops = nil, {}
  local function listen(event, listener) stops[#stops + 1] = events.on(event, listener) end
  local function finish(welcome, reason)
    for _, stop in ipairs(stops) do stop() end
    if not welcome then net:DisconnectServer() end
    done(welcome, reason)
  end

  listen(HostEvent.C2L_REQ_SDK_LOGIN, function(answer)
    user = {user_id = answer:match('"userId":"(.-)"') or "", channel = answer:match('"channel":"(.-)"') or ""}
    if port == 0 then return finish(nil, "没有游戏服务器 no game server (start the player with tightline-serve)") end
    report(("已登录 Signed in as %s; connecting to %s:%d"):format(user.user_id, host, port))
    net:ConnectServer(host, port)
  end)
  listen(HostEvent.NOTICE_NET_CONNECT_RESULT, function(result)
    if result ~= "Succ" then finish(nil, "连不上游戏服务器 the game server cannot be reached (" .. result .. ")") end
  end)
  listen(HostEvent.SOCKET_CONNECT_SUCCESS_TO_LUA, function()
    report("已连接 Connected; saying who we are")
    send(Id.LOGIN, "sample.Login", user)
  end)
  listen(HostEvent.C2L_PROTO_TO_LUA, function(payload)
    local welcome = read(payload)
    if welcome then finish(welcome) end
  end)
  listen(HostEvent.NOTICE_NET_DISCONNECT_TO_LUA, function() finish(nil, "游戏服务器断开了 the game server hung up") end)

  report("登录平台… Signing in to the platform")
  PluginTool.Instance:OnXVLogin()
end

return login
