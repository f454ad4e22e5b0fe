// Builders shared by the profile-library tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "frame/core/appstate.h"
#include "frame/core/mattable.h"
#include "profiles/core/materials.h"
#include "profiles/core/profile.h"

namespace profiletest {

// A profile of the given dimensions (and type; 0 unless given).
inline profiles::stiffprofile make(double h, double b, double tw, double tf,
                                   std::int16_t type = 0) {
  profiles::stiffprofile p;
  p.proftype = type;
  p.h = h;
  p.b = b;
  p.tw = tw;
  p.tf = tf;
  return p;
}

// The shipped plate and stiffener material tables.
struct materialtables {
  frame::mattable matpl, matst;
};
inline materialtables shippedmaterials() {
  frame::appstate app;
  app.apppath = KORVEL_DATA_DIR;
  materialtables t;
  EXPECT_TRUE(profiles::readmatfiles(app, t.matpl, t.matst).empty());
  return t;
}

}  // namespace profiletest
