// The input boxes as one table: what each stores, shows and checks on Enter
// and on leaving, the Enter chain, a whole number that does not fit its
// field, text that is no number, both decimal separators, the yield stress
// following the thickness and the sketch redrawn by the stress boxes.
#include "obrin1/core/inputs.h"

#include <gtest/gtest.h>

#include "frame/core/mattable.h"

namespace obrin1 {
namespace {

using frame::road;

// The new case on the shipped table: S235JRG2 at 20 mm, fyp 225.
state started() {
  state s;
  EXPECT_EQ(frame::readmattable(std::string(KORVEL_DATA_DIR) + "/matpl.dat", s.matpl), "");
  setdefaults(s);
  frame::getfyk(s.matpl, s.in.platemat, s.in.t, s.in.fyp);
  return s;
}

struct boxcase {
  const char* box;
  const char* typed;
  std::int16_t decimalcomma;
  road r;
  const char* shown;    // the box's new text; nullptr: not rewritten
  const char* warning;  // "" when the value passed
  const char* next;     // Enter after a good value; "" otherwise
  bool recalc;
  bool mismatch = false;
  bool overflow = false;
  redraw sketch = redraw::none;
};

constexpr road E = road::enter;
constexpr road L = road::leave;

const boxcase cases[] = {
    // Texts: Enter moves on, neither road recalculates.
    {"iproj", "Deck A", 0, E, nullptr, "", "iident", false},
    {"iproj", "Deck A", 0, L, nullptr, "", "", false},
    {"iident", "Case 2", 0, E, nullptr, "", "iufb", false},
    // UFb: 0.5 and 2.5 pass; 0.49 and 2.51 warn on both roads alike.
    {"iufb", "0.5", 0, E, "0.50", "", "cbofyk", false},
    {"iufb", "2.5", 0, E, "2.50", "", "cbofyk", false},
    {"iufb", "0.49", 0, E, "0.49", " 0.5 < ufb < 2.5 ", "", false},
    {"iufb", "2.51", 0, L, "2.51", " 0.5 < ufb < 2.5 ", "", true},
    {"iufb", "0,7", 1, E, "0.70", "", "cbofyk", false},
    {"iufb", "0.7", 1, E, "0.70", "", "cbofyk", false},
    {"iufb", "abc", 1, E, nullptr, "", "", false, true},
    {"iufb", "abc", 1, L, nullptr, "", "", false, true},
    // fyp: 50 and 2000 pass, 49 warns; halves round to even.
    {"ifyk", "50", 0, E, "50", "", "ie", false},
    {"ifyk", "2000", 0, E, "2000", "", "ie", false},
    {"ifyk", "49", 0, E, "49", " 50 <= fyk <= 2000 ", "", false},
    {"ifyk", "234.5", 0, E, "234", "", "ie", false},
    {"ifyk", "235.5", 0, E, "236", "", "ie", false},
    // 40000 does not fit the 16-bit field: a message naming the field's
    // bound, the box shows the stored 225 again.
    {"ifyk", "40000", 0, E, "225", " fyk <= 32767 (too large for its field) ", "", false, false, true},
    // E: 210000 shows 2.10E+5; 999 warns.
    {"ie", "210000", 0, E, "2.10E+5", "", "ia", false},
    {"ie", "999", 0, E, "9.99E+2", " 1000 <= E-modulus ", "", false},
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
    // l with s = 2000: 1500 gives " l >= s " (stored); 40 only " 50 <= l ".
    {"ia", "1500", 0, E, "1500", " l >= s ", "", false},
    {"ia", "1500", 0, L, "1500", " l >= s ", "", true},
    {"ia", "40", 0, E, "40", " 50 <= l ", "", false},
    {"ia", "2000", 0, E, "2000", "", "ib", false},
    {"ia", "3000.5", 0, E, "3000", "", "ib", false},
    {"ia", "3001.5", 0, E, "3002", "", "ib", false},
    {"ia", "40000", 0, E, "3000", " l <= 32767 (too large for its field) ", "", false, false, true},
    {"ia", "40000", 0, L, "3000", " l <= 32767 (too large for its field) ", "", false, false, true},
    {"ia", "-40000", 0, L, "3000", " -32768 <= l (too small for its field) ", "", false, false, true},
    // s: only its own bound; 4000 > l passes.
    {"ib", "4000", 0, E, "4000", "", "it", false},
    {"ib", "49", 0, L, "49", " 50 <= s ", "", true},
    {"ib", "-32769", 0, L, "2000", " -32768 <= s (too small for its field) ", "", false, false, true},
    // t: 12,5 on a point system reads 12.5; 0.05 warns.
    {"it", "12,5", 0, E, "12.5", "", "isigx1", false},
    {"it", "0.1", 0, E, "0.1", "", "isigx1", false},
    {"it", "0.05", 0, E, "0.1", " 0.1 <= t ", "", false},
    {"it", "0.05", 0, L, "0.1", " 0.1 <= t ", "", true},
    // The normal stresses: anything passes; leaving redraws the sketch.
    {"isigx1", "-100", 0, E, "-100.0", "", "isigx2", false},
    {"isigx1", "5", 0, L, "5.0", "", "", true, false, false, redraw::sketch},
    {"isigx1", "4e38", 0, L, "-100.0", " Sigx1 <= 3.402823E+38 (too large for its field) ", "", false, false, true},
    {"isigx2", "5", 0, E, "5.0", "", "isigy1", false},
    {"isigy1", "-30", 0, E, "-30.0", "", "isigy3", false},
    {"isigy3", "12.34", 0, L, "12.3", "", "", true, false, false, redraw::sketch},
    {"isigy3", "-20", 0, E, "-20.0", "", "itau", false},
    // Tau redraws nothing.
    {"itau", "40", 0, E, "40.0", "", "ip", false},
    {"itau", "-40", 0, L, "-40.0", "", "", true},
    // p: -0.01 warns and is stored.
    {"ip", "-0.01", 0, E, "-0.010", " 0 <= p ", "", false},
    {"ip", "-0.01", 0, L, "-0.010", " 0 <= p ", "", true},
    {"ip", "0.2", 0, E, "0.200", "", "iproj", false},
};

TEST(Boxes, EveryRoadAsTheTableSays) {
  for (const boxcase& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " '" + c.typed + "' " + (c.r == E ? "Enter" : "leave"));
    state s = started();
    s.app.decimalcomma = c.decimalcomma;
    const boxoutcome o = takebox(s, c.box, c.typed, c.r);
    const auto& res = o.result;
    EXPECT_EQ(res.mismatch, c.mismatch);
    EXPECT_EQ(res.overflow, c.overflow);
    if (c.shown != nullptr) {
      EXPECT_TRUE(res.rewrite);
      EXPECT_EQ(res.text, c.shown);
    } else {
      EXPECT_FALSE(res.rewrite);
    }
    EXPECT_EQ(res.warning, c.warning);
    EXPECT_EQ(res.icon, frame::boxicon::exclamation);  // every message has the exclamation icon
    EXPECT_EQ(res.next, c.next);
    EXPECT_EQ(res.recalc, c.recalc);
    EXPECT_EQ(res.redraw, c.sketch);
  }
}

TEST(Boxes, ValuesAreStoredAlsoAfterAWarning) {
  state s = started();
  takebox(s, "ia", "1500", L);
  EXPECT_EQ(s.in.l, 1500);
  takebox(s, "ip", "-0.01", L);
  EXPECT_EQ(s.in.p, -0.01f);
  takebox(s, "iufb", "0.49", E);
  EXPECT_EQ(s.in.ufb, 0.49f);
  takebox(s, "ie", "999", E);
  EXPECT_EQ(s.in.e, 999);
  // Overflow and no number store nothing.
  takebox(s, "ia", "40000", E);
  EXPECT_EQ(s.in.l, 1500);
  s.app.decimalcomma = 1;
  takebox(s, "it", "abc", L);
  EXPECT_EQ(s.in.t, 20.0f);
  // Texts are stored without what a case file cannot hold.
  takebox(s, "iproj", "Deck \"A\"", L);
  EXPECT_EQ(s.in.proj, "Deck A");
}

TEST(Boxes, TheYieldStressFollowsTheThickness) {
  // S235JRG2: 235 up to 16 mm, 225 up to 40 mm, 215 up to 100 mm.
  state s = started();
  boxoutcome o = takebox(s, "it", "12.5", E);
  EXPECT_TRUE(o.showfyp);
  EXPECT_EQ(o.fyptext, "235");
  EXPECT_EQ(s.in.fyp, 235);
  // On Enter a thickness out of range looks nothing up ...
  s = started();
  o = takebox(s, "it", "0.05", E);
  EXPECT_FALSE(o.showfyp);
  EXPECT_EQ(s.in.fyp, 225);
  // ... leaving always does: 0.05 mm is in the first band.
  o = takebox(s, "it", "0.05", L);
  EXPECT_TRUE(o.showfyp);
  EXPECT_EQ(o.fyptext, "235");
  o = takebox(s, "it", "50", L);
  EXPECT_EQ(o.fyptext, "215");
  // The user row keeps its typed yield stress.
  s = started();
  s.in.platemat = s.matpl.last;
  s.in.fyp = 300;
  o = takebox(s, "it", "12", L);
  EXPECT_EQ(o.fyptext, "300");
}

TEST(Boxes, TheEnterChain) {
  // iproj, iident, iufb, the material list, ie, ia, ib, it, the four
  // normal stresses, Tau, p and back to iproj; ifyk goes on to ie.
  const std::vector<std::pair<std::string, std::string>> chain{
      {"iproj", "iident"}, {"iident", "iufb"},  {"iufb", "cbofyk"},   {"ifyk", "ie"},
      {"ie", "ia"},        {"ia", "ib"},        {"ib", "it"},         {"it", "isigx1"},
      {"isigx1", "isigx2"}, {"isigx2", "isigy1"}, {"isigy1", "isigy3"}, {"isigy3", "itau"},
      {"itau", "ip"},      {"ip", "iproj"}};
  ASSERT_EQ(boxes().size(), chain.size());
  for (std::size_t i = 0; i < chain.size(); ++i) {
    EXPECT_EQ(boxes()[i].name, chain[i].first);
    EXPECT_EQ(boxes()[i].next, chain[i].second);
  }
  state s = started();
  EXPECT_FALSE(takebox(s, "nosuchbox", "1", E).result.rewrite);
}

}  // namespace
}  // namespace obrin1
