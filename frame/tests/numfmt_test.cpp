#include "frame/core/numfmt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "frame/core/numerics.h"
#include "frame/core/plainnumber.h"

namespace {

using frame::fmt;

struct localeguard {
  frame::numberlocale saved = frame::currentnumberlocale();
  explicit localeguard(frame::numberlocale loc) { frame::setnumberlocale(std::move(loc)); }
  ~localeguard() { frame::setnumberlocale(saved); }
};

const frame::numberlocale pointlocale{".", ","};
const frame::numberlocale commalocale{",", "."};

struct fmtcase {
  double value;
  const char* pattern;
  const char* expected;
};

TEST(NumberFormats, PatternsOfTheWindowsAndReports) {
  localeguard g(pointlocale);
  const fmtcase cases[] = {
      {0.6, "#0.00", "0.60"},
      {20, "#0.0", "20.0"},
      {-100, "##0.0", "-100.0"},
      {0.1, "##0.000", "0.100"},
      {3000, "#00", "3000"},
      {5, "#00", "05"},
      {50, "#000", "050"},
      {235, "#000", "235"},
      {5, "##0", "5"},
      {0, "##0", "0"},
      {0, "#", ""},
      {0.4, "#", ""},
      {-0.4, "#", ""},
      {3, "#", "3"},
      {0, "#####", ""},
      {12345.6, "#####", "12346"},
      {0.5, "###.0", ".5"},
      {0, "###.0", ".0"},
      {12.34, "###.0", "12.3"},
      {5.25, "00.0", "05.3"},
      {7, "0", "7"},
      {8.0, "#0", "8"},
      {112.69, "0.0", "112.7"},
      {0.515, "0.00", "0.52"},
      {0.946, "0.000", "0.946"},
      {999.96, "##0.0", "1000.0"},
      {123456789, "##0", "123456789"},
      {0.01, "###0.0", "0.0"},
      {-0.098, "0.000", "-0.098"},
      {0.0049, "#0.00", "0.00"},
      {0.00123, "0.000", "0.001"},
      {0.0005, "0.000", "0.001"},
      {1.5, "#0.##", "1.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(fmt(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

TEST(NumberFormats, HalvesRoundAwayFromZeroAtTheDigitsOfTheType) {
  localeguard g(pointlocale);
  EXPECT_EQ(fmt(2.5, "0"), "3");
  EXPECT_EQ(fmt(3.5, "0"), "4");
  EXPECT_EQ(fmt(-2.5, "0"), "-3");
  EXPECT_EQ(fmt(0.125, "0.00"), "0.13");
  // 1.005 is 1.00499999999999989... in binary; to 15 digits it is 1.005.
  EXPECT_EQ(fmt(1.005, "0.00"), "1.01");
  // A single 0.35 is 0.3499999940...; its 7 digits are 0.35.
  EXPECT_EQ(fmt(0.35f, "#0.0"), "0.4");
  // The same binary value held as a double shows its 15 digits.
  EXPECT_EQ(fmt(static_cast<double>(0.35f), "#0.0"), "0.3");
}

TEST(NumberFormats, NoMinusSignForAValueThatRoundsToZero) {
  localeguard g(pointlocale);
  EXPECT_EQ(fmt(-0.04, "0.0"), "0.0");
  EXPECT_EQ(fmt(-0.0, "#0.00"), "0.00");
  EXPECT_EQ(fmt(-0.004, "0.00"), "0.00");
  EXPECT_EQ(fmt(-0.05, "0.0"), "-0.1");
  EXPECT_EQ(fmt(-0.00001, "0.000E+0"), "-1.000E-5");
}

TEST(NumberFormats, ExponentPatterns) {
  localeguard g(pointlocale);
  const fmtcase cases[] = {
      {210000, "0.000E+0", "2.100E+5"},
      {1.159e7, "0.000E+0", "1.159E+7"},
      {9.9996e5, "0.000E+0", "1.000E+6"},  // the carry moves the exponent
      {9.9994e5, "0.000E+0", "9.999E+5"},
      {0, "0.000E+0", "0.000E+0"},
      {0, "#.000E+0", ".000E+0"},
      {4.05e7, "#.000E+0", "4.050E+7"},
      {0, "0.00E+0", "0.00E+0"},
      {1.5e-5, "0.00E+0", "1.50E-5"},
      {-2.1e5, "0.00E+0", "-2.10E+5"},
      {0.00012345, "0.000E+0", "1.235E-4"},
      {1e10, "0.000E+0", "1.000E+10"},
      {3.0, "#.00E+0", "3.00E+0"},
  };
  for (const auto& c : cases) EXPECT_EQ(fmt(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

TEST(NumberFormats, TheUsersDecimalSeparator) {
  localeguard g(commalocale);
  EXPECT_EQ(fmt(32.83, "0.00"), "32,83");
  EXPECT_EQ(fmt(1.1, "0.0"), "1,1");
  EXPECT_EQ(fmt(2.1e5, "0.000E+0"), "2,100E+5");
  EXPECT_EQ(fmt(3000, "#00"), "3000");
  EXPECT_EQ(frame::listnumber(11.5f), "11,5");
  // files never follow the locale
  EXPECT_EQ(frame::filenumber(0.6f), "0.6");
}

TEST(NumberFormats, TheShortRoadGivesTheTextOfTheFullRoad) {
  // Random values of many magnitudes, values just beside halves, and
  // singles, in every fixed pattern the windows use.
  const char* patterns[] = {"0", "#", "#0", "#00", "#000", "##0", "#0.0", "##0.0", "###0.0",
                            "#0.00", "##0.00", "##0.000", "0.0", "0.00", "0.000", "00.0",
                            "#####", "###.0", "#0.000", "0.0000", "#0.0#", "#.##", "0.#"};
  std::mt19937_64 rng(12345);
  std::uniform_real_distribution<double> mant(-10.0, 10.0);
  std::uniform_int_distribution<int> expo(-6, 9);
  const frame::numberlocale loc = pointlocale;
  int checked = 0;
  for (int i = 0; i < 20000; ++i) {
    double v = mant(rng) * std::pow(10.0, expo(rng));
    if (i % 4 == 1) v = std::round(v * 1000) / 1000 + 0.0005;   // near a half of the third decimal
    if (i % 4 == 2) v = std::round(v * 100) / 100 + 0.005;      // near a half of the second
    const float f = static_cast<float>(v);
    for (const char* p : patterns) {
      ASSERT_EQ(frame::fmt(v, p, loc, frame::doubledigits),
                frame::detail::fmtfullroad(v, p, loc, frame::doubledigits)) << v << " " << p;
      ASSERT_EQ(frame::fmt(static_cast<double>(f), p, loc, frame::singledigits),
                frame::detail::fmtfullroad(f, p, loc, frame::singledigits)) << f << " " << p;
      // the texts held in place for the result rows are the same texts
      const frame::numpattern np(p);
      ASSERT_EQ(frame::fmttext(v, np).view(), frame::fmt(v, p)) << v << " " << p;
      ASSERT_EQ(frame::fmttext(f, p).view(), frame::fmt(f, p)) << f << " " << p;
      ++checked;
    }
  }
  EXPECT_EQ(checked, 20000 * 23);
}

// The result rows' patterns take the shortest road where it can: values
// at every bound of that road (a digit more before the point, four digits
// and eight, the widest whole number of its cheaper arithmetic, the digits
// a single or a double carries), just inside and just beyond each, of
// either sign, read as the full road writes them, with a point, a comma
// and a separator of two bytes.
TEST(NumberFormats, TheShortestRoadMeetsTheFullRoadAtItsBounds) {
  const frame::numberlocale twobytes{"\xd9\xab", " "};  // the Arabic decimal separator
  for (const frame::numberlocale& loc : {pointlocale, commalocale, twobytes}) {
    for (int f = 0; f <= 4; ++f) {
      const std::string p = f == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(f), '0');
      const double unit = std::pow(10.0, -f);
      std::vector<double> bounds = {0.0, unit / 2, 4294967295.5 / std::pow(10.0, f + 2),
                                    (1e8 - 0.5) * unit, (1e4 - 0.5) * unit};
      for (int k = 0; k <= 15; ++k) {
        bounds.push_back(std::pow(10.0, k));
        bounds.push_back(std::pow(10.0, k) - unit / 2);
      }
      for (const double b : bounds) {
        for (double v : {b, std::nextafter(b, 0.0), std::nextafter(b, 1e300), b * (1 - 1e-9),
                         b * (1 + 1e-9), b - unit, b + unit, b - 0.3 * unit, b + 0.3 * unit}) {
          for (const double s : {v, -v}) {
            ASSERT_EQ(fmt(s, p, loc, frame::doubledigits),
                      frame::detail::fmtfullroad(s, p, loc, frame::doubledigits))
                << s << " " << p;
            const float single = static_cast<float>(s);
            ASSERT_EQ(fmt(single, p, loc, frame::singledigits),
                      frame::detail::fmtfullroad(single, p, loc, frame::singledigits))
                << single << " " << p;
          }
        }
      }
    }
  }
}

// The fixed text of a value of 10^15 or more, made independently: the 15
// significant digits printf gives, then zeros up to the point.
std::string fixedtext(double v, int fracplaces) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
  std::string digits;
  for (const char* c = buf; *c && *c != 'e'; ++c) {
    if (*c != '.') digits += *c;
  }
  const int exp10 = std::atoi(std::strchr(buf, 'e') + 1);
  std::string s = v < 0 ? "-" : "";
  s += digits + std::string(static_cast<std::size_t>(exp10 + 1 - 15), '0');
  if (fracplaces > 0) s += "." + std::string(static_cast<std::size_t>(fracplaces), '0');
  return s;
}

TEST(NumberFormats, HugeValuesInFixedPatternsAreNeverCut) {
  localeguard g(pointlocale);
  EXPECT_EQ(fmt(1e130, "##0"), "1" + std::string(130, '0'));
  EXPECT_EQ(fmt(1e130, "#0.0"), "1" + std::string(130, '0') + ".0");
  EXPECT_EQ(fmt(-1e300, "0.00"), "-1" + std::string(300, '0') + ".00");
  // a single keeps its 7 digits: 3E+38 as a single is 3.0000000549...E+38
  EXPECT_EQ(fmt(3e38f, "##0"), "3" + std::string(38, '0'));
  std::mt19937_64 rng(777);
  std::uniform_real_distribution<double> mant(1.0, 10.0);
  std::uniform_int_distribution<int> expo(15, 307);
  for (int i = 0; i < 2000; ++i) {
    const double v = (i % 2 ? -1 : 1) * mant(rng) * std::pow(10.0, expo(rng));
    for (auto [p, places] : {std::pair{"##0", 0}, std::pair{"#0.0", 1}, std::pair{"0.000", 3}}) {
      const std::string full = frame::detail::fmtfullroad(v, p, pointlocale, frame::doubledigits);
      ASSERT_EQ(fmt(v, p, pointlocale, frame::doubledigits), full) << v << " " << p;
      ASSERT_EQ(frame::fmttext(v, p).view(), full) << v << " " << p;
      ASSERT_EQ(full, fixedtext(v, places)) << v << " " << p;
    }
  }
  EXPECT_EQ(fmt(std::numeric_limits<double>::max(), "#0").size(), 309u);
}

TEST(NumberFormats, UnsupportedPatternIsAProgrammingError) {
  EXPECT_THROW(fmt(1.0, "0.0 mm"), std::invalid_argument);
}

TEST(GeneralForm, ShortestTextOfTheStoredValue) {
  using frame::filenumber;
  EXPECT_EQ(filenumber(0.6f), "0.6");
  EXPECT_EQ(filenumber(0.8f), "0.8");
  EXPECT_EQ(filenumber(0.1f), "0.1");
  EXPECT_EQ(filenumber(210000.0f), "210000");
  EXPECT_EQ(filenumber(3000.0), "3000");
  EXPECT_EQ(filenumber(-100.0), "-100");
  EXPECT_EQ(filenumber(0.0f), "0");
  EXPECT_EQ(filenumber(-0.0), "0");
  EXPECT_EQ(filenumber(1234567.0f), "1234567");
  EXPECT_EQ(filenumber(12345678.0f), "1.234568E+07");  // 7 digits for a single
  EXPECT_EQ(filenumber(1e20f), "1E+20");
  EXPECT_EQ(filenumber(0.00001f), "0.00001");
  EXPECT_EQ(filenumber(1.5e-7f), "1.5E-07");
  EXPECT_EQ(filenumber(2809.9264015), "2809.9264015");
  // A double that holds a typed single keeps all of its stored value.
  EXPECT_EQ(filenumber(static_cast<double>(0.1f)), "0.100000001490116");
  EXPECT_EQ(filenumber(1.0 / 3.0), "0.333333333333333");  // 15 digits for a double
  EXPECT_EQ(filenumber(static_cast<std::int16_t>(-1)), "-1");
}

// A whole number within the digits of its type is written as its digits,
// in plain notation; one digit more takes the exponent form.
TEST(GeneralForm, WholeNumbersAreTheirDigits) {
  using frame::filenumber;
  for (long long i = -9999999; i <= 9999999; i += 997) {
    ASSERT_EQ(filenumber(static_cast<float>(i)), std::to_string(i));
    ASSERT_EQ(filenumber(static_cast<double>(i) * 100000000 + 12345678),
              std::to_string(i * 100000000 + 12345678));
  }
  for (long long i : {0LL, 1LL, 9LL, 10LL, 9999999LL, -9999999LL}) {
    EXPECT_EQ(filenumber(static_cast<float>(i)), std::to_string(i));
  }
  EXPECT_EQ(filenumber(999999999999999.0), "999999999999999");
  EXPECT_EQ(filenumber(-999999999999999.0), "-999999999999999");
  EXPECT_EQ(filenumber(10000000.0f), "1E+07");
  EXPECT_EQ(filenumber(-10000000.0f), "-1E+07");
  EXPECT_EQ(filenumber(1e15), "1E+15");
  EXPECT_EQ(filenumber(-0.0f), "0");
  EXPECT_EQ(frame::generalform(1234.0, 3), "1.23E+03");  // more digits than allowed
  EXPECT_EQ(frame::generalform(3000.0f, ","), "3000");
}

// The plain numbers of the files read as the C library reads them, whole
// numbers of every length and sign among them (a minus zero stays one);
// what is no plain number is refused.
TEST(PlainNumbers, ReadAsTheLibraryReadsThem) {
  std::vector<std::string> texts = {"0",    "-0",   "+0",    "007",   "-007", "+12",   "3000",
                                    "-100", "1.5",  "-0.25", "1e3",   "1E+3", "2.5e-3", ".5",
                                    "5.",   "-5.",  "00000000000000000001"};
  std::string digits;
  for (int n = 1; n <= 18; ++n) {
    digits += static_cast<char>('0' + n % 10);
    texts.push_back(digits);
    texts.push_back("-" + digits);
    texts.push_back("+" + digits);
  }
  for (const std::string& t : texts) {
    double v = 12345;
    ASSERT_EQ(frame::readplain(t, v), frame::plainerror::none) << t;
    const double expected = std::strtod(t.c_str(), nullptr);
    EXPECT_EQ(v, expected) << t;
    EXPECT_EQ(std::signbit(v), std::signbit(expected)) << t;
  }
  for (const char* t : {"", "-", "+", "--1", "+-1", "1-", "1 ", " 1", "1,5", "0x10", "1e", "abc"}) {
    double v = 12345;
    EXPECT_EQ(frame::readplain(t, v), frame::plainerror::notanumber) << t;
    EXPECT_EQ(v, 12345) << t;
  }
}

// Every value a field can hold is written so that the reader takes it back.
TEST(GeneralForm, TheLargestValuesAreWrittenSoTheyReadBack) {
  using frame::filenumber;
  const double big = std::numeric_limits<double>::max();  // 1.7976931348623157E+308
  // rounded to 15 digits it would be 1.79769313486232E+308, beyond range:
  // the digits are cut
  EXPECT_EQ(filenumber(big), "1.79769313486231E+308");
  EXPECT_EQ(filenumber(-big), "-1.79769313486231E+308");
  EXPECT_EQ(filenumber(1.7976931348623149e308), "1.79769313486231E+308");
  EXPECT_EQ(filenumber(1.79769313486231e308), "1.79769313486231E+308");
  EXPECT_EQ(filenumber(1.5e308), "1.5E+308");
  EXPECT_EQ(filenumber(std::numeric_limits<float>::max()), "3.402823E+38");
  for (double v : {big, -big, std::nextafter(big, 0.0), 1.797693134862315e308, 1e308,
                   std::numeric_limits<double>::denorm_min(), 2.2250738585072014e-308}) {
    double back = 0;
    ASSERT_EQ(frame::readplain(filenumber(v), back), frame::plainerror::none) << filenumber(v);
    EXPECT_NEAR(back / v, 1.0, 1e-14) << filenumber(v);
  }
  for (float v : {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                  std::numeric_limits<float>::denorm_min()}) {
    double back = 0;
    ASSERT_EQ(frame::readplain(filenumber(v), back), frame::plainerror::none);
    // 7 digits: the nearest single of the text read is within 1E-6 of v
    EXPECT_TRUE(num::fitssingle(back)) << filenumber(v);
    EXPECT_NEAR(static_cast<float>(back) / v, 1.0, 1e-6) << filenumber(v);
  }
}

}  // namespace
