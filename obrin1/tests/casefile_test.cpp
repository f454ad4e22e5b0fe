// The case file: the new case line by line, round trips, damaged files that
// must change nothing, the decimal comma; and the input echo.
#include "obrin1/core/casefile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "frame/core/fileio.h"
#include "frame/tests/casefiletest.h"
#include "frame/core/numfmt.h"
#include "obrin1/core/calcplate.h"
#include "obrin1/core/echo.h"

namespace obrin1 {
namespace {

namespace fs = std::filesystem;

// A started program: the shipped material table, the new case and its
// yield lookup (row 0 at 20 mm: 225).
state started() {
  state s;
  // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that returns
  // a value.
  EXPECT_EQ(frame::readmattable(std::string(KORVEL_DATA_DIR) + "/matpl.dat", s.matpl), "");
  setdefaults(s);
  // The lookup overwrites fyp in place. The table must be loaded and the defaults set first, since
  // the row and the thickness select the value; the 225 in newcaselines depends on this step.
  frame::getfyk(s.matpl, s.in.platemat, s.in.t, s.in.fyp);
  return s;
}

using CaseFile = frametest::casefolder;
using frametest::crlflines;
std::vector<std::string> lines(const std::string& text) { return crlflines(text); }

// Each value gets its own CRLF-ended line, the last one too, and an empty list gives an empty
// file.
std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& l : v) s += l + "\r\n";
  return s;
}

// The 16 values in file order: project, ident, material row, fyp, E, ufb, uls, l, s, t, Sigx1,
// Sigx2, Sigy1, Sigy3, Tau, p. The index is one less than the value number in the messages, so
// index 7 is value 8, l. Fractions are written without a leading zero.
const std::vector<std::string> newcaselines{"\"Project\"", "\"Test\"", "0",    "225",  "210000", ".6",
                                            "0",           "3000",     "2000", "20",   "-100",   "-100",
                                            "-30",         "-20",      "40",   "0"};

TEST_F(CaseFile, NewCaseLineByLine) {
  state s = started();
  const std::string p = path("new.ob1");
  writeinput(s, p);
  EXPECT_EQ(lines(frame::readfile(p)), newcaselines);
  EXPECT_EQ(s.app.curfile, p);
}

// The changed fields differ from the new case that r starts with, so a value lost in writing or
// skipped in reading shows up in the comparison. E = 206000 also needs more than 16 bits.
TEST_F(CaseFile, RoundTripGivesTheSameCase) {
  state s = started();
  s.in.proj = "Platform A, deck 3";  // a comma stays inside the quotes
  s.in.ident = "";
  s.in.p = 0.05f;
  s.in.t = 12.5f;
  s.in.uls = 1;
  s.in.sigx1 = -0.5f;
  s.in.e = 206000;
  const std::string p = path("trip.ob1");
  writeinput(s, p);
  const auto l = lines(frame::readfile(p));
  ASSERT_EQ(l.size(), 16u);
  EXPECT_EQ(l[0], "\"Platform A, deck 3\"");
  EXPECT_EQ(l[1], "\"\"");
  EXPECT_EQ(l[9], "12.5");
  EXPECT_EQ(l[10], "-.5");
  EXPECT_EQ(l[15], ".05");
  state r = started();
  readinput(r, p);
  EXPECT_EQ(r.in, s.in);
  EXPECT_EQ(r.app.curfile, p);
}

// The two halves together pin the rule down: rounding half up would turn 2500.5 into 2501, and
// cutting off the fraction would turn 2501.5 into 2501.
TEST_F(CaseFile, WholeNumbersRoundHalfToEvenAndCommasSeparate) {
  std::vector<std::string> v = newcaselines;
  v[7] = "2500.5";
  write(path("a.ob1"), joined(v));
  state s = started();
  readinput(s, path("a.ob1"));
  EXPECT_EQ(s.in.l, 2500);
  v[7] = "2501.5";
  write(path("b.ob1"), joined(v));
  readinput(s, path("b.ob1"));
  EXPECT_EQ(s.in.l, 2502);
  // Values separated by commas on one line.
  write(path("c.ob1"),
        "\"P, 1\",\"T\",1,300,210000,.7,1,2800,1700,40,-120,10,-80,20,50,.02\r\n");
  // All 16 values stand on one line here, and the comma inside the quoted "P, 1" must not count as
  // a separator.
  readinput(s, path("c.ob1"));
  EXPECT_EQ(s.in.proj, "P, 1");
  EXPECT_EQ(s.in.platemat, 1);
  EXPECT_EQ(s.in.ufb, 0.7f);
  EXPECT_EQ(s.in.uls, 1);
  EXPECT_EQ(s.in.sigx1, -120.0f);
  EXPECT_EQ(s.in.p, 0.02f);
}

