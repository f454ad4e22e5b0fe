// Safe saving: a file or folder marked read-only is never replaced, for any
// user (the tests run as root in CI, where the system itself would allow
// it); a symbolic link keeps pointing to the saved file; the longest names
// a folder allows can be saved. Reading refuses what is not a regular file
// without ever blocking.
#include "frame/core/fileio.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class SafeSave : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() /
                 ("korvel_save_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(dir, ec)) {
      if (!e.is_symlink()) fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
  }
  std::string path(const std::string& name) const { return (dir / name).string(); }
  static void put(const std::string& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
  }
  // The names in a folder (to see that no temporary file is left).
  static std::vector<std::string> names(const fs::path& d) {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(d)) v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
  }
  static void expectrefused(const std::string& p, const std::string& content) {
    try {
      frame::writefileatomic(p, content);
      ADD_FAILURE() << "saved " << p;
    } catch (const frame::fileerror& e) {
      EXPECT_EQ(e.what_kind(), frame::fileerror::kind::unwritable) << e.what();
      EXPECT_EQ(e.path(), p);
    }
  }
};

// Each way of marking read-only, the old file intact and nothing left
// behind; whoever runs the test.
TEST_F(SafeSave, ReadOnlyFileOrFolderIsNotReplaced) {
  struct c {
    const char* what;
    fs::perms file;
    fs::perms folder;
  };
  const fs::perms rw = fs::perms::owner_read | fs::perms::owner_write;
  const fs::perms rwx = fs::perms::owner_all;
  const fs::perms r = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const fs::perms rx = fs::perms::owner_read | fs::perms::owner_exec;
  const c cases[] = {
      {"read-only file", r, rwx},
      {"file without any permission", fs::perms::none, rwx},
      {"read-only folder", rw, rx},
  };
  for (const c& k : cases) {
    const fs::path sub = dir / k.what;
    fs::create_directories(sub);
    const std::string p = (sub / "case.hvx").string();
    put(p, "old\r\n");
    fs::permissions(p, k.file);
    fs::permissions(sub, k.folder);
    expectrefused(p, "new\r\n");
    fs::permissions(sub, rwx);
    fs::permissions(p, rw);
    EXPECT_EQ(frame::readfile(p), "old\r\n") << k.what;
    EXPECT_EQ(names(sub), std::vector<std::string>{"case.hvx"}) << k.what;
  }
  // A new file in a read-only folder.
  const fs::path ro = dir / "ro";
  fs::create_directories(ro);
  fs::permissions(ro, rx);
  expectrefused((ro / "new.hvx").string(), "x");
  fs::permissions(ro, rwx);
  EXPECT_TRUE(names(ro).empty());
}

