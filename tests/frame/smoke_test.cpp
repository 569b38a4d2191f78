#include <gtest/gtest.h>
#include "tests/support/test_host.h"
TEST(Smoke, Binds) { vdi_test::useFreshStandinHost(); }
