#include <gtest/gtest.h>

#include "engine/core/Mathf.h"

using engine::Mathf;

TEST(Mathf, DeltaAngleWrapsAt360) {
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
}