// The permissions of a replaced file stay.
TEST_F(SafeSave, ReplacedFileKeepsItsPermissions) {
  const std::string p = path("case.hvx");
  put(p, "old\r\n");
  fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  frame::writefileatomic(p, "new\r\n");
  EXPECT_EQ(frame::readfile(p), "new\r\n");
  EXPECT_EQ(fs::status(p).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Saving through a link replaces the file it points to; the link stays a
// link. A relative link, a chain of two, and a link to a file not yet there.
TEST_F(SafeSave, SymbolicLinkKeepsPointingToTheSavedFile) {
  fs::create_directories(dir / "store");
  const std::string real = path("store/real.hvx");
  put(real, "old\r\n");
  fs::create_symlink("store/real.hvx", dir / "link.hvx");
  fs::create_symlink("link.hvx", dir / "chain.hvx");
  frame::writefileatomic(path("link.hvx"), "one\r\n");
  EXPECT_TRUE(fs::is_symlink(dir / "link.hvx"));
  EXPECT_EQ(fs::read_symlink(dir / "link.hvx"), "store/real.hvx");
  EXPECT_EQ(frame::readfile(real), "one\r\n");
  frame::writefileatomic(path("chain.hvx"), "two\r\n");
  EXPECT_TRUE(fs::is_symlink(dir / "chain.hvx"));
  EXPECT_TRUE(fs::is_symlink(dir / "link.hvx"));
  EXPECT_EQ(frame::readfile(real), "two\r\n");
  EXPECT_EQ(frame::readfile(path("chain.hvx")), "two\r\n");
  EXPECT_EQ(names(dir / "store"), std::vector<std::string>{"real.hvx"});

  fs::create_symlink(dir / "store" / "later.hvx", dir / "ahead.hvx");  // absolute, dangling
  frame::writefileatomic(path("ahead.hvx"), "new\r\n");
  EXPECT_TRUE(fs::is_symlink(dir / "ahead.hvx"));
  EXPECT_EQ(frame::readfile(path("store/later.hvx")), "new\r\n");

  // A link to a read-only file is refused like the file.
  fs::permissions(real, fs::perms::owner_read);
  expectrefused(path("link.hvx"), "three\r\n");
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(frame::readfile(real), "two\r\n");
}

// Symbolic links that never lead to a file: a loop of two (a.wx -> b.wx ->
// a.wx), a link to itself, and a chain longer than the system follows.
// Saving onto any of them is refused as a loop and changes nothing on
// disk: the links stay links, no file and no temporary appears. Reading
// them is refused the same way.
TEST_F(SafeSave, ALoopOfLinksIsRefusedAndNothingChanges) {
  fs::create_symlink("b.wx", dir / "a.wx");
  fs::create_symlink("a.wx", dir / "b.wx");
  fs::create_symlink("self.wx", dir / "self.wx");
  fs::create_symlink(dir / "sub" / "x.wx", dir / "intoloop.wx");  // sub/x.wx -> ../a.wx
  fs::create_directories(dir / "sub");
  fs::create_symlink("../a.wx", dir / "sub" / "x.wx");
  fs::create_symlink("end.wx", dir / "l0.wx");
  // The names are appended piece by piece: GCC 12 at -O3 warns falsely
  // (-Wrestrict) inside std::string on "l" + a temporary string.
  const auto link = [](int i) {
    std::string n = "l";
    n += std::to_string(i);
    n += ".wx";
    return n;
  };
  for (int i = 1; i <= 41; ++i) fs::create_symlink(link(i - 1), dir / link(i));
  const std::vector<std::string> before = names(dir);
  for (const char* name : {"a.wx", "b.wx", "self.wx", "intoloop.wx", "l41.wx"}) {
    const std::string p = path(name);
    try {
      frame::writefileatomic(p, "new\r\n");
      ADD_FAILURE() << "saved " << name;
    } catch (const frame::fileerror& e) {
      EXPECT_EQ(e.what_kind(), frame::fileerror::kind::linkloop) << name << ": " << e.what();
      EXPECT_EQ(e.path(), p);
      EXPECT_EQ(frame::cantsavemessage(p, e), "can't save file - " + p + "\n" + frame::linklooptext);
    }
    try {
      frame::readfile(p);
      ADD_FAILURE() << "read " << name;
    } catch (const frame::fileerror& e) {
      EXPECT_EQ(e.what_kind(), frame::fileerror::kind::linkloop) << name << ": " << e.what();
    }
  }
  EXPECT_EQ(names(dir), before);
  for (const char* name : {"a.wx", "b.wx", "self.wx"}) EXPECT_TRUE(fs::is_symlink(dir / name)) << name;
  EXPECT_EQ(fs::read_symlink(dir / "a.wx"), "b.wx");
  EXPECT_EQ(fs::read_symlink(dir / "b.wx"), "a.wx");
  EXPECT_FALSE(fs::exists(dir / "end.wx"));
  // A chain of 40 links is no loop: its file is written at the end.
  frame::writefileatomic(path("l39.wx"), "x");
  EXPECT_EQ(frame::readfile(path("end.wx")), "x");
  EXPECT_TRUE(fs::is_symlink(dir / "l39.wx"));
}

// A link to a file not yet there (dangling) names the file a save
// creates: relative to the link's own folder, and the link stays. One that
// points into a folder that does not exist is refused, and nothing
// appears; the message of any other failure is the path alone.
TEST_F(SafeSave, ADanglingLinkCreatesItsFileOrIsRefused) {
  fs::create_symlink("later.wx", dir / "ahead.wx");
  frame::writefileatomic(path("ahead.wx"), "new\r\n");
  EXPECT_TRUE(fs::is_symlink(dir / "ahead.wx"));
  EXPECT_EQ(frame::readfile(path("later.wx")), "new\r\n");

  fs::create_symlink("missing/folder/x.wx", dir / "nowhere.wx");
  const std::vector<std::string> before = names(dir);
  const std::string p = path("nowhere.wx");
  try {
    frame::writefileatomic(p, "x");
    ADD_FAILURE() << "saved " << p;
  } catch (const frame::fileerror& e) {
    EXPECT_EQ(e.what_kind(), frame::fileerror::kind::unwritable) << e.what();
    EXPECT_EQ(frame::cantsavemessage(p, e), "can't save file - " + p);
  }
  EXPECT_EQ(names(dir), before);
  EXPECT_TRUE(fs::is_symlink(dir / "nowhere.wx"));
  EXPECT_EQ(fs::read_symlink(dir / "nowhere.wx"), "missing/folder/x.wx");
}

// Names of 245 to 255 bytes (the limit) are saved, new and replaced, and
// leave no temporary file; a name with multi-byte characters too.
TEST_F(SafeSave, LongestNamesAreSaved) {
  for (std::size_t n : {245u, 250u, 251u, 254u, 255u}) {
    const std::string name = std::string(n - 4, 'd') + ".hvo";
    ASSERT_EQ(name.size(), n);
    const std::string p = path(name);
    frame::writefileatomic(p, "first\r\n");
    frame::writefileatomic(p, "second\r\n");
    EXPECT_EQ(frame::readfile(p), "second\r\n") << n;
    EXPECT_EQ(names(dir), std::vector<std::string>{name}) << n;
    fs::remove(p);
  }
  std::string name;
  while (name.size() + 2 + 4 <= 255) name += "ø";  // 2 bytes each
  name += ".hvx";
  frame::writefileatomic(path(name), "x");
  EXPECT_EQ(frame::readfile(path(name)), "x");
  EXPECT_EQ(names(dir), std::vector<std::string>{name});
}

// What is not a regular file is refused at once: a named pipe with no
// writer would block an open for ever.
TEST_F(SafeSave, ReadingRefusesWhatIsNoRegularFile) {
  const std::string fifo = path("pipe.hvx");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  fs::create_symlink("pipe.hvx", dir / "topipe.hvx");
  for (const std::string& p : {fifo, path("topipe.hvx"), std::string("/dev/null"), dir.string()}) {
    try {
      frame::readfile(p);
      ADD_FAILURE() << "read " << p;
    } catch (const frame::fileerror& e) {
      EXPECT_EQ(e.what_kind(), frame::fileerror::kind::unreadable) << p;
    }
  }
  // Saving onto a pipe is refused too, and the pipe stays.
  expectrefused(fifo, "x");
  EXPECT_TRUE(fs::is_fifo(fifo));
}

}  // namespace
