// The batch output file: header and column lines, record lines worked out
// by hand, the words of flagged and failed records, and writing the file
// safely.
#include <gtest/gtest.h>

#include <filesystem>

#include "batch_testing.h"

namespace {

using batchtest::lines;
using batchtest::words;

const std::string dashes = [] {
  std::string s;
  for (int k = 0; k < 18; ++k) s += "  - ";
  return s;
}();

const char* const columnsdefault =
    "Stiffener  Profile kp  ks  mp  ms  l S t s1 s2 lv1 lv2 lt Sigx1 Sigx2 Sigy1 Sigy3 Tau p "
    "se-pl Siga-pl Sigacr-pl Sigb-pl Sigb-st SigE-pl Sigk-p Sigk-s se-st Siga-st Sigacr-st "
    "Sigb-st Sigb-pl SigE-st Sigk UFpp UFps UFss UFsp UF-Pl1_bu/la UF-Pl2_bu/la";

TEST(BatchOutput, SmallBatchLineByLine) {
  batchtest::world w;
  ASSERT_EQ(w.read(batchtest::fixture("small.hvi")), "");
  const auto out = lines(w.text());
  ASSERT_EQ(out.size(), 14u);
  EXPECT_EQ(out[0], "Project: North deck");
  EXPECT_EQ(out[1], "Material-plate: 235.00");
  EXPECT_EQ(out[2], "Material-stiff: 235.00");
  EXPECT_EQ(out[3], "E-modulus: 2.10E+5");
  EXPECT_EQ(out[4], "Basic_Usage_factor: 0.60");
  EXPECT_EQ(out[5], "Plate_Buckling_control: SLS");
  EXPECT_EQ(out[6], "Continuous-stiffener:  Yes");
  EXPECT_EQ(out[7], "Recommended_k/m-values: Yes");
  EXPECT_EQ(out[8], "Recommended_lt-value:  Yes");
  EXPECT_EQ(out[9], " ");
  EXPECT_EQ(out[10], columnsdefault);

  // ST1, the new case with fyp = fys = 235 (E 210000, ufb 0.6, SLS),
  // built-up L 200 x 90 x 9 x 12, continuous with recommended factors and
  // lt (the file's 5, 5, 5, 5 and lt 1234 are not used), p = 0.
  //  Section: hw 188, Aw 1692, Af 1080, A 2772, ez = (1080 x 194 + 9 x
  //   188^2/2) / 2772 = 132.961, Iy = (90 x 12^3 + 9 x 188^3)/12 + 1080 x
  //   61.039^2 + 1692 x 38.961^2 = 11588672, Iz = 1080 x 8100/12 + 40.5^2 x
  //   1080 / (1 + 1080/1692) = 1810287.
  //  Effective width, both fields w = 600: beta = 30 sqrt(235/210000) =
  //   1.003565, Cx = 1.8/beta - 0.8/beta^2 = 0.99858; lv/s = 5: syr = 235
  //   (0.2 Cx + 0.08 (1 + 1/beta^2)^2) = 121.965, Cy = (1 - (30/syr)^2) /
  //   (1 - 0.25 x 30/syr) = 1.000883; Ctau = sqrt(1 - 3 (40/235)^2) =
  //   0.955554; se-pl = 600 Cx Cy Ctau = 573.42; se-st = 600 (1.1 - 0.1
  //   beta) = 599.79.
  //  Plate: kx 4, ky 1.0816, C = pi^2 210000 / 10.92 = 189800.1; sigex
  //   843.56, sigey 228.10, sigetau 1159.89, c 1.8, Sigj = sqrt(100^2 +
  //   30^2 - 3000 + 3 x 40^2) = 112.694, lambdae 0.627675, Sigcr = 235 /
  //   sqrt(1 + lambdae^4) = 218.643: UF = 0.5154 -> 0.52; p = 0: 0.00.
  //  Recommended k 1, m 8 (p = 0); lt = l = 3000 (no bending).
  //  Stiffener induced, se 599.79: Ae = 2772 + 20 se = 14767.7, zp = 2772 x
  //   142.961 / Ae = 26.8347, zt 183.165, I = 58007987, i = 62.6740; SigE =
  //   pi^2 210000 i^2 / 3000^2 = 904.59. Ct = 4 x 188/600 x (20/9)^3 x
  //   sqrt(1 - 0.5154) = 9.5744, beta 2.95908; SigET = 1060.46, lambdaT =
  //   sqrt(235/1060.46) = 0.4707 <= 0.6: Sigk = 235. lambda = sqrt(235 /
  //   904.59) = 0.50969, mu = 0.0015 x 3000 x 183.165 / i^2 = 0.20983, F =
  //   1 + mu + lambda^2 = 1.46962, Sigacr = 235 (F - sqrt(F^2 - 4
  //   lambda^2)) / (2 lambda^2) = 185.90. tau 40 < taucr,panel 73.11 and
  //   sy 30 < SigEy,panel 33.74: N = 100 x Afull = 100 x 14772, Siga =
  //   1477200 / 14767.7 = 100.03; UFss = 100.03/185.90 = 0.538 -> 0.54,
  //   UFsp = 100.03/235 = 0.4257 -> 0.43.
  //  Plate induced, se 573.42: fymix 235; Ae 14240.5, zp 27.828, i 63.597,
  //   SigE = 931.43; delta = 4.5 + 0.7 x 27.828 x (1 - 14240.5/14772) =
  //   5.2009, lambda = sqrt(235/931.43) = 0.50230, mu = delta zp / i^2 =
  //   0.03578, Sigacr = 224.42; Siga = 1477200 / 14240.5 = 103.73; UFpp =
  //   103.73/224.42 = 0.4622 -> 0.462, UFps = 103.73/235 = 0.4414 -> 0.44.
  EXPECT_EQ(out[11],
            "ST1 Built-up:L200x90x9.0x12.0 1.0 1.0 8.0 8.0 3000 3000 20 600 600 3000 3000 3000 "
            "-100 -100 -30 -30 40 0 573.4 103.7 224.4 0.0 0.0 931.4 235.0 235.0 599.8 100.0 "
            "185.9 0.0 0.0 904.6 235.0 0.462 0.44 0.54 0.43 0.52/0.00 0.52/0.00");

  // ST2: s 650/550, lv 1800/3000, Sigx -80/-120, Sigy -30/-20, tau 30,
  // p = 0.05 on the stiffener side.
  //  Stresses: g = -40/1200 = -0.033333; field 1 edges -80, -101.667 (mid
  //   at 325: -90.83); field 2 edges -101.667, -120; sigxstiff -101.667;
  //   sigy: min -30, psiy 2/3, mean -25, sigyeq = (0.6 + 0.4 x 2/3) x -30
  //   = -26; smean = wmean 600, lvmean 2400; pstiff 0.05.
  //  Effective width: field 1 beta = 32.5 sqrt(235/210000) = 1.08720,
  //   lv/s = 2.769 < 3 (interpolated), Cy 1.00050; field 2 beta 0.91993,
  //   lv/s 5.45, Cy 1.01249; Ctau = sqrt(1 - 3 (30/235)^2) = 0.975248;
  //   se-pl = (sep1 + sep2)/2 = 581.94; se-st = (650 (1.1 - 0.108720) +
  //   550, cut from 555.4) / 2 = 597.17.
  //  Plate: field 1 (lv 1800 <> l: ky = (1 + (650/1800)^2)^2, sy = -mean
  //   = 25), Sigj = sqrt(101.667^2 + 25^2 - 2541.7 + 2700) = 105.449,
  //   lambdae 0.64337, Sigcr 217.134: UF 0.4856 -> 0.49; pd = 0.90724, p/pd
  //   = 0.0551 -> 0.06. Field 2 (lv = l, sy = 30): Sigj = 120.000, lambdae
  //   0.54732, Sigcr 225.117: UF 0.5331 -> 0.53; pd 1.11029, p/pd = 0.0450
  //   -> 0.05.
  //  Recommended for p > 0: stksc 0.6, stmsc 16, stkpc 1.0, stmpc 8.0.
  //  Stiffener induced, se 597.17: zp 26.930, i 62.764, Ws = I/zt =
  //   57968374 / 183.070; SigE = pi^2 210000 i^2 / (0.6 x 3000)^2 = 2519.97.
  //   Preliminary Siga0 = 101.667 x 14772 / Ae = 102.058, Sigbs0 = 0.05 x
  //   600 x 3000^2 / 16 / Ws = 53.293: lt = 3000 (1 - 0.2 x 53.293 /
  //   (53.293 + 102.058)) = 2794.17127137836. Ct 9.3986, beta 2.95833,
  //   SigET 1161.07, lambdaT 0.4499: Sigk 235; lambda 0.30538, Sigacr
  //   191.63; Siga 102.06 (tau < 73.11, sy 26 < 33.74), Sigbs 53.29, Sigbp
  //   = 0.05 x 600 x 3000^2 / 16 / Wp = 7.84; UFss = 102.06/191.63 + (53.29
  //   / 235) / (1 - 102.06/2519.97) = 0.7689 -> 0.77; UFsp = |-102.06/235 +
  //   (7.84/235) / (1 - 102.06/2519.97)| = 0.3995 -> 0.40.
  //  Plate induced, se 581.94: SigE (k 1) 922.60, delta 4.9708, lambda
  //   0.50469, Sigacr 224.86; no pressure on the plate side: Siga = 101.667
  //   x 14772 / 14410.7 = 104.22, UFpp = 104.22/224.86 = 0.4635 -> 0.463,
  //   UFps = 104.22/235 = 0.4435 -> 0.44.
  EXPECT_EQ(out[12],
            "ST2 Built-up:L200x90x9.0x12.0 1.0 0.6 8.0 16.0 3000 3000 20 650 550 1800 3000 "
            "2794.17127137836 -80 -120 -30 -20 30 0.05 581.9 104.2 224.9 0.0 0.0 922.6 235.0 "
            "235.0 597.2 102.1 191.6 53.3 7.8 2520.0 235.0 0.463 0.44 0.77 0.40 0.49/0.06 "
            "0.53/0.05");

  // ST3: tau 140, 3 (140/235)^2 = 1.065 >= 1: Ctau has no real value. The
  // stiffener check is not made: no stiffener value, no recommended factor
  // or lt. Plate: Sigj = sqrt(10000 + 900 - 3000 + 58800) = 258.263,
  // lambdae 0.45521, Sigcr = 235 / sqrt(1 + lambdae^4) = 230.112: UF 1.12.
  EXPECT_EQ(out[13],
            "ST3 Built-up:L200x90x9.0x12.0 - - - - 3000 3000 20 600 600 3000 3000 - -100 -100 "
            "-30 -30 140 0 Ctau-ERR" + dashes + " 1.12/0.00 1.12/0.00");
}

TEST(BatchOutput, EveryLineHasTheColumnsOfTheColumnLine) {
  // 2 + 4 factors + 14 inputs + 19 results + 2 plate pairs
  for (const char* name :
       {"small.hvi", "flagged.hvi", "faults.hvi", "families.hvi", "bad_type.hvi", "bad_row.hvi"}) {
    SCOPED_TRACE(name);
    batchtest::world w;
    ASSERT_EQ(w.read(batchtest::fixture(name)), "");
    const auto out = lines(w.text());
    ASSERT_EQ(out.size(), 11u + static_cast<std::size_t>(w.batch.batchcount));
    for (std::size_t i = 11; i < out.size(); ++i) {
      EXPECT_EQ(words(out[i]).size(), 41u) << out[i];
    }
    EXPECT_EQ(words(out[10]).size(), 41u);
  }
}

struct headercase {
  const char* file;
  const char* line6;
  const char* line7;
  const char* line8;
  const char* columns;  // the column line up to " l"
};

TEST(BatchOutput, HeaderLinesFollowTheOptions) {
  const headercase cases[] = {
      {"small.hvi", "Plate_Buckling_control: SLS", "Continuous-stiffener:  Yes",
       "Recommended_k/m-values: Yes", "Stiffener  Profile kp  ks  mp  ms  l S"},
      {"cont_manual.hvi", "Plate_Buckling_control: ULS", "Continuous-stiffener:  Yes",
       "Manual_k/m-values Yes", "Stiffener  Profile kp  ks  mp  ms  l S"},
      // A factor option other than 0 and 1 (a hand-edited header) is the
      // user's, as the check takes it.
      {"cont_option2.hvi", "Plate_Buckling_control: ULS", "Continuous-stiffener:  Yes",
       "Manual_k/m-values Yes", "Stiffener  Profile kp  ks  mp  ms  l S"},
      // Manual factors of a sniped stiffener are said to be manual.
      {"sniped_manual.hvi", "Plate_Buckling_control: SLS", "Sniped-stiffener:  Yes",
       "Manual_k/m-values Yes", "Stiffener  Profile k  m  l S"},
      {"sniped_recommended.hvi", "Plate_Buckling_control: SLS", "Sniped-stiffener:  Yes",
       "Recommended_k/m-values Yes", "Stiffener  Profile k  m  l S"},
  };
  for (const headercase& c : cases) {
    SCOPED_TRACE(c.file);
    batchtest::world w;
    ASSERT_EQ(w.read(batchtest::fixture(c.file)), "");
    const auto out = lines(w.text());
    EXPECT_EQ(out[5], c.line6);
    EXPECT_EQ(out[6], c.line7);
    EXPECT_EQ(out[7], c.line8);
    EXPECT_EQ(out[8], "Recommended_lt-value:  Yes");
    EXPECT_EQ(out[10].rfind(c.columns, 0), 0u) << out[10];
  }
  batchtest::world w;
  ASSERT_EQ(w.read(batchtest::fixture("typed_lt.hvi")), "");
  EXPECT_EQ(lines(w.text())[8], "Recommended_lt-value:  No");
}

TEST(BatchOutput, FactorsAndLtFollowTheOptions) {
  struct c {
    const char* file;
    const char* factorsandinputs;  // the words after the designation, up to p
  };
  const c cases[] = {
      // continuous manual: kp ks mp ms as typed, lt recommended (3000)
      {"cont_manual.hvi", "0.9 0.7 10.0 12.0 3000 3000 20 600 600 3000 3000 3000 -100 -100 -30 -30 40 0"},
      // factor option 2: the user's factors too, the record's and not those
      // the case held before
      {"cont_option2.hvi", "0.9 0.7 10.0 12.0 3000 3000 20 600 600 3000 3000 3000 -100 -100 -30 -30 40 0"},
      // sniped manual: k and m; the values 99 between are not used
      {"sniped_manual.hvi", "0.7 10.0 3000 3000 20 600 600 3000 3000 3000 -100 -100 -30 -30 40 0"},
      // sniped recommended: 0.8 and 8 whatever the file holds
      {"sniped_recommended.hvi", "0.8 8.0 3000 3000 20 600 600 3000 3000 3000 -100 -100 -30 -30 40 0"},
      // typed lt stays
      {"typed_lt.hvi", "1.0 1.0 8.0 8.0 3000 3000 20 600 600 3000 3000 2500 -100 -100 -30 -30 40 0"},
  };
  for (const c& k : cases) {
    SCOPED_TRACE(k.file);
    batchtest::world w;
    ASSERT_EQ(w.read(batchtest::fixture(k.file)), "");
    const std::string line = lines(w.text())[11];
    const std::size_t start = line.find(' ', line.find(' ') + 1) + 1;
    EXPECT_EQ(line.substr(start, std::string(k.factorsandinputs).size()), k.factorsandinputs);
  }
}

TEST(BatchOutput, EveryProfileFamilyHasItsDesignation) {
  batchtest::world w;
  ASSERT_EQ(w.read(batchtest::fixture("families.hvi")), "");
  const auto out = lines(w.text());
  const char* const expected[] = {
      "L-table L200x90x9.0x12.0",  "L-built Built-up:L250x90x10.0x14.0",
      "T-table T300x200x12.0x20.0", "T-built Built-up:T400x150x10.0x15.0",
      "Fb-table Fb120x10.0",       "Fb-built Fb150x12.0",
      "HP-table HP200x10.0",       "RHS RHS200x100x10.0",
      "U U200x100x10.0"};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const auto wd = words(out[11 + i]);
    EXPECT_EQ(wd[0] + " " + wd[1], expected[i]);
    // every family is computed in full
    EXPECT_NE(wd[20], halvex::notmadeword) << out[11 + i];
    EXPECT_NE(wd[35], "-") << out[11 + i];
  }
}

