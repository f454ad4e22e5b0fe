// The case file: the new case line by line, round trips, damaged files that
// must change nothing, texts the file cannot hold, the decimal comma.
#include "halvex/core/casefile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "frame/core/fileio.h"
#include "halvex/core/inputs.h"
#include "started.h"

namespace {

namespace fs = std::filesystem;
using halvex::casefiletext;
using halvex::readinput;
using halvex::writeinput;

// A folder of its own for each test.
class CaseFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("halvex-casefile-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string path(const std::string& name) const { return (dir / name).string(); }
  static std::string content(const std::string& p) { return frame::readfile(p); }
  static void write(const std::string& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
  }
  fs::path dir;
};

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
    if (end == std::string::npos) break;
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& l : v) s += l + "\r\n";
  return s;
}

// The new case as the file holds it: the new-case values (the L built-up
// 200 x 90 x 9 x 12 with A = 188 x 9 + 90 x 12 = 2772), fyp 225 for
// S235JRG2 at t = 20 (band 16 < t <= 40), fys 235 at tmat 12.
const std::vector<std::string> newcaselines = {
    "\"Project\"", "\"Test\"", "0", "0", "0", "0", "0", "0", "0", "1", "0", "0", "0", "0",
    "0.6", "225", "235", "210000", "3000", "600", "600", "3000", "3000", "3000", "3000", "20",
    "-100", "-100", "-30", "-30", "40", "0", "2772", "200", "90", "9", "12", "1", "1", "1",
    "1", "1", "8", "8", "8", "0.8"};

TEST_F(CaseFile, NewCaseWrittenLineByLine) {
  halvex::state s = halvextest::started();
  ASSERT_EQ(newcaselines.size(), 46u);
  EXPECT_EQ(lines(casefiletext(s)), newcaselines);
  const std::string p = path("new.hvx");
  writeinput(s, p);
  EXPECT_EQ(content(p), joined(newcaselines));
  EXPECT_EQ(s.app.curfile, p);
}

// Every displayed box and result text of a state.
struct shown {
  std::vector<std::string> boxes;
  std::vector<std::string> rows;
  bool operator==(const shown&) const = default;
};

shown whatisshown(const halvex::state& s) {
  shown out;
  for (halvex::box b : halvex::allboxes()) out.boxes.push_back(halvex::boxtext(s, b));
  const auto& pc = s.pc;
  for (const auto* r : {&pc.plate.buckrow[1], &pc.plate.buckrow[2], &pc.plate.latrow[1], &pc.plate.latrow[2],
                        &pc.plindrowp, &pc.plindrows, &pc.stindrows, &pc.stindrowp}) {
    out.rows.push_back(r->label + r->terms + r->uftext + r->limittext);
  }
  return out;
}

TEST_F(CaseFile, RoundTripGivesTheSameCaseAndResults) {
  struct variant {
    const char* name;
    void (*edit)(halvex::state&);
  } variants[] = {
      {"new case", [](halvex::state&) {}},
      {"sniped, user factors, pressure, more decimals than shown",
       [](halvex::state& s) {
         auto& in = s.pc.input;
         in.proj = "Deck, frame 12";
         in.ident = "Stiffener 7";
         in.sniped = 1;
         in.snipedno = 1;
         in.stks = 0.75f;
         in.stms = 10.25f;
         in.p = 0.0525f;
         in.t = 12.345f;  // shown as 12.3, stored in full
         in.sigx1 = -123.456f;
         in.uls = 1;
         in.ltrecno = 1;
         in.lt = 1234.5f;
         in.s[1] = 650;
         in.lv[1] = 1800;
       }},
      {"continuous, user factors, T built up",
       [](halvex::state& s) {
         auto& in = s.pc.input;
         in.contno = 1;
         in.stkpc = 0.9f;
         in.stksc = 1.1f;
         in.stmpc = 10;
         in.stmsc = 12;
         s.profile.proftype = profiles::proftypes::tbuiltup;
         s.profile.h = 250;
         s.profile.b = 100;
         s.profile.tw = 10;
         s.profile.tf = 14;
         in.platemat = 2;
         in.stiffmat = 17;  // the user row: fys as typed
         in.fys = 333.5f;
       }},
  };
  for (const auto& v : variants) {
    SCOPED_TRACE(v.name);
    halvex::state s = halvextest::started();
    v.edit(s);
    halvex::followcase(s);
    halvex::recalculate(s);
    const std::string p = path("case.hvx");
    writeinput(s, p);

    halvex::state r = halvextest::started();
    readinput(r, p);
    EXPECT_EQ(r.app.curfile, p);
    halvex::followcase(r);
    halvex::recalculate(r);
    EXPECT_EQ(casefiletext(r), casefiletext(s));
    EXPECT_EQ(whatisshown(r), whatisshown(s));
    EXPECT_EQ(r.pc.input.proj, s.pc.input.proj);
    // Double fields keep 15 digits in the file.
    EXPECT_NEAR(r.pc.input.t, s.pc.input.t, 1e-13);
    EXPECT_EQ(r.pc.input.p, s.pc.input.p);
    EXPECT_EQ(r.stiffprof, s.stiffprof);
  }
}

