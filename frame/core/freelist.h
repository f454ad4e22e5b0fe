// The free list format of the tables, case files and batch files.
//
// Values follow each other separated by commas or line ends; a number also
// ends at a blank, so numbers may stand in columns. A text in double quotes
// is taken without its quotes and may hold blanks and commas. Lines end in
// CR LF or LF; a UTF-8 byte-order mark and trailing blank lines are
// tolerated. Numbers always carry a decimal point, whatever the locale.
// The content is UTF-8, or read as Windows-1252 when it is not (files of
// earlier versions written on Windows); what is read is always UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace frame {

// A value that cannot be read as what its field needs, or a file that ends
// before the value. The message names the file, the place and the value.
class readerror : public std::runtime_error {
 public:
  readerror(std::string file, int line, int column, std::string value, std::string problem);
  const std::string& file() const { return file_; }
  int line() const { return line_; }
  int column() const { return column_; }
  const std::string& value() const { return value_; }

 private:
  std::string file_;
  int line_;
  int column_;
  std::string value_;
};

class freelistreader {
 public:
  // `name` is how read errors name the file.
  freelistreader(std::string content, std::string name);

  // True when nothing but blanks and line ends remains.
  bool eof() const;
  // The next value as text: quoted (without its quotes) or up to the next
  // comma or line end, trailing blanks removed.
  std::string text();
  // The next value as a number (a double holds any number of the files).
  double number();
  // The next number stored into a single-precision field.
  float single();
  // The next number stored into a 16-bit field: nearest whole number,
  // halves to even.
  std::int16_t integer();
  // The next value of a number field that may hold no value: an empty
  // value (an empty line, or nothing between two commas) is no value and
  // counts as one value, so every later value keeps its line. The other
  // readers skip empty lines; this one must be used for every value that
  // may be empty. A file that ends before the value fails as number() does.
  std::optional<double> optionalnumber();
  // The same for a single-precision field: a number beyond its range fails
  // as single() does.
  std::optional<float> optionalsingle();

  // Where the next value starts (1-based) and how many values were read.
  int line() const { return line_; }
  int column() const { return static_cast<int>(pos_ - linestart_) + 1; }
  int count() const { return count_; }
  const std::string& name() const { return name_; }

 private:
  void skipspace();
  void enddelimiter();
  // Takes an empty value (nothing but blanks before a comma or a line end)
  // and its delimiter; false, with only blanks taken, before any other.
  bool emptyvalue();
  [[noreturn]] void fail(int line, int column, std::string value, std::string problem) const;

  std::string content_;
  std::string name_;
  std::size_t pos_ = 0;
  std::size_t linestart_ = 0;
  int line_ = 1;
  int count_ = 0;
};

// Writes one value per line, each ended by CR LF.
class freelistwriter {
 public:
  // A text in double quotes. A double quote or a line break inside would
  // break the file for every reader, so they are left out.
  void text(std::string_view s);
  void number(float v);
  void number(double v);
  void number(std::int16_t v);
  void number(int v);
  // A number field that may hold no value: no value is an empty line.
  void optionalnumber(const std::optional<double>& v);
  const std::string& content() const { return out_; }

 private:
  std::string out_;
};

// The text as the writer stores it (double quotes and line breaks left out).
std::string filesafetext(std::string_view s);

}  // namespace frame