TEST(BatchOutput, FlaggedRecordsShowTheirWordAndNoStiffenerValue) {
  batchtest::world w;
  ASSERT_EQ(w.read(batchtest::fixture("flagged.hvi")), "");
  const auto out = lines(w.text());
  ASSERT_EQ(out.size(), 16u);
  // GOOD1 (p = 0.05) is computed in full and leaves its effective widths
  // and its factors for p > 0 in the records.
  EXPECT_EQ(words(out[11])[2], "1.0");
  EXPECT_EQ(words(out[11])[3], "0.6");
  const char* const flagword[] = {"Cy-ERR", "se-ERR", "Ctau-ERR"};
  for (int k = 0; k < 3; ++k) {
    const std::string& line = out[12 + static_cast<std::size_t>(k)];
    SCOPED_TRACE(line);
    const auto wd = words(line);
    // no recommended factor and no recommended lt: the check did not run
    for (int f = 2; f <= 5; ++f) EXPECT_EQ(wd[static_cast<std::size_t>(f)], "-");
    EXPECT_EQ(wd[13], "-");
    EXPECT_EQ(wd[20], flagword[k]);
    EXPECT_NE(line.find(std::string(" ") + flagword[k] + dashes + " "), std::string::npos);
    // the plate fields were checked: numbers
    EXPECT_NE(wd[39].find('/'), std::string::npos);
    EXPECT_EQ(wd[39].find('-'), std::string::npos);
  }
  // GOOD2 after them is the new case again, computed in full.
  const auto good2 = words(out[15]);
  EXPECT_EQ(good2[0], "GOOD2");
  EXPECT_EQ(good2[2], "1.0");
  EXPECT_EQ(good2[20], "573.4");
}