// A file of a later version, with values added after the 16th, opens with
// the 16 values; what follows them is not read, even what no field could
// take.
TEST_F(CaseFile, ValuesAfterTheSixteenthAreIgnored) {
  std::vector<std::string> later = newcaselines;
  later[15] = ".05";
  // The extra 40000 is too large for a 16-bit field and abc is no number, so reading either into a
  // field would raise an error.
  later.insert(later.end(), {"1", "\"a later field\"", "40000", "abc"});
  const std::string p = path("later.ob1");
  write(p, joined(later));
  state s = started();
  readinput(s, p);
  // Only p differs from the new case, which shows that the 16th value itself is still taken while
  // the rest is dropped.
  plateinput expected = started().in;
  expected.p = 0.05f;
  EXPECT_EQ(s.in, expected);
  EXPECT_EQ(s.app.curfile, p);
}

struct damaged {
  const char* name;
  std::vector<std::string> values;
  const char* reason;  // what the message says after the file's name
};

std::vector<std::string> with(std::size_t index, const std::string& value) {
  std::vector<std::string> v = newcaselines;
  v[index] = value;
  return v;
}

TEST_F(CaseFile, ADamagedFileChangesNothingAndSaysWhy) {
  std::vector<std::string> fifteen = newcaselines;
  fifteen.pop_back();
  const std::vector<damaged> cases{
      {"fewer than 16 values", fifteen,
       "value 16 of 16 (p): bad.ob1, line 16, column 1: the file ends before this number"},
      {"text where a number is due", with(7, "\"long\""),
       "value 8 of 16 (l): bad.ob1, line 8, column 1: a text where a number was expected: \"long\""},
      {"no number", with(9, "abc"), "value 10 of 16 (t): bad.ob1, line 10, column 1: not a number: \"abc\""},
      {"l beyond 16 bits", with(7, "40000"),
       "value 8 of 16 (l): bad.ob1, line 8, column 1: whole number out of range: \"40000\""},
      {"E beyond 32 bits", with(4, "3000000000"),
       "value 5 of 16 (E): bad.ob1, line 5, column 1: whole number out of range: \"3000000000\""},
      {"a stress beyond single precision", with(10, "1E+40"),
       "value 11 of 16 (Sigx1): bad.ob1, line 11, column 1: number too large for its field: \"1E+40\""},
      {"material row outside the table", with(2, "25"),
       "value 3 (material row): row 25 of the material table matpl.dat does not exist"},
      {"material row negative", with(2, "-1"),
       "value 3 (material row): row -1 of the material table matpl.dat does not exist"},
      {"empty file", {}, "value 1 of 16 (project)"},
  };
  for (const damaged& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string p = path("bad.ob1");
    write(p, joined(c.values));
    state s = started();
    // The damaged files that hold a project carry "Project", the same as the new case. Without a
    // different value here, a reader that stored the first fields before failing would go
    // unnoticed.
    s.in.proj = "kept";
    s.app.curfile = "/cases/before.ob1";
    const plateinput before = s.in;
    try {
      readinput(s, p);
      ADD_FAILURE() << "read without a failure";
    } catch (const frame::casefileerror& e) {
      const std::string m = e.what();
      // rfind with start position 0 can match only at the beginning, so this tests that the
      // message opens with the full path, followed by a line break.
      EXPECT_EQ(m.rfind(std::string("can't read file - ") + p + "\n", 0), 0u) << m;
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
    }
    EXPECT_EQ(s.in, before);
    EXPECT_EQ(s.app.curfile, "/cases/before.ob1");
  }
}

TEST_F(CaseFile, MissingFileIsNotFound) {
  state s = started();
  const plateinput before = s.in;
  try {
    readinput(s, path("none.ob1"));
    ADD_FAILURE() << "read a missing file";
  } catch (const frame::fileerror& e) {
    // The kind is checked as well as the type, so that a missing file is told apart from other
    // file errors.
    EXPECT_EQ(e.what_kind(), frame::fileerror::kind::notfound);
  }
  EXPECT_EQ(s.in, before);
  EXPECT_EQ(s.app.curfile, frame::newfilename);
}

