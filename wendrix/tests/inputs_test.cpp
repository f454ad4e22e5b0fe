// The 23 input boxes as one table, and the input echo of the new case.
#include "wendrix/core/inputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "started.h"

namespace {

using wendrix::box;
using wendrix::road;

// One typed value in one box: what both roads store, show, say and ask for.
struct boxcase {
  box b;
  const char* typed;
  double stored;          // what the field holds afterwards
  const char* shown;      // the box's text after the road (its own format)
  const char* enter;      // the Enter message, "" when accepted
  const char* leave;      // the leaving message, "" when accepted
  const char* next;       // Enter after an accepted value
  bool information = false;  // the Enter message's icon
};

double field(const wendrix::state& s, box b) {
  const auto& in = s.girder;
  switch (b) {
    case box::ia1: return in.l1;
    case box::ia2: return in.l2;
    case box::ib: return in.lg;
    case box::ib1: return in.lt;
    case box::ibst: return in.s;
    case box::it: return in.t;
    case box::istas: return in.as;
    case box::isigx1: return in.sigx1;
    case box::isigx2: return in.sigx2;
    case box::isigy1: return in.sigy1;
    case box::ip1: return in.p;
    case box::iufb: return in.ufb;
    case box::ie: return in.e;
    case box::ifykp: return in.fyp;
    case box::ifyks: return in.fys;
    case box::istkpc: return in.stkpc;
    case box::istmpc: return in.stmpc;
    case box::istksc: return in.stksc;
    case box::istmsc: return in.stmsc;
    case box::istks: return in.stks;
    case box::istms: return in.stms;
    default: return 0;
  }
}

const char* kmsg = " 0.3 <= buckling length factor = 3.0 ";
const char* menter = " 3 <= moment factor <= 40 ";
const char* mleave = " 3 < moment factor < 40 ";

// Every bound is inclusive; a value outside is stored all the same. The
// stored numbers are the typed ones in single precision (49.9f, 0.05f, ...).
const boxcase cases[] = {
    {box::ia1, "50", 50, "50", "", "", "ia2"},
    {box::ia1, "49.9", 49.9f, "50", " l1 >= 50 ", " l1 >= 50", ""},
    {box::ia1, "7", 7, "07", " l1 >= 50 ", " l1 >= 50", ""},
    {box::ia2, "50", 50, "50", "", "", "ib"},
    {box::ia2, "49", 49, "49", " l2>= 50 ", " l2 >= 50", ""},
    {box::ib, "6500", 6500, "6500", "", "", "ib1"},
    {box::ib, "1.5", 1.5, "02", " S >= 50", " S >= 50", ""},
    {box::ib1, "50", 50, "50", "", "", "ibst"},
    {box::ib1, "49", 49, "49", " 50 < St <= S ", " 50 < St <= S ", ""},
    {box::ib1, "6500", 6500, "6500", "", "", "ibst"},           // St = S
    {box::ib1, "6501", 6501, "6501", " 50 < St <= S ", " 50 < St <= S ", ""},
    {box::ibst, "50", 50, "50", "", "", "it"},
    {box::ibst, "20", 20, "20", " 50 < s ", " 50 < s ", ""},
    {box::it, "0.1", 0.1f, "0.1", "", "", "istas"},
    {box::it, "0.05", 0.05f, "0.1", " 0.1 <= t ", " 0.1 <= t ", ""},
    {box::it, "20", 20, "20.0", "", "", "istas"},
    {box::istas, "50", 50, "50", "", "", "isigx1"},
    {box::istas, "10", 10, "10", " 50 <= As ", " 50 <= As ", ""},
    {box::isigx1, "-100", -100, "-100.0", "", "", "isigx2"},
    {box::isigx2, "12345.67", 12345.67f, "12345.7", "", "", "isigy1"},
    {box::isigy1, "-30", -30, "-30.0", "", "", "ip1"},
    {box::ip1, "0", 0, "0.000", "", "", "iproj"},
    {box::ip1, "-0.05", -0.05f, "-0.050", "", "", "iproj"},
    {box::iufb, "2.0", 2, "2.00", "", "", "cbofykp"},
    {box::iufb, "0.2", 0.2f, "0.20", "", "", "cbofykp"},
    {box::iufb, "2.01", 2.01f, "2.01", " 0.20 <= Basic usagefactor <= 2.0 ", " 0.2 < Basic usagefactor < 2.0 ", "",
     true},
    {box::iufb, "0.19", 0.19f, "0.19", " 0.20 <= Basic usagefactor <= 2.0 ", " 0.2 < Basic usagefactor < 2.0 ", "",
     true},
    // E is judged as shown: 999.6 shows 1.00E+3 and passes; 999.4 shows
    // 9.99E+2 and does not; both store the typed value.
    {box::ie, "999.6", 999.6f, "1.00E+3", "", "", "cbofykp"},
    {box::ie, "999.4", 999.4f, "9.99E+2", " 1000 <= E-modulus ", " 1000 <= E-modulus ", ""},
    {box::ie, "205000", 205000, "2.05E+5", "", "", "cbofykp"},
    {box::ifykp, "50", 50, "50", "", "", "cbofyks"},
    {box::ifykp, "2001", 2001, "2001", " 50 <= fykp <= 2000 ", " 50 <= fykp <= 2000 ", ""},
    {box::ifyks, "2000", 2000, "2000", "", "", "ie"},
    {box::ifyks, "49", 49, "49", " 50 <= fyks <= 2000 ", " 50 <= fyks <= 2000 ", ""},
    {box::istkpc, "0.3", 0.3f, "0.30", "", "", "istmpc"},
    {box::istkpc, "3.01", 3.01f, "3.01", kmsg, kmsg, ""},
    {box::istmpc, "3", 3, "3.0", "", "", "istksc"},
    {box::istmpc, "40", 40, "40.0", "", "", "istksc"},
    {box::istmpc, "2", 2, "2.0", menter, mleave, ""},
    {box::istksc, "3", 3, "3.00", "", "", "istmsc"},
    {box::istksc, "0.29", 0.29f, "0.29", kmsg, kmsg, ""},
    {box::istmsc, "41", 41, "41.0", menter, mleave, ""},
    {box::istmsc, "8", 8, "8.0", "", "", "istkpc"},
    {box::istks, "0.8", 0.8f, "0.80", "", "", "istms"},
    {box::istks, "0.2", 0.2f, "0.20", kmsg, kmsg, ""},
    {box::istms, "8", 8, "8.0", "", "", "istks"},
    {box::istms, "2.5", 2.5, "2.5", menter, mleave, ""},
};

TEST(WendrixBoxes, EveryLimitMessageAndSuccessor) {
  for (const boxcase& c : cases) {
    for (road r : {road::enter, road::leave}) {
      wendrix::state s = wendrixtest::started();
      const wendrix::boxresult o = wendrix::takebox(s, c.b, c.typed, r);
      const std::string what = std::string(wendrix::boxname(c.b)) + " " + c.typed + (r == road::enter ? " Enter" : " leave");
      EXPECT_FALSE(o.mismatch) << what;
      EXPECT_FALSE(o.overflow) << what;
      EXPECT_EQ(field(s, c.b), c.stored) << what;
      EXPECT_TRUE(o.rewrite) << what;
      EXPECT_EQ(o.text, c.shown) << what;
      EXPECT_EQ(o.warning, r == road::enter ? c.enter : c.leave) << what;
      const bool info = r == road::enter && c.information;
      EXPECT_EQ(o.icon, info ? frame::boxicon::information : frame::boxicon::exclamation) << what;
      if (r == road::enter) {
        EXPECT_EQ(o.next, c.next) << what;
        EXPECT_FALSE(o.recalc) << what;
        EXPECT_EQ(o.redraw, wendrix::sketch::none) << what;
      } else {
        EXPECT_TRUE(o.recalc) << what;  // also after a warning
        const bool stress = c.b == box::isigx1 || c.b == box::isigx2 || c.b == box::isigy1 || c.b == box::ip1;
        EXPECT_EQ(o.redraw, stress ? wendrix::sketch::loads : wendrix::sketch::none) << what;
        EXPECT_TRUE(o.next.empty()) << what;
      }
    }
  }
}

TEST(WendrixBoxes, TheTextBoxesStoreTheirTextAndNeverRecalculate) {
  wendrix::state s = wendrixtest::started();
  wendrix::boxresult o = wendrix::takebox(s, box::iproj, " Jacket, leg \"A\" ", road::enter);
  EXPECT_EQ(s.girder.proj, " Jacket, leg A ");  // no trimming; quotes cannot stand in a case file
  EXPECT_EQ(o.next, "iident");
  o = wendrix::takebox(s, box::iident, "G12", road::leave);
  EXPECT_EQ(s.girder.ident, "G12");
  EXPECT_FALSE(o.recalc);
  EXPECT_EQ(o.redraw, wendrix::sketch::none);
  o = wendrix::takebox(s, box::iident, "G12", road::enter);
  EXPECT_EQ(o.next, "iufb");
}

TEST(WendrixBoxes, TextThatIsNoNumber) {
  {
    // Decimal point: letters are no number either (the frame's number entry
    // never reads them as 0): nothing stored, no recalculation.
    wendrix::state s = wendrixtest::started();
    const wendrix::boxresult o = wendrix::takebox(s, box::ia1, "abc", road::leave);
    EXPECT_TRUE(o.mismatch);
    EXPECT_EQ(s.girder.l1, 1500);
    EXPECT_FALSE(o.recalc);
  }
  {
    // Decimal comma: "Input string mismatch ", nothing stored, nothing else.
    wendrix::state s = wendrixtest::started();
    s.app.decimalcomma = -1;
    for (road r : {road::enter, road::leave}) {
      const wendrix::boxresult o = wendrix::takebox(s, box::isigx1, "abc", r);
      EXPECT_TRUE(o.mismatch);
      EXPECT_FALSE(o.rewrite);
      EXPECT_FALSE(o.recalc);
      EXPECT_EQ(o.redraw, wendrix::sketch::none);
      EXPECT_EQ(s.girder.sigx1, -100);
    }
    // 1.5 typed with a comma as the separator reads as 1.5.
    wendrixtest::decimalcomma comma;
    const wendrix::boxresult o = wendrix::takebox(s, box::it, "1.5", road::enter);
    EXPECT_EQ(s.girder.t, 1.5);
    EXPECT_EQ(o.text, "1,5");
  }
  {
    // 1,5 typed with a point as the separator reads as 1.5.
    wendrix::state s = wendrixtest::started();
    wendrix::takebox(s, box::it, "1,5", road::enter);
    EXPECT_EQ(s.girder.t, 1.5);
  }
}

// A number beyond single precision is a number that does not fit its
// field: the field's bound is named, nothing is stored, the box keeps its
// text; it is not "Input string mismatch ".
TEST(WendrixBoxes, ANumberBeyondSinglePrecisionDoesNotFit) {
  const struct {
    box b;
    const char* typed;
    const char* message;
  } cases[] = {
      {box::ia1, "1e39", " l1 <= 3.402823E+38 (too large for its field) "},
      {box::isigx1, "-4e38", " -3.402823E+38 <= Sigx1 (too small for its field) "},
      {box::ie, "1e400", " E-modulus <= 3.402823E+38 (too large for its field) "},
      {box::istmpc, "5e38", " moment factor <= 3.402823E+38 (too large for its field) "},
  };
  for (const auto& c : cases) {
    for (road r : {road::enter, road::leave}) {
      SCOPED_TRACE(std::string(wendrix::boxname(c.b)) + " " + c.typed);
      wendrix::state s = wendrixtest::started();
      const girderchecks::girderinput before = s.girder;
      const wendrix::boxresult o = wendrix::takebox(s, c.b, c.typed, r);
      EXPECT_FALSE(o.mismatch);
      EXPECT_TRUE(o.overflow);
      EXPECT_EQ(o.warning, c.message);
      EXPECT_FALSE(o.rewrite);
      EXPECT_FALSE(o.recalc);
      EXPECT_EQ(s.girder.l1, before.l1);
      EXPECT_EQ(s.girder.sigx1, before.sigx1);
      EXPECT_EQ(s.girder.e, before.e);
      EXPECT_EQ(s.girder.stmpc, before.stmpc);
    }
  }
}

TEST(WendrixBoxes, TheTableNamesEveryBoxOnce) {
  EXPECT_EQ(wendrix::boxtable().size(), static_cast<std::size_t>(wendrix::boxcount));
  for (box b : wendrix::allboxes()) {
    box found{};
    ASSERT_TRUE(wendrix::findbox(wendrix::boxname(b), found)) << wendrix::boxname(b);
    EXPECT_EQ(found, b);
  }
  box none{};
  EXPECT_FALSE(wendrix::findbox("cbofykp", none));
}

// Right after start-up, before any edit.
TEST(WendrixEcho, NewCase) {
  wendrix::state s = wendrixtest::started();
  const wendrix::inputecho e = wendrix::showinput(s);
  const std::vector<std::pair<box, std::string>> want = {
      {box::iproj, "Project"}, {box::iident, "Test"},  {box::iufb, "0.60"},    {box::ifykp, "225"},
      {box::ifyks, "225"},     {box::ie, "2.10E+5"},   {box::istmsc, "8.0"},   {box::istmpc, "8.0"},
      {box::istksc, "1.00"},   {box::istkpc, "1.00"},  {box::istks, "1.00"},   {box::istms, "8.0"},
      {box::ia1, "1500"},      {box::ia2, "1900"},     {box::ib, "6500"},      {box::ib1, "1500"},
      {box::ibst, "600"},      {box::it, "20.0"},      {box::istas, "4500"},   {box::isigx1, "-100.0"},
      {box::isigx2, "-100.0"}, {box::isigy1, "-30.0"}, {box::ip1, "0.000"},
  };
  EXPECT_EQ(e.texts, want);
  EXPECT_FALSE(e.plateuser);
  EXPECT_EQ(e.tab, 0);
  EXPECT_FALSE(e.contno);
  EXPECT_FALSE(e.snipedno);
}

TEST(WendrixEcho, ItsOwnFormats) {
  wendrix::state s = wendrixtest::started();
  s.girder.lg = 1.5;     // "#00" keeps no decimals and two digits
  s.girder.l1 = 7;       // "#0" in the echo, "#00" in the box
  s.girder.e = 205000;
  s.girder.stkpc = std::nan("");  // a number with no value
  const wendrix::inputecho e = wendrix::showinput(s);
  const auto text = [&e](box b) {
    for (const auto& [x, t] : e.texts) {
      if (x == b) return t;
    }
    return std::string("?");
  };
  EXPECT_EQ(text(box::ib), "02");
  EXPECT_EQ(text(box::ia1), "7");
  EXPECT_EQ(text(box::ie), "2.05E+5");
  EXPECT_EQ(text(box::istkpc), "");
}

TEST(WendrixEcho, UserRowsTabAndOptions) {
  wendrix::state s = wendrixtest::started();
  s.girder.platemat = s.matpl.last;
  s.girder.sniped = 1;
  s.girder.snipedno = 1;
  wendrix::inputecho e = wendrix::showinput(s);
  EXPECT_TRUE(e.plateuser);
  EXPECT_EQ(e.tab, 1);
  EXPECT_TRUE(e.snipedno);
  EXPECT_FALSE(wendrix::girderuser(s));
  s.girder.stiffmat = s.matst.last;
  EXPECT_TRUE(wendrix::girderuser(s));
  s.girder.sniped = 0;
  s.girder.contno = 1;
  e = wendrix::showinput(s);
  EXPECT_EQ(e.tab, 0);
  EXPECT_TRUE(e.contno);
}

}  // namespace
