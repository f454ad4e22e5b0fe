#include "frame/core/freelist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <vector>

#include "frame/core/fileio.h"

namespace {

using frame::freelistreader;
using frame::readerror;

TEST(FreeList, BlanksCommasAndLineEndsSeparateNumbers) {
  for (const char* content : {"1 2.5 -3\r\n4\r\n", "1,2.5,-3\n4\n", "1 , 2.5,  -3\r\n\r\n4", "1\n2.5\n-3\n4"}) {
    freelistreader in(content, "t.dat");
    EXPECT_EQ(in.number(), 1) << content;
    EXPECT_EQ(in.number(), 2.5) << content;
    EXPECT_EQ(in.number(), -3) << content;
    EXPECT_EQ(in.number(), 4) << content;
    EXPECT_TRUE(in.eof()) << content;
  }
}

TEST(FreeList, QuotedTextKeepsBlanksAndCommas) {
  freelistreader in("\"S235, JR G2\" 235 16\r\n\"\"\r\nplain text , next\r\n", "t.dat");
  EXPECT_EQ(in.text(), "S235, JR G2");
  EXPECT_EQ(in.number(), 235);
  EXPECT_EQ(in.single(), 16.0f);
  EXPECT_EQ(in.text(), "");
  EXPECT_EQ(in.text(), "plain text");
  EXPECT_EQ(in.text(), "next");
  EXPECT_TRUE(in.eof());
}

TEST(FreeList, ByteOrderMarkAndTrailingBlankLines) {
  freelistreader in("\xEF\xBB\xBF\"Project\"\r\n0.6\r\n\r\n   \r\n\n", "case.hvx");
  EXPECT_FALSE(in.eof());
  EXPECT_EQ(in.text(), "Project");
  EXPECT_EQ(in.single(), 0.6f);
  EXPECT_TRUE(in.eof());
}

TEST(FreeList, NumberForms) {
  freelistreader in(".8\n-.5\n1E-05\n+3\n1.5e+3\n2.5\n3.5\n-2.5\n", "t");
  EXPECT_EQ(in.number(), 0.8);
  EXPECT_EQ(in.number(), -0.5);
  EXPECT_EQ(in.number(), 1e-5);
  EXPECT_EQ(in.number(), 3);
  EXPECT_EQ(in.number(), 1500);
  EXPECT_EQ(in.integer(), 2);  // halves to even
  EXPECT_EQ(in.integer(), 4);
  EXPECT_EQ(in.integer(), -2);
}

struct badcase {
  const char* content;
  int line;
  const char* value;
};

TEST(FreeList, ReadErrorsNameFilePlaceAndValue) {
  const badcase cases[] = {
      {"1\n2\nabc\n", 3, "abc"},     {"1\n\"text\"\n", 2, "text"}, {"1,,2\n", 1, ""},
      {"inf\n", 1, "inf"},           {"0x10\n", 1, "0x10"},        {"1.5e\n", 1, "1.5e"},
      {"1e999\n", 1, "1e999"},       {"12abc\n", 1, "12abc"},
  };
  for (const auto& c : cases) {
    freelistreader in(c.content, "bad.dat");
    try {
      while (true) in.number();
    } catch (const readerror& e) {
      EXPECT_EQ(e.file(), "bad.dat") << c.content;
      EXPECT_EQ(e.line(), c.line) << c.content;
      EXPECT_EQ(e.value(), c.value) << c.content;
      EXPECT_NE(std::string(e.what()).find("bad.dat, line"), std::string::npos);
    }
  }
}

// Range is a matter of the value, not of the written exponent's sign.
TEST(FreeList, RangeJudgedByTheValue) {
  const std::string zeros(400, '0');
  // 1 followed by 400 zeros, times 10^-1: 10^399, beyond every double
  for (const std::string& huge : {"1" + zeros + "e-1", "-1" + zeros, "0.000" + zeros + "1e800"}) {
    freelistreader in(huge + "\n", "r.dat");
    EXPECT_THROW(in.number(), readerror) << huge.substr(0, 8);
  }
  // 10^-401, 10^-400 and 10^-330: below the smallest double (4.9E-324)
  // they read as 0, in a double field and in a single-precision one
  for (const std::string& tiny : {"0." + zeros + "1", std::string("1e-400"), std::string("-1e-400"), "1" + zeros + "e-730"}) {
    freelistreader a(tiny + "\n", "r.dat");
    EXPECT_EQ(a.number(), 0.0) << tiny.substr(0, 8);
    freelistreader b(tiny + "\n", "r.dat");
    EXPECT_EQ(b.single(), 0.0f) << tiny.substr(0, 8);
  }
  // 100 and 1 written with long digit runs
  freelistreader in("1000e-1\n" + ("0." + zeros + "1e401") + "\n", "r.dat");
  EXPECT_EQ(in.number(), 100.0);
  EXPECT_EQ(in.number(), 1.0);
  // A single-precision field takes the value read rounded to single:
  // 1e-45 is nearest the smallest subnormal single 1.4E-45, 5e-46 lies
  // below half of it and gives 0; 1e-40 is a subnormal single.
  freelistreader sub("1e-45\n5e-46\n1e-40\n", "r.dat");
  EXPECT_EQ(sub.single(), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(sub.single(), 0.0f);
  EXPECT_EQ(sub.single(), static_cast<float>(1e-40));
}

TEST(FreeList, EndOfFileInsideARecord) {
  freelistreader in("1 2", "short.dat");
  in.number();
  in.number();
  EXPECT_TRUE(in.eof());
  EXPECT_THROW(in.number(), readerror);
  EXPECT_THROW(in.text(), readerror);
}

TEST(FreeList, FieldRanges) {
  freelistreader in("40000\n1e39\n", "r.dat");
  EXPECT_THROW(in.integer(), readerror);
  EXPECT_THROW(in.single(), readerror);
}

TEST(FreeList, WriterRoundTrip) {
  frame::freelistwriter w;
  w.text("Project");
  w.text("say \"hi\"\r\nnext line");
  w.number(0.6f);
  w.number(3000.0);
  w.number(std::int16_t{-1});
  w.number(static_cast<double>(0.1f));
  EXPECT_EQ(w.content(),
            "\"Project\"\r\n\"say hinext line\"\r\n0.6\r\n3000\r\n-1\r\n0.100000001490116\r\n");
  freelistreader in(w.content(), "w");
  EXPECT_EQ(in.text(), "Project");
  EXPECT_EQ(in.text(), "say hinext line");
  EXPECT_EQ(in.single(), 0.6f);
  EXPECT_EQ(in.number(), 3000.0);
  EXPECT_EQ(in.integer(), -1);
  // 15 significant digits of a double: the nearest double to that text.
  EXPECT_EQ(in.number(), 0.100000001490116);
  EXPECT_TRUE(in.eof());
  frame::freelistwriter bad;
  EXPECT_THROW(bad.number(std::numeric_limits<double>::infinity()), std::invalid_argument);
}

// Number fields that may hold no value are empty lines: reading them keeps
// every later value on its own line, at the end of the file too.
TEST(FreeList, OptionalNumbersKeepTheirLines) {
  frame::freelistwriter w;
  w.text("Project");
  w.optionalnumber(1500.0);
  w.optionalnumber(std::nullopt);
  w.optionalnumber(-0.25);
  w.optionalnumber(std::nullopt);
  w.number(std::int16_t{3});
  w.optionalnumber(std::nullopt);
  w.optionalnumber(std::nullopt);
  EXPECT_EQ(w.content(), "\"Project\"\r\n1500\r\n\r\n-0.25\r\n\r\n3\r\n\r\n\r\n");

  freelistreader in(w.content(), "g.wx");
  EXPECT_EQ(in.text(), "Project");
  EXPECT_EQ(in.optionalnumber(), 1500.0);
  EXPECT_EQ(in.line(), 3);
  EXPECT_EQ(in.optionalnumber(), std::nullopt);
  EXPECT_EQ(in.line(), 4);
  EXPECT_EQ(in.optionalnumber(), -0.25);
  EXPECT_EQ(in.optionalnumber(), std::nullopt);
  EXPECT_EQ(in.integer(), 3);
  EXPECT_EQ(in.optionalnumber(), std::nullopt);
  EXPECT_EQ(in.line(), 8);
  EXPECT_EQ(in.optionalnumber(), std::nullopt);
  EXPECT_EQ(in.count(), 8);
  EXPECT_TRUE(in.eof());
  // The file ends before a value that may be empty: that is a short file.
  EXPECT_THROW(in.optionalnumber(), readerror);
}

TEST(FreeList, OptionalNumberForms) {
  struct c {
    const char* content;
    std::vector<std::optional<double>> values;
  };
  const c cases[] = {
      {"1\n\n2\n", {1.0, std::nullopt, 2.0}},      // LF line ends
      {"1\r\r2\r", {1.0, std::nullopt, 2.0}},      // CR line ends
      {"  \r\n7\r\n", {std::nullopt, 7.0}},       // a line of blanks is empty
      {"1,,2\r\n", {1.0, std::nullopt, 2.0}},       // nothing between two commas
      {"1.5E+07\r\n\r\n", {1.5e7, std::nullopt}},  // empty last line
  };
  for (const c& k : cases) {
    freelistreader in(k.content, "o.dat");
    for (const auto& v : k.values) EXPECT_EQ(in.optionalnumber(), v) << k.content;
    EXPECT_TRUE(in.eof()) << k.content;
  }
  // A text is no number, empty or not.
  freelistreader quoted("\"x\"\r\n", "o.dat");
  EXPECT_THROW(quoted.optionalnumber(), readerror);
  // The other readers still pass over empty lines.
  freelistreader skip("1\r\n\r\n2\r\n", "o.dat");
  EXPECT_EQ(skip.number(), 1);
  EXPECT_EQ(skip.number(), 2);
}

// A single-precision field that may hold no value: empty as above, a number
// stored in single precision, one beyond its range refused.
TEST(FreeList, OptionalSingle) {
  freelistreader in("1.1\r\n\r\n-2.5,,3\r\n", "o.dat");
  EXPECT_EQ(in.optionalsingle(), 1.1f);
  EXPECT_EQ(in.optionalsingle(), std::nullopt);
  EXPECT_EQ(in.line(), 3);
  EXPECT_EQ(in.optionalsingle(), -2.5f);
  EXPECT_EQ(in.optionalsingle(), std::nullopt);
  EXPECT_EQ(in.optionalsingle(), 3.0f);
  EXPECT_TRUE(in.eof());
  EXPECT_THROW(in.optionalsingle(), readerror);
  freelistreader big("1E+39\r\n", "o.dat");
  EXPECT_THROW(big.optionalsingle(), readerror);
}

class FileIo : public ::testing::Test {
 protected:
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("korvel_io_" + std::to_string(::getpid()));
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(FileIo, MissingEmptyAndOverLongFiles) {
  try {
    frame::readfile((dir / "nothere.dat").string());
    FAIL();
  } catch (const frame::fileerror& e) {
    EXPECT_EQ(e.what_kind(), frame::fileerror::kind::notfound);
  }
  { std::ofstream((dir / "empty.dat").string()); }
  EXPECT_EQ(frame::readfile((dir / "empty.dat").string()), "");
  {
    std::ofstream big((dir / "big.dat").string(), std::ios::binary);
    std::string chunk(1 << 20, '1');
    for (int i = 0; i < 5; ++i) big << chunk;
  }
  try {
    frame::readfile((dir / "big.dat").string());
    FAIL();
  } catch (const frame::fileerror& e) {
    EXPECT_EQ(e.what_kind(), frame::fileerror::kind::toolarge);
  }
}

TEST_F(FileIo, AtomicWriteReplacesOrLeavesTheOldFile) {
  const std::string path = (dir / "case.hvx").string();
  frame::writefileatomic(path, "old\r\n");
  frame::writefileatomic(path, "new\r\n");
  EXPECT_EQ(frame::readfile(path), "new\r\n");
  // A target that cannot be written leaves nothing behind.
  EXPECT_THROW(frame::writefileatomic((dir / "nofolder" / "x.hvx").string(), "x"), frame::fileerror);
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++files;
  EXPECT_EQ(files, 1);
}

}  // namespace