TEST_F(CaseFile, DoubleFieldKeepsWhatWasTyped) {
  // t is double; typed 12.345 it holds the single-precision value, which the
  // file keeps with 15 digits, while the box shows one decimal.
  halvex::state s = halvextest::started();
  s.pc.input.t = 12.345f;
  EXPECT_EQ(lines(casefiletext(s))[25], "12.3450002670288");
  EXPECT_EQ(halvex::boxtext(s, halvex::box::it), "12.3");
  s.pc.input.p = 0.0525f;  // single: 7 digits
  EXPECT_EQ(lines(casefiletext(s))[31], "0.0525");
}

// A damaged file: the case, the current file and every record stay as they
// were, and the message names the file and what is wrong.
TEST_F(CaseFile, DamagedFilesChangeNothing) {
  struct damage {
    const char* name;
    int line;            // 1-based line to replace (0: none)
    const char* value;   // its new text
    int drop;            // lines dropped at the end
    const char* append;  // text appended
    const char* reason;  // a piece of the message
  } damages[] = {
      {"45 values", 0, "", 1, "", "the file ends before this"},
      {"no number", 15, "abc", 0, "", "UFb"},
      {"a text for a number", 19, "\"3000\"", 0, "", "a text where a number was expected"},
      {"16-bit overflow", 3, "40000", 0, "", "whole number out of range"},
      {"beyond single precision", 18, "1E+39", 0, "", "too large for its field"},
      {"not a number at all", 26, "nan", 0, "", "not a number"},
      {"infinity", 27, "inf", 0, "", "not a number"},
      {"profile type 10", 10, "10", 0, "", "10 is not one of 0 to 9"},
      {"profile type -1", 10, "-1", 0, "", "-1 is not one of 0 to 9"},
      {"plate material past the table", 3, "18", 0, "", "row 18 of the material table matpl.dat"},
      {"stiffener material below 0", 4, "-1", 0, "", "matst.dat"},
      {"L row in use outside the table", 12, "11", 0, "", "row 11 of the profile table lprof.dat"},
      {"HP row beyond the table's limit", 11, "46", 0, "", "outside the profile table hprof.dat"},
      {"flat-bar row below 0", 14, "-2", 0, "", "fprof.dat"},
      {"empty file", 0, "", 46, "", "the file ends before this"},
  };
  for (const auto& d : damages) {
    SCOPED_TRACE(d.name);
    halvex::state s = halvextest::started();
    // An L table of 11 rows, so the L row of an L-table case is checked
    // against it.
    s.tables.lprof.last = 10;
    std::vector<std::string> l = newcaselines;
    // L from the table; a new string moved in: GCC 12 at -O3 warns falsely
    // (-Wrestrict) on assigning the text in place.
    l[9] = std::string("0");
    if (d.line > 0) l[static_cast<std::size_t>(d.line - 1)] = d.value;
    l.resize(l.size() - static_cast<std::size_t>(d.drop));
    const std::string p = path("damaged.hvx");
    write(p, joined(l) + d.append);

    s.pc.input.proj = "Before";
    s.pc.input.t = 33;
    const std::string before = casefiletext(s);
    const std::string curfile = s.app.curfile;
    try {
      readinput(s, p);
      ADD_FAILURE() << "read without a complaint";
    } catch (const halvex::casefileerror& e) {
      EXPECT_EQ(e.path(), p);
      EXPECT_NE(std::string(e.what()).find("can't read file - " + p), std::string::npos) << e.what();
      EXPECT_NE(e.reason().find(d.reason), std::string::npos) << e.reason();
    }
    EXPECT_EQ(casefiletext(s), before);
    EXPECT_EQ(s.app.curfile, curfile);
  }
}

