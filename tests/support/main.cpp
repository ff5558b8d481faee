#include <gmock/gmock.h>

#include "engine/core/leak_check.h"
#include "player/register_types.h"

int main(int argc, char** argv) {
  RegisterAllTypes();
  testing::InitGoogleMock(&argc, argv);
  const int status = RUN_ALL_TESTS();
  engine::CheckForLeaksNow();
  return status;
}
