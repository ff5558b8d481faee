/*
 * Exercises the native `pb`, `struct` and `lpeg` modules from Lua, taking the output of the
 * `protoc` tool as the reference for `pb`. The fixture writes a schema and a sample message to a
 * temporary folder, runs `protoc` on them and passes the results to Lua as globals, so the tests
 * need `protoc` and a shell. The remaining tests check that unfit input becomes a Lua error that
 * names the problem.
 */
#include "engine/core/files.h"
#include "support/process.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

constexpr const char* kSchema = R"(
  syntax = "proto3";
  enum Kind { PERCH = 0; KOI = 1; }
  message Fish { string name = 1; float weight = 2; Kind kind = 3; Fish eaten = 4; }
  message Catch {
    uint64 id = 1; sint64 score = 2; repeated int32 casts = 3; repeated Fish fish = 4;
    map<string, bool> flags = 5; bytes photo = 6;
  })";

// The id is 2^64 - 1, which a Lua number cannot hold exactly, so the tests write it as a string.
// The empty second fish and the zero byte in the photo cover defaults and binary data.
constexpr const char* kCatch = R"(id: 18446744073709551615 score: -5000000000 casts: [1, -2]
  fish { name: "鱼" weight: 1.5 kind: KOI eaten { name: "fry" } } fish {} flags { key: "night" value: true } photo: "\0\377")";

class ModulesTest : public testing_support::WorldTest {
 protected:
  // The order matters: both files must exist before `protoc` runs, and the descriptors must be
  // loaded before a test names a message.
  ModulesTest() {
    lua().OpenLibrary("pb", &luaopen_pb);
    lua().OpenLibrary("struct", &luaopen_struct);
    lua().OpenLibrary("lpeg", &luaopen_bounded_lpeg);
    folder.Write("catch.proto", kSchema);
    folder.Write("catch.txt", kCatch);
    lua().SetGlobal("descriptors", Protoc("-o /dev/stdout"));
    lua().SetGlobal("reference", Protoc("--encode=Catch <catch.txt"));
    Lua("pb.load(descriptors)");
  }

  std::string Protoc(const std::string& flags) {
    // The folder arrives as `$0`, so its path needs no escaping. The flags become part of the
    // shell command itself, which is what makes the redirection in `<catch.txt` work.
    return testing_support::RunProcess({"sh", "-c", "cd \"$0\" && protoc catch.proto " + flags, folder.path()}).out;
  }

  testing_support::TemporaryFolder folder;
};

TEST_F(ModulesTest, PbAgreesWithProtocToTheByte) {
  // `flags` has a single entry, so the order of map entries cannot upset the byte comparison.
  // Decoding turns the enum name KOI into 1, reads an unset string as "" and an unset message as
  // nil, and answers input cut by one byte with nil.
  EXPECT_EQ(LuaError(R"(
    assert(reference == pb.encode("Catch", {
      id = "18446744073709551615", score = -5000000000, casts = {1, -2}, flags = {night = true}, photo = "\0\255",
      fish = {{name = "鱼", weight = 1.5, kind = "KOI", eaten = {name = "fry"}}, {}}}))

    local read = pb.decode("Catch", Engine.Bytes.New(reference))
    assert(read.id == "18446744073709551615" and read.score == -5000000000 and read.casts[2] == -2)
    assert(read.fish[1].kind == 1 and read.fish[1].eaten.name == "fry" and read.flags.night)
    assert(read.fish[2].name == "" and read.fish[2].eaten == nil)
    assert(pb.decode("Catch", reference:sub(1, -2)) == nil))"),
            "");
}

TEST_F(ModulesTest, PbRefusesWhatDoesNotFit) {
  // 2^31 is one more than an int32 can hold, and the table that contains itself would otherwise
  // never end.
  const std::pair<const char*, const char*> cases[] = {
      {"pb.encode('Catch', {casts = {2^31}})", "Catch.casts"},
      {"pb.encode('Catch', {id = -1})", "Catch.id"},
      {"pb.encode('Fish', {name = 1})", "Fish.name"},
      {"local f = {} f.eaten = f pb.encode('Fish', f)", "nested too deeply"},
      {"pb.encode('Boat', {})", "Boat"},
      {"pb.load('junk')", "not a descriptor set"}};
  for (const auto& [call, problem] : cases) EXPECT_THAT(LuaError(call), HasSubstr(problem));
}

TEST_F(ModulesTest, StructAndLpegWork) {
  // 258 is 0x0102, so little-endian order gives bytes 2 and 1; `s1` then writes the length 2
  // before the text.
  EXPECT_EQ(Lua("return require('struct').pack('<I2s1', 258, 'ab')"), "\2\1\2ab");
  // Bytes 0xFF 0xFE, read as big-endian and signed, are -2. The outer parentheses keep just the
  // first result.
  EXPECT_EQ(Lua("return (struct.unpack('>i2', '\\255\\254'))"), -2);
  EXPECT_EQ(Lua("return lpeg.C(lpeg.R'az'^1):match('fish 1')"), "fish");
}

TEST_F(ModulesTest, LpegRefusesAPatternTooLargeForItsCompilerToWalk) {
  const char* const deep[] = {
      "local p = lpeg.P'a' for i = 1, 10000 do p = lpeg.P{p * 'x'} end p:match('a')",
      "local p = lpeg.P'a' for i = 1, 50000 do p = lpeg.C(p) end p:match('a')",
      "local p = lpeg.P'a' for i = 1, 50000 do p = -p end p:match('a')",
      "local p = lpeg.P'a' for i = 1, 50000 do p = p / 1 end p:match('a')",
      "local t = {'a'} for i = 1, 50000 do t = {t} end lpeg.P(t)",
      "local g = {} g[1] = g lpeg.P(g)",
      "lpeg.P(1e9)",
      "local _ = lpeg.P'ab'^1e6",
      "lpeg.match(string.rep('a', 6000), 'a')",
  };
  for (const char* build : deep) EXPECT_THAT(LuaError(build), HasSubstr("at most 10000 parts")) << build;
  // Large patterns within the limit still work: the grammar chains 200 rules to a capture of 2000
  // letters, and 4000 nested lookaheads consume nothing, so that match returns position 1.
  // Together they make 2001.
  EXPECT_EQ(Lua(R"(
    local g = {"r1", r200 = lpeg.C(lpeg.P(string.rep("a", 2000)))}
    for i = 1, 199 do g["r" .. i] = lpeg.V("r" .. i + 1) end
    local p = lpeg.P'a' for i = 1, 4000 do p = #p end
    return #lpeg.match(lpeg.P(g), string.rep("a", 2000)) + p:match("a"))"),
            2001);
}

}  // namespace
}  // namespace engine
