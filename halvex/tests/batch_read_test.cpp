// Reading a batch input file: the header into the case, 25 values per
// record into the records by the header's options, and the files that are
// refused whole.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "batch_testing.h"

namespace {

using batchtest::fixture;

TEST(BatchRead, HeaderGoesIntoTheCaseAndRecordsIntoTheBatch) {
  batchtest::world w;
  const std::string path = fixture("small.hvi");
  EXPECT_EQ(w.read(path), "");
  EXPECT_EQ(w.batch.batchcount, 3);
  EXPECT_EQ(w.batch.batchsel, 0);
  EXPECT_EQ(w.batch.batchfile, path);
  const auto& in = w.pc.input;
  EXPECT_EQ(in.proj, "North deck");
  EXPECT_EQ(in.fyp, 235);
  EXPECT_EQ(in.fys, 235);
  EXPECT_EQ(in.e, 210000);
  EXPECT_EQ(in.ufb, 0.6f);
  EXPECT_EQ(in.uls, 0);
  EXPECT_EQ(in.sniped, 0);
  EXPECT_EQ(in.contno, 0);
  EXPECT_EQ(in.ltrecno, 0);
  // the main window's case keeps its own identification until a record loads
  EXPECT_EQ(in.ident, "Test");

  const halvex::batchrec& r = w.batch.records[1];
  EXPECT_EQ(r.ident, "ST2");
  EXPECT_EQ(r.proftype, 1);
  EXPECT_EQ(r.d1, 200);
  EXPECT_EQ(r.d2, 90);
  EXPECT_EQ(r.d3, 9);
  EXPECT_EQ(r.d4, 12);
  EXPECT_EQ(r.l, 3000);
  EXPECT_EQ(r.lg, 3000);
  EXPECT_EQ(r.t, 20);
  EXPECT_EQ(r.s1, 650);
  EXPECT_EQ(r.s2, 550);
  EXPECT_EQ(r.lv1, 1800);
  EXPECT_EQ(r.lv2, 3000);
  EXPECT_EQ(r.sigx1, -80);
  EXPECT_EQ(r.sigx2, -120);
  EXPECT_EQ(r.sigy1, -30);
  EXPECT_EQ(r.sigy3, -20);
  EXPECT_EQ(r.tau, 30);
  EXPECT_EQ(r.p, 0.05f);
  // recommended factors and lt: the file's values are read and not kept
  EXPECT_EQ(r.lt, 0);
  EXPECT_EQ(r.kp, 0);
  EXPECT_EQ(r.ks, 0);
  EXPECT_EQ(r.k, 0);
  EXPECT_EQ(r.m, 0);
  EXPECT_EQ(w.batch.records[2].ident, "ST3");
  EXPECT_EQ(w.batch.records[2].tau, 140);
}

TEST(BatchRead, FactorValuesAreKeptByTheHeadersOptions) {
  {
    batchtest::world w;
    ASSERT_EQ(w.read(fixture("cont_manual.hvi")), "");
    EXPECT_EQ(w.pc.input.uls, 1);
    EXPECT_EQ(w.pc.input.contno, 1);
    const auto& r = w.batch.records[0];
    // kp, ks, mp, ms in the order of the output's factor columns
    EXPECT_EQ(r.kp, 0.9f);
    EXPECT_EQ(r.ks, 0.7);
    EXPECT_EQ(r.mp, 10);
    EXPECT_EQ(r.ms, 12);
    EXPECT_EQ(r.k, 0);
  }
  {
    batchtest::world w;
    ASSERT_EQ(w.read(fixture("sniped_manual.hvi")), "");
    EXPECT_EQ(w.pc.input.sniped, 1);
    EXPECT_EQ(w.pc.input.snipedno, 1);
    EXPECT_EQ(w.pc.input.contno, 0);  // the other option is left as it was
    const auto& r = w.batch.records[0];
    // the first and third factor values; the second and fourth (99) skipped
    EXPECT_EQ(r.k, 0.7f);
    EXPECT_EQ(r.m, 10);
    EXPECT_EQ(r.kp, 0);
    EXPECT_EQ(r.ms, 0);
  }
  {
    batchtest::world w;
    ASSERT_EQ(w.read(fixture("typed_lt.hvi")), "");
    EXPECT_EQ(w.pc.input.ltrecno, 1);
    EXPECT_EQ(w.batch.records[0].lt, 2500);
  }
}

TEST(BatchRead, OptionValuesOtherThanZeroCountAsOne) {
  batchtest::scratch dir;
  const std::string path =
      dir.write("opts.hvi", "\"P\",0,235,235,210000,0.6,-1,0,2,7\r\n" +
                                batchtest::record("A", 1, "0,200,90,9,12", "0.9,0.7,10,12",
                                                  batchtest::newcaseinputs));
  batchtest::world w;
  ASSERT_EQ(w.read(path), "");
  EXPECT_EQ(w.pc.input.uls, 1);
  EXPECT_EQ(w.pc.input.contno, 1);
  EXPECT_EQ(w.pc.input.ltrecno, 1);
  EXPECT_EQ(w.batch.records[0].ks, 0.7);
  EXPECT_EQ(w.batch.records[0].lt, 3000);
}

TEST(BatchRead, EveryRecordIsTwentyFiveValuesWhateverItsType) {
  batchtest::world w;
  ASSERT_EQ(w.read(fixture("families.hvi")), "");
  ASSERT_EQ(w.batch.batchcount, 9);
  const auto& r = w.batch.records;
  const char* const idents[] = {"L-table", "L-built", "T-table", "T-built", "Fb-table",
                                "Fb-built", "HP-table", "RHS", "U"};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(r[static_cast<std::size_t>(i)].ident, idents[i]);
    EXPECT_EQ(r[static_cast<std::size_t>(i)].proftype, i);
    EXPECT_EQ(r[static_cast<std::size_t>(i)].p, 0);
    EXPECT_EQ(r[static_cast<std::size_t>(i)].tau, 40);
  }
  EXPECT_EQ(r[0].lrow, 0);
  EXPECT_EQ(r[2].trow, 1);
  EXPECT_EQ(r[4].fbrow, 3);
  EXPECT_EQ(r[6].hprow, 16);
  EXPECT_EQ(r[3].d1, 400);
  EXPECT_EQ(r[3].d4, 15);
  // flat bar built up: H and tw are the 4th and 5th values
  EXPECT_EQ(r[5].d1, 150);
  EXPECT_EQ(r[5].d3, 12);
  EXPECT_EQ(r[7].d1, 200);
  EXPECT_EQ(r[7].d2, 100);
  EXPECT_EQ(r[7].d3, 10);
}