TEST(BatchOutput, FailedRecordsSayTheCalculationWasNotMadeAndTheBatchGoesOn) {
  batchtest::world w;
  ASSERT_EQ(w.read(batchtest::fixture("faults.hvi")), "");
  const auto out = lines(w.text());
  ASSERT_EQ(out.size(), 16u);
  const auto ok1 = words(out[11]);
  EXPECT_EQ(ok1[0], "OK1");
  EXPECT_EQ(ok1[20], "573.4");
  // T0: t = 0 stops the effective width (w / t): nothing of this record
  // was checked, and no factor was recommended.
  EXPECT_EQ(out[12],
            "T0 Built-up:L200x90x9.0x12.0 - - - - 3000 3000 0 600 600 3000 3000 3000 "
            "-100 -100 -30 -30 40 0 calculation-not-made" + dashes + " -/- -/-");
  // LT0: a typed lt of 0 stops the torsional buckling; the plate fields
  // stand (the new case: 0.52).
  EXPECT_EQ(out[13],
            "LT0 Built-up:L200x90x9.0x12.0 - - - - 3000 3000 20 600 600 3000 3000 0 "
            "-100 -100 -30 -30 40 0 calculation-not-made" + dashes + " 0.52/0.00 0.52/0.00");
  // TW0: a web without thickness has no section properties; the plate
  // fields stand.
  EXPECT_EQ(out[14],
            "TW0 Built-up:L200x90x0.0x12.0 - - - - 3000 3000 20 600 600 3000 3000 3000 "
            "-100 -100 -30 -30 40 0 calculation-not-made" + dashes + " 0.52/0.00 0.52/0.00");
  // OK2 is computed with its own profile, not with the failed one.
  auto ok2 = ok1;
  ok2[0] = "OK2";
  EXPECT_EQ(words(out[15]), ok2);
}

