// What each profile dialog shows and how its boxes read, in both
// calculators.
#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

#include "profiles/core/dialogrules.h"

namespace {

using profiles::boxoutcome;
using profiles::dialogkind;
using profiles::profiledialogrules;
using profiles::profilevariant;
using profiles::stiffprofile;

// Names in the order of the list, which the chain test compares with the order Enter follows.
std::vector<std::string> boxnames(const profiles::dialogrules& d) {
  std::vector<std::string> out;
  for (const auto& b : d.boxes) out.push_back(b.name);
  return out;
}

// The Enter chain from the first box round to it again.
std::vector<std::string> chain(const profiles::dialogrules& d) {
  std::vector<std::string> out;
  // The list must not be empty, as front() has no meaning then. Table dialogs such as the HP one
  // have no boxes and cannot be passed here.
  std::string at = d.boxes.front().name;
  // One step more than there are boxes, so a sound chain ends on the name it began with: four
  // boxes give five names. A next that names no box would repeat to the end instead of looping for
  // ever.
  for (std::size_t i = 0; i <= d.boxes.size(); ++i) {
    out.push_back(at);
    for (const auto& b : d.boxes) {
      if (at == b.name) {
        at = b.next;
        // Without the break the same pass would go on matching the new name against later boxes.
        // For isth, istb, isttw, isttf one pass would run right round to isth and the names
        // between would be lost.
        break;
      }
    }
  }
  return out;
}

// Returns a reference to an element of d.boxes, not a copy. Callers therefore keep the rules in a
// named local, or finish with the box within one statement.
const profiles::boxrule& box(const profiles::dialogrules& d, const std::string& name) {
  for (const auto& b : d.boxes) {
    if (name == b.name) return b;
  }
  // A misspelt name fails the test by an exception instead of handing back some other box.
  throw std::runtime_error("no box " + name);
}

TEST(ProfileDialogs, CaptionsKindsAndFramesOfBothCalculators) {
  struct row {
    int type;
    const char* name;
    const char* halvex;
    const char* wendrix;  // null: none in the girder calculator
    dialogkind kind;
    bool check, iz;
  } rows[] = {
      {0, "stiffl", "L-table", "L-profile ", dialogkind::table, true, true},
      {1, "stifflb", "L-built-up", "L-profile -built up", dialogkind::builtup, true, true},
      {2, "stifft", "T-table", "T-profile ", dialogkind::table, true, true},
      {3, "stifftb", "T-built-up", "T-profile -built up", dialogkind::builtup, true, true},
      {4, "stifff", "Flatbar-table", "Flatbar ", dialogkind::table, false, false},
      {5, "stifffb", "Flatbar-built-up", "Flatbar built up", dialogkind::builtup, false, false},
      {6, "stiffhp", "HP-table", "HP-profile", dialogkind::table, false, true},
      {7, "stiffrhs", "RHS", "RHS", dialogkind::boxsection, false, false},
      {8, "stiffusp", "U-profile", "U-profile", dialogkind::boxsection, false, false},
      {9, "stiffib", "I-built-up", nullptr, dialogkind::builtup, true, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const auto h = profiledialogrules(profilevariant::halvex, r.type);
    // ASSERT, not EXPECT: the lines below dereference h, so the test has to stop here when there
    // are no rules.
    ASSERT_TRUE(h);
    EXPECT_STREQ(h->name, r.name);
    EXPECT_STREQ(h->caption, r.halvex);
    EXPECT_EQ(h->kind, r.kind);
    EXPECT_EQ(h->check, r.check);
    EXPECT_EQ(h->hasiz, r.iz);
    EXPECT_STREQ(h->framecaption, "Stiffener data ");
    const auto w = profiledialogrules(profilevariant::wendrix, r.type);
    if (r.wendrix == nullptr) {
      EXPECT_FALSE(w);
      continue;
    }
    ASSERT_TRUE(w);
    // For the girder calculator only the captions are compared; name, kind and the two flags of
    // the row are checked on the panel calculator's rules. Trailing blanks count, as in "L-profile
    // " against "HP-profile".
    EXPECT_STREQ(w->caption, r.wendrix);
    // the box-section dialogs say "Stiffener data " in both calculators
    EXPECT_STREQ(w->framecaption,
                 r.kind == dialogkind::boxsection ? "Stiffener data " : "Girder data ");
  }
  // The codes just outside the range 0 to 9 on either side give no rules.
  EXPECT_FALSE(profiledialogrules(profilevariant::halvex, 10));
  EXPECT_FALSE(profiledialogrules(profilevariant::halvex, -1));
}

TEST(ProfileDialogs, TableDialogDimensionLabels) {
  const auto hp = profiledialogrules(profilevariant::halvex, 6);
  std::vector<std::string> names, captions;
  for (const auto& d : hp->dimensions) {
    names.push_back(d.name);
    captions.push_back(d.caption);
  }
  // The order is part of the check: the bulb's own c and r stand between tw and the B and tf of
  // the equivalent angle.
  EXPECT_EQ(names, (std::vector<std::string>{"sth", "sttw", "stc", "strr", "stb", "sttf"}));
  EXPECT_EQ(captions, (std::vector<std::string>{"H =", "tw =", "c=", "r=", "B =", "tf ="}));
  EXPECT_EQ(profiledialogrules(profilevariant::halvex, 2)->dimensions.size(), 4u);
  EXPECT_EQ(profiledialogrules(profilevariant::wendrix, 0)->dimensions.size(), 4u);
  EXPECT_EQ(profiledialogrules(profilevariant::halvex, 4)->dimensions.size(), 2u);
  // A table dialog lists its dimensions but has no boxes to type in.
  EXPECT_TRUE(profiledialogrules(profilevariant::halvex, 6)->boxes.empty());
}

TEST(ProfileDialogs, BoxListsAndEnterChains) {
  using v = std::vector<std::string>;
  struct row {
    profilevariant variant;
    int type;
    v chain;
  } rows[] = {
      {profilevariant::halvex, 1, {"isth", "istb", "isttw", "isttf", "isth"}},
      {profilevariant::halvex, 3, {"isth", "istb", "isttw", "isttf", "isth"}},
      {profilevariant::halvex, 9, {"isth", "istb", "isttw", "isttf", "isth"}},
      {profilevariant::halvex, 5, {"isth", "isttw", "isth"}},
      {profilevariant::halvex, 7, {"isth", "istb", "isttw", "isth"}},
      {profilevariant::halvex, 8, {"isth", "istb", "isttw", "isth"}},
      {profilevariant::wendrix, 1, {"isth", "istb", "isttw", "isttf", "isth"}},
      {profilevariant::wendrix, 5, {"isth", "isttw", "isth"}},
      {profilevariant::wendrix, 7, {"isth", "istb", "isttw", "istrr", "istrri", "isth"}},
      {profilevariant::wendrix, 8, {"isth", "istb", "isttw", "isttf", "istrr", "isth"}},
  };
  for (const auto& r : rows) {
    const auto d = profiledialogrules(r.variant, r.type);
    SCOPED_TRACE(d->caption);
    EXPECT_EQ(chain(*d), r.chain);
    // Drops the closing repeat, so {isth, isttw, isth} leaves the two names of the flat bar. The
    // next check then demands that boxes are listed in the order Enter visits them.
    v names(r.chain.begin(), r.chain.end() - 1);
    EXPECT_EQ(boxnames(*d), names);
  }
  // captions: the panel calculator's wall thickness reads "t =", with the
  // message of tw
  const auto rhs = profiledialogrules(profilevariant::halvex, 7);
  EXPECT_STREQ(box(*rhs, "isttw").caption, "t =");
  EXPECT_STREQ(box(*rhs, "isttw").message, " tw >= 1 ");
  EXPECT_STREQ(box(*profiledialogrules(profilevariant::wendrix, 7), "isttw").caption, "tw =");
  const auto wrhs = profiledialogrules(profilevariant::wendrix, 7);
  const auto wu = profiledialogrules(profilevariant::wendrix, 8);
  EXPECT_STREQ(box(*wrhs, "istrr").caption, "Ro =");
  EXPECT_STREQ(box(*wrhs, "istrri").caption, "Ri =");
  EXPECT_STREQ(box(*wu, "istrr").caption, "R =");
  EXPECT_STREQ(box(*wu, "isttf").caption, "tf =");
  // the radius and leg boxes are a little narrower
  EXPECT_EQ(box(*wrhs, "istrr").width, 840);
  EXPECT_EQ(box(*wu, "isttf").width, 840);
  EXPECT_EQ(box(*wu, "isth").width, 855);
  // one field for Ro and R
  EXPECT_EQ(box(*wrhs, "istrr").field, box(*wu, "istrr").field);
}

TEST(ProfileDialogs, EachBoxLimitAndMessage) {
  struct row {
    profilevariant variant;
    int type;
    const char* box;
    const char* at;     // accepted at the limit
    const char* below;  // refused
    const char* message;
  } rows[] = {
      {profilevariant::halvex, 1, "isth", "5", "4.9", " H >= 5 "},
      {profilevariant::halvex, 1, "istb", "5", "4.9", " B >= 5 "},
      {profilevariant::halvex, 1, "isttw", "1", "0.9", " tw >= 1 "},
      {profilevariant::halvex, 1, "isttf", "1", "0.9", " tf >= 1 "},
      {profilevariant::halvex, 5, "isth", "5", "4.9", " H >= 5 "},
      {profilevariant::halvex, 5, "isttw", "1", "0.9", " tw >= 1 "},
      {profilevariant::halvex, 7, "istb", "5", "4", " B >= 5 "},
      {profilevariant::halvex, 8, "isttw", "1", "0", " tw >= 1 "},
      {profilevariant::wendrix, 7, "istrr", "1", "0.5", " Ro >= 1 "},
      {profilevariant::wendrix, 7, "istrri", "1", "0.5", " Ri >= 1 "},
      {profilevariant::wendrix, 8, "isttf", "1", "0.5", " tf >= 1 "},
      {profilevariant::wendrix, 8, "istrr", "1", "0.5", " R >= 1 "},
  };
  for (const auto& r : rows) {
    const auto d = profiledialogrules(r.variant, r.type);
    SCOPED_TRACE(std::string(d->caption) + " " + r.box);
    const auto& b = box(*d, r.box);
    EXPECT_STREQ(b.message, r.message);
    stiffprofile p;
    EXPECT_EQ(profiles::readbox(b, r.at, p, 0, false).outcome, boxoutcome::accepted);
    // Reads into the same p as the accepted text, so the field must change from 5 to 4.9 although
    // the value is refused. The field is a double holding a single-precision value, about
    // 4.9000001, which is why the expected number goes through stof; a plain 4.9 would not compare
    // equal.
    const auto refused = profiles::readbox(b, r.below, p, 0, false);
    EXPECT_EQ(refused.outcome, boxoutcome::belowlimit);
    // stored as typed, in single precision, before the check
    EXPECT_EQ(p.*b.field, std::stof(r.below));
  }
}

TEST(ProfileDialogs, ReadingABoxStoresAndFormats) {
  // The rows below hold references to single boxes, so the rules stay in named locals until the
  // loop is over.
  const auto lb = profiledialogrules(profilevariant::halvex, 1);
  const auto tb = profiledialogrules(profilevariant::halvex, 3);
  const auto wlb = profiledialogrules(profilevariant::wendrix, 1);
  const auto rhs = profiledialogrules(profilevariant::halvex, 7);
  struct row {
    const profiles::boxrule& b;
    const char* text;
    bool okroad;
    const char* shown;
  } rows[] = {
      {box(*lb, "isth"), "200.4", false, "200"},
      {box(*lb, "istb"), "90", false, "90.0"},     // the panel calculator's L: one decimal
      {box(*tb, "istb"), "90", false, "90"},
      {box(*tb, "istb"), "90", true, "90.0"},      // its OK road shows B with one
      {box(*wlb, "istb"), "90.4", false, "90"},
      {box(*wlb, "istb"), "90", true, "90"},       // the girder calculator's never
      {box(*rhs, "istb"), "100", false, "100"},
      {box(*rhs, "istb"), "100", true, "100.0"},
      {box(*lb, "isttw"), "9", false, "9.0"},
      {box(*lb, "isttf"), "12.25", false, "12.3"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.b.name) + " " + r.text);
    stiffprofile p;
    EXPECT_EQ(profiles::readbox(r.b, r.text, p, 0, r.okroad).shown, r.shown);
  }
  // either separator under a decimal comma; text that is no number stores
  // nothing (the frame's number entry refuses it under either separator),
  // while a leading number is read under a decimal point
  stiffprofile p;
  // A start value unlike any text typed below, so that 12.5 afterwards proves the box was stored.
  // The fourth argument of readbox is -1 for a decimal comma and 0 for a decimal point.
  p.h = 300;
  EXPECT_EQ(profiles::readbox(box(*lb, "isth"), "12,5", p, -1, false).outcome, boxoutcome::accepted);
  EXPECT_EQ(p.h, 12.5);
  // 12.5 is exact in binary and shows as "13", so a half is rounded up; half to even would give
  // "12". The 12.25 row above, shown as "12.3", follows the same rule.
  EXPECT_EQ(profiles::readbox(box(*lb, "isth"), "12.5", p, -1, false).shown, "13");
  const auto bad = profiles::readbox(box(*lb, "isth"), "abc", p, -1, false);
  EXPECT_EQ(bad.outcome, boxoutcome::mismatch);
  EXPECT_EQ(p.h, 12.5);
  EXPECT_EQ(profiles::readbox(box(*lb, "isth"), "abc", p, 0, false).outcome, boxoutcome::mismatch);
  EXPECT_EQ(p.h, 12.5);
  // The leading 4 is taken, stored and only then found to be under the limit of 5. A value below
  // its limit thus replaces the old one, while a mismatch leaves 12.5 in place.
  EXPECT_EQ(profiles::readbox(box(*lb, "isth"), "4abc", p, 0, false).outcome, boxoutcome::belowlimit);
  EXPECT_EQ(p.h, 4);
  // A number beyond single precision does not fit: nothing stored, the
  // message names the bound, not "Input string mismatch ".
  const double tf = p.tf;
  auto big = profiles::readbox(box(*lb, "isth"), "1e39", p, 0, false);
  EXPECT_EQ(big.outcome, boxoutcome::nofit);
  EXPECT_EQ(big.message, " H <= 3.402823E+38 (too large for its field) ");
  big = profiles::readbox(box(*lb, "isttf"), "-4e38", p, -1, true);
  // -4e38 is also below the limit of 1 for tf, yet the outcome is nofit: whether the number fits
  // its field is decided before the limit.
  EXPECT_EQ(big.outcome, boxoutcome::nofit);
  EXPECT_EQ(big.message, " -3.402823E+38 <= tf (too small for its field) ");
  // Still the 4 from "4abc", as 1e39 was not stored.
  EXPECT_EQ(p.h, 4);
  EXPECT_EQ(p.tf, tf);
}

TEST(ProfileDialogs, BoxFillersOfBothCalculators) {
  // Each dimension has its own value, so a box filled from the wrong member shows up in the text.
  stiffprofile p;
  p.h = 200;
  p.b = 90;
  p.tw = 9;
  p.tf = 12;
  p.r = 15;
  p.ri = 5;
  using l = profiles::labelset;
  // The texts must match what readbox shows for the same box off the OK road: B of the panel
  // calculator's L has one decimal, B of its T and of the girder calculator's L none.
  EXPECT_EQ(profiles::initlbinput(profilevariant::halvex, p),
            (l{{"isth", "200"}, {"istb", "90.0"}, {"isttw", "9.0"}, {"isttf", "12.0"}}));
  EXPECT_EQ(profiles::initlbinput(profilevariant::wendrix, p),
            (l{{"isth", "200"}, {"istb", "90"}, {"isttw", "9.0"}, {"isttf", "12.0"}}));
  EXPECT_EQ(profiles::inittbinput(profilevariant::halvex, p),
            (l{{"isth", "200"}, {"istb", "90"}, {"isttw", "9.0"}, {"isttf", "12.0"}}));
  EXPECT_EQ(profiles::initibinput(p),
            (l{{"isth", "200"}, {"istb", "90"}, {"isttw", "9.0"}, {"isttf", "12.0"}}));
  EXPECT_EQ(profiles::initfbinput(profilevariant::halvex, p), (l{{"isth", "200"}, {"isttw", "9.0"}}));
  EXPECT_EQ(profiles::initrhsinput(profilevariant::halvex, p),
            (l{{"isth", "200"}, {"istb", "90"}, {"isttw", "9.0"}}));
  // The girder calculator's RHS adds the two radii, taken from r and ri; its U below takes R from
  // the same r.
  EXPECT_EQ(profiles::initrhsinput(profilevariant::wendrix, p),
            (l{{"isth", "200"}, {"istb", "90"}, {"isttw", "9.0"}, {"istrr", "15.0"}, {"istrri", "5.0"}}));
  EXPECT_EQ(profiles::inituinput(profilevariant::wendrix, p),
            (l{{"isth", "200"}, {"istb", "90"}, {"isttw", "9.0"}, {"isttf", "12.0"}, {"istrr", "15.0"}}));
}

// A dimension without a value (an empty line of a girder case file) shows
// an empty box, as it shows nothing in the caption and the report.
TEST(ProfileDialogs, ADimensionWithoutAValueShowsAnEmptyBox) {
  stiffprofile p;
  p.h = 600;
  p.b = 300;
  // NaN stands for the missing value. It is unequal even to itself, so code that looks for it
  // needs isnan, not a comparison. The box keeps its entry with an empty text, and the boxes
  // around it are filled as usual.
  p.tw = std::numeric_limits<double>::quiet_NaN();
  p.tf = 18;
  using l = profiles::labelset;
  EXPECT_EQ(profiles::inittbinput(profilevariant::wendrix, p),
            (l{{"isth", "600"}, {"istb", "300"}, {"isttw", ""}, {"isttf", "18.0"}}));
}

}  // namespace
