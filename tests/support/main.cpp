/*
 * Registers the types, then runs the tests through Google Mock.
 */
#include <gmock/gmock.h>

#include "player/register_types.h"

int main(int argc, char** argv) {
  RegisterAllTypes();
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
