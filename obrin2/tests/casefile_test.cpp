// The new case, the case file line by line, its round trip, the damaged
// files that must change nothing, the decimal comma, and the input echo.
#include "obrin2/core/casefile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frame/core/fileio.h"
#include "frame/tests/casefiletest.h"
#include "obrin2/core/echo.h"
#include "started.h"

namespace {

namespace fs = std::filesystem;
using namespace obrin2;
using obrin2test::started;

// A folder of its own for each test; the fixtures in the source tree.
class CaseFile : public frametest::casefolder {
 protected:
  // Joins the name to the fixture folder, which the build must define as OBRIN2_CASEFILES_DIR.
  // Tests only read from there; what they write goes to path().
  static std::string fixture(const std::string& name) {
    return (fs::path(OBRIN2_CASEFILES_DIR) / name).string();
  }
};

using frametest::crlflines;
std::vector<std::string> lines(const std::string& text) { return crlflines(text); }

// The fresh state gets a yield stress and a current file that differ from the defaults, so the
// test can tell a kept value from a reset one: 123 must survive, while "/old.ob2" must give way to
// "New File".
TEST(NewCase, DefaultsOfEveryFieldAndThePage) {
  state s;
  s.in.fyp = 123;  // left for the start-up's lookup
  s.app.curfile = "/old.ob2";
  // Stands in for the printer measurement. setdefaults calls it after its own page values are set,
  // so 111 columns must still be there at the end beside font size 11 and 64 lines.
  setdefaults(s, [](frame::printlayout& pl) { pl.pagecols = 111; pl.leftmargin = 11.1; });
  EXPECT_EQ(s.app.curfile, "New File");
  EXPECT_EQ(s.in.proj, "Project");
  EXPECT_EQ(s.in.ident, "Test");
  EXPECT_EQ(s.in.platemat, 0);
  EXPECT_EQ(s.in.fyp, 123);
  EXPECT_EQ(s.in.e, 210000);
  EXPECT_EQ(s.in.ufb, 0.6f);
  EXPECT_EQ(s.in.uls, 0);
  EXPECT_EQ(s.in.l, 3000);
  EXPECT_EQ(s.in.s, 600);
  EXPECT_EQ(s.in.t, 20.0f);
  EXPECT_EQ(s.in.sigx, -100.0f);
  EXPECT_EQ(s.pl.fontsize, 11.0f);
  EXPECT_EQ(s.pl.drawwidth, 4);
  EXPECT_EQ(s.pl.pagelines, 64);
  EXPECT_EQ(s.pl.pagecols, 111);
  EXPECT_EQ(caption(s), "OBRIN2:  New File");
}

TEST(NewCase, StartedLooksTheYieldStressUp) {
  // The first row, S235JRG2, at 20 mm: 225 MPa (16 < t <= 40).
  const state s = started();
  EXPECT_EQ(s.in.fyp, 225);
  EXPECT_EQ(s.matpl.last, 17);
}

// Built by hand instead of with started(), because the program folder has to be wrong before
// readtable runs. The lookup still follows the failed read and must leave fyp at its initial 0;
// last is -1 when no row was loaded.
TEST(NewCase, MissingTableSaysSoAndLeavesTheYieldStress) {
  state s;
  s.app.apppath = "/nonexistent-folder";
  setdefaults(s);
  EXPECT_EQ(readtable(s), "can't find file - /nonexistent-folder/matpl.dat");
  EXPECT_EQ(s.in.fyp, 0);
  EXPECT_EQ(s.matpl.last, -1);
}

TEST_F(CaseFile, NewCaseLineByLine) {
  state s = started();
  const std::string p = path("plate.ob2");
  writeinput(s, p);
  // The order is the file format: proj, ident, platemat, fyp, e, ufb, uls, l, s, t, sigx. Only the
  // two texts are quoted, and a fraction has no zero before its point, so 0.6 is written as .6.
  EXPECT_EQ(lines(frame::readfile(p)),
            (std::vector<std::string>{"\"Project\"", "\"Test\"", "0", "225", "210000", ".6", "0", "3000",
                                      "600", "20", "-100"}));
  EXPECT_EQ(s.app.curfile, p);
  EXPECT_EQ(caption(s), "OBRIN2:  " + p);
}

// Checks the text alone, without a file: casefiletext gives the same eleven lines, and the indices
// count from 0, so l[5] is ufb, l[9] is t and l[10] is sigx.
TEST_F(CaseFile, NumberFormsOfTheFields) {
  state s = started();
  s.in.ufb = -0.5f;
  s.in.t = 12.5f;
  s.in.sigx = -0.05f;
  s.in.e = -7;
  s.in.uls = 1;
  const std::vector<std::string> l = lines(casefiletext(s.in));
  ASSERT_EQ(l.size(), 11u);
  EXPECT_EQ(l[4], "-7");
  EXPECT_EQ(l[5], "-.5");
  EXPECT_EQ(l[6], "1");
  EXPECT_EQ(l[9], "12.5");
  EXPECT_EQ(l[10], "-.05");
  s.in.t = 0.1f;  // the single 0.1 has 7 significant digits: .1
  // One third has no finite decimal form, so it shows where the digits are cut: seven of them,
  // .3333333.
  s.in.ufb = 1.0f / 3;
  const std::vector<std::string> m = lines(casefiletext(s.in));
  EXPECT_EQ(m[9], ".1");
  EXPECT_EQ(m[5], ".3333333");
}

// Every field is moved away from its default, so a value that was skipped or read into its
// neighbour's place shows up as a difference. The singles are compared for exact equality: their
// written decimals must read back to the same float.
TEST_F(CaseFile, RoundTripGivesTheSameCase) {
  state s = started();
  s.in.proj = "Jacket, north leg";  // a comma inside quotes
  s.in.ident = "";
  s.in.platemat = obrin2test::typedrow;
  s.in.fyp = 390;
  s.in.e = 205000;
  s.in.ufb = 0.67f;
  s.in.uls = 1;
  s.in.l = 2750;
  s.in.s = 812;
  s.in.t = 13.7f;
  s.in.sigx = -123.45f;
  const plateinput written = s.in;
  const std::string p = path("round.ob2");
  writeinput(s, p);

  // Starts from the default case, not from a copy of s, so that nothing can match unless readinput
  // stored it.
  state t = started();
  readinput(t, p);
  EXPECT_EQ(t.in.proj, written.proj);
  EXPECT_EQ(t.in.ident, written.ident);
  EXPECT_EQ(t.in.platemat, written.platemat);
  EXPECT_EQ(t.in.fyp, written.fyp);
  EXPECT_EQ(t.in.e, written.e);
  EXPECT_EQ(t.in.ufb, written.ufb);
  EXPECT_EQ(t.in.uls, written.uls);
  EXPECT_EQ(t.in.l, written.l);
  EXPECT_EQ(t.in.s, written.s);
  EXPECT_EQ(t.in.t, written.t);
  EXPECT_EQ(t.in.sigx, written.sigx);
  EXPECT_EQ(t.app.curfile, p);
  EXPECT_EQ(caption(t), "OBRIN2:  " + p);
}

// The setting is on for both the write and the read. The file keeps the point whatever the display
// uses, so cases can move between machines with different settings; the DecimalComma echo test
// below covers the display side.
TEST_F(CaseFile, DecimalCommaStillWritesAndReadsThePoint) {
  obrin2test::decimalcomma comma;
  state s = started();
  s.in.t = 12.5f;
  const std::string p = path("comma.ob2");
  writeinput(s, p);
  EXPECT_EQ(lines(frame::readfile(p))[5], ".6");
  EXPECT_EQ(lines(frame::readfile(p))[9], "12.5");
  state t = started();
  readinput(t, p);
  EXPECT_EQ(t.in.t, 12.5f);
  EXPECT_EQ(t.in.ufb, 0.6f);
}

TEST_F(CaseFile, ValuesSeparatedByCommasAndRounded) {
  // One line, values by commas; 3000.5 and 3001.5 in 16-bit fields round
  // half to even (3000, 3002); uls 2 is ULS.
  state s = started();
  readinput(s, fixture("commas.ob2"));
  EXPECT_EQ(s.in.proj, "Jacket, north");
  EXPECT_EQ(s.in.ident, "Leg A2");
  EXPECT_EQ(s.in.platemat, 2);
  EXPECT_EQ(s.in.fyp, 345);
  EXPECT_EQ(s.in.e, 205000);
  EXPECT_EQ(s.in.ufb, 0.75f);
  EXPECT_EQ(s.in.uls, 2);
  EXPECT_EQ(s.in.l, 3000);
  EXPECT_EQ(s.in.s, 3002);
  EXPECT_EQ(s.in.t, 12.5f);
  EXPECT_EQ(s.in.sigx, -0.5f);
  EXPECT_TRUE(showinput(s.in).opg);
}

// A file of a later version, with a value added after the 11th, opens with
// the 11 values; what follows them is not read.
TEST_F(CaseFile, ValuesAfterTheEleventhAreIgnored) {
  state s = started();
  const std::string p = fixture("extra.ob2");
  readinput(s, p);
  EXPECT_EQ(s.in.proj, "Jacket");
  EXPECT_EQ(s.in.ident, "Leg A2");
  EXPECT_EQ(s.in.fyp, 225);
  EXPECT_EQ(s.in.ufb, 0.6f);
  EXPECT_EQ(s.in.l, 3000);
  EXPECT_EQ(s.in.t, 20);
  EXPECT_EQ(s.in.sigx, -100);
  EXPECT_EQ(s.app.curfile, p);
  EXPECT_EQ(caption(s), "OBRIN2:  " + p);
}

// Damaged files: the message names the file and the value; the case, the
// current file and the caption are as before.
struct badfile {
  const char* file;
  const char* detail;  // what the message says after the file's path
};

// Each entry breaks one value. 40000 is above 32767, the largest 16-bit l, and 3000000000 is above
// 2147483647, the largest 32-bit modulus. Row 30 is a readable number but lies past the table's
// last row, 17, so that message gives no line or column.
const badfile badfiles[] = {
    {"short.ob2", "\nvalue 11 of 11 (Sigx): short.ob2, line 11, column 1: the file ends before this number"},
    {"longl.ob2", "\nvalue 8 of 11 (l): longl.ob2, line 8, column 1: whole number out of range: \"40000\""},
    {"notnumber.ob2", "\nvalue 10 of 11 (t): notnumber.ob2, line 10, column 1: not a number: \"abc\""},
    {"hugemodulus.ob2",
     "\nvalue 5 of 11 (Young's modulus): hugemodulus.ob2, line 5, column 1: whole number out of range: "
     "\"3000000000\""},
    {"badrow.ob2", "\nvalue 3 (material row): row 30 of the material table matpl.dat does not exist"},
    {"quotednumber.ob2",
     "\nvalue 3 of 11 (material row): quotednumber.ob2, line 3, column 1: a text where a number was "
     "expected: \"0\""},
};

// CaseFile already brings the test base class, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second one.
class DamagedFile : public CaseFile, public ::testing::WithParamInterface<badfile> {};

// The project text and the current file are set to values that no default or fixture path
// supplies, so both a partly stored case and a reset would be noticed.
TEST_P(DamagedFile, ChangesNothingAndSaysWhy) {
  state s = started();
  s.in.proj = "Kept";
  s.app.curfile = "/cases/kept.ob2";
  const plateinput before = s.in;
  const std::string p = fixture(GetParam().file);
  try {
    readinput(s, p);
    // FAIL returns from the test at once, so the checks after the catch run only when readinput
    // has thrown.
    FAIL() << "read " << p;
  } catch (const frame::casefileerror& e) {
    EXPECT_EQ(std::string(e.what()), "can't read file - " + p + GetParam().detail);
    EXPECT_EQ(e.path(), p);
  }
  EXPECT_EQ(s.in.proj, "Kept");
  EXPECT_EQ(s.in.l, before.l);
  EXPECT_EQ(s.in.e, before.e);
  EXPECT_EQ(s.in.platemat, before.platemat);
  EXPECT_EQ(s.app.curfile, "/cases/kept.ob2");
  EXPECT_EQ(caption(s), "OBRIN2:  /cases/kept.ob2");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DamagedFile, ::testing::ValuesIn(badfiles), [](const auto& info) {
  std::string n = info.param.file;
  // Test names may not hold a dot, so the extension is cut off: "short.ob2" runs as "short".
  return n.substr(0, n.find('.'));
});

// The kind is checked as well as the type, since a fileerror can stand for other failures too. The
// current file must not move to a path that was never opened.
TEST_F(CaseFile, MissingFileIsNotFound) {
  state s = started();
  try {
    readinput(s, path("none.ob2"));
    FAIL();
  } catch (const frame::fileerror& e) {
    EXPECT_EQ(e.what_kind(), frame::fileerror::kind::notfound);
  }
  EXPECT_EQ(s.app.curfile, "New File");
}

TEST_F(CaseFile, FailedWriteKeepsTheCurrentFileAndTheOldFile) {
  state s = started();
  const std::string p = path("kept.ob2");
  writeinput(s, p);
  const std::string old = frame::readfile(p);
  // Set to a third path, neither the file already written nor the one about to fail, so that a
  // change by either call would show.
  s.app.curfile = "/cases/current.ob2";
  EXPECT_THROW(writeinput(s, path("no-such-folder/x.ob2")), frame::fileerror);
  EXPECT_EQ(s.app.curfile, "/cases/current.ob2");
  // A value that could not be read back is not written either.
  s.in.t = std::numeric_limits<float>::infinity();
  // Aimed at the file that already exists: the refusal has to come before its old contents are
  // touched, which the comparison with old then proves.
  EXPECT_THROW(writeinput(s, p), frame::fileerror);
  EXPECT_EQ(frame::readfile(p), old);
  EXPECT_EQ(s.app.curfile, "/cases/current.ob2");
}

TEST_F(CaseFile, QuotesAndLineBreaksInTextsAreLeftOut) {
  state s = started();
  s.in.proj = "say \"hi\"\r\nthere";
  // The inner quotes go, since they would end the text early, and the CR LF pair goes without a
  // space in its place: "hi" and "there" join to "hithere".
  EXPECT_EQ(lines(casefiletext(s.in))[0], "\"say hithere\"");
}

TEST(Echo, NewCaseInItsFormats) {
  const state s = started();
  const inputecho e = showinput(s.in);
  EXPECT_EQ(e.iproj, "Project");
  EXPECT_EQ(e.iident, "Test");
  EXPECT_EQ(e.ie, "2.10E+5");
  EXPECT_EQ(e.iufb, "0.60");
  EXPECT_EQ(e.it, "20.0");
  EXPECT_EQ(e.ia, "3000");
  EXPECT_EQ(e.ib, "600");
  EXPECT_EQ(e.isigx1, "-100.0");
  EXPECT_FALSE(e.opg);
}

// The zeros in the format are least digits, so 5 shows as 05 and 0 as 00. As a single, 0.05 is
// stored slightly above its decimal value, which takes it up to 0.1 at one decimal.
TEST(Echo, FormatsAtTheirEdges) {
  state s = started();
  s.in.l = 5;       // "#00": 05
  s.in.s = 0;       // 00
  s.in.ufb = 0.666f;  // 0.67
  s.in.t = 0.05f;     // 0.1
  s.in.sigx = 0;      // 0.0
  s.in.e = 999;       // 9.99E+2
  s.in.uls = -1;      // any value but 0 is ULS
  const inputecho e = showinput(s.in);
  EXPECT_EQ(e.ia, "05");
  EXPECT_EQ(e.ib, "00");
  EXPECT_EQ(e.iufb, "0.67");
  EXPECT_EQ(e.it, "0.1");
  EXPECT_EQ(e.isigx1, "0.0");
  EXPECT_EQ(e.ie, "9.99E+2");
  EXPECT_TRUE(e.opg);
}

TEST(Echo, DecimalComma) {
  obrin2test::decimalcomma comma;
  // The temporary state lives until showinput has returned. The comma replaces the point in the
  // exponent form too, while the E+5 part stays as it is.
  const inputecho e = showinput(started().in);
  EXPECT_EQ(e.iufb, "0,60");
  EXPECT_EQ(e.it, "20,0");
  EXPECT_EQ(e.ie, "2,10E+5");
  EXPECT_EQ(e.isigx1, "-100,0");
}

}  // namespace
