// The input boxes as one table: what each stores, shows, checks and asks
// for next on Enter and on leaving, and the input echo.
#include "halvex/core/inputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

#include <unistd.h>

#include "halvex/core/casefile.h"
#include "halvex/core/report.h"
#include "panelchecks/core/showresults.h"
#include "started.h"

namespace {

using halvex::box;
using halvex::road;
using halvex::sketch;
using halvex::takebox;

TEST(InputEcho, NewCaseInTheBoxFormats) {
  const halvex::state s = halvextest::started();
  const std::pair<box, const char*> expected[] = {
      {box::iproj, "Project"}, {box::iident, "Test"},    {box::iufb, "0.60"},     {box::ia, "3000"},
      {box::ilg, "3000"},      {box::it, "20.0"},        {box::ib1, "600"},       {box::ib2, "600"},
      {box::iav1, "3000"},     {box::iav2, "3000"},      {box::ilt, "3000"},      {box::isigx1, "-100.0"},
      {box::isigx2, "-100.0"}, {box::isigy1, "-30.0"},   {box::isigy3, "-30.0"},  {box::itau1, "40.0"},
      {box::ip1, "0.000"},     {box::istks, "0.80"},     {box::istms, "8.0"},     {box::istkpc, "1.00"},
      {box::istmpc, "8.0"},    {box::istksc, "1.00"},    {box::istmsc, "8.0"},
  };
  ASSERT_EQ(std::size(expected), 23u);
  for (const auto& [b, text] : expected) EXPECT_EQ(halvex::boxtext(s, b), text) << halvex::boxname(b);

  const halvex::inputecho e = halvex::showinput(s);
  EXPECT_EQ(e.texts.size(), 23u);
  // project first, the pressure last, every box once
  EXPECT_EQ(e.texts.front().first, box::iproj);
  EXPECT_EQ(e.texts.back().first, box::ip1);
  for (const auto& [b, text] : e.texts) EXPECT_EQ(text, halvex::boxtext(s, b));
  EXPECT_FALSE(e.opuls);
  EXPECT_FALSE(e.ltrecno);
  EXPECT_EQ(e.tab, 0);
  EXPECT_FALSE(e.contno);
  EXPECT_FALSE(e.snipedno);
}

TEST(InputEcho, OptionsTabAndEnabledStatesFollowTheCase) {
  halvex::state s = halvextest::started();
  auto& in = s.pc.input;
  in.uls = 1;
  in.ltrecno = 1;
  in.sniped = 1;
  in.snipedno = 1;
  in.contno = 0;
  const halvex::inputecho e = halvex::showinput(s);
  EXPECT_TRUE(e.opuls);
  EXPECT_TRUE(e.ltrecno);
  EXPECT_EQ(e.tab, 1);
  EXPECT_TRUE(e.snipedno);
  EXPECT_FALSE(e.contno);
  // A value typed with more decimals is shown in the box's format.
  in.stks = 0.756f;
  in.p = 0.12345f;
  in.sigx2 = -99.96f;
  EXPECT_EQ(halvex::boxtext(s, box::istks), "0.76");
  EXPECT_EQ(halvex::boxtext(s, box::ip1), "0.123");
  EXPECT_EQ(halvex::boxtext(s, box::isigx2), "-100.0");
}

TEST(InputEcho, DecimalComma) {
  halvextest::decimalcomma comma;
  const halvex::state s = halvextest::started();
  EXPECT_EQ(halvex::boxtext(s, box::iufb), "0,60");
  EXPECT_EQ(halvex::boxtext(s, box::ip1), "0,000");
  EXPECT_EQ(halvex::boxtext(s, box::ia), "3000");
}

TEST(InputBoxes, NamesAndTheChainOfEnter) {
  halvex::state s = halvextest::started();
  const std::pair<box, const char*> next[] = {
      {box::iproj, "iident"}, {box::iident, "iufb"},    {box::iufb, "opsls"},    {box::ia, "ilg"},
      {box::ilg, "it"},       {box::it, "ib1"},         {box::ib1, "ib2"},       {box::ib2, "iav1"},
      {box::iav1, "iav2"},    {box::iav2, "isigx1"},    {box::ilt, "isigx1"},    {box::isigx1, "isigx2"},
      {box::isigx2, "isigy1"}, {box::isigy1, "isigy3"}, {box::isigy3, "itau1"},  {box::itau1, "ip1"},
      {box::ip1, "iproj"},    {box::istks, "istms"},    {box::istms, "ia"},      {box::istkpc, "istmpc"},
      {box::istmpc, "istksc"}, {box::istksc, "istmsc"}, {box::istmsc, "ia"},
  };
  for (const auto& [b, name] : next) {
    box found{};
    ASSERT_TRUE(halvex::findbox(halvex::boxname(b), found));
    EXPECT_EQ(found, b);
    const std::string text = halvex::boxtext(s, b);
    const halvex::boxoutcome o = takebox(s, b, text, road::enter);
    EXPECT_EQ(o.next, name) << halvex::boxname(b);
    EXPECT_TRUE(o.warning.empty()) << halvex::boxname(b);
    EXPECT_FALSE(o.recalc);  // Enter never recalculates
    EXPECT_EQ(o.redraw, sketch::none);
  }
  // The chain forks by the case.
  s.pc.input.uls = 1;
  EXPECT_EQ(takebox(s, box::iufb, "0.6", road::enter).next, "opuls");
  s.pc.input.ltrecno = 1;
  EXPECT_EQ(takebox(s, box::iav2, "3000", road::enter).next, "ilt");
  // A hand-edited file's 2 is the user's length too: the echo enables ilt,
  // so Enter reaches it.
  s.pc.input.ltrecno = 2;
  EXPECT_TRUE(halvex::showinput(s).ltrecno);
  EXPECT_EQ(takebox(s, box::iav2, "3000", road::enter).next, "ilt");
  s.pc.input.ltrecno = -1;
  EXPECT_EQ(takebox(s, box::iav2, "3000", road::enter).next, "ilt");
  s.pc.input.ltrecno = 0;
  EXPECT_FALSE(halvex::showinput(s).ltrecno);
  EXPECT_EQ(takebox(s, box::iav2, "3000", road::enter).next, "isigx1");
  box none{};
  EXPECT_FALSE(halvex::findbox("ib", none));
}

// One road of one box on the new case.
struct roadcase {
  const char* name;
  box b;
  const char* text;
  double stored;        // the field afterwards
  const char* shown;    // the box's new text
  const char* enter;    // the message on Enter ("" none)
  const char* leave;    // the message on leaving
  bool information;     // the Enter message's icon
  void (*setup)(halvex::state&) = nullptr;
};

double field(const halvex::state& s, box b) {
  const auto& in = s.pc.input;
  switch (b) {
    case box::iufb: return in.ufb;
    case box::ia: return in.l;
    case box::ilg: return in.lg;
    case box::it: return in.t;
    case box::ib1: return in.s[1];
    case box::ib2: return in.s[2];
    case box::iav1: return in.lv[1];
    case box::iav2: return in.lv[2];
    case box::ilt: return in.lt;
    case box::isigx1: return in.sigx1;
    case box::isigx2: return in.sigx2;
    case box::isigy1: return in.sigy1;
    case box::isigy3: return in.sigy3;
    case box::itau1: return in.tau;
    case box::ip1: return in.p;
    case box::istks: return in.stks;
    case box::istms: return in.stms;
    case box::istkpc: return in.stkpc;
    case box::istmpc: return in.stmpc;
    case box::istksc: return in.stksc;
    case box::istmsc: return in.stmsc;
    default: return 0;
  }
}

const roadcase roadcases[] = {
    {"UFb 2.3", box::iufb, "2.3", 2.3f, "2.30", " 0.20 <= Basic usagefactor <= 2.0 ",
     " 0.2 < Basic usagefactor < 2.0 ", true},
    {"UFb 2.0", box::iufb, "2.0", 2.0f, "2.00", "", "", false},
    {"UFb 0.2", box::iufb, "0.2", 0.2f, "0.20", "", "", false},
    {"UFb 0.19", box::iufb, "0.19", 0.19f, "0.19", " 0.20 <= Basic usagefactor <= 2.0 ",
     " 0.2 < Basic usagefactor < 2.0 ", true},
    {"span 40: only the first check", box::ia, "40", 40, "40", " a >= 50 ", " a >= 50 ", false},
    {"span 500 below s1", box::ia, "500", 500, "500", " l >= s1 ", " a >= s1 ", false},
    {"span 500 below s2 only", box::ia, "500", 500, "500", " l >= s2 ", " l >= s2 ", false,
     [](halvex::state& s) { s.pc.input.s[1] = 400; }},
    {"span 600 equal to the spacings", box::ia, "600", 600, "600", "", "", false},
    {"girder length 49", box::ilg, "49", 49, "49", " 50 <= S ", " 50 <= S ", false},
    {"girder length = sum s", box::ilg, "1200", 1200, "1200", "", "", false},
    {"girder length below sum s", box::ilg, "1199", 1199, "1199", " S >= sum s ", " S >= sum s ", false},
    {"thickness 0.1", box::it, "0.1", 0.1f, "0.1", "", "", false},
    {"thickness 0.05", box::it, "0.05", 0.05f, "0.1", " 0.1 <= t ", " 0.1 <= t ", false},
    {"spacing 49.6 shown 50, checked as stored", box::ib1, "49.6", 49.6f, "50", " 50 <= s <= l ",
     " 50 <= s <= l ", false},
    {"spacing 2 above the span", box::ib2, "3001", 3001, "3001", " 50 <= s <= l ", " 50 <= s <= l ", false},
    {"spacing 2 equal to the span", box::ib2, "3000", 3000, "3000", "", "", false},
    {"lt 49", box::ilt, "49", 49, "49", " 50 <= lt ", " 50 <= lt ", false},
    {"lt 50", box::ilt, "50", 50, "50", "", "", false},
    {"distances have no check", box::iav1, "10", 10, "10", "", "", false},
    {"stresses have no check", box::isigx1, "-1234.56", -1234.56f, "-1234.6", "", "", false},
    {"pressure", box::ip1, "-0.0456", -0.0456f, "-0.046", "", "", false},
    {"k 0.3", box::istkpc, "0.3", 0.3f, "0.30", "", "", false},
    {"k 3.0", box::istksc, "3.0", 3.0f, "3.00", "", "", false},
    {"k 0.29", box::istks, "0.29", 0.29f, "0.29", " 0.3 <= buckling length factor = 3.0 ",
     " 0.3 <= buckling length factor = 3.0 ", false},
    {"k 3.01", box::istkpc, "3.01", 3.01f, "3.01", " 0.3 <= buckling length factor = 3.0 ",
     " 0.3 <= buckling length factor = 3.0 ", false},
    {"m 40", box::istmpc, "40", 40, "40.0", "", "", false},
    {"m 3", box::istms, "3", 3, "3.0", "", "", false},
    {"m 40.5", box::istmpc, "40.5", 40.5, "40.5", " 3 <= moment factor <= 40 ", " 3 < moment factor < 40 ",
     false},
    {"m 2.9", box::istmsc, "2.9", 2.9f, "2.9", " 3 <= moment factor <= 40 ", " 3 < moment factor < 40 ",
     false},
    {"a comma typed on a point system", box::it, "2,5", 2.5, "2.5", "", "", false},
};

void PrintTo(const roadcase& c, std::ostream* os) { *os << c.name; }

class Roads : public ::testing::TestWithParam<roadcase> {};

TEST_P(Roads, StoredShownCheckedOnEnterAndOnLeaving) {
  const roadcase& c = GetParam();
  for (road r : {road::enter, road::leave}) {
    SCOPED_TRACE(r == road::enter ? "Enter" : "leaving");
    halvex::state s = halvextest::started();
    if (c.setup) c.setup(s);
    const halvex::boxoutcome o = takebox(s, c.b, c.text, r);
    EXPECT_FALSE(o.mismatch);
    EXPECT_TRUE(o.rewrite);
    // The value stays stored whatever the check says.
    EXPECT_EQ(field(s, c.b), c.stored);
    EXPECT_EQ(o.text, c.shown);
    EXPECT_EQ(o.warning, r == road::enter ? c.enter : c.leave);
    EXPECT_EQ(o.information, r == road::enter && c.information);
    if (r == road::enter) {
      EXPECT_EQ(o.next.empty(), *c.enter != '\0');  // no move on after a failed check
      EXPECT_FALSE(o.recalc);
    } else {
      EXPECT_TRUE(o.next.empty());
      EXPECT_TRUE(o.recalc);  // also after a failed check
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Boxes, Roads, ::testing::ValuesIn(roadcases), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return n;
});

TEST(InputBoxes, LeavingRedrawsTheSketchOfItsBox) {
  halvex::state s = halvextest::started();
  const std::pair<box, sketch> redraws[] = {
      {box::ia, sketch::platefield}, {box::isigx1, sketch::loads}, {box::isigx2, sketch::loads},
      {box::isigy1, sketch::loads},  {box::isigy3, sketch::loads}, {box::ip1, sketch::loads},
      {box::itau1, sketch::none},    {box::it, sketch::none},      {box::ib1, sketch::none},
      {box::iufb, sketch::none},
  };
  for (const auto& [b, sk] : redraws) {
    EXPECT_EQ(takebox(s, b, halvex::boxtext(s, b), road::leave).redraw, sk) << halvex::boxname(b);
  }
}

TEST(InputBoxes, SpanBoxBringsTheDistancesIntoTheSpanOnLeaving) {
  halvex::state s = halvextest::started();
  s.pc.input.lv[2] = 1500;
  // Enter only stores and checks.
  takebox(s, box::ia, "2000", road::enter);
  EXPECT_EQ(s.pc.input.lv[1], 3000);
  const halvex::boxoutcome o = takebox(s, box::ia, "2000", road::leave);
  EXPECT_EQ(s.pc.input.l, 2000);
  EXPECT_EQ(s.pc.input.lv[1], 2000);
  EXPECT_EQ(s.pc.input.lv[2], 1500);
  EXPECT_TRUE(o.lvcorrected[1]);
  EXPECT_FALSE(o.lvcorrected[2]);
  EXPECT_EQ(halvex::boxtext(s, box::iav1), "2000");
}

TEST(InputBoxes, SpacingBoxesKeepTheSum) {
  halvex::state s = halvextest::started();
  EXPECT_EQ(s.pc.input.ssum, 1200);
  takebox(s, box::ib1, "700", road::enter);
  EXPECT_EQ(s.pc.input.ssum, 1300);
  takebox(s, box::ib2, "450.5", road::leave);
  EXPECT_EQ(s.pc.input.ssum, 700 + 450.5f);
  // the girder check sees the new sum at once
  EXPECT_EQ(takebox(s, box::ilg, "1150", road::enter).warning, " S >= sum s ");
}

// Two spacings near the single-precision limit: their sum does not fit its
// single-precision field, which the case file's reader refuses. The
// program never holds such a case: the second spacing is refused in its
// box as a value that does not fit, nothing is stored, and the case it
// keeps is one that File > Save writes and File > Open reads again.
TEST(InputBoxes, ASpacingWhoseSumDoesNotFitIsRefused) {
  for (const auto& [first, second] : {std::pair{box::ib1, box::ib2}, std::pair{box::ib2, box::ib1}}) {
    SCOPED_TRACE(halvex::boxname(second));
    halvex::state s = halvextest::started();
    const auto spacing = [&s](box b) { return s.pc.input.s[b == box::ib1 ? 1 : 2]; };
    halvex::boxoutcome o = takebox(s, first, "2e38", road::leave);
    halvex::recalculate(s);  // as leaving the box in the window does
    EXPECT_FALSE(o.overflow);  // 2e38 + 600 fits: the spacing alone
    EXPECT_EQ(spacing(first), 2e38f);
    EXPECT_EQ(s.pc.input.ssum, 600 + 2e38f);
    for (road r : {road::enter, road::leave}) {
      o = takebox(s, second, "2e38", r);
      EXPECT_TRUE(o.overflow);
      EXPECT_EQ(o.warning, " s1 + s2 <= 3.402823E+38 (too large for its field) ");
      EXPECT_FALSE(o.information);
      EXPECT_FALSE(o.rewrite);  // the box keeps its text
      EXPECT_FALSE(o.recalc);
      EXPECT_TRUE(o.next.empty());
      EXPECT_EQ(spacing(second), 600);
      EXPECT_EQ(s.pc.input.ssum, 600 + 2e38f);
    }
    // What the program holds, it saves and opens again.
    const std::string p = (std::filesystem::temp_directory_path() /
                           ("halvex_spacing_" + std::to_string(::getpid()) + ".hvx"))
                              .string();
    halvex::writeinput(s, p);
    halvex::state t = halvextest::started();
    EXPECT_NO_THROW(halvex::readinput(t, p));
    EXPECT_EQ(t.pc.input.s[1], s.pc.input.s[1]);
    EXPECT_EQ(t.pc.input.s[2], s.pc.input.s[2]);
    std::filesystem::remove(p);
  }
}

// A sum below the field's lower end is named as too small, not too large.
TEST(InputBoxes, ASpacingSumBelowTheFieldIsNamedTooSmall) {
  halvex::state s = halvextest::started();
  halvex::boxoutcome o = takebox(s, box::ib2, "-3e38", road::leave);
  EXPECT_FALSE(o.overflow);  // -3e38 + 600 fits
  o = takebox(s, box::ib1, "-3e38", road::leave);
  EXPECT_TRUE(o.overflow);
  EXPECT_EQ(o.warning, " -3.402823E+38 <= s1 + s2 (too small for its field) ");
  EXPECT_EQ(s.pc.input.s[1], 600);
}

TEST(InputBoxes, PlateThicknessLooksThePlateYieldStressUpAgain) {
  // S235JRG2 (row 0): 235 up to 16 mm, 225 to 40, 215 to 100 (the shipped
  // table); the new case starts at t = 20 with 225.
  halvex::state s = halvextest::started();
  EXPECT_EQ(s.pc.input.fyp, 225);
  takebox(s, box::it, "16", road::enter);
  EXPECT_EQ(s.pc.input.fyp, 235);
  takebox(s, box::it, "16.01", road::leave);
  EXPECT_EQ(s.pc.input.fyp, 225);
  takebox(s, box::it, "50", road::leave);
  EXPECT_EQ(s.pc.input.fyp, 215);
  // The user row keeps the typed yield stress.
  s.pc.input.platemat = s.matpl.last;
  s.pc.input.fyp = 301;
  takebox(s, box::it, "10", road::leave);
  EXPECT_EQ(s.pc.input.fyp, 301);
}

TEST(InputBoxes, NoNumberStoresNothing) {
  // The frame's number entry takes text without a number for a mismatch
  // with either separator (it never reads it as 0).
  {
    halvex::state s = halvextest::started();
    const halvex::boxoutcome o = takebox(s, box::it, "x", road::leave);
    EXPECT_TRUE(o.mismatch);
    EXPECT_EQ(s.pc.input.t, 20);
  }
  halvextest::decimalcomma comma;
  halvex::state s = halvextest::started();
  s.app.decimalcomma = -1;
  for (road r : {road::enter, road::leave}) {
    const halvex::boxoutcome o = takebox(s, box::it, "x", r);
    EXPECT_TRUE(o.mismatch);
    EXPECT_FALSE(o.rewrite);
    EXPECT_FALSE(o.recalc);
    EXPECT_EQ(o.redraw, sketch::none);
    EXPECT_EQ(s.pc.input.t, 20);
  }
  EXPECT_TRUE(takebox(s, box::isigx1, "", road::leave).mismatch);
  // Either separator is read.
  halvex::boxoutcome o = takebox(s, box::it, "2.5", road::enter);
  EXPECT_EQ(s.pc.input.t, 2.5);
  EXPECT_EQ(o.text, "2,5");
  o = takebox(s, box::it, "12,25", road::enter);
  EXPECT_EQ(o.text, "12,3");  // 12.25 held as a single, shown with one decimal
}

// A number beyond single precision does not fit its field: the field's
// bound is named and nothing is stored (not "Input string mismatch ").
TEST(InputBoxes, ANumberBeyondSinglePrecisionDoesNotFit) {
  const struct {
    box b;
    const char* typed;
    const char* message;
  } cases[] = {
      {box::ib1, "1e39", " s1 <= 3.402823E+38 (too large for its field) "},
      {box::ia, "-1e39", " -3.402823E+38 <= l (too small for its field) "},
      {box::isigy3, "4e38", " Sigy3 <= 3.402823E+38 (too large for its field) "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(halvex::boxname(c.b)) + " " + c.typed);
    halvex::state s = halvextest::started();
    const panelchecks::panelinput before = s.pc.input;
    const halvex::boxoutcome o = takebox(s, c.b, c.typed, road::leave);
    EXPECT_FALSE(o.mismatch);
    EXPECT_TRUE(o.overflow);
    EXPECT_EQ(o.warning, c.message);
    EXPECT_FALSE(o.rewrite);
    EXPECT_FALSE(o.recalc);
    EXPECT_EQ(s.pc.input.s[1], before.s[1]);
    EXPECT_EQ(s.pc.input.l, before.l);
    EXPECT_EQ(s.pc.input.sigy3, before.sigy3);
    EXPECT_EQ(s.pc.input.ssum, before.ssum);
  }
}

TEST(InputBoxes, ProjectAndIdentificationStoreTheirText) {
  halvex::state s = halvextest::started();
  halvex::boxoutcome o = takebox(s, box::iproj, "  Platform A ", road::enter);
  EXPECT_EQ(s.pc.input.proj, "  Platform A ");
  EXPECT_EQ(o.next, "iident");
  EXPECT_FALSE(o.rewrite);
  o = takebox(s, box::iident, "Deck 3", road::leave);
  EXPECT_EQ(s.pc.input.ident, "Deck 3");
  EXPECT_FALSE(o.recalc);
  EXPECT_TRUE(o.next.empty());
}

}  // namespace

namespace {

// Without its material tables the calculator cannot work: start-up names
// each table it cannot use in one refusal, after which the program ends
// (the window's part is in the window tests). A missing stiffener table is
// no different from a missing plate table.
TEST(StartUp, MissingMaterialTablesAreNamedAndRefused) {
  halvex::state s;
  s.app.apppath = "/nonexistent-korvel-folder";
  halvex::setdefaults(s);
  const frame::neededtables t = halvex::readtables(s);
  EXPECT_FALSE(t.usable());
  EXPECT_TRUE(t.warnings.empty());
  EXPECT_EQ(t.refusal,
            "can't find file - /nonexistent-korvel-folder/matpl.dat\n"
            "can't find file - /nonexistent-korvel-folder/matst.dat\n"
            "The calculator cannot work without these material tables and ends.");
}

TEST(StartUp, NewCaseDefaultsAndThePageMeasurement) {
  halvex::state s;
  s.app.curfile = "/somewhere/old.hvx";
  halvex::setdefaults(s, [](frame::printlayout& pl) { pl.pagecols = 106; pl.leftmargin = 10.6; });
  EXPECT_EQ(s.app.curfile, "New File");
  EXPECT_EQ(s.pl.fontsize, 11);
  EXPECT_EQ(s.pl.drawwidth, 4);
  EXPECT_EQ(s.pl.pagelines, 64);
  EXPECT_EQ(s.pl.pagecols, 106);
  EXPECT_EQ(s.profile.proftype, 1);
  EXPECT_EQ(s.props.tmat, 12);
  EXPECT_EQ(s.pc.input.ufb, 0.6f);
  EXPECT_FALSE(s.pc.flags.cyerr);
}

}  // namespace

namespace {

// A case whose stiffener check is stopped (Tau 140: 3 (140/225)^2 = 1.16,
// the Ctau root is negative) after a complete run of another case: the
// recommended lt, k and m the case still holds are that case's, so the
// disabled boxes show them as not computed.
halvex::state stoppedafterarun(std::int16_t sniped) {
  halvex::state s = halvextest::started();
  s.pc.input.sniped = sniped;
  halvex::recalculate(s);
  EXPECT_TRUE(panelchecks::stiffcheckmade(s.pc));
  s.pc.input.l = 6000;
  s.pc.input.lv[1] = s.pc.input.lv[2] = 6000;
  s.pc.input.lg = 6000;
  s.pc.input.tau = 140;
  halvex::recalculate(s);
  EXPECT_TRUE(s.pc.flags.ctauerr);
  return s;
}

std::string echoed(const halvex::inputecho& e, halvex::box b) {
  for (const auto& [bb, text] : e.texts) {
    if (bb == b) return text;
  }
  return "?";
}

TEST(InputEcho, RecommendedValuesNotComputedAreNotShown) {
  using halvex::box;
  {
    const halvex::state s = stoppedafterarun(0);
    const halvex::inputecho e = halvex::showinput(s);
    for (box b : {box::ilt, box::istkpc, box::istmpc, box::istksc, box::istmsc}) {
      EXPECT_EQ(echoed(e, b), "-") << halvex::boxname(b);
    }
    EXPECT_EQ(echoed(e, box::istks), "0.80");  // not the chosen ends: not written by the check
    EXPECT_EQ(echoed(e, box::ia), "6000");
    EXPECT_EQ(echoed(e, box::itau1), "140.0");
  }
  {
    const halvex::state s = stoppedafterarun(1);
    const halvex::inputecho e = halvex::showinput(s);
    EXPECT_EQ(echoed(e, box::ilt), "-");
    EXPECT_EQ(echoed(e, box::istks), "-");
    EXPECT_EQ(echoed(e, box::istms), "-");
    EXPECT_EQ(echoed(e, box::istkpc), "1.00");
  }
  // Values the user gives are the case's own: shown whatever the check did.
  halvex::state s = stoppedafterarun(0);
  s.pc.input.contno = 1;
  s.pc.input.ltrecno = 1;
  s.pc.input.lt = 4500;
  halvex::recalculate(s);
  const halvex::inputecho e = halvex::showinput(s);
  EXPECT_EQ(echoed(e, box::ilt), "4500");
  EXPECT_EQ(echoed(e, box::istkpc), "1.00");
  // A fault that stops the check (no plate) does the same as a flag.
  halvex::state f = halvextest::started();
  f.pc.input.t = -12;
  halvex::recalculate(f);
  EXPECT_EQ(echoed(halvex::showinput(f), box::ilt), "-");
  // A complete run shows the recommended values again: the span of 6000
  // with Tau 40 recommends lt = 5183 (the unflagged case).
  s.pc.input.contno = 0;
  s.pc.input.ltrecno = 0;
  s.pc.input.tau = 40;
  halvex::recalculate(s);
  ASSERT_TRUE(panelchecks::stiffcheckmade(s.pc));
  EXPECT_EQ(echoed(halvex::showinput(s), box::ilt), halvex::boxtext(s, box::ilt));
  EXPECT_NE(echoed(halvex::showinput(s), box::ilt), "-");
}

}  // namespace

namespace {

// A profile height of 1E+130 (a case file may hold one) shows in full in the
// profile caption and the report designation: no number is ever cut.
TEST(ProfileCaption, AHugeDimensionIsShownInFull) {
  halvex::state s = halvextest::started();
  s.profile.h = 1e130;
  halvex::followcase(s);
  const std::string digits = "1" + std::string(130, '0');
  EXPECT_NE(s.stiffprof.find(digits + "x90x9.0x12.0"), std::string::npos) << s.stiffprof;
  EXPECT_EQ(halvex::reportdesignation(s.profile), "  L " + digits + "x90x9.0x12.0");
}

}  // namespace
