// The new girder case: every input and the profile as the program starts.
#include <gtest/gtest.h>

#include "girderchecks/core/girdercase.h"

namespace {

TEST(GirderNewCase, InputsAndProfile) {
  girderchecks::girderinput in;
  // Values a previous case may have left: the new case replaces them.
  in.p = 0.2;
  in.sniped = 1;
  in.contno = 1;
  in.snipedno = 1;
  in.platemat = 3;
  in.stiffmat = 4;
  profiles::stiffprofile pr;
  pr.proftype = profiles::proftypes::rhs;
  pr.trow = 5;
  girderchecks::newcase(in, pr);

  EXPECT_EQ(in.proj, "Project");
  EXPECT_EQ(in.ident, "Test");
  EXPECT_EQ(in.platemat, 0);
  EXPECT_EQ(in.stiffmat, 0);
  EXPECT_EQ(in.sniped, 0);
  EXPECT_EQ(in.contno, 0);  // recommended factors: the first recalculation writes them
  EXPECT_EQ(in.snipedno, 0);
  EXPECT_EQ(in.e, 210000.0f);
  EXPECT_EQ(in.ufb, 0.6f);
  EXPECT_EQ(in.l1, 1500);
  EXPECT_EQ(in.l2, 1900.0f);
  EXPECT_EQ(in.lg, 6500);
  EXPECT_EQ(in.lt, 1500);
  EXPECT_EQ(in.s, 600);
  EXPECT_EQ(in.t, 20);
  EXPECT_EQ(in.as, 4500.0f);
  EXPECT_EQ(in.stks, 1);  // not the recommended 0.8 until the girder is sniped
  EXPECT_EQ(in.stms, 8.0f);
  EXPECT_EQ(in.sigx1, -100);
  EXPECT_EQ(in.sigx2, -100.0f);
  EXPECT_EQ(in.sigy1, -30);
  EXPECT_EQ(in.p, 0);

  EXPECT_EQ(pr.proftype, profiles::proftypes::tbuiltup);
  EXPECT_EQ(pr.h, 600);
  EXPECT_EQ(pr.b, 300);
  EXPECT_EQ(pr.tw, 12);
  EXPECT_EQ(pr.tf, 18);
  EXPECT_EQ(pr.c, 1);
  EXPECT_EQ(pr.r, 1);
  EXPECT_EQ(pr.ri, 1);
  EXPECT_EQ(pr.hprow, 0);
  EXPECT_EQ(pr.lrow, 0);
  EXPECT_EQ(pr.trow, 0);
  EXPECT_EQ(pr.fbrow, 0);
}

}  // namespace
