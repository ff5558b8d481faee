/*
 * Pins the byte formats of the network and encryption code by comparing encoded data with literal
 * bytes and then reading it back. The script buffer and the record codec put the low byte first,
 * whereas the packer puts the high byte first, so the layouts must not be mixed. Malformed input
 * is tried beside the good: some calls throw, others return false or nothing, and the tests fix
 * which.
 */
#include "engine/core/digest.h"
#include "engine/core/ordered_map.h"
#include "shell/net/c_net_packer.h"
#include "shell/net/c_proto.h"
#include "shell/net/record_codec.h"
#include "shell/tools/data_encryption.h"
#include "support/tcp_server.h"
#include "support/world_test.h"

namespace {

using namespace testing;
using namespace testing_support;
using namespace std::string_literals;
using engine::ToHex;
using engine::Value;
namespace CProto = Net::CProto;

using Codecs = WorldTest;

TEST_F(Codecs, AByteBufferIsLittleEndianAndReadsZerosPastItsEnd) {
  const Value written = Lua(R"(
    b = Net.LuaSocket.ByteBuffer.New()
    b:WriteByte(200); b:WriteShort(-2); b:WriteInt(1); b:WriteLong(" -9223372036854775808 "); b:WriteFloat(1)
    b:WriteDouble(-2); b:WriteString("鱼"); b:WriteByteArray(nil); b:SetBytes("x4\18x", 1, 2)
    return tostring(b:ToBytes()))");
  // In order: c8 is 200, feff is -2, then 1 in four bytes, the smallest long in eight, 1.0 in
  // four, -2.0 in eight, the three UTF-8 bytes of the text, and 3412. Those last two come from
  // SetBytes, which skips one byte and takes two; the nil array adds nothing.
  EXPECT_EQ(ToHex(written.text()), "c8feff0100000000000000000000800000803f00000000000000c0e9b1bc3412");
  // ReadInt finds only 34 12 and takes zeros for the rest, giving 0x1234 = 4660. After that
  // ReadByte returns -1 to mark the end, while ReadByteArray still returns three bytes.
  EXPECT_EQ(Lua(R"(
    b = Net.LuaSocket.ByteBuffer.New(b:ToBytes())
    return table.concat({b:ReadByte(), b:ReadShort(), b:ReadInt(), b:ReadLong(), b:ReadFloat(), b:ReadDouble(),
                         b:ReadString(3), b:ReadInt(), b:ReadByte(), #b:ReadByteArray(3), tostring(b:IsEnd())}, " "))"),
            "200 -2 1 -9223372036854775808 1 -2 鱼 4660 -1 3 true");
}

TEST_F(Codecs, AByteBufferWritesThroughAndAFailedCallChangesNothing) {
  const auto bytes = engine::Bytes::Make("abc");
  lua().SetGlobal("bytes", bytes);
  Lua("b = Net.LuaSocket.ByteBuffer.New(bytes)");
  // The buffer lies over three bytes and does not grow, so a four-byte integer is refused. The
  // others fail on unreadable text, a negative or huge length, or a range beyond the source.
  for (const char* call : {"b:WriteInt(1)", "b:WriteLong('1x')", "b:ReadString(-1)", "b:ReadByteArray(2e9)",
                           "b:GetBytes(1, 1)", "b:SetBytes('ab', 1, 2)"}) {
    EXPECT_NE(LuaError(call), "") << call;
  }
  // X lands on the first byte, so none of the failed calls moved the position or wrote part of its
  // data.
  Lua("b:WriteString('X'); b:Close()");
  EXPECT_EQ(bytes->data, "Xbc");
  EXPECT_THAT(LuaError("b:IsEnd()"), HasSubstr("closed"));
}

TEST_F(Codecs, FramesComeOffTheFrontAndMasksComeOffAgain) {
  std::string buffer = CProto::WrapperBytes("abc") + CProto::WrapperBytes("de");
  // One byte is held back to leave the second frame incomplete. Taking the first frame moves the
  // rest to the front and lowers count; the failed attempt leaves both alone.
  std::size_t count = buffer.size() - 1;
  EXPECT_EQ(CProto::GetUnWrapperBytes(buffer, count), "abc");
  EXPECT_EQ(CProto::GetUnWrapperBytes(buffer, count), std::nullopt);
  EXPECT_EQ(buffer.substr(0, count), "\0\0d"s);

  // The first two bytes, high byte first, give 256, the number of bytes that follow. With the last
  // one removed below, the length no longer fits and dec throws.
  const std::string plain = "\1\0"s + std::string(256, 'p');
  std::string bytes = plain;
  EXPECT_NE(CProto::enc(bytes), plain);
  EXPECT_EQ(CProto::dec(bytes), plain);
  bytes.pop_back();
  EXPECT_THROW(CProto::dec(bytes), engine::RangeError);
}

TEST_F(Codecs, RecordsAreWrittenFieldByField) {
  using namespace CProto;
  using Fields = engine::OrderedMap<std::string, Value>;
  const Type inner{Type::Kind::Record, {TypeOf<bool>().Named("on"), TypeOf<std::string>().Named("text")}};
  const Type outer{Type::Kind::Record,
                   {TypeOf<std::int16_t>().Named("id"), inner.Named("first"), inner.Named("none"),
                    TypeOf<std::vector<std::int32_t>>().Named("list")}};
  const Value first = engine::ToValue(Fields{{"on", true}, {"text", "ab"}});

  Stream out;
  ASSERT_TRUE(
      EncodeProto(out, outer, engine::ToValue(Fields{{"id", 1}, {"first", first}, {"list", std::vector{-1, 2}}})));
  // The id takes 0100. The inner record follows with its size 0500: one byte for the bool, two for
  // the text's length and two for "ab". The absent record is just the size 0000. The list's 0800
  // counts bytes, not its two elements.
  EXPECT_EQ(ToHex(out.ToBytes()->data), "01000500010200616200000800ffffffff02000000");

  Stream in(out.ToBytes()), again;
  ASSERT_TRUE(EncodeProto(again, outer, DecodeProto(in, outer)));
  EXPECT_EQ(again.ToBytes()->data, out.ToBytes()->data);

  // Here list elements carry a tag: 3 announces a string, with its length 1 0 before the z, and 2
  // a bool, whose 1 means true.
  Stream tagged(engine::Bytes::Make("\7\0\3\1\0z\2\1"s));
  const auto record = engine::Cast<Fields>(DecodeProtoSP(tagged, outer));
  EXPECT_THAT(engine::Cast<Fields>(record.at("list")).Values(), ElementsAre("z", true));

  // Lengths are signed 16-bit numbers, so FF FF is -1 and is refused; for the same reason 32768
  // characters are one too many to write.
  Stream negative(engine::Bytes::Make("\xFF\xFF"));
  EXPECT_THROW(Decode<std::string>(negative), engine::RangeError);
  EXPECT_THROW(Encoder(out, std::string(32768, 'x')), engine::RangeError);
  EXPECT_FALSE(Encode(out, inner, engine::ToValue(Fields{{"on", "yes"}})));
}

TEST_F(Codecs, ThePackerSendsBigEndianChunks) {
  TcpServer server;
  // No port, one part too many, a port that is no number, and a port where nothing listens: each
  // gives an empty result instead of an exception.
  for (const char* bad : {"127.0.0.1", "a:b:c", "127.0.0.1:x", "127.0.0.1:1"}) EXPECT_FALSE(CNetPacker::Connect(bad));
  auto packer = CNetPacker::Connect("127.0.0.1:" + std::to_string(server.port()));
  ASSERT_TRUE(packer);
  server.Accept();

  packer->Write(1);
  packer->Write(std::int16_t{-2});
  packer->Write(1.f);
  packer->Write("ab");
  // The first Send empties the packer, so the second sends a chunk of no bytes, seen as the
  // closing 0000 below. The leading 000e is 14: 4 + 2 + 4, and 2 + 2 for the text.
  ASSERT_TRUE(packer->Send() && packer->Send());
  const std::string sent = server.Read(18);
  EXPECT_EQ(ToHex(sent), "000e00000001fffe3f800000000261620000");

  // Nothing has arrived yet, and without waiting this returns at once.
  EXPECT_FALSE(packer->Recv(false));
  server.Write(sent.substr(0, 16));
  ASSERT_TRUE(packer->Recv(true));
  EXPECT_EQ(packer->ReadInt32(), 1);
  EXPECT_EQ(packer->ReadInt16(), -2);
  EXPECT_EQ(packer->ReadFloat(), 1);
  EXPECT_EQ(packer->ReadStr(), "ab");
  EXPECT_EQ(packer->ReadBuffer(), "");

  // A full chunk is followed by an empty one.
  ASSERT_TRUE(packer->Send(std::string(65535, 'x')));
  // Two length bytes, 65535 of content and the two zero bytes of the empty chunk make 65539.
  const std::string full = server.Read(65539);
  EXPECT_TRUE(full.starts_with("\xFF\xFFx") && full.ends_with("x\0\0"s));
  server.Write(full);
  server.Close();
  ASSERT_TRUE(packer->Recv(true));
  EXPECT_EQ(packer->ReadByte(), 'x');
  EXPECT_FALSE(packer->Recv(true));
  EXPECT_EQ(packer->RemoteAddr(), "null");
}

TEST_F(Codecs, TextsAreEncryptedWithAesInEcbMode) {
  const DataEncryption& cipher = DataEncryption::Instance();
  // From: printf 'tight lines' | openssl enc -aes-128-ecb -K 30313233343536373839616263646566 -a
  EXPECT_EQ(cipher.EncryptionContent("tight lines", "0123456789abcdef"), "2eqMwJY8iJBGkhb428QO/w==");
  EXPECT_EQ(cipher.DecipheringContent(cipher.EncryptionContent("鱼", cipher.strkeyValue), cipher.strkeyValue), "鱼");
  EXPECT_THROW(cipher.EncryptionContent("a", "short"), engine::ArgumentError);
  // Four Base64 characters stand for three bytes, which is not a whole number of 16-byte AES
  // blocks.
  EXPECT_THROW(cipher.DecipheringContent("AAAA", cipher.strkeyValue), engine::FormatError);
}

}  // namespace
