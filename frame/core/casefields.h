// A case file described once, as the list of its fields in file order, so
// that one list both writes and reads it and the two can never drift
// apart. Every value stands on a line of its own (CR LF); a text in double
// quotes, a number with a decimal point whatever the locale (see
// freelist.h). Each field has the type of its record member: a text, a
// 16-bit or 32-bit whole number, or a single-precision number.
//
// Reading goes through the case reader (casereader.h) into a copy of the
// record, handed back only when every value was read and fits its field, so
// a failed read changes nothing; the casefileerror names the file, the
// value and what is wrong with it. Values after the last field are not
// read (a later version's added fields).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <variant>

#include "frame/core/casereader.h"
#include "frame/core/fileio.h"
#include "frame/core/mattable.h"

namespace frame {

template <class Record>
struct casefield {
  const char* name;  // how a message names the value ("l", "material row")
  std::variant<std::string Record::*, std::int16_t Record::*, std::int32_t Record::*, float Record::*>
      member;
};

// How a single-precision fraction is written: "0.6" or, as the plate
// calculators' files have it, ".6" (and "-.5").
enum class fractionform { leadingzero, noleadingzero };

// The number form of a single-precision field.
std::string casenumber(float v, fractionform form);

// A 32-bit whole number: the nearest, halves to even; refused (naming the
// value) when it does not fit.
std::int32_t readinteger32(casereader& r, const char* field);

namespace detail {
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

// Reads `content` (the file at `path`) over a copy of `start`: the listed
// fields, each fitting its type; what follows them is ignored. Raises
// casefileerror.
template <class Record>
Record readcasefields(std::string content, const std::string& path, Record start,
                      std::span<const casefield<Record>> fields) {
  casereader r(std::move(content), path, static_cast<int>(fields.size()));
  for (const casefield<Record>& f : fields) {
    std::visit(
        [&](auto member) {
          auto& target = start.*member;
          using T = std::remove_reference_t<decltype(target)>;
          if constexpr (std::is_same_v<T, std::string>) {
            target = r.text(f.name);
          } else if constexpr (std::is_same_v<T, std::int16_t>) {
            target = r.integer(f.name);
          } else if constexpr (std::is_same_v<T, std::int32_t>) {
            target = readinteger32(r, f.name);
          } else {
            target = r.single(f.name);
          }
        },
        f.member);
  }
  return start;
}

// A plate calculator's case file, for a state object with `app` (curfile),
// `matpl` and `in` (the case, whose field `platemat` is value
// `materialvalue` of the file); fractions written without the zero before
// the point.
//
// Writing: the whole text first (a number that cannot be saved raises
// fileerror unwritable), then the file through a temporary and a rename;
// then `path` is the current file.
template <class S, class R>
void writeplatecase(S& s, std::span<const casefield<R>> fields, const std::string& path) {
  std::string text;
  try {
    text = writecasefields<R>(s.in, fields, fractionform::noleadingzero);
  } catch (const std::exception& e) {
    throw fileerror(fileerror::kind::unwritable, path, e.what());
  }
  writefileatomic(path, text);
  s.app.curfile = path;
}

// Reading: the whole file over a copy of the case, the material row one of
// the table's rows; only then the case and the current file change.
template <class S, class R>
void readplatecase(S& s, std::span<const casefield<R>> fields, int materialvalue, const std::string& path) {
  const R in = readcasefields<R>(readfile(path), path, s.in, fields);
  casereader(std::string(), path, static_cast<int>(fields.size()))
      .checkmaterial(materialvalue, fields[static_cast<std::size_t>(materialvalue - 1)].name, platetablefile,
                     in.platemat, s.matpl);
  s.in = in;
  s.app.curfile = path;
}

}  // namespace frame
