/*
 * Checks how typed text becomes a single-precision number under the number locale in force. Each
 * test sets that shared locale through a guard, then passes convnum a string, which it may
 * rewrite, and a mode: 0 with a decimal point, -1 with another decimal mark. Text without a number
 * raises inputmismatch, and a number out of range raises the derived inputoverflow. The last test
 * checks that checkdecsep derives the same 0 or -1 from the locale.
 */
#include "frame/core/convnum.h"

#include <gtest/gtest.h>

#include <limits>

#include "frame/core/numfmt.h"

namespace {

struct localeguard {
  // Initialised before the constructor's body runs, so it holds the locale from before the change;
  // the destructor puts that one back even when a test leaves early.
  frame::numberlocale saved = frame::currentnumberlocale();
  explicit localeguard(frame::numberlocale loc) { frame::setnumberlocale(std::move(loc)); }
  ~localeguard() { frame::setnumberlocale(saved); }
};

struct entry {
  const char* typed;
  float value;
  const char* normalised;
};

TEST(NumberEntry, DecimalPointSystem) {
  localeguard g({".", ","});
  // Mode 0 reads the number at the start and ignores the rest: "12abc" gives 12 and "1.5.3" gives
  // 1.5. Blanks and tabs between digits or after the sign are skipped. In the text, only leading
  // blanks go and commas become points.
  const entry cases[] = {
      {"2,5", 2.5f, "2.5"},     {"12abc", 12.0f, "12abc"}, {"1 000", 1000.0f, "1 000"},
      {"1.5.3", 1.5f, "1.5.3"}, {"1,5,3", 1.5f, "1.5.3"},  {"  7", 7.0f, "7"},
      {"-3.5", -3.5f, "-3.5"},  {"1e3", 1000.0f, "1e3"},   {".5", 0.5f, ".5"},
      {"+4", 4.0f, "+4"},       {"1e", 1.0f, "1e"},        {"- 5", -5.0f, "- 5"},
      {"3\t0", 30.0f, "3\t0"},  {"12 ", 12.0f, "12 "},     {"1e-50", 0.0f, "1e-50"},
  };
  for (const auto& c : cases) {
    std::string text = c.typed;
    EXPECT_EQ(frame::convnum(text, 0), c.value) << c.typed;
    EXPECT_EQ(text, c.normalised) << c.typed;
  }
}

TEST(NumberEntry, RangeJudgedByTheValue) {
  localeguard g({".", ","});
  const std::string zeros(400, '0');
  std::string tiny = "0." + zeros + "1";
  EXPECT_EQ(frame::convnum(tiny, 0), 0.0f);  // 10^-401 underflows to 0
  // The negative exponent does not make this small: 400 zeros less one still leave a number far
  // beyond the range.
  std::string huge = "1" + zeros + "e-1";     // 10^399
  EXPECT_THROW(frame::convnum(huge, 0), frame::inputoverflow);
}

TEST(NumberEntry, TextThatHoldsNoNumberIsAMismatchInBothModes) {
  for (std::int16_t mode : {std::int16_t{0}, std::int16_t{-1}}) {
    localeguard g(mode == 0 ? frame::numberlocale{".", ","} : frame::numberlocale{",", "."});
    // "inf" and "nan" count as text here, although the C library's number parsing accepts them.
    for (const char* typed : {"abc", "", "   ", "-", ".", "e5", "inf", "nan"}) {
      std::string text = typed;
      try {
        frame::convnum(text, mode);
        ADD_FAILURE() << "'" << typed << "' mode " << mode << " read as a number";
      } catch (const frame::inputoverflow&) {
        // This handler must come before the one for inputmismatch, the base class, which would
        // otherwise catch an overflow and let the test pass.
        ADD_FAILURE() << "'" << typed << "' mode " << mode << " read as a number beyond the range";
      } catch (const frame::inputmismatch&) {
      }
    }
  }
}

// A number beyond the single-precision range is a number all the same: it
// raises inputoverflow (an inputmismatch for readers without a message of
// their own), which tells the end it passed.
TEST(NumberEntry, ANumberBeyondSinglePrecisionOverflows) {
  struct c {
    const char* typed;
    bool negative;
  };
  // The largest single is about 3.4028235E38, so 3.5E38 is just past it. 1e400 is beyond double
  // precision too, and the sign must still be reported.
  const c cases[] = {{"1e39", false}, {"-4e38", true}, {"3.5E38", false}, {"1e400", false}, {"-1e400", true}};
  for (std::int16_t mode : {std::int16_t{0}, std::int16_t{-1}}) {
    localeguard g(mode == 0 ? frame::numberlocale{".", ","} : frame::numberlocale{",", "."});
    for (const c& k : cases) {
      std::string text = k.typed;
      try {
        frame::convnum(text, mode);
        ADD_FAILURE() << k.typed << " read";
      } catch (const frame::inputoverflow& e) {
        EXPECT_EQ(e.negative(), k.negative) << k.typed << " mode " << mode;
      }
    }
  }
  // The largest single reads.
  std::string largest = "3.4028234e38";
  // The typed value lies a little below the maximum but nearer to it than to the next lower
  // single, so it rounds to the maximum.
  EXPECT_EQ(frame::convnum(largest, 0), std::numeric_limits<float>::max());
}

TEST(NumberEntry, DecimalCommaSystem) {
  localeguard g({",", "."});
  const entry cases[] = {
      {"2.5", 2.5f, "2,5"}, {"2,5", 2.5f, "2,5"}, {"12 ", 12.0f, "12 "},
      {" -3,25", -3.25f, "-3,25"}, {"1,5E3", 1500.0f, "1,5E3"},
  };
  for (const auto& c : cases) {
    std::string text = c.typed;
    EXPECT_EQ(frame::convnum(text, -1), c.value) << c.typed;
    EXPECT_EQ(text, c.normalised) << c.typed;
  }
  // Mode -1 is strict about what follows the number: "12abc" and "1,5,3", which mode 0 reads as 12
  // and 1.5, are mismatches here.
  for (const char* typed : {"12abc", "1,5,3", "0x10"}) {
    std::string text = typed;
    EXPECT_THROW(frame::convnum(text, -1), frame::inputmismatch) << typed;
  }
}

TEST(NumberEntry, GroupingOfALocaleWithBlanks) {
  // A locale that groups with a no-break space: a typed blank groups too.
  localeguard g({",", "\xC2\xA0"});
  std::string text = "1 000,5";
  EXPECT_EQ(frame::convnum(text, -1), 1000.5f);
}

TEST(NumberEntry, TheSystemsActualSeparatorInTheCommaBranch) {
  // A separator other than the comma: both marks typed are read as it.
  localeguard g({"\xD9\xAB", ","});  // arabic decimal separator
  std::string text = "2.5";
  EXPECT_EQ(frame::convnum(text, -1), 2.5f);
  // The literal is split because a hex escape takes in every hex digit after it, and the 5 would
  // become part of \xAB.
  EXPECT_EQ(text, "2\xD9\xAB" "5");
}

TEST(NumberEntry, StoredInSinglePrecision) {
  std::string text = "0.1";
  const float v = frame::convnum(text, 0);
  EXPECT_EQ(v, 0.1f);
  EXPECT_GT(static_cast<double>(v), 0.1);
}

TEST(DecimalSeparatorProbe, PointAndComma) {
  // One state serves both probes, so the second must overwrite the 0 left by the first.
  frame::appstate st;
  {
    localeguard g({".", ","});
    frame::checkdecsep(st);
    EXPECT_EQ(st.decimalcomma, 0);
  }
  {
    localeguard g({",", "."});
    frame::checkdecsep(st);
    EXPECT_EQ(st.decimalcomma, -1);
  }
}

}  // namespace
