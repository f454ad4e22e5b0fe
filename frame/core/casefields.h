// A case file described once, as the list of its fields in file order, so
// that one table both writes and reads it and the two can never drift
// apart. Every value stands on a line of its own (CR LF); a text in double
// quotes, a number with a decimal point whatever the locale (see
// freelist.h). Each field has the type of its record member: a text, a
// 16-bit or 32-bit whole number, or a single-precision number.
//
// Reading takes the file whole into a copy of the record and hands it back
// only when every value was read and fits its field, so a failed read
// changes nothing; the error names the file, the value and what is wrong
// with it.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

#include "frame/core/freelist.h"

namespace frame {

template <class Record>
struct casefield {
  const char* name;  // how a message names the value ("l", "project name")
  std::variant<std::string Record::*, std::int16_t Record::*, std::int32_t Record::*, float Record::*>
      member;
};

// How a single-precision fraction is written: "0.6" or, as the plate
// calculators' files have it, ".6" (and "-.5").
enum class fractionform { leadingzero, noleadingzero };

// A case file that cannot be taken over.
class casereaderror : public std::runtime_error {
 public:
  // `value` counts the file's values from 1; `detail` says what is wrong.
  casereaderror(const std::string& path, int value, const std::string& field, const std::string& detail);
  const std::string& path() const { return path_; }
  int value() const { return value_; }

 private:
  std::string path_;
  int value_;
};

inline constexpr const char* cantreadcasefile = "can't read file - ";

// The number forms of a case file.
std::string casenumber(float v, fractionform form);

namespace detail {
// Reads the values of a case file in order; raises casereaderror.
class casefieldreader {
 public:
  casefieldreader(std::string content, std::string path, int count);
  std::string text(int index, const char* field);
  std::int16_t integer16(int index, const char* field);
  std::int32_t integer32(int index, const char* field);
  float single(int index, const char* field);
  // Raises when anything but blanks and line ends follows the last field.
  void end();

 private:
  [[noreturn]] void fail(int index, const char* field, const std::string& detail) const;
  template <class F>
  auto guarded(int index, const char* field, F f) -> decltype(f());
  freelistreader r_;
  std::string path_;
  int count_;
};
// One value and its line end; a text as freelistwriter writes it.
void writefield(std::string& out, const std::string& v, fractionform form);
void writefield(std::string& out, std::int16_t v, fractionform form);
void writefield(std::string& out, std::int32_t v, fractionform form);
void writefield(std::string& out, float v, fractionform form);
}  // namespace detail

// The file's text for `record`. Raises std::invalid_argument for a number
// that is not finite (it could not be read back).
template <class Record>
std::string writecasefields(const Record& record, std::span<const casefield<Record>> fields,
                            fractionform form) {
  std::string out;
  for (const casefield<Record>& f : fields) {
    std::visit([&](auto member) { detail::writefield(out, record.*member, form); }, f.member);
  }
  return out;
}

// Reads `content` (the file at `path`) over a copy of `start`: exactly the
// listed fields, each fitting its type. Raises casereaderror.
template <class Record>
Record readcasefields(std::string content, const std::string& path, Record start,
                      std::span<const casefield<Record>> fields) {
  detail::casefieldreader r(std::move(content), path, static_cast<int>(fields.size()));
  int index = 0;
  for (const casefield<Record>& f : fields) {
    ++index;
    std::visit(
        [&](auto member) {
          auto& target = start.*member;
          using T = std::remove_reference_t<decltype(target)>;
          if constexpr (std::is_same_v<T, std::string>) {
            target = r.text(index, f.name);
          } else if constexpr (std::is_same_v<T, std::int16_t>) {
            target = r.integer16(index, f.name);
          } else if constexpr (std::is_same_v<T, std::int32_t>) {
            target = r.integer32(index, f.name);
          } else {
            target = r.single(index, f.name);
          }
        },
        f.member);
  }
  r.end();
  return start;
}

}  // namespace frame
