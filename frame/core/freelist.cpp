/*
 * Reads and writes lists of values that carry no names, so a caller must ask for them in the order
 * they were written. The reader moves one cursor through the decoded content: skipspace finds the
 * value, text or number takes it, and enddelimiter takes what closes it. Line number and line
 * start move with the cursor, which gives errors their place. single and integer go through number
 * and then check the range of their field. The optional readers look for an empty value first,
 * because skipspace would swallow the line end that marks it.
 */
#include "frame/core/freelist.h"

#include <stdexcept>
#include <cmath>

#include "frame/core/numerics.h"
#include "frame/core/numfmt.h"
#include "frame/core/plainnumber.h"
#include "frame/core/textcodec.h"

namespace frame {

readerror::readerror(std::string file, int line, int column, std::string value, std::string problem)
    : std::runtime_error(file + ", line " + std::to_string(line) + ", column " +
                         std::to_string(column) + ": " + problem +
                         (value.empty() ? std::string() : " \"" + value + "\"")),
      file_(std::move(file)),
      line_(line),
      column_(column),
      value_(std::move(value)) {}

freelistreader::freelistreader(std::string content, std::string name)
    : content_(decodetext(std::move(content))), name_(std::move(name)) {
  // The byte-order mark is stepped over, not removed; linestart_ moves too, so the first value
  // still stands in column 1.
  if (content_.rfind("\xEF\xBB\xBF", 0) == 0) {
    pos_ = 3;
    linestart_ = 3;
  }
}

// Callers pass the line and column they noted before reading, since the cursor has moved on by
// now. A value of 60 bytes is shown as its first 40 and three dots.
void freelistreader::fail(int line, int column, std::string value, std::string problem) const {
  if (value.size() > 40) value = value.substr(0, 40) + "...";
  throw readerror(name_, line, column, std::move(value), std::move(problem));
}

namespace {
bool isblank(char c) { return c == ' ' || c == '\t'; }
bool islineend(char c) { return c == '\r' || c == '\n'; }
// The DOS end-of-file mark some editors still append.
bool isfiller(char c) { return isblank(c) || islineend(c) || c == '\x1A'; }
}  // namespace

// CR LF counts as one line: the CR is passed over when an LF follows, and the LF counts. A CR
// alone counts as a line end too. Empty lines skipped here do not raise count_.
void freelistreader::skipspace() {
  while (pos_ < content_.size() && isfiller(content_[pos_])) {
    if (content_[pos_] == '\n') {
      ++line_;
      linestart_ = pos_ + 1;
    } else if (content_[pos_] == '\r' &&
               (pos_ + 1 >= content_.size() || content_[pos_ + 1] != '\n')) {
      ++line_;
      linestart_ = pos_ + 1;
    }
    ++pos_;
  }
}

bool freelistreader::eof() const {
  for (std::size_t i = pos_; i < content_.size(); ++i) {
    if (!isfiller(content_[i])) return false;
  }
  return true;
}

// After a value: blanks, then at most one comma or one line end.
void freelistreader::enddelimiter() {
  while (pos_ < content_.size() && isblank(content_[pos_])) ++pos_;
  if (pos_ >= content_.size()) return;
  // At most one delimiter is taken, so an empty value stays visible: after the 1 of "1,,2" the
  // second comma is left, which emptyvalue accepts and number refuses. Any other character is left
  // for the next read.
  if (content_[pos_] == ',') {
    ++pos_;
  } else if (content_[pos_] == '\r') {
    ++pos_;
    if (pos_ < content_.size() && content_[pos_] == '\n') ++pos_;
    ++line_;
    linestart_ = pos_;
  } else if (content_[pos_] == '\n') {
    ++pos_;
    ++line_;
    linestart_ = pos_;
  }
}

std::string freelistreader::text() {
  skipspace();
  const int line = line_;
  const int col = column();
  if (pos_ >= content_.size()) fail(line, col, "", "the file ends before this value");
  std::string value;
  // A quoted text also ends at the line end, so a missing closing quote cannot draw in the
  // following lines. An empty pair of quotes is a value and is counted.
  if (content_[pos_] == '"') {
    ++pos_;
    while (pos_ < content_.size() && content_[pos_] != '"' && !islineend(content_[pos_])) {
      value += content_[pos_++];
    }
    // The closing quote; blanks after it end the value as a comma does, so a
    // quoted name may be followed by numbers in columns.
    if (pos_ < content_.size() && content_[pos_] == '"') ++pos_;
  } else {
    while (pos_ < content_.size() && content_[pos_] != ',' && !islineend(content_[pos_])) {
      value += content_[pos_++];
    }
    while (!value.empty() && isblank(value.back())) value.pop_back();
  }
  enddelimiter();
  ++count_;
  return value;
}

double freelistreader::number() {
  skipspace();
  const int line = line_;
  const int col = column();
  if (pos_ >= content_.size()) fail(line, col, "", "the file ends before this number");
  // The quoted text is read whole just so that the message can show it; the call always ends in
  // fail.
  if (content_[pos_] == '"') {
    const std::string t = text();
    fail(line, col, t, "a text where a number was expected:");
  }
  const std::size_t start = pos_;
  // A blank ends a number, so "12.5 30" gives 12.5 and leaves 30 for the next call.
  while (pos_ < content_.size() && content_[pos_] != ',' && !isblank(content_[pos_]) &&
         !islineend(content_[pos_])) {
    ++pos_;
  }
  const std::string_view token = std::string_view(content_).substr(start, pos_ - start);
  double v = 0;
  switch (readplain(token, v)) {
    case plainerror::none:
      break;
    case plainerror::outofrange:
      // fail never returns, so control does not run on into the next case.
      fail(line, col, std::string(token), "number out of range:");
    case plainerror::notanumber:
      fail(line, col, std::string(token),
           token.empty() ? "an empty value where a number was expected" : "not a number:");
  }
  enddelimiter();
  ++count_;
  return v;
}

// Must run before skipspace. In "5", an empty line and "7", number takes 5 with its line end, this
// takes the empty line as a value, and the next number is 7. At the end of the content it returns
// false, so the number reader that follows reports the missing value.
bool freelistreader::emptyvalue() {
  // Blanks only: a line end here ends an empty value.
  while (pos_ < content_.size() && isblank(content_[pos_])) ++pos_;
  if (pos_ < content_.size() && (content_[pos_] == ',' || islineend(content_[pos_]))) {
    enddelimiter();
    ++count_;
    return true;
  }
  return false;
}

std::optional<double> freelistreader::optionalnumber() {
  if (emptyvalue()) return std::nullopt;
  return number();
}

std::optional<float> freelistreader::optionalsingle() {
  if (emptyvalue()) return std::nullopt;
  return single();
}

float freelistreader::single() {
  const int line = line_;
  const int col = column();
  const double v = number();
  // number() accepts 1e39 as a double; it is refused here, before a cast that could not hold it.
  if (!num::fitssingle(v)) {
    fail(line, col, generalform(v, doubledigits), "number too large for its field:");
  }
  return static_cast<float>(v);
}

std::int16_t freelistreader::integer() {
  const int line = line_;
  const int col = column();
  const double v = number();
  // The range is checked before the conversion to 16 bits: 40000 is a sound number for number()
  // but fails here.
  if (!num::fitsi16(v)) fail(line, col, generalform(v, doubledigits), "whole number out of range:");
  return num::i16(v);
}

// The reader knows no escape for a quote inside a quoted text, so such characters are dropped: 12"
// pipe is stored as 12 pipe.
std::string filesafetext(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c != '"' && c != '\r' && c != '\n') out += c;
  }
  return out;
}

// The quotes are written for an empty text too; a bare empty line would be skipped by the reader's
// text(), which would then return the following value.
void freelistwriter::text(std::string_view s) {
  out_ += '"';
  out_ += filesafetext(s);
  out_ += "\"\r\n";
}

void freelistwriter::number(float v) {
  // Thrown before out_ is touched, so the content still ends with the last complete value.
  if (!std::isfinite(v)) throw std::invalid_argument("a value that is not a number cannot be saved");
  out_ += filenumber(v) + "\r\n";
}
void freelistwriter::number(double v) {
  if (!std::isfinite(v)) throw std::invalid_argument("a value that is not a number cannot be saved");
  out_ += filenumber(v) + "\r\n";
}
void freelistwriter::number(std::int16_t v) { out_ += filenumber(v) + "\r\n"; }
void freelistwriter::number(int v) { out_ += filenumber(v) + "\r\n"; }
// The empty line must be read back with optionalnumber or optionalsingle; number() would skip it
// and take the following value in its place.
void freelistwriter::optionalnumber(const std::optional<double>& v) {
  if (v) {
    number(*v);
  } else {
    out_ += "\r\n";
  }
}

}  // namespace frame
