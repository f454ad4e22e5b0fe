// The input boxes as one table: what each stores, shows and checks on Enter
// and on leaving, the Enter chain, integer overflow, text that is no number,
// both decimal separators, and the yield stress following the thickness.
#include "obrin2/core/inputs.h"

#include <gtest/gtest.h>

#include "started.h"

namespace {

using namespace obrin2;
using frame::road;
using obrin2test::started;

struct boxcase {
  const char* box;
  const char* typed;
  std::int16_t decimalcomma;  // the state's flag
  road r;
  // expected
  const char* shown;    // the box's new text; nullptr: not rewritten
  const char* warning;  // "" when the value passed
  const char* next;     // Enter after a good value; "" otherwise
  bool recalc;
  bool mismatch = false;
  bool overflow = false;
};

constexpr road E = road::enter;
constexpr road L = road::leave;

const boxcase cases[] = {
    // UFb: 0.5 and 2.5 pass; 0.49 warns in the words of each road.
    {"iufb", "0.5", 0, E, "0.50", "", "cbofyk", false},
    {"iufb", "2.5", 0, E, "2.50", "", "cbofyk", false},
    {"iufb", "0.49", 0, E, "0.49", " 0.5 < ufb < 2.5 ", "", false},
    {"iufb", "0.49", 0, L, "0.49", " 0.5 < UFb < 2.5 ", "", true},
    {"iufb", "2.51", 0, L, "2.51", " 0.5 < UFb < 2.5 ", "", true},
    {"iufb", "0.666", 0, E, "0.67", "", "cbofyk", false},
    // Either separator on a comma system; "abc" there is no number.
    {"iufb", "0,7", 1, E, "0.70", "", "cbofyk", false},
    {"iufb", "0.7", 1, E, "0.70", "", "cbofyk", false},
    {"iufb", "abc", 1, E, nullptr, "", "", false, true},
    {"iufb", "abc", 1, L, nullptr, "", "", false, true},
    // On a point system too, text that is no number is refused (the
    // frame's number entry never reads it as 0).
    {"ia", "abc", 0, L, nullptr, "", "", false, true},
    {"ia", "12abc", 0, E, "12", " 50 <= l ", "", false},
    // l and s: 50 passes, 49 warns and is stored; halves round to even.
    {"ia", "50", 0, E, "50", "", "ib", false},
    {"ia", "49", 0, E, "49", " 50 <= l ", "", false},
    {"ia", "49", 0, L, "49", " 50 <= l ", "", true},
    {"ia", "3000.5", 0, E, "3000", "", "ib", false},
    {"ia", "3001.5", 0, E, "3002", "", "ib", false},
    {"ib", "49", 0, L, "49", " 50 <= s ", "", true},
    {"ib", "600", 0, E, "600", "", "it", false},
    // A whole number that does not fit 16 bits stores nothing; a message
    // naming the field's bound, the box shows the stored value again, no
    // recalculation.
    {"ia", "40000", 0, E, "3000", " l <= 32767 (too large for its field) ", "", false, false, true},
    {"ia", "40000", 0, L, "3000", " l <= 32767 (too large for its field) ", "", false, false, true},
    {"ib", "-32769", 0, L, "600", " -32768 <= s (too small for its field) ", "", false, false, true},
    {"ifyk", "40000", 0, E, "225", " fyk <= 32767 (too large for its field) ", "", false, false, true},
    // E: judged as shown, three significant digits.
    {"ie", "999", 0, E, "9.99E+2", " 1000 <= E-modulus ", "", false},
    {"ie", "999.6", 0, E, "1.00E+3", "", "ia", false},
    {"ie", "1234", 0, E, "1.23E+3", "", "ia", false},
    // 3e9 does not fit the 32-bit field; nor does 2147483647, which the
    // single-precision entry reads as 2147483648: the message names the
    // largest value the entry gives that fits.
    {"ie", "3e9", 0, L, "2.10E+5", " E-modulus <= 2147483520 (too large for its field) ", "", false, false, true},
    {"ie", "2147483647", 0, E, "2.10E+5", " E-modulus <= 2147483520 (too large for its field) ", "", false, false,
     true},
    {"ie", "2147483520", 0, E, "2.15E+9", "", "ia", false},
    {"ie", "-2147483648", 0, E, "-2.15E+9", " 1000 <= E-modulus ", "", false},
    // The shown -2.15E+9 read back on leaving does not fit.
    {"ie", "-2.15E+9", 0, L, "2.10E+5", " -2147483648 <= E-modulus (too small for its field) ", "", false, false,
     true},
    // A number beyond single precision does not fit any field: the
    // field's bound, not "Input string mismatch ".
    {"ia", "1e39", 0, L, "3000", " l <= 32767 (too large for its field) ", "", false, false, true},
    {"ia", "-1e39", 0, E, "3000", " -32768 <= l (too small for its field) ", "", false, false, true},
    {"ie", "1e39", 0, E, "2.10E+5", " E-modulus <= 2147483520 (too large for its field) ", "", false, false, true},
    {"it", "1e400", 0, L, "20.0", " t <= 3.402823E+38 (too large for its field) ", "", false, false, true},
    {"iufb", "-4e38", 1, E, "0.60", " -3.402823E+38 <= ufb (too small for its field) ", "", false, false, true},
    // t: 0.1 passes, 0.05 warns.
    {"it", "20.5", 0, E, "20.5", "", "isigx1", false},
    {"it", "0.1", 0, E, "0.1", "", "isigx1", false},
    {"it", "0.05", 0, E, "0.1", " 0.1 <= t ", "", false},
    {"it", "0.05", 0, L, "0.1", " 0.1 <= t ", "", true},
    // Sigx: 0 passes, tension warns and is stored.
    {"isigx1", "0", 0, E, "0.0", "", "iproj", false},
    {"isigx1", "5", 0, L, "5.0", " Sigx < 0  (compression stress) ", "", true},
    {"isigx1", "-120", 0, E, "-120.0", "", "iproj", false},
    {"isigx1", "-1e39", 0, L, "-100.0", " -3.402823E+38 <= Sigx (too small for its field) ", "", false, false,
     true},
    // fyp: 40 warns; 300 passes and moves on to E.
    {"ifyk", "40", 0, E, "40", " 50 <= fyk <= 2000 ", "", false},
    {"ifyk", "300", 0, E, "300", "", "ie", false},
    {"ifyk", "2001", 0, L, "2001", " 50 <= fyk <= 2000 ", "", true},
    // Texts: Enter moves on, neither road recalculates.
    {"iproj", "Jacket", 0, E, nullptr, "", "iident", false},
    {"iproj", "Jacket", 0, L, nullptr, "", "", false},
    {"iident", "Leg A2", 0, E, nullptr, "", "iufb", false},
};

class Boxes : public ::testing::TestWithParam<boxcase> {};

TEST_P(Boxes, StoreShowCheckAndMoveOn) {
  const boxcase& c = GetParam();
  state s = started();
  s.app.decimalcomma = c.decimalcomma;
  const boxoutcome o = takebox(s, c.box, c.typed, c.r);
  const frame::boxresult<>& r = o.result;
  EXPECT_EQ(r.mismatch, c.mismatch);
  EXPECT_EQ(r.overflow, c.overflow);
  EXPECT_EQ(r.rewrite, c.shown != nullptr);
  if (c.shown != nullptr) {
    EXPECT_EQ(r.text, c.shown);
  }
  EXPECT_EQ(r.warning, c.warning);
  EXPECT_EQ(r.icon, frame::boxicon::exclamation);
  EXPECT_EQ(r.next, c.next);
  EXPECT_EQ(r.recalc, c.recalc);
}

INSTANTIATE_TEST_SUITE_P(Table, Boxes, ::testing::ValuesIn(cases));

TEST(Boxes, OutOfRangeValuesAreStored) {
  state s = started();
  takebox(s, "iufb", "0.49", road::leave);
  EXPECT_EQ(s.in.ufb, 0.49f);
  takebox(s, "ia", "49", road::leave);
  EXPECT_EQ(s.in.l, 49);
  takebox(s, "isigx1", "5", road::leave);
  EXPECT_EQ(s.in.sigx, 5.0f);
  takebox(s, "ie", "999", road::enter);
  EXPECT_EQ(s.in.e, 999);
}

TEST(Boxes, NothingStoredWhenTheNumberDoesNotFitOrIsNoNumber) {
  state s = started();
  takebox(s, "ia", "40000", road::leave);
  EXPECT_EQ(s.in.l, 3000);
  takebox(s, "ie", "3e9", road::enter);
  EXPECT_EQ(s.in.e, 210000);
  s.app.decimalcomma = 1;
  takebox(s, "iufb", "abc", road::leave);
  EXPECT_EQ(s.in.ufb, 0.6f);
}

TEST(Boxes, ModulusShownIsWhatTheNextRoadStores) {
  // 1234 on Enter stores 1234 and shows 1.23E+3; leaving then reads the
  // shown text back: 1230.
  state s = started();
  const boxoutcome a = takebox(s, "ie", "1234", road::enter);
  EXPECT_EQ(s.in.e, 1234);
  takebox(s, "ie", a.result.text, road::leave);
  EXPECT_EQ(s.in.e, 1230);
}

TEST(Boxes, ThicknessLooksTheYieldStressUp) {
  // S235JRG2: 235 up to 16 mm, 225 above. Enter with a good value and every
  // leaving show the new fyp as plain digits; Enter with a warning does not.
  state s = started();
  boxoutcome o = takebox(s, "it", "12", road::enter);
  EXPECT_EQ(s.in.fyp, 235);
  EXPECT_TRUE(o.showfyp);
  EXPECT_EQ(o.fyptext, "235");
  o = takebox(s, "it", "20", road::leave);
  EXPECT_EQ(s.in.fyp, 225);
  EXPECT_EQ(o.fyptext, "225");
  o = takebox(s, "it", "0.05", road::enter);
  EXPECT_FALSE(o.showfyp);
  EXPECT_EQ(s.in.fyp, 225);
  o = takebox(s, "it", "0.05", road::leave);
  EXPECT_TRUE(o.showfyp);
  EXPECT_EQ(s.in.fyp, 235);
  // The typed material keeps its yield stress.
  s.in.platemat = obrin2test::typedrow;
  s.in.fyp = 300;
  o = takebox(s, "it", "20", road::leave);
  EXPECT_EQ(s.in.fyp, 300);
  EXPECT_EQ(o.fyptext, "300");
}

TEST(Boxes, EnterChainRunsThroughEveryBoxAndTheMaterialList) {
  // iproj, iident, iufb, the material list, (ie), ia, ib, it, isigx1, iproj;
  // from ifyk Enter goes to ie.
  std::vector<std::string> chain;
  for (const boxdef& d : boxes()) chain.push_back(std::string(d.name) + ">" + d.next);
  EXPECT_EQ(chain, (std::vector<std::string>{"iproj>iident", "iident>iufb", "iufb>cbofyk", "ifyk>ie", "ie>ia",
                                             "ia>ib", "ib>it", "it>isigx1", "isigx1>iproj"}));
}

TEST(Boxes, TextsStoredAsTypedButForQuotesAndLineBreaks) {
  state s = started();
  takebox(s, "iproj", "North \"A\" jacket", road::leave);
  EXPECT_EQ(s.in.proj, "North A jacket");
  takebox(s, "iident", "", road::enter);
  EXPECT_EQ(s.in.ident, "");
}

TEST(Boxes, UnknownNameChangesNothing) {
  state s = started();
  const boxoutcome o = takebox(s, "cbofyk", "12", road::leave);
  EXPECT_FALSE(o.result.rewrite);
  EXPECT_FALSE(o.result.recalc);
}

}  // namespace
