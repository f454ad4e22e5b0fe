// The rolled-profile tables: readers, list texts and row appliers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>

#include "frame/core/mattable.h"
#include "frame/core/numfmt.h"
#include "profiles/core/profile.h"
#include "profiles/core/proftables.h"

namespace {

namespace fs = std::filesystem;
using profiles::proftable;
using profiles::proftables;

// Reads the four tables afresh for each test that calls it. A read message fails the calling test
// but does not stop it, so the tables come back in either case.
proftables shipped() {
  frame::appstate app;
  app.apppath = KORVEL_DATA_DIR;
  proftables t;
  EXPECT_TRUE(profiles::readproftables(app, t).empty());
  return t;
}

// A scratch folder for damaged tables, removed afterwards.
class scratch {
 public:
  // The process id keeps test processes that run at the same time apart. Within one process every
  // object gets the same folder, so only one may be alive at a time: the first to be destroyed
  // deletes it.
  scratch() : dir_(fs::temp_directory_path() / ("proftables-" + std::to_string(::getpid()))) {
    fs::create_directories(dir_);
  }
  ~scratch() { fs::remove_all(dir_); }
  // Returns the full path because the reader takes one and its messages are expected to quote it.
  std::string write(const std::string& name, const std::string& content) const {
    const fs::path p = dir_ / name;
    // Binary mode keeps the line ends exactly as given, which the layout cases depend on. The
    // temporary stream is closed at the end of this statement, so the content is on file before a
    // reader opens it.
    std::ofstream(p, std::ios::binary) << content;
    return p.string();
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  frame::appstate app() const {
    frame::appstate a;
    a.apppath = dir_.string();
    return a;
  }

 private:
  fs::path dir_;
};

std::string rows(int n, const std::string& row) {
  std::string s;
  for (int i = 0; i < n; ++i) s += row + "\r\n";
  return s;
}

// Switches the number locale to a decimal comma for its own lifetime. The destructor restores the
// point even when a failed ASSERT leaves the test early, so later tests are not affected.
class decimalcomma {
 public:
  decimalcomma() { frame::setnumberlocale({",", "."}); }
  ~decimalcomma() { frame::setnumberlocale({".", ","}); }
};

TEST(ProfileTables, ShippedTablesReadWhole) {
  const proftables t = shipped();
  struct expect {
    const char* name;
    const proftable& table;
    int rows;
    std::vector<float> first, last;
  } tables[] = {
      {"hprof", t.hprof, 41, {80, 6, 14, 4, 620}, {430, 17, 62.5f, 19.5f, 10300}},
      {"lprof", t.lprof, 11, {200, 90, 9, 12}, {400, 120, 11.5f, 23}},
      {"tprof", t.tprof, 18, {300, 200, 10, 15}, {1500, 500, 20, 40}},
      {"fprof", t.fprof, 19, {100, 10}, {250, 25}},
  };
  for (const auto& e : tables) {
    SCOPED_TRACE(e.name);
    // last is the index of the last row, not a count: 41 rows give 40.
    EXPECT_EQ(e.table.last, e.rows - 1);
    for (std::size_t k = 0; k < e.first.size(); ++k) {
      // Columns count from 1, so the expected value k sits in column k + 1; for HP, column 1 is H
      // = 80 and column 5 is A = 620.
      EXPECT_EQ(e.table.rows[0][k + 1], e.first[k]) << "column " << k + 1;
      EXPECT_EQ(e.table.rows[static_cast<std::size_t>(e.rows - 1)][k + 1], e.last[k]);
    }
  }
  // HP 200 x 10 (row 16) and 200 x 11.5 (row 17): c 28, r 8, A 2560 and 2860
  EXPECT_EQ(t.hprof.rows[16][1], 200);
  EXPECT_EQ(t.hprof.rows[16][2], 10);
  EXPECT_EQ(t.hprof.rows[16][5], 2560);
  EXPECT_EQ(t.hprof.rows[17][2], 11.5f);
  EXPECT_EQ(t.hprof.rows[17][5], 2860);
}

TEST(ProfileTables, ListTextsInBothSeparators) {
  const proftables t = shipped();
  // The second argument is the stored row, which comes back as the selected entry.
  const auto hp = profiles::fillhpcombo(t.hprof, 0);
  const auto l = profiles::filllcombo(t.lprof, 2);
  const auto tt = profiles::filltcombo(t.tprof, 13);
  const auto fb = profiles::fillfbcombo(t.fprof, 18);
  EXPECT_EQ(hp.items.size(), 41u);
  EXPECT_EQ(l.items.size(), 11u);
  EXPECT_EQ(tt.items.size(), 18u);
  EXPECT_EQ(fb.items.size(), 19u);
  EXPECT_EQ(hp.items[0], "HP80x6");
  EXPECT_EQ(hp.items[17], "HP200x11.5");
  EXPECT_EQ(hp.items[40], "HP430x17");
  EXPECT_EQ(l.items[2], "L250x90x10.5x15");
  EXPECT_EQ(tt.items[0], "T300x200x10x15");
  EXPECT_EQ(tt.items[13], "T1000x400x15x30");
  EXPECT_EQ(fb.items[0], "Fb100x10");
  // the stored row's entry is the one shown
  EXPECT_EQ(hp.selected, 0);
  EXPECT_EQ(l.selected, 2);
  EXPECT_EQ(tt.selected, 13);
  EXPECT_EQ(fb.selected, 18);

  // Declared after the checks with a decimal point, since it governs everything from here to the
  // end of the test.
  const decimalcomma comma;
  EXPECT_EQ(profiles::fillhpcombo(t.hprof, 0).items[17], "HP200x11,5");
  EXPECT_EQ(profiles::filllcombo(t.lprof, 0).items[10], "L400x120x11,5x23");
  EXPECT_EQ(profiles::filltcombo(t.tprof, 0).items[13], "T1000x400x15x30");
}

TEST(ProfileTables, FreeListLayoutsReadAlike) {
  const scratch dir;
  const std::string layouts[] = {
      "200 90 9 12\r\n250 90 10.5 15\r\n",   // one row a line, as shipped
      "200 90\n9 12 250\n90 10.5\n15\n",     // rows split over lines
      "200,90,9,12,250,90,10.5,15",          // commas, one line, no line end
      "  200  90  9  12   250 90 10.5 15\r\n\r\n",  // blanks and a blank last line
  };
  for (const auto& content : layouts) {
    SCOPED_TRACE(content);
    proftable t = profiles::makeproftable(4, 21);
    EXPECT_EQ(profiles::readproftable(dir.write("lprof.dat", content), t), "");
    // The reader counts numbers, not lines: 8 numbers at 4 a row make 2 rows, so last is 1 in each
    // layout. The ASSERT guards the row 1 checks that follow.
    ASSERT_EQ(t.last, 1);
    EXPECT_EQ(t.rows[1][1], 250);
    EXPECT_EQ(t.rows[1][3], 10.5f);
    EXPECT_EQ(t.rows[1][4], 15);
  }
}

TEST(ProfileTables, RowLimitsAndEmptyFiles) {
  const scratch dir;
  struct lcase {
    const char* what;
    int columns, limit, rowsinfile;
    bool whole;
  } cases[] = {
      {"46 HP rows", 5, 46, 46, true},
      {"47 HP rows", 5, 46, 47, false},
      {"21 L rows", 4, 21, 21, true},
      {"22 L rows", 4, 21, 22, false},
      {"22 flat bars", 2, 21, 22, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The row text must have as many numbers as the table has columns, otherwise the file would
    // hold a different number of rows than the case states.
    const std::string row = c.columns == 5 ? "200 10 28 8 2560" : c.columns == 4 ? "200 90 9 12" : "100 10";
    const std::string path = dir.write("table.dat", rows(c.rowsinfile, row));
    proftable t = profiles::makeproftable(c.columns, c.limit);
    const std::string m = profiles::readproftable(path, t);
    if (c.whole) {
      EXPECT_EQ(m, "");
      // Exactly the limit is still accepted: 46 rows give last 45.
      EXPECT_EQ(t.last, c.rowsinfile - 1);
    } else {
      // an over-long table is not used at all, and the message names it
      EXPECT_NE(m.find(path), std::string::npos) << m;
      EXPECT_NE(m.find("more than " + std::to_string(c.limit) + " rows"), std::string::npos) << m;
      EXPECT_EQ(t.last, -1);
      // The values are cleared too, not merely hidden by last = -1.
      EXPECT_EQ(t.rows[0][1], 0);
      EXPECT_TRUE(profiles::fillhpcombo(t, 0).items.empty());
    }
    // The column count and the row limit survive a refused read, so the same table can be read
    // again.
    EXPECT_EQ(t.columns, c.columns);
    EXPECT_EQ(t.maxrows, c.limit);
  }
  proftable t = profiles::makeproftable(2, 21);
  // An empty file is no error: there is no message, yet last is -1 just as for a refused table.
  EXPECT_EQ(profiles::readproftable(dir.write("empty.dat", ""), t), "");
  EXPECT_EQ(t.last, -1);
  const auto list = profiles::fillfbcombo(t, 0);
  EXPECT_TRUE(list.items.empty());
  EXPECT_EQ(list.selected, -1);
}

TEST(ProfileTables, DamagedAndMissingTablesAreEmptyWithAMessage) {
  const scratch dir;
  struct dcase {
    const char* what;
    const char* content;
    const char* says;
  } cases[] = {
      {"ends inside a row", "200 90 9 12\r\n250 90 9\r\n", "row 2 is not 4 numbers"},
      {"a word", "200 90 9 12\r\n250 ninety 9 13\r\n", "\"ninety\""},
      {"a quoted text", "\"L\" 200 90 9 12\r\n", "row 1"},
      {"beyond single range", "1e39 90 9 12\r\n", "row 1"},
      {"not a number at all", "inf 90 9 12\r\n", "\"inf\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    proftable t = profiles::makeproftable(4, 21);
    t.last = 3;  // what a previous table held is gone
    const std::string path = dir.write("lprof.dat", c.content);
    const std::string m = profiles::readproftable(path, t);
    EXPECT_NE(m.find(path), std::string::npos) << m;
    // Row numbers in the messages start at 1, so the short second line is row 2. 1e39 is refused
    // because a float ends near 3.4e38.
    EXPECT_NE(m.find(c.says), std::string::npos) << m;
    EXPECT_EQ(t.last, -1);
    EXPECT_EQ(t.rows[0][1], 0);
  }
  // a missing table: the frame's "can't find file - " and the full path
  proftables t = shipped();
  // The tables go in filled and the folder is still empty, so this also shows that a missing file
  // wipes the earlier rows instead of keeping them.
  const auto messages = profiles::readproftables(dir.app(), t);
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[0], frame::cantfindfile + dir.path("hprof.dat"));
  EXPECT_EQ(messages[3], frame::cantfindfile + dir.path("fprof.dat"));
  EXPECT_EQ(t.hprof.last, -1);
  EXPECT_EQ(t.fprof.last, -1);
  // the other tables are read and kept when one is damaged
  dir.write("hprof.dat", "80 6 14 4\r\n");
  dir.write("lprof.dat", "200 90 9 12\r\n");
  const auto one = profiles::readproftables(dir.app(), t);
  ASSERT_EQ(one.size(), 3u);  // hprof damaged, tprof and fprof missing
  // Four numbers are one short of an HP row, so this message is about damage, while the other two
  // are about absent files.
  EXPECT_NE(one[0].find("hprof.dat"), std::string::npos);
  EXPECT_EQ(t.lprof.last, 0);
}

TEST(ProfileTables, RowAppliersTakeTheStoredRow) {
  const proftables t = shipped();
  // HP 200 x 10: c 28, r 8, A 2560 and B = 28 + 10 - 8 / 2 = 34
  profiles::stiffprofile p;
  profiles::sectionprops s;
  p.hprow = 16;
  const auto hp = profiles::applyhprow(t.hprof, p, s);
  // The result is empty when the row does not exist, so it has to be checked before it is
  // dereferenced below.
  ASSERT_TRUE(hp);
  EXPECT_EQ(p.h, 200);
  EXPECT_EQ(p.tw, 10);
  EXPECT_EQ(p.c, 28);
  EXPECT_EQ(p.r, 8);
  EXPECT_EQ(s.a, 2560);
  EXPECT_EQ(p.b, 34);
  const profiles::labelset hplabels = {{"sth", "200"}, {"sttw", "10.0"}, {"stc", "28.0"},
                                       {"strr", "8.0"}, {"stb", "34.0"}, {"sta", "2560.0"}};
  // Comparing the whole set also catches a missing or an extra label, which single lookups would
  // not.
  EXPECT_EQ(*hp, hplabels);
  // L 250 x 90 x 10.5 x 15: B without decimals, the thicknesses with one
  p.lrow = 2;
  const auto l = profiles::applylrow(t.lprof, p);
  ASSERT_TRUE(l);
  EXPECT_EQ(p.b, 90);
  EXPECT_EQ(p.tw, 10.5);
  EXPECT_EQ(profiles::labeltext(*l, "sth"), "250");
  EXPECT_EQ(profiles::labeltext(*l, "stb"), "90");
  EXPECT_EQ(profiles::labeltext(*l, "sttw"), "10.5");
  EXPECT_EQ(profiles::labeltext(*l, "sttf"), "15.0");
  p.trow = 17;
  ASSERT_TRUE(profiles::applytrow(t.tprof, p));
  EXPECT_EQ(p.h, 1500);
  EXPECT_EQ(p.tf, 40);
  p.fbrow = 9;
  const auto fb = profiles::applyfbrow(t.fprof, p);
  ASSERT_TRUE(fb);
  EXPECT_EQ(p.h, 150);
  EXPECT_EQ(p.tw, 20);
  EXPECT_EQ(fb->size(), 2u);
}

TEST(ProfileTables, ARowOutsideTheTableAppliesNothing) {
  const proftables t = shipped();
  profiles::stiffprofile p;
  p.h = 123;
  p.b = 45;
  p.tw = 6;
  p.tf = 7;
  p.c = 8;
  p.r = 9;
  profiles::sectionprops s;
  s.a = 999;
  const profiles::stiffprofile before = p;
  // The shipped HP table ends at row 40. Rows 41 and 45 lie past it but within the 46-row limit,
  // so the check must go by last and not by the limit; 46 is beyond both, and the rest are
  // negative or the extremes of the type.
  for (std::int16_t row : {std::int16_t{41}, std::int16_t{45}, std::int16_t{46}, std::int16_t{-1},
                           std::int16_t{32767}, std::int16_t{-32768}}) {
    SCOPED_TRACE(row);
    // One number serves all four tables, as the L, T and flat-bar tables are shorter than the HP
    // table.
    p.hprow = p.lrow = p.trow = p.fbrow = row;
    EXPECT_FALSE(profiles::applyhprow(t.hprof, p, s));
    EXPECT_FALSE(profiles::applylrow(t.lprof, p));
    EXPECT_FALSE(profiles::applytrow(t.tprof, p));
    EXPECT_FALSE(profiles::applyfbrow(t.fprof, p));
    EXPECT_EQ(p.h, before.h);
    EXPECT_EQ(p.b, before.b);
    EXPECT_EQ(p.tw, before.tw);
    EXPECT_EQ(p.tf, before.tf);
    EXPECT_EQ(p.c, before.c);
    EXPECT_EQ(s.a, 999);
    // The list still fills, but no entry is marked as chosen.
    EXPECT_EQ(profiles::fillhpcombo(t.hprof, row).selected, -1);
  }
  // a table shorter than the one the case was saved with
  proftable empty = profiles::makeproftable(4, 21);
  // Even row 0 is outside an empty table, because last is -1.
  p.lrow = 0;
  EXPECT_FALSE(profiles::applylrow(empty, p));
  EXPECT_EQ(profiles::filllcombo(empty, 0).selected, -1);
}

}  // namespace