TEST(BatchOutput, UsageFactorsWithoutValueAreNotPassed) {
  // A flat bar 60 x 6 over 6000 mm under Sigx -200: SigE = pi^2 E i^2 /
  // l^2 is about 5 MPa in both failure cases, far below Siga (about 200):
  // 1 - Siga/SigE < 0, no usage factor of the stiffener has a value. A
  // 0.00 there would read as a pass.
  batchtest::scratch dir;
  const std::string path = dir.write(
      "slender.hvi",
      batchtest::header(0, 0, 0, 0) +
          batchtest::record("SL", 5, "0,60,6,0,0", "0,0,0,0",
                            "6000,6000,20,600,600,6000,6000,0,-200,-200,0,0,0,0"));
  batchtest::world w;
  ASSERT_EQ(w.read(path), "");
  ASSERT_TRUE(w.load(0).loaded);
  EXPECT_TRUE(w.pc.stind.notpassed);
  EXPECT_TRUE(w.pc.plind.notpassed);
  const auto wd = words(lines(w.text())[11]);
  ASSERT_EQ(wd.size(), 41u);
  EXPECT_LT(std::stod(wd[25]), 10);  // SigE-pl
  for (std::size_t k = 35; k <= 38; ++k) EXPECT_EQ(wd[k], "not-passed");
}

