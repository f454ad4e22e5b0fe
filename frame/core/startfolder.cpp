/*
 * The choice of folder rests on the file system's answer at the moment of the call.
 */
#include "frame/core/startfolder.h"

#include <sys/stat.h>
#include <unistd.h>

namespace frame {

bool folderwritable(const char* folder) noexcept {
  struct stat st {};
  if (folder == nullptr || *folder == '\0' || ::stat(folder, &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  // Creating a file in a folder takes search permission as well as write.
  return ::access(folder, W_OK | X_OK) == 0;
}

std::string startfolder(const std::string& programfolder, const std::string& homefolder) {
  return folderwritable(programfolder.c_str()) ? programfolder : homefolder;
}

}  // namespace frame
