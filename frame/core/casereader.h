// Reading a calculator's case file: the values in their order, each named,
// so that a file that cannot be taken over is refused with a message that
// names the file and the value. The calculators read into a copy of their
// records and take the copy over only when the whole file was sound.
//
// A file fails when it ends before the last value the program reads or
// when a value does not fit its field. Whatever follows the last value is
// not read: a file written by a later version, with fields added at its
// end, opens with the fields this program has.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "frame/core/appstate.h"
#include "frame/core/fileio.h"
#include "frame/core/freelist.h"
#include "frame/core/mattable.h"

namespace frame {

inline constexpr const char* cantreadfile = "can't read file - ";

// A case file that cannot be taken over: what is wrong, for the user. The
// message reads "can't read file - <path>", a line break and the reason.
class casefileerror : public std::runtime_error {
 public:
  casefileerror(std::string path, std::string reason);
  const std::string& path() const { return path_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string path_;
  std::string reason_;
};

// Writes a case file: its text (a value that cannot be written raises
// fileerror unwritable), then through a temporary file and a rename, so an
// existing file is replaced only by a complete one; then `path` is the
// current file. On any failure the current file stays as it was.
void writecasefile(appstate& app, const std::string& path, const std::function<std::string()>& text);

class casereader {
 public:
  // `values`: how many values a sound file holds.
  casereader(std::string content, const std::string& path, int values);

  // The next value, named by `field` when it cannot be read ("value 13 of
  // 45 (UFb): ...").
  std::string text(const char* field);
  std::int16_t integer(const char* field);
  float single(const char* field);
  double number(const char* field);
  // A number field that may hold no value (an empty line).
  std::optional<double> optionalnumber(const char* field);
  // A single-precision field that may hold no value.
  std::optional<float> optionalsingle(const char* field);

  // Refuses a material row that is no row of its table.
  void checkmaterial(int value, const char* what, const char* file, std::int16_t row,
                     const mattable& table) const;
  [[noreturn]] void fail(const std::string& reason) const;
  freelistreader& reader() { return r_; }
  int index() const { return index_; }
  const std::string& path() const { return path_; }

  // Reads one value through `f`, naming the value when it fails.
  template <class F>
  auto read(const char* field, F f) -> decltype(f()) {
    ++index_;
    try {
      return f();
    } catch (const readerror& e) {
      fail("value " + std::to_string(index_) + " of " + std::to_string(values_) + " (" + field +
           "): " + e.what());
    }
  }

 private:
  freelistreader r_;
  std::string path_;
  int values_;
  int index_ = 0;
};

}  // namespace frame
