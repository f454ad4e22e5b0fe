// Files of earlier versions written on Windows are in the Windows-1252
// code page; the programs read them as such and keep and write UTF-8.
// Plain ASCII and UTF-8 files read byte for byte.
#include "frame/core/textcodec.h"

#include <gtest/gtest.h>

#include "frame/core/fileio.h"
#include "frame/core/freelist.h"
#include "frame/core/mattable.h"

namespace {

TEST(TextCodec, WellFormedUtf8) {
  struct c {
    const char* bytes;
    bool utf8;
  };
  const c cases[] = {
      {"", true},
      {"plain ASCII \"1\" 2,5\r\n", true},
      {"Pr\xC3\xB8ve", true},                 // ø
      {"\xE2\x82\xAC 20", true},              // €
      {"\xF0\x9F\x98\x80", true},             // U+1F600
      {"\xEF\xBB\xBF\"x\"", true},            // byte-order mark
      {"Pr\xF8ve", false},                    // ø in Windows-1252
      {"\x80", false},                        // € in Windows-1252
      {"\xC3", false},                        // cut short
      {"\xE2\x82", false},                    // cut short
      {"\xC0\xAF", false},                    // overlong "/"
      {"\xE0\x80\xAF", false},                // overlong
      {"\xED\xA0\x80", false},                // a surrogate
      {"\xF4\x90\x80\x80", false},            // above U+10FFFF
      {"\xF5\x80\x80\x80", false},
      {"\xC3\x28", false},                    // no continuation byte
  };
  for (const c& k : cases) EXPECT_EQ(frame::isutf8(k.bytes), k.utf8) << k.bytes;
}

// The code page's 32 bytes from 0x80 to 0x9F, as the code page defines
// them; the five unassigned ones keep their number as control characters.
TEST(TextCodec, Windows1252HighControlRange) {
  const char* expected[32] = {
      "\u20AC", "\u0081", "\u201A", "\u0192", "\u201E", "\u2026", "\u2020", "\u2021",
      "\u02C6", "\u2030", "\u0160", "\u2039", "\u0152", "\u008D", "\u017D", "\u008F",
      "\u0090", "\u2018", "\u2019", "\u201C", "\u201D", "\u2022", "\u2013", "\u2014",
      "\u02DC", "\u2122", "\u0161", "\u203A", "\u0153", "\u009D", "\u017E", "\u0178",
  };
  for (int b = 0x80; b <= 0x9F; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(frame::fromwindows1252(one), expected[b - 0x80]) << std::hex << b;
  }
  // Latin-1 above: the byte is the code point.
  EXPECT_EQ(frame::fromwindows1252("\xA0\xB0\xC5\xD8\xE4\xF8\xFF"),
            "\u00A0\u00B0\u00C5\u00D8\u00E4\u00F8\u00FF");
  EXPECT_EQ(frame::fromwindows1252("Pr\xF8ve"), "Prøve");
}

TEST(TextCodec, FileTextIsTakenAsItIsOrReadAsWindows1252) {
  const std::string ascii = frame::readfile(std::string(KORVEL_DATA_DIR) + "/matpl.dat");
  EXPECT_EQ(frame::decodetext(ascii), ascii);  // byte for byte
  EXPECT_EQ(frame::decodetext("\"Pr\xC3\xB8ve\"\r\n"), "\"Pr\xC3\xB8ve\"\r\n");
  EXPECT_EQ(frame::decodetext("\"Pr\xF8ve\"\r\n"), "\"Pr\xC3\xB8ve\"\r\n");
  // One byte that is no UTF-8 makes the whole file Windows-1252: "Ã¸" was
  // two Windows-1252 characters there.
  EXPECT_EQ(frame::decodetext("\xC3\xB8 \xF8"), "\u00C3\u00B8 \u00F8");

  frame::freelistreader in("\"Pr\xF8ve\" 12.5\r\n", "old.dat");
  EXPECT_EQ(in.text(), "Prøve");
  EXPECT_EQ(in.number(), 12.5);
}

// The same material table stored in either encoding reads the same.
TEST(TextCodec, MaterialTableInEitherEncoding) {
  const std::string dir = KORVEL_ENCODINGS_DIR;
  const std::string raw = frame::readfile(dir + "/matpl_1252.dat");
  ASSERT_FALSE(frame::isutf8(raw));
  frame::mattable old, utf8;
  EXPECT_EQ(frame::readmattable(dir + "/matpl_1252.dat", old), "");
  EXPECT_EQ(frame::readmattable(dir + "/matpl_utf8.dat", utf8), "");
  EXPECT_EQ(old.names[0], "Stål S235");
  EXPECT_EQ(old.names[1], "Prøve €");
  EXPECT_EQ(old.last, utf8.last);
  for (int r = 0; r <= old.last; ++r) {
    EXPECT_EQ(old.names[static_cast<std::size_t>(r)], utf8.names[static_cast<std::size_t>(r)]);
    EXPECT_EQ(old.steps[static_cast<std::size_t>(r)], utf8.steps[static_cast<std::size_t>(r)]);
  }
  EXPECT_EQ(old.steps[0][1], 235);
  EXPECT_EQ(old.steps[1][13], 225);
}

}  // namespace
