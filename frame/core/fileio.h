// Whole-file reading and safe writing. A file is read or written in one go.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace frame {

class fileerror : public std::runtime_error {
 public:
  enum class kind { notfound, unreadable, toolarge, unwritable };
  fileerror(kind k, std::string path, std::string detail);
  kind what_kind() const { return kind_; }
  const std::string& path() const { return path_; }

 private:
  kind kind_;
  std::string path_;
};

// No file of this suite comes near this size; a larger one is not one of ours.
inline constexpr std::size_t maxfilesize = 4 * 1024 * 1024;

// The whole content of a file; notfound when it does not exist, unreadable
// for anything that is not a regular file (a folder, a named pipe, a
// device), which is refused before it is opened so that nothing blocks.
std::string readfile(const std::string& path);

// Writes through a temporary file beside the target and a rename, so the old
// file is never lost: either the new content is complete or the old file
// stands unchanged. A symbolic link is followed: the file it points to is
// replaced and the link stays. Refused (unwritable, nothing changed): a
// target or folder the user may not write, or that is marked read-only (no
// write permission for anyone), which is refused for every user, the
// administrator included; a target that is not a regular file. The
// temporary name stays within the folder's name limit, so a target of any
// name the folder allows can be saved.
void writefileatomic(const std::string& path, const std::string& content);

// path joined to a folder ("dir" + "/" + "name"); `name` as given when
// absolute.
std::string joinpath(const std::string& dir, const std::string& name);

}  // namespace frame