// A file of a later version, with values added after the 46th, opens with
// the 46 values; what follows them is not read, even what no field could
// take. A file that ends before the 46th is still refused (above).
TEST_F(CaseFile, ValuesAfterThe46thAreIgnored) {
  std::vector<std::string> l = newcaselines;
  l[25] = "25";  // t, to see the file was taken
  const std::string p = path("later.hvx");
  write(p, joined(l) + "7\r\n\"a later field\"\r\n1E+39\r\n40000\r\n");
  halvex::state s = halvextest::started();
  readinput(s, p);
  EXPECT_EQ(s.pc.input.t, 25);
  EXPECT_EQ(s.app.curfile, p);
  EXPECT_EQ(casefiletext(s), joined(l));
}

// The inner corner radius on line 40 is a full real in this file (the
// girder calculator keeps it in single precision in its own): what the
// file holds is written back digit for digit.
TEST_F(CaseFile, InnerRadiusKeepsItsDigits) {
  for (const char* ri : {"1.1", "1.10000002384186", "0.123456789012345", "-2.5", "1E-300"}) {
    SCOPED_TRACE(ri);
    std::vector<std::string> l = newcaselines;
    l[39] = ri;
    const std::string p = path("ri.hvx");
    write(p, joined(l));
    halvex::state s = halvextest::started();
    readinput(s, p);
    EXPECT_EQ(casefiletext(s), joined(l));
  }
}

TEST_F(CaseFile, RowsOfTablesNotInUseOnlyWithinTheirLimits) {
  // A built-up L stores rows of the tables too; they select nothing and are
  // accepted within the tables' row limits, even for empty tables.
  halvex::state s = halvextest::started();
  std::vector<std::string> l = newcaselines;
  l[10] = "45";  // HP row, limit 46
  l[11] = "20";  // L row, limit 21
  const std::string p = path("rows.hvx");
  write(p, joined(l));
  readinput(s, p);
  EXPECT_EQ(s.profile.hprow, 45);
  EXPECT_EQ(s.profile.lrow, 20);
}

TEST_F(CaseFile, MissingFileIsNotFoundAndChangesNothing) {
  halvex::state s = halvextest::started();
  const std::string before = casefiletext(s);
  try {
    readinput(s, path("nowhere.hvx"));
    ADD_FAILURE();
  } catch (const frame::fileerror& e) {
    EXPECT_EQ(e.what_kind(), frame::fileerror::kind::notfound);
  }
  EXPECT_EQ(casefiletext(s), before);
  EXPECT_EQ(s.app.curfile, "New File");
}

TEST_F(CaseFile, WriteFailureKeepsTheOldFileAndTheCurrentName) {
  halvex::state s = halvextest::started();
  const std::string p = path("kept.hvx");
  writeinput(s, p);
  const std::string old = content(p);
  s.pc.input.t = 25;
  // A folder that does not exist: nothing can be written there.
  EXPECT_THROW(writeinput(s, path("no/such/folder/case.hvx")), frame::fileerror);
  EXPECT_EQ(s.app.curfile, p);
  EXPECT_EQ(content(p), old);
  // A target that is a folder: the rename fails, the folder stays.
  fs::create_directories(dir / "afolder.hvx" / "inside");
  EXPECT_THROW(writeinput(s, path("afolder.hvx")), frame::fileerror);
  EXPECT_TRUE(fs::is_directory(dir / "afolder.hvx" / "inside"));
  EXPECT_EQ(s.app.curfile, p);
  // no temporary file is left behind
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir)) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1);
}

TEST_F(CaseFile, QuotesAndLineBreaksCannotCorruptTheFile) {
  halvex::state s = halvextest::started();
  s.pc.input.proj = "Deck \"A\"\r\nframe 3";
  s.pc.input.ident = "say \"hi\"\n";
  const std::string p = path("quotes.hvx");
  writeinput(s, p);
  const auto l = lines(content(p));
  ASSERT_EQ(l.size(), 46u);
  EXPECT_EQ(l[0], "\"Deck Aframe 3\"");
  EXPECT_EQ(l[1], "\"say hi\"");
  halvex::state r = halvextest::started();
  readinput(r, p);
  EXPECT_EQ(r.pc.input.proj, "Deck Aframe 3");
  EXPECT_EQ(r.pc.input.ident, "say hi");
  EXPECT_EQ(casefiletext(r), content(p));

  // The box stores what the file can hold, so the case in the window and in
  // the file are the same.
  halvex::takebox(s, halvex::box::iproj, "Deck \"B\"", halvex::road::leave);
  EXPECT_EQ(s.pc.input.proj, "Deck B");
}

