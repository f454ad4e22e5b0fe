#include "frame/core/fileio.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace frame {

namespace {
std::string kindtext(fileerror::kind k) {
  switch (k) {
    case fileerror::kind::notfound: return "file not found";
    case fileerror::kind::unreadable: return "cannot read file";
    case fileerror::kind::toolarge: return "file too large";
    case fileerror::kind::unwritable: return "cannot write file";
  }
  return "file error";
}
}  // namespace

fileerror::fileerror(kind k, std::string path, std::string detail)
    : std::runtime_error(kindtext(k) + " " + path + (detail.empty() ? "" : ": " + detail)),
      kind_(k),
      path_(std::move(path)) {}

std::string readfile(const std::string& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) throw fileerror(fileerror::kind::notfound, path, "");
  if (std::filesystem::is_directory(status)) throw fileerror(fileerror::kind::unreadable, path, "is a folder");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw fileerror(fileerror::kind::unreadable, path, std::strerror(errno));
  std::string content;
  char buf[65536];
  while (in) {
    in.read(buf, sizeof buf);
    content.append(buf, static_cast<std::size_t>(in.gcount()));
    if (content.size() > maxfilesize) throw fileerror(fileerror::kind::toolarge, path, "");
  }
  if (in.bad()) throw fileerror(fileerror::kind::unreadable, path, std::strerror(errno));
  return content;
}

void writefileatomic(const std::string& path, const std::string& content) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::random_device rd;
  const std::string tmpname =
      "." + target.filename().string() + ".tmp" + std::to_string(rd() % 1000000);
  const fs::path tmp = dir / tmpname;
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
  std::error_code ec;
  const auto perms = fs::status(target, ec).permissions();
  if (!ec && fs::exists(target, ec)) fs::permissions(tmp, perms, ec);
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