TEST(BatchOutput, NumbersUseTheUsersDecimalSeparator) {
  batchtest::localeguard guard;
  frame::setnumberlocale({",", "."});
  batchtest::world w;
  ASSERT_EQ(w.read(batchtest::fixture("small.hvi")), "");
  const auto out = lines(w.text());
  EXPECT_EQ(out[1], "Material-plate: 235,00");
  EXPECT_EQ(out[3], "E-modulus: 2,10E+5");
  const auto st2 = words(out[12]);
  EXPECT_EQ(st2[3], "0,6");
  EXPECT_EQ(st2[13], "2794,17127137836");
  EXPECT_EQ(st2[19], "0,05");
  EXPECT_EQ(st2[39], "0,49/0,06");
}

TEST(BatchOutput, ResultPathReplacesTheLastThreeCharactersOfTheName) {
  EXPECT_EQ(halvex::resultpath("C:\\data\\deck.hvi"), "C:\\data\\deck.hvo");
  EXPECT_EQ(halvex::resultpath("/data/deck.hvi"), "/data/deck.hvo");
  EXPECT_EQ(halvex::resultpath("/data/deck.HVI"), "/data/deck.hvo");
  // no three-letter extension: the last three characters all the same
  EXPECT_EQ(halvex::resultpath("/data/deck"), "/data/dhvo");
  // never reaching into the folder's name
  EXPECT_EQ(halvex::resultpath("/data/ab"), "/data/hvo");
  EXPECT_EQ(halvex::resultpath("deck.hvi"), "deck.hvo");
}

