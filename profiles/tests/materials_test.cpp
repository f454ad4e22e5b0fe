// The two material tables and the yield lookups by thickness.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frame/core/appstate.h"
#include "frame/core/mattable.h"
#include "profiles/core/materials.h"
#include "testprofiles.h"

namespace {

namespace fs = std::filesystem;

using tables = profiletest::materialtables;
const auto shipped = profiletest::shippedmaterials;

TEST(Materials, BothTablesFromTheProgramFolder) {
  const tables t = shipped();
  EXPECT_EQ(t.matpl.last, 17);
  EXPECT_EQ(t.matst.last, 17);
  EXPECT_EQ(t.matpl.names[0], "S235JRG2");
  EXPECT_EQ(t.matst.names[2], "S355J2G3");
  EXPECT_EQ(t.matst.names[17], "General");
}

TEST(Materials, PlateYieldByThicknessBand) {
  // S235JRG2: 235 up to 16, 225 up to 40: t = 20 gives 225, t = 16 gives 235.
  const tables t = shipped();
  float fyp = 0;
  profiles::getfyplate(t.matpl, 0, 20, fyp);
  EXPECT_EQ(fyp, 225);
  profiles::getfyplate(t.matpl, 0, 16, fyp);
  EXPECT_EQ(fyp, 235);
  // the user row (the last) and rows outside the table leave it
  fyp = 321;
  profiles::getfyplate(t.matpl, t.matpl.last, 20, fyp);
  profiles::getfyplate(t.matpl, 40, 20, fyp);
  profiles::getfyplate(t.matpl, -1, 20, fyp);
  EXPECT_EQ(fyp, 321);
}

TEST(Materials, StiffenerYieldByGoverningThickness) {
  // S355J2G3 (row 2): tmat 12 gives 355; tmat 45 (40 < t <= 63) gives 335.
  const tables t = shipped();
  float fys = 0;
  profiles::getfystiff(t.matst, 2, 12, fys);
  EXPECT_EQ(fys, 355);
  profiles::getfystiff(t.matst, 2, 45, fys);
  EXPECT_EQ(fys, 335);
}

TEST(Materials, TableValuesAreNotRounded) {
  const fs::path dir = fs::temp_directory_path() / "korvel_materials_test";
  fs::create_directories(dir);
  for (const char* name : {"matpl.dat", "matst.dat"}) {
    std::ofstream(dir / name) << "\"A\" 345.5 16 340 40 335 63 330 80 325 100 320 200 315\r\n"
                                 "\"General\" 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n";
  }
  frame::appstate app;
  app.apppath = dir.string();
  tables t;
  EXPECT_TRUE(profiles::readmatfiles(app, t.matpl, t.matst).empty());
  float fyp = 0;
  profiles::getfyplate(t.matpl, 0, 10, fyp);
  EXPECT_EQ(fyp, 345.5f);
  fs::remove_all(dir);
}

TEST(Materials, MissingTablesAreReportedAndLeaveTheLookupsInert) {
  const fs::path dir = fs::temp_directory_path() / "korvel_materials_missing";
  fs::create_directories(dir);
  std::ofstream(dir / "matst.dat") << "\"A\" 355 16 345 40 335 63 325 80 315 100 295 200 295\r\n"
                                      "\"General\" 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n";
  frame::appstate app;
  app.apppath = dir.string();
  tables t;
  const auto messages = profiles::readmatfiles(app, t.matpl, t.matst);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "can't find file - " + (dir / "matpl.dat").string());
  EXPECT_EQ(t.matpl.last, -1);
  EXPECT_EQ(t.matst.last, 1);
  float fyp = 300;
  profiles::getfyplate(t.matpl, 0, 20, fyp);
  EXPECT_EQ(fyp, 300);
  fs::remove_all(dir);
}

