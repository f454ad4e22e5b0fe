/*
 * Checks how a material table file becomes a frame::mattable and how a yield stress is looked up
 * in it by row and thickness. readmattable reports by message, an empty one meaning no complaint,
 * while t.last tells which rows can be used; the two have to be read together. The last row is the
 * user row, for which the lookup gives no yield stress. At start-up readneededtables turns these
 * outcomes into a refusal or into warnings. The fixture gives each test a fresh folder, apart from
 * the shipped tables in KORVEL_DATA_DIR.
 */
#include "frame/core/mattable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class MatTable : public ::testing::Test {
 protected:
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("korvel_mat_" + std::to_string(::getpid()));
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string write(const std::string& name, const std::string& content) {
    const auto p = dir / name;
    std::ofstream(p, std::ios::binary) << content;
    return p.string();
  }
  // Each row is a name and 13 numbers: a yield stress, then six pairs of a thickness limit and the
  // yield stress beyond it. Here 235 holds up to 16, 225 up to 40 and 215 from there on. A table
  // of n rows is read with last = n - 1.
  static std::string rows(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "\"M" + std::to_string(i) + "\" 235 16 225 40 215 63 215 100 215 150 215 200 215\r\n";
    return s;
  }
};

TEST_F(MatTable, ShippedTablesReadWhole) {
  for (const char* name : {"matpl.dat", "matst.dat"}) {
    frame::mattable t;
    EXPECT_EQ(frame::readmattable(std::string(KORVEL_DATA_DIR) + "/" + name, t), "") << name;
    EXPECT_EQ(t.last, 17);
    EXPECT_EQ(t.names[0], "S235JRG2");
    EXPECT_EQ(t.names[3], "S355NLO");
    EXPECT_EQ(t.names[17], "General");
    // Columns count from 1: column 1 is the first yield stress, column 13 the one beyond the last
    // limit.
    EXPECT_EQ(t.steps[0][13], 165.0f);
    EXPECT_EQ(t.steps[16][1], 355.0f);
  }
}

TEST_F(MatTable, BandRule) {
  frame::mattable t;
  ASSERT_EQ(frame::readmattable(std::string(KORVEL_DATA_DIR) + "/matpl.dat", t), "");
  struct c {
    int row;
    double t;
    float fy;
  };
  // A limit belongs to the band below it: 16 still gives 235, 16.01 gives 225. Past the last
  // limit, as at 300, the last yield stress holds.
  for (auto [row, th, fy] : {c{0, 16, 235}, c{0, 16.01, 225}, c{0, 40, 225}, c{0, 250, 175},
                             c{0, 300, 165}, c{0, 0.1, 235}, c{3, 20, 355}, c{2, 12, 355},
                             c{2, 45, 335}, c{0, 20, 225}}) {
    ASSERT_TRUE(frame::bandyield(t, row, th).has_value());
    EXPECT_EQ(*frame::bandyield(t, row, th), fy) << row << " " << th;
  }
  // the user row, rows past it and below 0, and indexes that fit no row
  for (double row : {17.0, 18.0, 20.0, 21.0, 500.0, -1.0, 1e9, -1e9}) {
    EXPECT_FALSE(frame::bandyield(t, row, 20).has_value()) << row;
  }
  // the index goes to the nearest row, halves to even
  EXPECT_EQ(*frame::bandyield(t, 2.5, 12), 355.0f);  // row 2
  EXPECT_EQ(*frame::bandyield(t, 0.5, 20), 225.0f);  // row 0
}

TEST_F(MatTable, WholeNumberYieldStressOfThePlateCalculators) {
  frame::mattable t;
  ASSERT_EQ(frame::readmattable(write("m.dat", "\"A\" 345.5 16 344.5 40 1 1 1 1 1 1 1 1 1\r\n\"User\" 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n"), t), "");
  std::int16_t fyp = 123;
  frame::getfyk(t, 0, 10.0f, fyp);
  // Both values are ties and go to the even whole number: 345.5 to 346, and 344.5 below to 344.
  EXPECT_EQ(fyp, 346);
  frame::getfyk(t, 0, 20.0f, fyp);
  EXPECT_EQ(fyp, 344);
  // fyp is changed only when the row has a band yield stress, so a fresh value shows whether the
  // call left it alone.
  fyp = 77;
  frame::getfyk(t, 1, 20.0f, fyp);  // the user row keeps the typed value
  EXPECT_EQ(fyp, 77);
  frame::getfyk(t, 5, 20.0f, fyp);
  EXPECT_EQ(fyp, 77);
}

TEST_F(MatTable, SizesAndSeparators) {
  frame::mattable t;
  EXPECT_EQ(frame::readmattable(write("e.dat", ""), t), "");
  EXPECT_EQ(t.last, -1);
  EXPECT_FALSE(frame::bandyield(t, 0, 20).has_value());

  EXPECT_EQ(frame::readmattable(write("21.dat", rows(21)), t), "");
  EXPECT_EQ(t.last, 20);

  // A message does not always mean an unusable table: the 22nd row is refused, yet M0 to M20 stay
  // loaded.
  const std::string msg = frame::readmattable(write("22.dat", rows(22)), t);
  EXPECT_NE(msg.find("22.dat"), std::string::npos);
  EXPECT_NE(msg.find("more than 21"), std::string::npos);
  EXPECT_EQ(t.last, 20);
  EXPECT_EQ(t.names[20], "M20");

  EXPECT_EQ(frame::readmattable(write("c.dat", "\"A, b\",235,16,225,40,215,63,215,100,215,150,215,200,215\n"), t), "");
  EXPECT_EQ(t.names[0], "A, b");
  EXPECT_EQ(t.steps[0][13], 215.0f);
  EXPECT_EQ(t.last, 0);
}

