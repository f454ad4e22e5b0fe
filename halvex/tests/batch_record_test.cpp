// Loading one batch record into the case records and computing it.
#include <gtest/gtest.h>

#include "batch_testing.h"

namespace {

using batchtest::fixture;

TEST(BatchRecord, LoadsTheRecordIntoTheCaseAndComputesIt) {
  batchtest::world w;
  ASSERT_EQ(w.read(fixture("small.hvi")), "");
  const auto r = w.load(1);
  ASSERT_TRUE(r.loaded) << r.message;
  EXPECT_TRUE(r.report.complete());
  EXPECT_TRUE(r.report.warnings.empty());
  EXPECT_TRUE(r.profile.valid);
  EXPECT_EQ(r.profile.caption, "Built-up: L 200x90x9.0x12.0");
  const auto& in = w.pc.input;
  EXPECT_EQ(in.ident, "ST2");
  EXPECT_EQ(in.s[1], 650);
  EXPECT_EQ(in.s[2], 550);
  EXPECT_EQ(in.lv[1], 1800);  // no distance limits in a batch
  EXPECT_EQ(in.lv[2], 3000);
  EXPECT_EQ(in.sigx1, -80);
  EXPECT_EQ(in.sigx2, -120);
  EXPECT_EQ(in.sigy1, -30);
  EXPECT_EQ(in.sigy3, -20);
  EXPECT_EQ(in.tau, 30);
  EXPECT_EQ(in.p, 0.05f);
  EXPECT_EQ(in.t, 20);
  EXPECT_EQ(in.l, 3000);
  EXPECT_EQ(in.lg, 3000);
  // The typed-material rows: the header's 235 stays although the plate
  // table gives 225 for 20 mm of the first material.
  EXPECT_EQ(in.platemat, w.matpl.last);
  EXPECT_EQ(in.stiffmat, w.matst.last);
  EXPECT_EQ(in.fyp, 235);
  EXPECT_EQ(in.fys, 235);
  EXPECT_EQ(w.profile.proftype, 1);
  EXPECT_EQ(w.profile.h, 200);
  EXPECT_EQ(w.profile.tf, 12);
  EXPECT_EQ(w.props.a, 2772);
  // Worked by hand in batch_output_test (SmallBatchLineByLine, ST2):
  // recommended factors for p > 0 and the recommended lt.
  EXPECT_EQ(in.stksc, 0.6);
  EXPECT_EQ(in.stmsc, 16);
  EXPECT_NEAR(in.lt, 2794.1713, 0.0005);
  EXPECT_NEAR(w.pc.plind.se, 581.937, 0.0005);
  EXPECT_NEAR(w.pc.stind.se, 597.166, 0.0005);
  EXPECT_NEAR(w.pc.stind.ufs, 0.76894, 0.00005);
  EXPECT_NEAR(w.pc.plind.ufp, 0.46348, 0.00005);
}

TEST(BatchRecord, EveryProfileFamilyGetsItsSectionProperties) {
  // Areas by hand: L 200x90x9x12: 9 x 188 + 90 x 12 = 2772; L 250x90x10x14:
  // 10 x 236 + 90 x 14 = 3620; T 300x200x12x20: 12 x 280 + 200 x 20 = 7360;
  // T 400x150x10x15: 10 x 385 + 150 x 15 = 6100; flat bars 120 x 10 and
  // 150 x 12; HP 200 x 10 takes the table area 2560 with B = 28 + 10 - 4 =
  // 34 and tf = (2560 - 2000) / 24; RHS 200x100x10: 200 x 100 - 180 x 80 =
  // 5600, Iy = (100 x 200^3 - 80 x 180^3)/12 = 27786667; U 200x100x10:
  // 20000 - 80 x 190 = 4800, ez 115.83, Iy 1.936E+7.
  struct c {
    double h, b, tw, a, ez, iy;
  };
  const c expected[] = {
      {200, 90, 9, 2772, 132.961, 11588672}, {250, 90, 10, 3620, -1, -1},
      {300, 200, 12, 7360, -1, -1},          {400, 150, 10, 6100, -1, -1},
      {120, -1, 10, 1200, 60, 1440000},      {150, -1, 12, 1800, 75, 3375000},
      {200, 34, 10, 2560, -1, -1},           {200, 100, 10, 5600, 100, 27786667},
      {200, 100, 10, 4800, 115.833, 19.36e6},
  };
  batchtest::world w;
  ASSERT_EQ(w.read(fixture("families.hvi")), "");
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    const auto r = w.load(i);
    ASSERT_TRUE(r.loaded) << r.message;
    EXPECT_TRUE(r.report.complete()) << r.report.fault;
    const c& e = expected[i];
    EXPECT_EQ(w.profile.proftype, i);
    EXPECT_EQ(w.profile.h, e.h);
    if (e.b >= 0) {
      EXPECT_EQ(w.profile.b, e.b);
    }
    EXPECT_EQ(w.profile.tw, e.tw);
    EXPECT_NEAR(w.props.a, e.a, 0.01);
    if (e.ez >= 0) {
      EXPECT_NEAR(w.props.ez, e.ez, 0.001);
    }
    if (e.iy >= 0) {
      EXPECT_NEAR(w.props.iy / e.iy, 1, 0.0005);
    }
    // the header's yield stress stays whatever the thickness
    EXPECT_EQ(w.pc.input.fys, 355);
  }
  EXPECT_NEAR(w.profile.tf, 10, 1e-12);  // RHS and U: tf = tw
  ASSERT_TRUE(w.load(6).loaded);
  EXPECT_NEAR(w.profile.tf, 560.0 / 24, 1e-9);
  EXPECT_EQ(w.profile.hprow, 16);
  EXPECT_EQ(w.profile.c, 28);
  EXPECT_EQ(w.profile.r, 8);
}

