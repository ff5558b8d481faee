#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "engine/core/json.h"

namespace engine {
namespace {

using testing::HasSubstr;

TEST(Json, NestingPastTheBoundIsAnErrorInTextAndInCbor) {
  const auto array = [](int depth, char open, char close) {
    return std::string(depth, open) + "1" + std::string(depth, close);
  };
  EXPECT_EQ(ParseJson(array(200, '[', ']')).dump().size(), 401u);
  EXPECT_EQ(ParseCbor(std::string(200, '\x81') + '\x01').dump().size(), 401u);

  const std::pair<std::string, const char*> texts[] = {
      {array(201, '[', ']'), "nested too deeply"},
      {std::string(100'000, '{'), "nested too deeply"},
      {"[1,", "malformed JSON"},
  };
  for (const auto& [text, problem] : texts) {
    try {
      ParseJson(text);
      ADD_FAILURE() << text.substr(0, 20);
    } catch (const FormatError& error) {
      EXPECT_THAT(error.what(), HasSubstr(problem));
    }
  }

  const std::pair<std::string, const char*> cbor[] = {
      {std::string(201, '\x81') + '\x01', "nested too deeply"},
      {[] {
         std::string maps;
         for (int i = 0; i < 100'000; ++i)
           maps +=
               "\xA1\x61"
               "a";
         return maps;
       }(),
       "nested too deeply"},
      {std::string(200'000, '\x9F'), "nested too deeply"},
      {"\x82\x01", "malformed CBOR"},
      {"\x01\x01", "malformed CBOR"},
      {"\x9B\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", "malformed CBOR"},
  };
  for (const auto& [bytes, problem] : cbor) {
    try {
      ParseCbor(bytes);
      ADD_FAILURE() << bytes.size();
    } catch (const FormatError& error) {
      EXPECT_THAT(error.what(), HasSubstr(problem));
    }
  }
}

}  // namespace
}  // namespace engine