TEST_F(CaseFile, ReaderAcceptsTheFreeFormsOfNumbers) {
  // Commas between values, numbers without a digit before the point and
  // in exponent notation, LF line ends.
  std::vector<std::string> l = newcaselines;
  l[45] = ".8";
  l[14] = "6E-01";
  l[26] = "-1.0E+2";
  std::string text;
  for (std::size_t i = 0; i < l.size(); ++i) text += l[i] + (i % 2 == 0 ? "," : "\n");
  const std::string p = path("free.hvx");
  write(p, text);
  halvex::state s = halvextest::started();
  readinput(s, p);
  EXPECT_EQ(lines(casefiletext(s)), newcaselines);
}

TEST_F(CaseFile, DecimalCommaLocaleWritesAndReadsPoints) {
  halvextest::decimalcomma comma;
  halvex::state s = halvextest::started();
  s.pc.input.t = 12.5f;
  s.pc.input.p = -0.05f;
  EXPECT_EQ(halvex::boxtext(s, halvex::box::it), "12,5");
  const std::string p = path("comma.hvx");
  writeinput(s, p);
  const auto l = lines(content(p));
  EXPECT_EQ(l[25], "12.5");
  EXPECT_EQ(l[31], "-0.05");
  EXPECT_EQ(l[14], "0.6");
  halvex::state r = halvextest::started();
  readinput(r, p);
  EXPECT_EQ(r.pc.input.t, 12.5);
  EXPECT_EQ(r.pc.input.p, -0.05f);
  EXPECT_EQ(halvex::boxtext(r, halvex::box::ip1), "-0,050");
}

}  // namespace

namespace {

// Open and Save again, as often as a user may: the file stays as it was.
TEST_F(CaseFile, OpenThenSaveWritesTheSameFile) {
  const halvex::state shipped = halvextest::started();
  const profiles::proftable& hp = shipped.tables.hprof;
  ASSERT_EQ(hp.last, 40);  // the 41 shipped HP rows
  for (int row = 0; row <= hp.last; ++row) {
    SCOPED_TRACE("HP row " + std::to_string(row));
    halvex::state s = shipped;
    s.profile.proftype = profiles::proftypes::hp;
    s.profile.hprow = static_cast<std::int16_t>(row);
    ASSERT_TRUE(profiles::applyrow(s.tables, s.profile.proftype, s.profile, s.props));
    halvex::followcase(s);
    // the area is the table's, to the last digit
    EXPECT_EQ(s.props.a, static_cast<double>(hp.rows[static_cast<std::size_t>(row)][5]));
    const std::string p = path("hp.hvx");
    writeinput(s, p);
    const std::string first = content(p);
    for (int round = 0; round < 3; ++round) {
      halvex::state r = shipped;
      readinput(r, p);
      halvex::followcase(r);
      halvex::recalculate(r);
      writeinput(r, p);
      ASSERT_EQ(content(p), first) << "round " << round;
    }
  }
  // A user's HP area that is no table value stays as typed.
  halvex::state s = shipped;
  s.profile.proftype = profiles::proftypes::hp;
  ASSERT_TRUE(profiles::applyrow(s.tables, s.profile.proftype, s.profile, s.props));
  s.props.a = 1234.56789012345;
  halvex::followcase(s);
  const std::string p = path("user.hvx");
  writeinput(s, p);
  const std::string first = content(p);
  EXPECT_EQ(lines(first)[32], "1234.56789012345");
  for (int round = 0; round < 3; ++round) {
    halvex::state r = shipped;
    readinput(r, p);
    halvex::followcase(r);
    writeinput(r, p);
    ASSERT_EQ(content(p), first);
  }
}

// A case the reader takes is written so that it reads back.
TEST_F(CaseFile, TheLargestDoubleIsWrittenSoItReadsBack) {
  std::vector<std::string> l = newcaselines;
  l[18] = "1.7976931348623157E+308";  // l, a double field
  l[25] = "-1.7976931348623157E+308";  // t
  const std::string p = path("huge.hvx");
  write(p, joined(l));
  halvex::state s = halvextest::started();
  readinput(s, p);
  EXPECT_EQ(s.pc.input.l, std::numeric_limits<double>::max());
  const std::string again = path("again.hvx");
  writeinput(s, again);
  EXPECT_EQ(lines(content(again))[18], "1.79769313486231E+308");
  halvex::state r = halvextest::started();
  EXPECT_NO_THROW(readinput(r, again));
  EXPECT_EQ(r.app.curfile, again);
  EXPECT_EQ(casefiletext(r), content(again));
}

TEST_F(CaseFile, TheSumOfTheSpacingsIsStoredChecked) {
  std::vector<std::string> l = newcaselines;
  l[19] = "650";
  l[20] = "700.5";
  const std::string p = path("spacings.hvx");
  write(p, joined(l));
  halvex::state s = halvextest::started();
  readinput(s, p);
  EXPECT_EQ(s.pc.input.ssum, 1350.5f);  // kept by the reader itself

  // Two spacings that fit single precision, 3E+38 each, but not their sum
  l[19] = "3E+38";
  l[20] = "3E+38";
  write(p, joined(l));
  halvex::state r = halvextest::started();
  const std::string before = casefiletext(r);
  try {
    readinput(r, p);
    ADD_FAILURE() << "a sum beyond single precision was taken";
  } catch (const halvex::casefileerror& e) {
    EXPECT_NE(e.reason().find("s1, s2"), std::string::npos) << e.reason();
  }
  EXPECT_EQ(casefiletext(r), before);
  EXPECT_EQ(r.pc.input.ssum, 1200);
}

// A case stored by an earlier version on Windows, in the Windows-1252 code
// page: the texts read as typed there, and the next save writes UTF-8 (the
// same case stored in UTF-8 reads the same and is written byte for byte).
TEST_F(CaseFile, Windows1252CaseFileReadsAndSavesAsUtf8) {
  const std::string dir = KORVEL_ENCODINGS_DIR;
  const std::string utf8 = content(dir + "/prove_utf8.hvx");
  for (const char* name : {"/prove_1252.hvx", "/prove_utf8.hvx"}) {
    halvex::state s = halvextest::started();
    readinput(s, dir + name);
    EXPECT_EQ(s.pc.input.proj, "Prøve") << name;
    EXPECT_EQ(s.pc.input.ident, "Bjälke 3 – Ø 20 €") << name;
    EXPECT_EQ(halvex::boxtext(s, halvex::box::iproj), "Prøve") << name;
    const std::string saved = path("saved.hvx");
    writeinput(s, saved);
    EXPECT_EQ(content(saved), utf8) << name;
  }
}

}  // namespace

