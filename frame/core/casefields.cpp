#include "frame/core/casefields.h"

#include <cmath>
#include <filesystem>

#include "frame/core/numerics.h"
#include "frame/core/numfmt.h"

namespace frame {

casereaderror::casereaderror(const std::string& path, int value, const std::string& field,
                             const std::string& detail)
    : std::runtime_error(cantreadcasefile + path + "\nvalue " + std::to_string(value) + " (" + field +
                         "): " + detail),
      path_(path),
      value_(value) {}

std::string casenumber(float v, fractionform form) {
  std::string s = filenumber(v);
  if (form == fractionform::noleadingzero) {
    if (s.rfind("0.", 0) == 0) {
      s.erase(0, 1);
    } else if (s.rfind("-0.", 0) == 0) {
      s.erase(1, 1);
    }
  }
  return s;
}

namespace detail {

casefieldreader::casefieldreader(std::string content, std::string path, int count)
    : r_(std::move(content), std::filesystem::path(path).filename().string()),
      path_(std::move(path)),
      count_(count) {}

void casefieldreader::fail(int index, const char* field, const std::string& detail) const {
  throw casereaderror(path_, index, field, detail);
}

template <class F>
auto casefieldreader::guarded(int index, const char* field, F f) -> decltype(f()) {
  try {
    return f();
  } catch (const readerror& e) {
    fail(index, field, e.what());
  }
}

std::string casefieldreader::text(int index, const char* field) {
  return guarded(index, field, [this] { return r_.text(); });
}

std::int16_t casefieldreader::integer16(int index, const char* field) {
  return guarded(index, field, [this] { return r_.integer(); });
}

std::int32_t casefieldreader::integer32(int index, const char* field) {
  const int line = r_.line();
  const double v = guarded(index, field, [this] { return r_.number(); });
  const double whole = num::roundeven(v);
  if (!(whole >= -2147483648.0 && whole <= 2147483647.0)) {
    fail(index, field,
         r_.name() + ", line " + std::to_string(line) + ": whole number out of range: \"" +
             generalform(v, doubledigits) + "\"");
  }
  return num::i32(v);
}

float casefieldreader::single(int index, const char* field) {
  return guarded(index, field, [this] { return r_.single(); });
}

void casefieldreader::end() {
  if (r_.eof()) return;
  const int line = r_.line();
  throw casereaderror(path_, count_ + 1, "one value too many",
                      r_.name() + ", line " + std::to_string(line) + ": more than " +
                          std::to_string(count_) + " values; this is no case file of this program");
}

void writefield(std::string& out, const std::string& v, fractionform) {
  out += '"' + filesafetext(v) + "\"\r\n";
}
void writefield(std::string& out, std::int16_t v, fractionform) { out += filenumber(v) + "\r\n"; }
void writefield(std::string& out, std::int32_t v, fractionform) {
  out += filenumber(static_cast<int>(v)) + "\r\n";
}
void writefield(std::string& out, float v, fractionform form) {
  if (!std::isfinite(v)) throw std::invalid_argument("a value that is not a number cannot be saved");
  out += casenumber(v, form) + "\r\n";
}

}  // namespace detail

}  // namespace frame