TEST(BatchRead, ExactlyOneHundredAndOneRecordsReadCompletely) {
  batchtest::scratch dir;
  batchtest::world w;
  ASSERT_EQ(w.read(dir.write("full.hvi", batchtest::manyrecords(101))), "");
  EXPECT_EQ(w.batch.batchcount, 101);
  EXPECT_EQ(w.batch.records[100].ident, "ST101");
}

// What a refused file must leave: the batch and the case as they were.
struct snapshot {
  halvex::batchdata batch;
  panelchecks::panelinput in;
  explicit snapshot(const batchtest::world& w) : batch(w.batch), in(w.pc.input) {}
  void expectunchanged(const batchtest::world& w) const {
    EXPECT_EQ(w.batch.batchcount, batch.batchcount);
    EXPECT_EQ(w.batch.batchfile, batch.batchfile);
    EXPECT_EQ(w.batch.batchsel, batch.batchsel);
    EXPECT_EQ(w.batch.header.proj, batch.header.proj);
    for (int i = 0; i < halvex::maxbatchrecords; ++i) {
      const auto& a = w.batch.records[static_cast<std::size_t>(i)];
      const auto& b = batch.records[static_cast<std::size_t>(i)];
      EXPECT_EQ(a.ident, b.ident);
      EXPECT_EQ(a.proftype, b.proftype);
      EXPECT_EQ(a.sigx1, b.sigx1);
      EXPECT_EQ(a.p, b.p);
    }
    EXPECT_EQ(w.pc.input.proj, in.proj);
    EXPECT_EQ(w.pc.input.fyp, in.fyp);
    EXPECT_EQ(w.pc.input.ufb, in.ufb);
    EXPECT_EQ(w.pc.input.sniped, in.sniped);
    EXPECT_EQ(w.pc.input.ltrecno, in.ltrecno);
  }
};

