// The new-case values of the panel records and the profile.
#include <gtest/gtest.h>

#include "cases.h"

namespace {

TEST(NewCase, HoldsExactlyTheNewCaseValues) {
  panelchecks::panelcase pc;
  // Raised beforehand so that the check after newcase proves a reset; on a fresh record the flag
  // could be false without newcase touching it.
  pc.flags.cyerr = true;
  profiles::stiffprofile profile;
  profiles::sectionprops props;
  panelchecks::newcase(pc, profile, props);
  const auto& in = pc.input;
  EXPECT_EQ(in.proj, "Project");
  EXPECT_EQ(in.ident, "Test");
  EXPECT_EQ(in.platemat, 0);
  EXPECT_EQ(in.stiffmat, 0);
  EXPECT_EQ(in.uls, 0);
  EXPECT_EQ(in.sniped, 0);
  EXPECT_EQ(in.contno, 0);
  EXPECT_EQ(in.snipedno, 0);
  EXPECT_EQ(in.ltrecno, 0);
  EXPECT_EQ(in.sigx1, -100);
  EXPECT_EQ(in.sigx2, -100);
  EXPECT_EQ(in.sigy1, -30);
  EXPECT_EQ(in.sigy3, -30);
  EXPECT_EQ(in.tau, 40);
  EXPECT_EQ(in.p, 0);
  EXPECT_EQ(in.e, 210000);
  // The single-precision literal matters: 0.6 has no exact binary form, so an exact comparison
  // with the double 0.6 would fail.
  EXPECT_EQ(in.ufb, 0.6f);
  EXPECT_EQ(in.fyp, 0);  // left for the material lookup
  EXPECT_EQ(in.fys, 0);
  EXPECT_EQ(in.l, 3000);
  EXPECT_EQ(in.t, 20);
  // Plate fields are counted from 1, so the two spacings sit at indices 1 and 2.
  EXPECT_EQ(in.s[1], 600);
  EXPECT_EQ(in.s[2], 600);
  EXPECT_EQ(in.lt, 3000);
  EXPECT_EQ(in.lv[1], 3000);
  EXPECT_EQ(in.lv[2], 3000);
  EXPECT_EQ(in.lg, 3000);
  EXPECT_EQ(in.ssum, 0);  // kept by the first recalculation
  EXPECT_EQ(in.nfields, 2);
  EXPECT_EQ(in.stkpc, 1.0f);
  EXPECT_EQ(in.stksc, 1);
  EXPECT_EQ(in.stmpc, 8.0f);
  EXPECT_EQ(in.stmsc, 8);
  EXPECT_EQ(in.stks, 0.8f);
  EXPECT_EQ(in.stms, 8.0f);
  EXPECT_FALSE(pc.flags.cyerr);

  EXPECT_EQ(profile.proftype, 1);
  EXPECT_EQ(profile.hprow, 0);
  EXPECT_EQ(profile.lrow, 0);
  EXPECT_EQ(profile.trow, 0);
  EXPECT_EQ(profile.fbrow, 0);
  EXPECT_EQ(profile.h, 200);
  EXPECT_EQ(profile.b, 90);
  EXPECT_EQ(profile.tw, 9);
  EXPECT_EQ(profile.tf, 12);
  EXPECT_EQ(profile.c, 1);
  EXPECT_EQ(profile.r, 1);
  EXPECT_EQ(profile.ri, 1);
  EXPECT_EQ(props.tmat, 12);
}

// The sum starts at 0 in the new case and is filled by the run: 600 + 600 = 1200. The test also
// requires the unmodified new case to get through the whole chain without stopping.
TEST(NewCase, FirstRecalculationKeepsTheSpacingSum) {
  casetest::fixture f = casetest::newcase();
  EXPECT_TRUE(f.run().complete());
  EXPECT_EQ(f.pc.input.ssum, 1200);
}

// newcase is not called here, so the values come from construction alone. Element 1 of the rows
// stands for the array members, which must start empty as well.
TEST(NewCase, RecordsStartAtZero) {
  // Before the new-case values every number is 0 and every text empty.
  const panelchecks::panelcase pc;
  EXPECT_EQ(pc.input.proj, "");
  EXPECT_EQ(pc.input.l, 0);
  EXPECT_EQ(pc.plate.buckrow[1].uftext, "");
  EXPECT_EQ(pc.stind.se, 0);
  EXPECT_EQ(pc.fault.step, 0);
}

}  // namespace
