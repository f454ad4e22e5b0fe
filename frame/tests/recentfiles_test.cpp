#include "frame/core/recentfiles.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using opt = std::optional<std::string>;
using store4 = std::vector<opt>;  // RecentFile1..4; nullopt: the key does not exist

frame::memorysettings makestore(const store4& keys) {
  frame::memorysettings s;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i]) s.write(frame::recentsection, frame::recentkey(static_cast<int>(i) + 1), *keys[i]);
  }
  return s;
}

store4 contents(const frame::memorysettings& s) {
  store4 out;
  for (int k = 1; k <= 4; ++k) out.push_back(s.read(frame::recentsection, frame::recentkey(k)));
  return out;
}

// The menu as loadrecent left it for a store.
frame::recentshown menuof(const frame::settingsstore& s) {
  frame::recentshown shown;
  const auto list = frame::recentlist(s);
  for (std::size_t i = 0; i < list.size() && i < shown.size(); ++i) shown[i] = list[i];
  return shown;
}

enum class op { add, promote, push };

struct move {
  const char* what;
  store4 before;
  op how;
  std::string path;
  int k;  // promote only
  store4 after;
};

TEST(RecentFiles, MovesOfTheList) {
  const std::string a = "/cases/a.hvx", b = "/cases/b.hvx", c = "/cases/c.hvx", d = "/cases/d.hvx",
                    e = "/cases/e.hvx";
  const opt none;
  const std::vector<move> moves{
      {"first file opened into an empty store", {}, op::add, a, 0, {a, none, none, none}},
      {"a second file pushes the first down", {a}, op::add, b, 0, {b, a, none, none}},
      {"a fifth file drops the fourth", {a, b, c, d}, op::add, e, 0, {e, a, b, c}},
      {"entry 3 opened: 1 and 2 move down, 4 stays", {a, b, c, d}, op::add, c, 0, {c, a, b, d}},
      {"entry 2 opened", {a, b, c, d}, op::add, b, 0, {b, a, c, d}},
      {"entry 4 opened", {a, b, c, d}, op::add, d, 0, {d, a, b, c}},
      {"entry 1 opened: nothing moves", {a, b, c, d}, op::add, a, 0, {a, b, c, d}},
      {"other capital letters are another file", {a, b}, op::add, "/CASES/a.hvx", 0,
       {"/CASES/a.hvx", a, b, none}},
      {"entry 4 picked", {a, b, c, d}, op::promote, d, 4, {d, a, b, c}},
      {"entry 2 picked", {a, b, c, d}, op::promote, b, 2, {b, a, c, d}},
      {"entry 1 picked: nothing moves", {a, b, c, d}, op::promote, a, 1, {a, b, c, d}},
      {"an entry number outside 1..4 moves nothing", {a, b, c}, op::promote, e, 7, {e, b, c, none}},
      {"save as to the name of entry 2 lists it twice", {a, b, c, d}, op::push, b, 0, {b, a, b, c}},
      {"save of a new case into a list of two", {a, b}, op::push, c, 0, {c, a, b, none}},
      {"empty values do not move down", {a, std::string(), none, none}, op::push, c, 0,
       {c, a, none, none}},
  };
  for (const auto& m : moves) {
    auto s = makestore(m.before);
    switch (m.how) {
      case op::add: frame::addrecent(s, m.path, menuof(s)); break;
      case op::promote: frame::promoterecent(s, m.path, m.k); break;
      case op::push: frame::pushrecent(s, m.path); break;
    }
    store4 want = m.after;
    want.resize(4);
    EXPECT_EQ(contents(s), want) << m.what;
  }
}

TEST(RecentFiles, AddComparesWithTheMenuNotWithTheStore) {
  // Another running copy wrote b and c after this menu was loaded with a only.
  auto s = makestore({"/c", "/b", "/a"});
  frame::recentshown shown;
  shown[0] = "/a";
  // "/a" is entry 1 of this menu: nothing moves, RecentFile1 becomes it.
  frame::addrecent(s, "/a", shown);
  EXPECT_EQ(contents(s), (store4{"/a", "/b", "/a", std::nullopt}));
  // An entry never shown matches nothing, not even an empty path.
  frame::recentshown empty;
  auto t = makestore({"/x"});
  frame::addrecent(t, "", empty);
  EXPECT_EQ(contents(t), (store4{"", "/x", std::nullopt, std::nullopt}));
}

TEST(RecentFiles, WhatTheMenuShows) {
  EXPECT_TRUE(frame::recentlist(makestore({})).empty());
  // RecentFile1 empty while RecentFile2 holds a path: nothing shown.
  EXPECT_TRUE(frame::recentlist(makestore({std::string(), "/b"})).empty());
  EXPECT_EQ(frame::recentlist(makestore({"/a", "/b", "/c"})), (std::vector<std::string>{"/a", "/b", "/c"}));
  // Keys come into being one by one: after the first open only RecentFile1.
  frame::memorysettings s;
  frame::addrecent(s, "/a", {});
  EXPECT_FALSE(s.read(frame::recentsection, frame::recentkey(2)).has_value());
  EXPECT_EQ(frame::recentlist(s), (std::vector<std::string>{"/a"}));
  // A key written by hand in a gap is listed in key order.
  EXPECT_EQ(frame::recentlist(makestore({"/a", std::nullopt, "/c"})), (std::vector<std::string>{"/a", "/c"}));
  EXPECT_EQ(frame::recentkey(3), "RecentFile3");
}

}  // namespace