TEST(BatchRecord, ManualFactorsAreUsedRecommendedOnesWritten) {
  {
    batchtest::world w;
    ASSERT_EQ(w.read(fixture("cont_manual.hvi")), "");
    ASSERT_TRUE(w.load(0).loaded);
    EXPECT_EQ(w.pc.input.stkpc, 0.9f);
    EXPECT_EQ(w.pc.input.stksc, 0.7);
    EXPECT_EQ(w.pc.input.stmpc, 10);
    EXPECT_EQ(w.pc.input.stmsc, 12);
  }
  {
    batchtest::world w;
    ASSERT_EQ(w.read(fixture("sniped_manual.hvi")), "");
    ASSERT_TRUE(w.load(0).loaded);
    EXPECT_EQ(w.pc.input.stks, 0.7f);
    EXPECT_EQ(w.pc.input.stms, 10);
  }
  {
    batchtest::world w;
    w.pc.input.stks = 0.5f;
    ASSERT_EQ(w.read(fixture("sniped_recommended.hvi")), "");
    ASSERT_TRUE(w.load(0).loaded);
    EXPECT_EQ(w.pc.input.stks, 0.8f);
    EXPECT_EQ(w.pc.input.stms, 8);
  }
  {
    batchtest::world w;
    ASSERT_EQ(w.read(fixture("typed_lt.hvi")), "");
    ASSERT_TRUE(w.load(0).loaded);
    EXPECT_EQ(w.pc.input.lt, 2500);
  }
}

TEST(BatchRecord, EveryLoadComputesWithTheBatchHeader) {
  // The main window may change the options between two loads; the records
  // were read under the header's, so they are computed under them.
  batchtest::world w;
  ASSERT_EQ(w.read(fixture("cont_manual.hvi")), "");
  w.pc.input.sniped = 1;
  w.pc.input.snipedno = 1;
  w.pc.input.contno = 0;
  w.pc.input.ufb = 0.9f;
  w.pc.input.fyp = 355;
  ASSERT_TRUE(w.load(0).loaded);
  EXPECT_EQ(w.pc.input.sniped, 0);
  EXPECT_EQ(w.pc.input.contno, 1);
  EXPECT_EQ(w.pc.input.ufb, 0.6f);
  EXPECT_EQ(w.pc.input.fyp, 235);
  EXPECT_EQ(w.pc.input.stkpc, 0.9f);
}

TEST(BatchRecord, AFlagStopsTheStiffenerCheckOfItsRecord) {
  batchtest::world w;
  ASSERT_EQ(w.read(fixture("flagged.hvi")), "");
  ASSERT_TRUE(w.load(0).loaded);  // GOOD1, p = 0.05
  const auto stind = w.pc.stind;
  const auto plind = w.pc.plind;
  const auto rows = w.pc.stindrows.terms;
  for (int i : {1, 2, 3}) {
    SCOPED_TRACE(i);
    const auto r = w.load(i);
    ASSERT_TRUE(r.loaded);
    EXPECT_TRUE(r.report.complete());
    const auto& f = w.pc.flags;
    EXPECT_EQ(f.cyerr, i == 1);
    EXPECT_EQ(f.seerr != 0, i == 2);
    EXPECT_EQ(f.ctauerr, i == 3);
    // nothing was computed on GOOD1's effective widths
    EXPECT_EQ(w.pc.stind.siga, stind.siga);
    EXPECT_EQ(w.pc.stind.ufs, stind.ufs);
    EXPECT_EQ(w.pc.plind.ufp, plind.ufp);
    EXPECT_EQ(w.pc.stindrows.terms, rows);
    // and no lt recommended from them: the record's own (none, 0)
    EXPECT_EQ(w.pc.input.lt, 0);
  }
}