TEST(BatchOutput, WriteComputesOnCopiesAndWritesTheText) {
  batchtest::scratch dir;
  const std::string in = dir.write("deck.hvi", batchtest::slurp(batchtest::fixture("small.hvi")));
  batchtest::world w;
  ASSERT_EQ(w.read(in), "");
  ASSERT_TRUE(w.load(1).loaded);  // the user looks at ST2
  const panelchecks::panelcase before = w.pc;
  const std::string out = halvex::resultpath(in);
  EXPECT_EQ(w.save(out), "");
  EXPECT_EQ(batchtest::slurp(out), w.text());
  // The case shown in the main window is still ST2.
  EXPECT_EQ(w.pc.input.ident, "ST2");
  EXPECT_EQ(w.pc.stind.ufs, before.stind.ufs);
  EXPECT_EQ(w.pc.input.lt, before.input.lt);
  // no temporary file is left behind
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.dir())) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 2);
}

TEST(BatchOutput, TheOutputNeverReplacesTheInputFile) {
  batchtest::scratch dir;
  const std::string content = batchtest::slurp(batchtest::fixture("small.hvi"));
  const std::string in = dir.write("deck.hvo", content);
  batchtest::world w;
  ASSERT_EQ(w.read(in), "");
  const std::string out = halvex::resultpath(in);
  ASSERT_EQ(out, in);
  EXPECT_EQ(w.save(out), "can't save file - " + in + ": it is the batch input file itself");
  EXPECT_EQ(batchtest::slurp(in), content);
  // also when named another way
  EXPECT_NE(w.save(dir.path("./deck.hvo")), "");
  EXPECT_EQ(batchtest::slurp(in), content);
}