TEST_F(CaseFile, AnUnwritableFileKeepsTheCurrentFile) {
  state s = started();
  // The parent folders do not exist, so the write fails; curfile may take the new path only after
  // a write that succeeded.
  EXPECT_THROW(writeinput(s, path("no/such/folder/x.ob1")), frame::fileerror);
  EXPECT_EQ(s.app.curfile, frame::newfilename);
}

TEST_F(CaseFile, DecimalCommaChangesTheBoxesNotTheFile) {
  // The number locale outlives the state objects, so the last line sets it back for the tests that
  // follow. The checks between are EXPECTs, since a failing ASSERT would return before that reset.
  frame::setnumberlocale({",", "."});
  state s = started();
  const std::string p = path("comma.ob1");
  writeinput(s, p);
  EXPECT_EQ(lines(frame::readfile(p)), newcaselines);
  state r = started();
  readinput(r, p);
  EXPECT_EQ(r.in, s.in);
  // The same values that went to the file with a decimal point must appear in the boxes with a
  // comma.
  const inputecho e = showinput(s.in);
  EXPECT_EQ(e.texts[3].second, "0,60");
  EXPECT_EQ(e.texts[4].second, "20,0");
  EXPECT_EQ(e.texts[2].second, "2,10E+5");
  frame::setnumberlocale({});
}

TEST(InputEcho, NewCase) {
  state s = started();
  const inputecho e = showinput(s.in);
  const std::vector<std::pair<std::string, std::string>> expected{
      {"iproj", "Project"}, {"iident", "Test"},     {"ie", "2.10E+5"},   {"iufb", "0.60"},
      {"it", "20.0"},       {"ia", "3000"},         {"ib", "2000"},      {"isigx1", "-100.0"},
      {"isigx2", "-100.0"}, {"isigy1", "-30.0"},    {"isigy3", "-20.0"}, {"itau", "40.0"},
      {"ip", "0.000"}};
  // Fatal on purpose: the loop below indexes e.texts by the expected length and would run past the
  // end of a shorter list.
  ASSERT_EQ(e.texts.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(e.texts[i].first, expected[i].first);
    EXPECT_EQ(e.texts[i].second, expected[i].second);
  }
  EXPECT_FALSE(e.opuls);
  s.in.uls = 2;  // any value but 0 is ULS
  s.in.l = 5;
  EXPECT_TRUE(showinput(s.in).opuls);
  // Entry 5 is the box ia, which shows l; a single digit is padded to two, so 5 becomes 05.
  EXPECT_EQ(showinput(s.in).texts[5].second, "05");
}

TEST(NewCase, Defaults) {
  state s = started();
  EXPECT_EQ(s.app.curfile, "New File");
  EXPECT_EQ(s.in.proj, "Project");
  EXPECT_EQ(s.in.ident, "Test");
  EXPECT_EQ(s.in.platemat, 0);
  // This value comes from the lookup in started(), which runs after the defaults are set.
  EXPECT_EQ(s.in.fyp, 225);  // the first row's yield stress for 20 mm
  EXPECT_EQ(s.in.e, 210000);
  EXPECT_EQ(s.in.ufb, 0.6f);
  EXPECT_EQ(s.in.uls, 0);
  EXPECT_EQ(s.in.l, 3000);
  EXPECT_EQ(s.in.s, 2000);
  EXPECT_EQ(s.in.t, 20.0f);
  EXPECT_EQ(s.in.sigx1, -100.0f);
  EXPECT_EQ(s.in.sigx2, -100.0f);
  EXPECT_EQ(s.in.sigy1, -30.0f);
  EXPECT_EQ(s.in.sigy3, -20.0f);
  EXPECT_EQ(s.in.tau, 40.0f);
  EXPECT_EQ(s.in.p, 0.0f);
  EXPECT_EQ(s.pl.fontsize, 11.0f);
  EXPECT_EQ(s.pl.drawwidth, 4);
  EXPECT_EQ(s.pl.pagelines, 64);
}

TEST(NewCase, PageMeasurement) {
  state s;
  // The callback stands in for measuring the page. The margin expected below is a tenth of its 105
  // columns, 10.5 with the fraction kept, so it has to be worked out after the callback has run.
  setdefaults(s, [](frame::printlayout& pl) { pl.pagecols = 105; });
  EXPECT_EQ(s.pl.pagecols, 105);
  EXPECT_DOUBLE_EQ(s.pl.leftmargin, 10.5);
}

}  // namespace
}  // namespace obrin1
