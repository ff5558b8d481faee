/*
 * Makes the networking types known to the scripts under fixed text names.
 * `shell::RegisterNetTypes` is the way in and hands the same type registry to two helpers, one for
 * the connection and one for the byte buffer. The strings are what the scripts see, so a C++
 * method can be renamed freely while its string stays, but a changed string breaks the scripts
 * that use it.
 */
#include "shell/bindings.h"

#include "engine/core/describe.h"
#include "shell/net/byte_buffer.h"
#include "shell/net/lua_socket_manager.h"
#include "shell/net/net_control.h"

namespace Net {
namespace {

using LuaSocket::ByteBuffer;
using LuaSocket::LuaSocketManager;

void RegisterConnection(engine::Types& types) {
  // A result added to the C++ enum has no name for the scripts until it gets a line here.
  types.Enum<ConnectResultEnum>("Net.ConnectResultEnum")
      .Constant("Succ", ConnectResultEnum::Succ)
      .Constant("FailCanReconnect", ConnectResultEnum::FailCanReconnect)
      .Constant("FailCanNotReconnect", ConnectResultEnum::FailCanNotReconnect)
      .Constant("FailConnectSocket", ConnectResultEnum::FailConnectSocket);
  // Registered as a singleton, while LuaSocketManager below is a plain class whose shared object
  // is reached through its static Instance property.
  types.Singleton<NetControl>("Net.NetControl")
      .Method("ConnectServer", &NetControl::ConnectServer)
      .Method("Send", &NetControl::Send)
      .Method("DisconnectServer", &NetControl::DisconnectServer)
      .Method("ReturnLogin", &NetControl::ReturnLogin);
  // Send goes out through NetControl, and ReceiveForLua raises the event that brings a payload to
  // the scripts.
  types.Class<LuaSocketManager>("Net.LuaSocket.LuaSocketManager")
      .StaticProperty("Instance", &LuaSocketManager::Instance)
      .Method("Send", &LuaSocketManager::Send)
      .Method("ReceiveForLua", &LuaSocketManager::ReceiveForLua);
}

void RegisterBuffer(engine::Types& types) {
  // The two constructors behave differently: without arguments the buffer grows as it is written,
  // while one made over existing bytes writes into those and throws at their end. PrintLog is
  // registered both as a static and as a method, so it can be called on the type or on a buffer.
  // The method form ignores its buffer, so it works on a closed one too. The templates Write and
  // Read are left out, since the scripts reach them through the sized calls.
  types.Class<ByteBuffer>("Net.LuaSocket.ByteBuffer")
      .Constructor<>()
      .Constructor<std::shared_ptr<engine::Bytes>>()
      .Method("WriteByte", &ByteBuffer::WriteByte)
      .Method("WriteShort", &ByteBuffer::WriteShort)
      .Method("WriteInt", &ByteBuffer::WriteInt)
      .Method("WriteLong", &ByteBuffer::WriteLong)
      .Method("WriteFloat", &ByteBuffer::WriteFloat)
      .Method("WriteDouble", &ByteBuffer::WriteDouble)
      .Method("WriteString", &ByteBuffer::WriteString)
      .Method("WriteByteArray", &ByteBuffer::WriteByteArray)
      .Method("SetBytes", &ByteBuffer::SetBytes)
      .Method("ReadByte", &ByteBuffer::ReadByte)
      .Method("ReadShort", &ByteBuffer::ReadShort)
      .Method("ReadInt", &ByteBuffer::ReadInt)
      .Method("ReadLong", &ByteBuffer::ReadLong)
      .Method("ReadFloat", &ByteBuffer::ReadFloat)
      .Method("ReadDouble", &ByteBuffer::ReadDouble)
      .Method("ReadString", &ByteBuffer::ReadString)
      .Method("ReadByteArray", &ByteBuffer::ReadByteArray)
      .Method("GetBytes", &ByteBuffer::GetBytes)
      .Method("ToBytes", &ByteBuffer::ToBytes)
      .Method("IsEnd", &ByteBuffer::IsEnd)
      .Method("Close", &ByteBuffer::Close)
      .Static("PrintLog", &ByteBuffer::PrintLog)
      .Method("PrintLog",
              [](ByteBuffer&, std::string_view channel, std::string_view text) { ByteBuffer::PrintLog(channel, text); })
      .Static("LogForByteBuffer", &ByteBuffer::LogForByteBuffer);
}

}  // namespace
}  // namespace Net

// Defined outside namespace Net because it belongs to shell. The helpers have internal linkage, so
// this is the only way to them from other sources.
void shell::RegisterNetTypes(engine::Types& types) {
  Net::RegisterConnection(types);
  Net::RegisterBuffer(types);
}