TEST(BatchOutput, AWriteFailureSaysSoAndKeepsTheEarlierOutput) {
  batchtest::scratch dir;
  batchtest::world w;
  ASSERT_EQ(w.read(batchtest::fixture("small.hvi")), "");
  // a folder that does not exist
  const std::string nowhere = dir.path("missing/deck.hvo");
  EXPECT_EQ(w.save(nowhere), "can't save file - " + nowhere);
  EXPECT_FALSE(std::filesystem::exists(nowhere));
  // An earlier output marked read-only, which is refused whoever saves
  // (the administrator included): it stands.
  const std::string earlier = dir.write(std::string(246, 'd') + ".hvo", "earlier result\r\n");
  std::filesystem::permissions(earlier, std::filesystem::perms::owner_read);
  EXPECT_EQ(w.save(earlier), "can't save file - " + earlier);
  std::filesystem::permissions(earlier, std::filesystem::perms::owner_read |
                                            std::filesystem::perms::owner_write);
  EXPECT_EQ(batchtest::slurp(earlier), "earlier result\r\n");
  // A name that long (250 bytes, near the limit of 255) is saved.
  EXPECT_EQ(w.save(earlier), "");
  EXPECT_NE(batchtest::slurp(earlier), "earlier result\r\n");
}

TEST(BatchOutput, NothingToSaveBeforeABatchWasRead) {
  batchtest::scratch dir;
  batchtest::world w;
  const std::string out = dir.path("deck.hvo");
  EXPECT_NE(w.save(out), "");
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(BatchOutput, AFullBatchOf101Records) {
  batchtest::scratch dir;
  batchtest::world w;
  ASSERT_EQ(w.read(dir.write("full.hvi", batchtest::manyrecords(101))), "");
  const auto out = lines(w.text());
  ASSERT_EQ(out.size(), 112u);
  EXPECT_EQ(words(out[111])[0], "ST101");
  // every record is the new case: the same results
  for (std::size_t i = 12; i < out.size(); ++i) {
    auto a = words(out[11]), b = words(out[i]);
    a.erase(a.begin());
    b.erase(b.begin());
    EXPECT_EQ(a, b);
  }
}

}  // namespace
