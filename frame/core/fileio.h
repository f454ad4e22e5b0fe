// Whole-file reading and safe writing. A file is read or written in one go.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace frame {

// The message of a case file that cannot be written: this and the path.
inline constexpr const char* cantsavefile = "can't save file - ";

class fileerror : public std::runtime_error {
 public:
  // linkloop: the name is a symbolic link that never leads to a file (a
  // loop of links, or a chain too long to be anything else); nothing is
  // read or written through it.
  enum class kind { notfound, unreadable, toolarge, unwritable, linkloop };
  fileerror(kind k, std::string path, std::string detail);
  kind what_kind() const { return kind_; }
  const std::string& path() const { return path_; }
  // Why, in words for the user ("" when the kind says it all).
  const std::string& reason() const { return reason_; }

 private:
  kind kind_;
  std::string path_;
  std::string reason_;
};

// Why a name that is a loop of symbolic links cannot be saved or read.
inline constexpr const char* linklooptext = "the name is a symbolic link that leads round in a loop, never to a file";

// The message of a save that failed: "can't save file - " and the path.
// Where the folder does not show why (a loop of symbolic links looks like
// any file), the reason follows on a line of its own.
std::string cantsavemessage(const std::string& path, const std::exception& failure);

// No file of this suite comes near this size; a larger one is not one of ours.
inline constexpr std::size_t maxfilesize = 4 * 1024 * 1024;

// The whole content of a file; notfound when it does not exist, unreadable
// for anything that is not a regular file (a folder, a named pipe, a
// device), which is refused before it is opened so that nothing blocks;
// linkloop for a loop of symbolic links.
std::string readfile(const std::string& path);

// Writes through a temporary file beside the target and a rename, so the old
// file is never lost: either the new content is complete or the old file
// stands unchanged. A symbolic link is followed: the file it points to is
// replaced and the link stays; a link to a file not yet there creates that
// file (in the folder the link names, which must exist). Refused
// (unwritable, nothing changed): a target or folder the user may not
// write, or that is marked read-only (no write permission for anyone),
// which is refused for every user, the administrator included; a target
// that is not a regular file. Refused as linkloop, nothing changed: a name
// whose symbolic links lead round in a loop. The temporary name stays
// within the folder's name limit, so a target of any name the folder
// allows can be saved.
void writefileatomic(const std::string& path, const std::string& content);

// path joined to a folder ("dir" + "/" + "name"); `name` as given when
// absolute.
std::string joinpath(const std::string& dir, const std::string& name);

}  // namespace frame
