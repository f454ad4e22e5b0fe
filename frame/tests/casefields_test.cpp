// A case file described by its field list: one list writes and reads it,
// each value in its field's type; a failed read hands nothing back.
#include "frame/core/casefields.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace {

// One member for each kind of value the tests cover: text, 16-bit and 32-bit whole numbers, and
// single precision. The tests fill it by position, so the order of the members matters to them.
struct record {
  std::string name;
  std::int16_t row = 0;
  std::int32_t big = 0;
  float x = 0;
};

// The order here is the order of the values in the file and the numbering in the error messages: x
// is value 4 of 4. The names are quoted there too, so a renamed field changes the messages
// expected below.
const std::array<frame::casefield<record>, 4> fields{{
    {"name", &record::name},
    {"row", &record::row},
    {"big", &record::big},
    {"x", &record::x},
}};

TEST(CaseFields, WritesEveryFieldOnItsLine) {
  // The comma inside the name shows why text is quoted: bare, it would separate two values.
  const record r{"a, b", -12, 2147483647, 0.6f};
  EXPECT_EQ(frame::writecasefields<record>(r, fields, frame::fractionform::leadingzero),
            "\"a, b\"\r\n-12\r\n2147483647\r\n0.6\r\n");
  EXPECT_EQ(frame::writecasefields<record>(r, fields, frame::fractionform::noleadingzero),
            "\"a, b\"\r\n-12\r\n2147483647\r\n.6\r\n");
}

TEST(CaseFields, NumberForms) {
  using frame::casenumber;
  constexpr auto no = frame::fractionform::noleadingzero;
  EXPECT_EQ(casenumber(0.6f, no), ".6");
  EXPECT_EQ(casenumber(-0.5f, no), "-.5");
  EXPECT_EQ(casenumber(0.0f, no), "0");
  EXPECT_EQ(casenumber(20.0f, no), "20");
  EXPECT_EQ(casenumber(12.5f, no), "12.5");
  // Small values take an exponent with a capital E, a sign and at least two digits.
  EXPECT_EQ(casenumber(1.5e-7f, no), "1.5E-07");
  EXPECT_EQ(casenumber(-0.5f, frame::fractionform::leadingzero), "-0.5");
}

TEST(CaseFields, ReadsBackWhatItWrote) {
  // The smallest 32-bit number is written as a subtraction because 2147483648 alone does not fit
  // an int.
  const record r{"x \"y\"", 32767, -2147483647 - 1, -1234.567f};
  const std::string text = frame::writecasefields<record>(r, fields, frame::fractionform::noleadingzero);
  const record back = frame::readcasefields<record>(text, "/d/r.case", record{}, fields);
  // Quotes inside a text do not survive the round trip; the other three fields come back exactly.
  EXPECT_EQ(back.name, "x y");
  EXPECT_EQ(back.row, 32767);
  EXPECT_EQ(back.big, -2147483647 - 1);
  EXPECT_EQ(back.x, -1234.567f);
}

TEST(CaseFields, WholeNumbersRoundHalfToEven) {
  // Commas separate values as line ends do. Both halves go to the even neighbour, 2.5 to 2 and 3.5
  // to 4; rounding half up would give a row of 3.
  const record back = frame::readcasefields<record>("\"n\",2.5,3.5,1\r\n", "r", record{}, fields);
  EXPECT_EQ(back.row, 2);
  EXPECT_EQ(back.big, 4);
}

TEST(CaseFields, ANumberThatIsNotFiniteIsNotWritten) {
  const record r{"n", 0, 0, std::numeric_limits<float>::infinity()};
  EXPECT_THROW(frame::writecasefields<record>(r, fields, frame::fractionform::noleadingzero),
               std::invalid_argument);
}

// A file written by a later version, with fields added after the last one
// this program has, opens with the fields it has; whatever the added
// values hold (texts, numbers, numbers no field could take) is not read.
TEST(CaseFields, ValuesAfterTheLastFieldAreIgnored) {
  for (const char* added : {"4\r\n", "\"later\"\r\n1e39\r\n40000\r\n", "abc, \"x\"\r\n\r\n"}) {
    SCOPED_TRACE(added);
    const record back = frame::readcasefields<record>(std::string("\"n\"\r\n-7\r\n9\r\n2.5\r\n") + added,
                                                      "/d/r.case", record{}, fields);
    EXPECT_EQ(back.name, "n");
    EXPECT_EQ(back.row, -7);
    EXPECT_EQ(back.big, 9);
    EXPECT_EQ(back.x, 2.5f);
  }
}

struct bad {
  const char* content;
  const char* message;
};

class Damaged : public ::testing::TestWithParam<bad> {};

TEST_P(Damaged, NamesTheFileAndTheValue) {
  try {
    frame::readcasefields<record>(GetParam().content, "/d/r.case", record{}, fields);
    // Reached only when the read returns. FAIL records a failure and leaves the test without
    // throwing, so the handler below does not see it.
    FAIL();
  } catch (const frame::casefileerror& e) {
    // The whole text is compared: the full path, then the value's position and field name, then
    // the bare file name with line and column.
    EXPECT_EQ(std::string(e.what()), GetParam().message);
    EXPECT_EQ(e.path(), "/d/r.case");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, Damaged,
    ::testing::Values(
        bad{"\"n\"\r\n1\r\n2\r\n",
            "can't read file - /d/r.case\nvalue 4 of 4 (x): r.case, line 4, column 1: the file ends before this "
            "number"},
        bad{"\"n\"\r\n32768\r\n2\r\n3\r\n",
            "can't read file - /d/r.case\nvalue 2 of 4 (row): r.case, line 2, column 1: whole number out of range: "
            "\"32768\""},
        bad{"\"n\"\r\n1\r\n2147483647.5\r\n3\r\n",
            "can't read file - /d/r.case\nvalue 3 of 4 (big): r.case, line 3, column 1: whole number out of range: "
            "\"2147483647.5\""},
        bad{"\"n\"\r\n1\r\n2\r\n1e39\r\n",
            "can't read file - /d/r.case\nvalue 4 of 4 (x): r.case, line 4, column 1: number too large for its "
            "field: \"1E+39\""}));

}  // namespace