struct refusal {
  const char* file;      // a fixture, or "" for a written file
  const char* expected;  // after the path
};

TEST(BatchRead, BadFilesAreRefusedWholeWithAMessageNamingFileAndRecord) {
  const refusal cases[] = {
      {"not_number.hvi", ", record 2 (Text), line 3, column 65: not a number: \"abc\""},
      {"ends_inside.hvi",
       ", record 2 (Short): the file ends inside the record, after value 18 of 25"},
      {"header_only.hvi", ": the file holds no stiffener record after its header"},
      {"bad_header.hvi", ", header, line 1, column 13: not a number: \"x235\""},
      {"short_header.hvi", ", header: the file ends inside the header, after value 4 of 10"},
  };
  for (const refusal& c : cases) {
    SCOPED_TRACE(c.file);
    batchtest::world w;
    ASSERT_EQ(w.read(fixture("families.hvi")), "");  // what the window had
    const snapshot before(w);
    const std::string path = fixture(c.file);
    EXPECT_EQ(w.read(path), path + c.expected);
    before.expectunchanged(w);
  }
}

TEST(BatchRead, A102ndRecordRefusesTheFile) {
  batchtest::scratch dir;
  batchtest::world w;
  ASSERT_EQ(w.read(fixture("small.hvi")), "");
  const snapshot before(w);
  const std::string path = dir.write("over.hvi", batchtest::manyrecords(102));
  EXPECT_EQ(w.read(path), path + ", record 102, line 103: the file holds more than 101 records");
  before.expectunchanged(w);
}

TEST(BatchRead, AMissingFileCannotBeFound) {
  batchtest::world w;
  ASSERT_EQ(w.read(fixture("small.hvi")), "");
  const snapshot before(w);
  const std::string path = fixture("nosuchfile.hvi");
  EXPECT_EQ(w.read(path), "can't find file - " + path);
  before.expectunchanged(w);
}

TEST(BatchRead, ARowIsCheckedAgainstEveryTable) {
  struct c {
    int type;
    int row;
    const char* message;
  };
  const c cases[] = {
      {0, -1, "row -1 is not in the L table (rows 0 to 10)"},
      {2, 18, "row 18 is not in the T table (rows 0 to 17)"},
      {4, 19, "row 19 is not in the flat-bar table (rows 0 to 18)"},
      {6, 41, "row 41 is not in the HP table (rows 0 to 40)"},
  };
  batchtest::scratch dir;
  for (const c& k : cases) {
    const std::string path = dir.write(
        "rows.hvi", batchtest::header(0, 0, 0, 0) +
                        batchtest::record("R", k.type, std::to_string(k.row) + ",0,0,0,0",
                                          "0,0,0,0", batchtest::newcaseinputs));
    batchtest::world w;
    // read, and marked as no case
    EXPECT_EQ(w.read(path), "");
    EXPECT_EQ(w.batch.batchcount, 1);
    EXPECT_EQ(w.batch.records[0].unusable, k.message);
  }
  // the last row of each table is good
  const std::string path = dir.write(
      "rows.hvi", batchtest::header(0, 0, 0, 0) +
                      batchtest::record("R", 6, "40,0,0,0,0", "0,0,0,0", batchtest::newcaseinputs));
  batchtest::world w;
  EXPECT_EQ(w.read(path), "");
  EXPECT_EQ(w.batch.records[0].hprow, 40);
}

TEST(BatchRead, AnotherGoodFileReplacesTheWholeBatch) {
  batchtest::world w;
  ASSERT_EQ(w.read(fixture("families.hvi")), "");
  ASSERT_EQ(w.read(fixture("small.hvi")), "");
  EXPECT_EQ(w.batch.batchcount, 3);
  EXPECT_EQ(w.pc.input.proj, "North deck");
  // records beyond the new count hold nothing of the earlier file
  EXPECT_EQ(w.batch.records[3].ident, "");
  EXPECT_EQ(w.batch.records[8].proftype, 0);
}

}  // namespace