namespace {

// File > Open of a named pipe: refused at once, the case unchanged.
TEST_F(CaseFile, NamedPipeIsRefusedWithoutBlocking) {
  halvex::state s = halvextest::started();
  s.pc.input.t = 17;
  const std::string fifo = path("pipe.hvx");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  try {
    readinput(s, fifo);
    ADD_FAILURE() << "read a pipe";
  } catch (const frame::fileerror& e) {
    EXPECT_EQ(e.what_kind(), frame::fileerror::kind::unreadable);
  }
  EXPECT_EQ(s.pc.input.t, 17);
  EXPECT_EQ(s.app.curfile, "New File");
}

}  // namespace

namespace {

// A case whose stiffener check is stopped is saved without the recommended
// values of an earlier case: they are written as 0, which reads back, and
// Open then Save writes the same file again.
TEST_F(CaseFile, RecommendedValuesNotComputedAreSavedAsZero) {
  halvex::state s = halvextest::started();
  s.pc.input.tau = 140;  // the Ctau root is negative: no stiffener check
  halvex::recalculate(s);
  ASSERT_TRUE(s.pc.flags.ctauerr);
  const std::string p = path("stopped.hvx");
  writeinput(s, p);
  std::vector<std::string> expected = newcaselines;
  expected[30] = "140";
  expected[21] = "0";                                           // lt
  for (int k : {40, 41, 42, 43}) expected[static_cast<std::size_t>(k)] = "0";  // continuous k, m
  EXPECT_EQ(lines(content(p)), expected);
  halvex::state r = halvextest::started();
  readinput(r, p);
  halvex::followcase(r);
  halvex::recalculate(r);
  EXPECT_TRUE(r.pc.flags.ctauerr);
  writeinput(r, p);
  EXPECT_EQ(lines(content(p)), expected);
  // Once the check is made the recommended values are written again.
  r.pc.input.tau = 40;
  halvex::recalculate(r);
  writeinput(r, p);
  std::vector<std::string> made = newcaselines;
  EXPECT_EQ(lines(content(p)), made);
}

}  // namespace