TEST(BatchRecord, AProfileWithoutSectionPropertiesGivesNoStiffenerResult) {
  batchtest::world w;
  ASSERT_EQ(w.read(fixture("faults.hvi")), "");
  ASSERT_TRUE(w.load(0).loaded);
  const panelchecks::panelcase before = w.pc;
  const profiles::sectionprops props = w.props;
  const auto r = w.load(3);  // TW0: tw = 0
  ASSERT_TRUE(r.loaded);
  EXPECT_FALSE(r.profile.valid);
  EXPECT_EQ(r.profile.caption, "Built-up: L 200x90x0.0x12.0 (invalid profile)");
  EXPECT_EQ(r.profile.reason,
            "division by zero in section properties (web thickness tw not positive)");
  // the record is in the case, its profile without properties
  EXPECT_EQ(w.pc.input.ident, "TW0");
  EXPECT_EQ(w.profile.tw, 0);
  EXPECT_FALSE(w.props.valid);
  EXPECT_EQ(w.props.a, props.a);
  // the plate checks ran; no stiffener result was made from OK1's properties
  EXPECT_EQ(r.report.stoppedat, 5);
  EXPECT_EQ(r.report.fault, panelchecks::noprofilepropsmessage);
  EXPECT_EQ(w.pc.stind.ufs, before.stind.ufs);
  // the next record has its properties again
  ASSERT_TRUE(w.load(4).loaded);
  EXPECT_TRUE(w.props.valid);
  EXPECT_EQ(w.pc.fault.step, 0);
}

TEST(BatchRecord, ANumericalFaultIsKeptInTheCase) {
  batchtest::world w;
  ASSERT_EQ(w.read(fixture("faults.hvi")), "");
  {
    const auto r = w.load(1);  // T0: t = 0, no plate: no check at all
    ASSERT_TRUE(r.loaded);
    EXPECT_EQ(r.report.stoppedat, 1);
    EXPECT_EQ(w.pc.fault.step, 1);
    EXPECT_EQ(w.pc.input.ident, "T0");
    EXPECT_EQ(w.pc.input.t, 0);
  }
  {
    const auto r = w.load(2);  // LT0: typed lt 0
    ASSERT_TRUE(r.loaded);
    EXPECT_EQ(r.report.stoppedat, 5);
    EXPECT_EQ(w.pc.input.lt, 0);
  }
  {
    const auto r = w.load(4);  // OK2: the fault is cleared
    ASSERT_TRUE(r.loaded);
    EXPECT_TRUE(r.report.complete());
    EXPECT_EQ(w.pc.fault.step, 0);
  }
}

TEST(BatchRecord, TheLateralChecksWarningsAreReported) {
  // Sigx -300 with fyp 235: q1 = 0.75 (300/235)^2 + 3 (40/235)^2 = 1.309
  // >= 1 in both fields.
  batchtest::scratch dir;
  const std::string path = dir.write(
      "neg.hvi", batchtest::header(0, 0, 0, 0) +
                     batchtest::record("NEG", 1, "0,200,90,9,12", "0,0,0,0",
                                       "3000,3000,20,600,600,3000,3000,0,-300,-300,-30,-30,40,0.05"));
  batchtest::world w;
  ASSERT_EQ(w.read(path), "");
  const auto r = w.load(0);
  ASSERT_TRUE(r.loaded);
  ASSERT_EQ(r.report.warnings.size(), 2u);
  EXPECT_EQ(r.report.warnings[0], " Neg root for plate: 1 , ref ch 3.3.5; Psiy ");
  EXPECT_EQ(r.report.warnings[1], " Neg root for plate: 2 , ref ch 3.3.5; Psiy ");
  EXPECT_TRUE(w.pc.plate.latnotpassed[1]);
  // the file says so too
  const auto wd = batchtest::words(batchtest::lines(w.text())[11]);
  EXPECT_EQ(wd[39].substr(wd[39].find('/')), "/not-passed");
  EXPECT_EQ(wd[40].substr(wd[40].find('/')), "/not-passed");
}

TEST(BatchRecord, NoRecordBeforeABatchWasRead) {
  batchtest::world w;
  const std::string ident = w.pc.input.ident;
  const auto r = w.load(0);
  EXPECT_FALSE(r.loaded);
  EXPECT_FALSE(r.message.empty());
  EXPECT_EQ(w.pc.input.ident, ident);
  ASSERT_EQ(w.read(fixture("small.hvi")), "");
  EXPECT_FALSE(w.load(3).loaded);
  EXPECT_FALSE(w.load(-1).loaded);
}

}  // namespace