namespace {

// A named pipe chosen as the batch file is refused at once (with no writer
// an open would wait for ever), and the batch read before it stays.
TEST(BatchRead, NamedPipeIsRefusedWithoutBlocking) {
  batchtest::scratch dir;
  batchtest::world w;
  ASSERT_EQ(w.read(batchtest::fixture("small.hvi")), "");
  const auto before = w.batch.batchcount;
  const std::string file = w.batch.batchfile;
  const std::string fifo = dir.path("deck.hvi");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const std::string message = w.read(fifo);
  EXPECT_NE(message.find(fifo), std::string::npos) << message;
  EXPECT_NE(message.find("not a regular file"), std::string::npos) << message;
  EXPECT_EQ(w.batch.batchcount, before);
  EXPECT_EQ(w.batch.batchfile, file);
}

}  // namespace

namespace {

// A record of type 9 (or any code outside 0 to 8), or one whose table row
// lies outside its table, does not refuse the file: it is read whole (the
// records after it stay in place), marked with why it is no case, and not
// computed; its line says so, the other lines are computed.
TEST(BatchRead, ARecordThatIsNoCaseIsMarkedAndTheOthersAreComputed) {
  struct c {
    const char* file;
    const char* ident;
    const char* reason;
    const char* word;
  };
  const c cases[] = {
      {"bad_type.hvi", "I-beam", "profile type 9 is not one of 0 to 8",
       "not-computed:profile-type-9-is-not-one-of-0-to-8"},
      {"bad_row.hvi", "L-row", "row 11 is not in the L table (rows 0 to 10)",
       "not-computed:row-11-is-not-in-the-L-table-(rows-0-to-10)"},
  };
  for (const c& k : cases) {
    SCOPED_TRACE(k.file);
    batchtest::world w;
    ASSERT_EQ(w.read(fixture(k.file)), "");
    ASSERT_GE(w.batch.batchcount, 2);
    EXPECT_EQ(w.batch.records[1].ident, k.ident);
    EXPECT_EQ(w.batch.records[1].unusable, k.reason);
    EXPECT_EQ(w.batch.records[0].unusable, "");

    // The window's pick: the inputs of the record, no profile, no check.
    const auto ok = w.load(0);
    ASSERT_TRUE(ok.report.complete());
    const std::string okpl1 = w.pc.plate.buckrow[1].uftext;
    const auto r = w.load(1);
    ASSERT_TRUE(r.loaded);
    EXPECT_EQ(r.report.stoppedat, 1);
    EXPECT_EQ(r.report.fault, k.reason);
    EXPECT_EQ(w.pc.fault.reason, k.reason);
    EXPECT_EQ(w.pc.input.ident, k.ident);
    EXPECT_FALSE(r.profile.valid);
    EXPECT_FALSE(w.props.valid);
    EXPECT_NE(r.profile.caption.find(k.reason), std::string::npos);

    // The output: every line with its columns, this one not computed.
    const std::string text = w.text();
    std::vector<std::string> lines;
    for (std::size_t a = 0, b; (b = text.find("\r\n", a)) != std::string::npos; a = b + 2) {
      lines.push_back(text.substr(a, b - a));
    }
    ASSERT_EQ(lines.size(), 11u + static_cast<std::size_t>(w.batch.batchcount));
    const std::string& bad = lines[12];
    EXPECT_EQ(bad.rfind(std::string(k.ident) + " - - - - - ", 0), 0u) << bad;
    EXPECT_NE(bad.find(std::string(" ") + k.word + "  -   -"), std::string::npos) << bad;
    EXPECT_EQ(bad.substr(bad.size() - 8), " -/- -/-");
    // the records around it are computed with their own profiles
    EXPECT_NE(lines[11].find(" " + okpl1 + "/"), std::string::npos) << lines[11];
    EXPECT_EQ(lines[11].find("not-computed"), std::string::npos);
    if (lines.size() > 13) {
      EXPECT_EQ(lines[13], lines[11]);
    }
  }
}

}  // namespace
