// Every text of the main window stands whole, with the metric-compatible
// Tahoma and with its substitute: the new case on both tabs, the widest
// texts each box and the profile caption can show.
#include <gtest/gtest.h>

#include "frame/tests/textfit.h"
#include "profiles/core/materials.h"
#include "profiles/core/profile.h"
#include "wendrixtest.h"

namespace {

class WendrixTexts : public korveltest::bothfonts {};
KORVEL_BOTH_FONTS(WendrixTexts);

TEST_P(WendrixTexts, NewCase) {
  wendrixtest::window t;
  korveltest::expectwhole(t.w.get(), "new case");
  korveltest::shot(t.w.get(), "wendrix-new");
}

// Every number box with the widest text it can show; the caption of a
// built-up T with five-digit dimensions that is no valid profile.
TEST_P(WendrixTexts, TheWidestTexts) {
  wendrixtest::window t;
  korveltest::fillwidest(t.w.get(), {});
  EXPECT_EQ(t.box(wendrix::box::isigx1)->text(), "-99999.9");
  profiles::stiffprofile p;
  p.h = 99999;
  p.b = 99999;
  p.tw = 999.9f;
  p.tf = 999.9f;
  t->records().stiffprof =
      profiles::designation(profiles::profilevariant::wendrix, profiles::proftypes::tbuiltup, p) +
      profiles::invalidmark;
  t->showprofilecaption();
  EXPECT_EQ(t->stiffprof->text(), "Built-up: T 99999x99999x999.9x999.9 (invalid profile)");
  korveltest::expectwhole(t.w.get(), "widest texts");
  korveltest::shot(t.w.get(), "wendrix-widest");
}

}  // namespace