TEST(Materials, ProfileChangeLooksUpTheStiffenerYieldWithTheNewThickness) {
  // L 200 x 90 x 9 x 12 in S235JRG2: tmat 12 -> 235; a 20 mm flange: tmat
  // 20 -> 225. A profile that cannot be computed looks nothing up.
  const tables t = shipped();
  profiles::stiffprofile p;
  p.h = 200;
  p.b = 90;
  p.tw = 9;
  p.tf = 12;
  profiles::sectionprops s;
  float fys = 0;
  EXPECT_EQ(profiles::calcstiffprop(profiles::profilevariant::halvex, 1, p, s, t.matst, 0, fys),
            "Built-up: L 200x90x9.0x12.0");
  EXPECT_EQ(fys, 235);
  p.tf = 20;
  profiles::calcstiffprop(profiles::profilevariant::halvex, 1, p, s, t.matst, 0, fys);
  EXPECT_EQ(fys, 225);
  p.tw = 0;
  fys = 1;
  EXPECT_ANY_THROW(profiles::calcstiffprop(profiles::profilevariant::halvex, 1, p, s, t.matst, 0, fys));
  EXPECT_EQ(fys, 1);
}

TEST(Materials, ProfileUpdateOfTheDialogs) {
  // L 200 x 90 x 9 x 12 with S355J2G3 (row 2): tmat 12 gives fys 355.
  const tables t = shipped();
  profiles::stiffprofile p = profiletest::make(200, 90, 9, 12, profiles::proftypes::lbuiltup);
  profiles::sectionprops s;
  float fys = 0;
  const auto good = profiles::updateprofile(profiles::profilevariant::halvex, p, s, t.matst, 2, fys);
  EXPECT_TRUE(good.valid);
  EXPECT_EQ(good.caption, "Built-up: L 200x90x9.0x12.0");
  EXPECT_EQ(good.reason, "");
  EXPECT_EQ(fys, 355);
  EXPECT_EQ(s.a, 2772);
  // tf 50 > 40 would give 335; a zero web thickness stops first and keeps
  // the properties and fys of the last profile, marked invalid
  p.tf = 50;
  p.tw = 0;
  const auto bad = profiles::updateprofile(profiles::profilevariant::halvex, p, s, t.matst, 2, fys);
  EXPECT_FALSE(bad.valid);
  EXPECT_FALSE(s.valid);
  EXPECT_EQ(bad.caption, "Built-up: L 200x90x0.0x50.0 (invalid profile)");
  EXPECT_NE(bad.reason.find("division by zero"), std::string::npos) << bad.reason;
  EXPECT_EQ(fys, 355);
  EXPECT_EQ(s.a, 2772);
  // a table dialog without its row
  p.proftype = profiles::proftypes::hp;
  s.valid = true;
  const auto norow = profiles::notablerow(p, s);
  EXPECT_FALSE(norow.valid);
  EXPECT_FALSE(s.valid);
  EXPECT_EQ(norow.caption, "HP (no table row)");
}

// A negative dimension is no case for the checks (nocaseprofile); the
// caption says "(invalid profile)" by the same rule, though the properties
// compute, and names the dimension as the check does.
TEST(Materials, ANegativeDimensionMarksTheCaptionInvalid) {
  const tables t = shipped();
  for (profiles::profilevariant v : {profiles::profilevariant::halvex, profiles::profilevariant::wendrix}) {
    profiles::stiffprofile p = profiletest::make(600, -300, 12, 18, profiles::proftypes::tbuiltup);
    profiles::sectionprops s;
    float fys = 0;
    const auto u = profiles::updateprofile(v, p, s, t.matst, 2, fys);
    EXPECT_TRUE(s.valid);
    const std::string c = u.caption;
    ASSERT_GE(c.size(), std::string(profiles::invalidmark).size());
    EXPECT_EQ(c.substr(c.size() - std::string(profiles::invalidmark).size()), profiles::invalidmark) << c;
    frame::nocase n;
    profiles::nocaseprofile(n, p);
    EXPECT_EQ(u.reason, n.reason());
    EXPECT_EQ(u.reason, "profile width B = -300 is negative");
    // Mended, the mark goes.
    p.b = 300;
    EXPECT_EQ(profiles::updateprofile(v, p, s, t.matst, 2, fys).caption.find(profiles::invalidmark),
              std::string::npos);
  }
}

}  // namespace