TEST_F(MatTable, DamagedOrMissingTableIsNamedAndNotUsed) {
  frame::mattable t;
  const std::string missing = (dir / "matpl.dat").string();
  EXPECT_EQ(frame::readmattable(missing, t), "can't find file - " + missing);
  EXPECT_EQ(t.last, -1);

  std::string bad = rows(2) + "\"M2\" 235 16 abc 40 215 63 215 100 215 150 215 200 215\r\n";
  std::string msg = frame::readmattable(write("bad.dat", bad), t);
  EXPECT_NE(msg.find("bad.dat"), std::string::npos);
  EXPECT_NE(msg.find("row 3"), std::string::npos);
  EXPECT_NE(msg.find("abc"), std::string::npos);
  // Two good rows come first, but one bad value drops the whole table, so last is -1 and not 1.
  EXPECT_EQ(t.last, -1);

  msg = frame::readmattable(write("short.dat", rows(1) + "\"M1\" 235 16 225\r\n"), t);
  EXPECT_NE(msg.find("row 2"), std::string::npos);
  EXPECT_EQ(t.last, -1);
}

}  // namespace

namespace {

// What start-up makes of the material tables it cannot work without: a
// table it cannot use (missing, damaged, without any material) is named
// with why in one refusal that says the program ends; a table of more than
// 21 rows is used with its first 21 after its warning.
TEST_F(MatTable, NeededTablesRefuseWhatTheCalculatorCannotUse) {
  struct c {
    const char* what;
    const char* plate;  // nullptr: no file
    const char* stiffener;
    std::vector<std::string> refused;  // the files named in the refusal, in order
    int warnings;
  };
  const std::string good = rows(18);
  const std::string many = rows(22);
  const std::string damaged = rows(2) + "\"M2\" 235 16 abc\r\n";
  // The cases hold c_str() pointers, so good, many and damaged must outlive them. A nullptr writes
  // no file; an empty text writes an empty one, which readmattable accepts without a message but
  // the start-up check refuses.
  const c cases[] = {
      {"both sound", good.c_str(), good.c_str(), {}, 0},
      {"plate table missing", nullptr, good.c_str(), {"can't find file - " + (dir / "matpl.dat").string()}, 0},
      {"stiffener table missing", good.c_str(), nullptr, {"can't find file - " + (dir / "matst.dat").string()}, 0},
      {"both missing", nullptr, nullptr,
       {"can't find file - " + (dir / "matpl.dat").string(), "can't find file - " + (dir / "matst.dat").string()}, 0},
      {"stiffener table damaged", good.c_str(), damaged.c_str(), {"Material table " + (dir / "matst.dat").string()}, 0},
      {"plate table empty", "", good.c_str(), {"Material table " + (dir / "matpl.dat").string() + " holds no material"}, 0},
      {"22 rows", many.c_str(), good.c_str(), {}, 1},
  };
  for (const c& k : cases) {
    SCOPED_TRACE(k.what);
    // Without this, a table left by the previous case would be found where this case wants it
    // missing.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    if (k.plate != nullptr) write("matpl.dat", k.plate);
    if (k.stiffener != nullptr) write("matst.dat", k.stiffener);
    frame::appstate app;
    app.apppath = dir.string();
    frame::mattable matpl, matst;
    const frame::neededtables t =
        frame::readneededtables(app, {{frame::platetablefile, &matpl}, {frame::stiffenertablefile, &matst}});
    EXPECT_EQ(t.usable(), k.refused.empty());
    EXPECT_EQ(static_cast<int>(t.warnings.size()), k.warnings);
    if (k.warnings > 0) {
      EXPECT_NE(t.warnings[0].find("more than 21"), std::string::npos);
      EXPECT_EQ(matpl.last, 20);
    }
    std::size_t at = 0;
    for (const std::string& r : k.refused) {
      const std::size_t found = t.refusal.find(r, at);
      EXPECT_NE(found, std::string::npos) << r << " in " << t.refusal;
      // The search goes on behind each name found, so the plate table has to be named before the
      // stiffener table.
      at = found == std::string::npos ? at : found + r.size();
    }
    if (!k.refused.empty()) {
      const std::string end = k.refused.size() == 1
                                  ? "\nThe calculator cannot work without this material table and ends."
                                  : "\nThe calculator cannot work without these material tables and ends.";
      // The min keeps the unsigned subtraction from wrapping when the refusal is shorter than the
      // ending; substr would then throw instead of letting the comparison fail.
      EXPECT_EQ(t.refusal.substr(t.refusal.size() - std::min(end.size(), t.refusal.size())), end);
    }
  }
}

}  // namespace
