// Where the file dialogs start: the program folder when it can be written,
// the home folder when not, also for a user who may write everywhere else.
#include "frame/core/startfolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A fresh folder under the system's temporary folder, removed at the end.
struct tempfolder {
  std::string path;
  tempfolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "startfolderXXXXXX").string();
    path = ::mkdtemp(pattern.data());
  }
  ~tempfolder() {
    ::chmod(path.c_str(), 0700);
    std::filesystem::remove_all(path);
  }
};

// The answer of startfolder for an ordinary user. The tests run as root
// on CI, and root may write into any folder, so there the question is put
// to an unprivileged user in a child process.
std::string startfolderasuser(const std::string& program, const std::string& home) {
  if (::geteuid() != 0) return frame::startfolder(program, home);
  const char* folder = program.c_str();
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    ::_exit(frame::folderwritable(folder) ? 1 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 2) << "could not become an unprivileged user";
  return WEXITSTATUS(status) == 1 ? program : home;
}

TEST(StartFolder, ProgramFolderWhenWritableHomeOtherwise) {
  tempfolder program;
  // The unprivileged user of the root case must reach the folder.
  ::chmod(program.path.c_str(), 0777);
  EXPECT_EQ(startfolderasuser(program.path, "/home/engineer"), program.path);

  ::chmod(program.path.c_str(), 0555);  // an installed program's folder
  EXPECT_EQ(startfolderasuser(program.path, "/home/engineer"), "/home/engineer");
}

TEST(StartFolder, NoFolderIsNotWritable) {
  tempfolder program;
  const std::string file = program.path + "/matpl.dat";
  FILE* f = std::fopen(file.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_FALSE(frame::folderwritable(file.c_str()));  // a file, not a folder
  EXPECT_FALSE(frame::folderwritable((program.path + "/missing").c_str()));
  EXPECT_FALSE(frame::folderwritable(""));
  EXPECT_EQ(frame::startfolder("", "/home/engineer"), "/home/engineer");
}

}  // namespace
