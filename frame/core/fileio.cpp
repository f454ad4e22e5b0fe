#include "frame/core/fileio.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace frame {

namespace {
std::string kindtext(fileerror::kind k) {
  switch (k) {
    case fileerror::kind::notfound: return "file not found";
    case fileerror::kind::unreadable: return "cannot read file";
    case fileerror::kind::toolarge: return "file too large";
    case fileerror::kind::unwritable: return "cannot write file";
    case fileerror::kind::linkloop: return "symbolic link loop";
  }
  return "file error";
}
}  // namespace

fileerror::fileerror(kind k, std::string path, std::string detail)
    : std::runtime_error(kindtext(k) + " " + path + (detail.empty() ? "" : ": " + detail)),
      kind_(k),
      path_(std::move(path)),
      reason_(std::move(detail)) {}

std::string cantsavemessage(const std::string& path, const std::exception& failure) {
  const auto* e = dynamic_cast<const fileerror*>(&failure);
  if (e != nullptr && e->what_kind() == fileerror::kind::linkloop) return cantsavefile + path + "\n" + e->reason();
  return cantsavefile + path;
}

namespace {

// Names in a folder end at this many bytes on the file systems we meet.
std::size_t namelimit(const std::filesystem::path& dir) {
  const long n = ::pathconf(dir.c_str(), _PC_NAME_MAX);
  return n > 0 ? static_cast<std::size_t>(n) : 255;
}

// The file a path names, through any symbolic links (also one that points
// to a file not yet there), so a save replaces the file a link points to
// and keeps the link. A chain of more links than the system itself follows
// leads nowhere, a loop among them: both are refused (linkloop), so a save
// never replaces a link with a file.
std::filesystem::path linkedfile(const std::filesystem::path& path, const std::string& shown) {
  namespace fs = std::filesystem;
  constexpr int maxlinks = 40;  // what the system follows before it gives up (ELOOP)
  fs::path p = path;
  for (int hops = 0;; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec)) || ec) return p;
    if (hops >= maxlinks) throw fileerror(fileerror::kind::linkloop, shown, linklooptext);
    const fs::path to = fs::read_symlink(p, ec);
    if (ec) return p;
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
}

// Whether the user may replace a file or write into a folder: the system
// must allow it, and the file or folder must not be marked read-only (no
// write permission for anyone). The mark is honoured for every user, the
// administrator included, whom the system would let write anything.
bool writable(const std::filesystem::path& p) {
  struct stat st {};
  if (::stat(p.c_str(), &st) != 0) return false;
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  return ::access(p.c_str(), W_OK) == 0;
}

// A temporary name beside the target: "." + the target's name + ".tmp" and
// a number, the target's name shortened (at a character boundary) so the
// whole stays within the folder's name limit.
std::string temporaryname(const std::string& name, std::size_t limit) {
  // The numbers of a process follow one another from a seed of its own;
  // the device is asked once, not at every save.
  static thread_local std::mt19937 numbers{std::random_device{}()};
  const std::string suffix = ".tmp" + std::to_string(numbers() % 1000000);
  std::string stem = "." + name;
  const std::size_t room = limit > suffix.size() + 2 ? limit - suffix.size() : 2;
  if (stem.size() > room) {
    std::size_t cut = room;
    while (cut > 1 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;
    stem.resize(cut);
  }
  return stem + suffix;
}

}  // namespace

std::string readfile(const std::string& path) {
  // Only a regular file is read: a folder, a named pipe or a device is
  // refused before it is opened, so nothing can block.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) throw fileerror(fileerror::kind::notfound, path, "");
    if (errno == ELOOP) throw fileerror(fileerror::kind::linkloop, path, linklooptext);
    throw fileerror(fileerror::kind::unreadable, path, std::strerror(errno));
  }
  if (S_ISDIR(st.st_mode)) throw fileerror(fileerror::kind::unreadable, path, "is a folder");
  if (!S_ISREG(st.st_mode)) throw fileerror(fileerror::kind::unreadable, path, "is not a regular file");
  // Opened without blocking, and checked again: the name may have changed
  // between the look and the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) throw fileerror(fileerror::kind::unreadable, path, std::strerror(errno));
  struct closer {
    int fd;
    ~closer() { ::close(fd); }
  } guard{fd};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    throw fileerror(fileerror::kind::unreadable, path, "is not a regular file");
  }
  std::string content;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw fileerror(fileerror::kind::unreadable, path, std::strerror(errno));
    }
    if (n == 0) break;
    content.append(buf, static_cast<std::size_t>(n));
    if (content.size() > maxfilesize) throw fileerror(fileerror::kind::toolarge, path, "");
  }
  return content;
}

void writefileatomic(const std::string& path, const std::string& content) {
  namespace fs = std::filesystem;
  const fs::path target = linkedfile(fs::path(path), path);
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code ec;
  const fs::file_status status = fs::status(target, ec);
  // Only a target that is not there is a new file; one that cannot be
  // looked at (a folder on the way that is a loop of links, say) is not
  // written over.
  if (ec && ec != std::errc::no_such_file_or_directory) {
    if (ec == std::errc::too_many_symbolic_link_levels) {
      throw fileerror(fileerror::kind::linkloop, path, linklooptext);
    }
    throw fileerror(fileerror::kind::unwritable, path, ec.message());
  }
  const bool replacing = !ec && fs::exists(status);
  if (replacing && !fs::is_regular_file(status)) {
    throw fileerror(fileerror::kind::unwritable, path, "is not a regular file");
  }
  if (replacing && !writable(target)) throw fileerror(fileerror::kind::unwritable, path, "the file is read-only");
  if (!writable(dir)) {
    throw fileerror(fileerror::kind::unwritable, path,
                    fs::is_directory(dir, ec) ? "the folder is read-only" : "no such folder");
  }
  const fs::path tmp = dir / temporaryname(target.filename().string(), namelimit(dir));
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) throw fileerror(fileerror::kind::unwritable, path, std::strerror(errno));
  const char* p = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      ::unlink(tmp.c_str());
      throw fileerror(fileerror::kind::unwritable, path, std::strerror(err));
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    const int err = errno;
    ::unlink(tmp.c_str());
    throw fileerror(fileerror::kind::unwritable, path, std::strerror(err));
  }
  // Keep the permissions of a file that is replaced.
  if (replacing) fs::permissions(tmp, status.permissions(), ec);
  if (::rename(tmp.c_str(), target.c_str()) != 0) {
    const int err = errno;
    ::unlink(tmp.c_str());
    throw fileerror(fileerror::kind::unwritable, path, std::strerror(err));
  }
}

std::string joinpath(const std::string& dir, const std::string& name) {
  std::filesystem::path n(name);
  if (n.is_absolute() || dir.empty()) return name;
  return (std::filesystem::path(dir) / n).string();
}

}  // namespace frame
