// The box table's road for every field precision: what a box stores and
// shows, the checks and their messages on each road, the Enter successor,
// redraw and recalculation, a whole number that does not fit, and a number
// that may hold no value.
#include "frame/core/boxtable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "frame/core/numfmt.h"

namespace {

using frame::boxicon;
using frame::road;

enum class sketch { none, plate };

struct record {
  float ufb = 0.6f;
  double t = 20;
  std::int16_t fyp = 300;
  std::int32_t e = 210000;
  float ew = 210000;  // a single-precision modulus judged as shown
  std::optional<double> l1;
  float sigx = -100;
  std::string proj = "Project";
  std::int16_t uls = 0;
  int lookups = 0;  // the after-check step of the thickness box
  int sums = 0;     // the follow-up step of the stress box
};

using def = frame::boxdef<record, sketch>;

const std::vector<def>& table() {
  static const std::vector<def> t = {
      {.name = "iproj", .field = +[](record& r) -> auto& { return r.proj; }, .next = "iident",
       .recalc = false},
      {.name = "iufb", .field = +[](record& r) -> auto& { return r.ufb; }, .pattern = "#0.00",
       .checks = {{[](const record& r, double) { return r.ufb >= 0.5f && r.ufb <= 2.5f; },
                   " 0.5 < ufb < 2.5 ", " 0.5 < UFb < 2.5 ", boxicon::information}},
       .next = "cbofyk"},
      {.name = "ifyk", .field = +[](record& r) -> auto& { return r.fyp; }, .pattern = "#00",
       .checks = {{[](const record&, double v) { return v >= 50 && v <= 2000; },
                   " 50 <= fyk <= 2000 "}},
       .next = "ie", .quantity = "fyk"},
      {.name = "ie", .field = +[](record& r) -> auto& { return r.e; }, .pattern = "0.00E+0",
       .checks = {{[](const record&, double v) { return v >= 1000; }, " 1000 <= E-modulus "}},
       .next = "ia", .checkshown = true, .quantity = "E-modulus"},
      {.name = "iew", .field = +[](record& r) -> auto& { return r.ew; }, .pattern = "#.00E+0",
       .checks = {{[](const record&, double v) { return v >= 1000; }, " 1000 <= E-modulus "}},
       .next = "cbofykp", .checkshown = true},
      {.name = "it", .field = +[](record& r) -> auto& { return r.t; }, .pattern = "#0.0",
       .checks = {{[](const record& r, double) { return r.t >= 0.1; }, " 0.1 <= t "}},
       .next = "isigx1",
       .checked = [](record& r, road w, bool passed) {
         if (passed || w == road::leave) ++r.lookups;
       },
       .quantity = "t"},
      {.name = "ia1", .field = +[](record& r) -> auto& { return r.l1; }, .pattern = "#00",
       .checks = {{[](const record&, double v) { return v >= 50; }, " l1 >= 50 ", " l1 >= 50"}},
       .quantity = "l1"},
      {.name = "isigx1", .field = +[](record& r) -> auto& { return r.sigx; }, .pattern = "##0.0",
       .nextof = [](const record& r) -> const char* { return r.uls == 0 ? "opsls" : "opuls"; },
       .redraw = sketch::plate, .stored = [](record& r, road) { ++r.sums; }, .quantity = "Sigx"},
  };
  return t;
}

const def& box(const char* name) {
  const def* d = frame::findbox(table(), name);
  EXPECT_NE(d, nullptr) << name;
  return *d;
}

frame::boxresult<sketch> take(record& r, const char* name, const char* text, road w,
                              std::int16_t decimalcomma = 0) {
  frame::appstate app;
  app.decimalcomma = decimalcomma;
  return frame::takebox(r, app, box(name), text, w);
}

// Every precision on Enter: what is stored, what the box shows, the
// message and the next control.
TEST(BoxTable, EnterStoresShowsChecksAndMovesOn) {
  struct c {
    const char* box;
    const char* typed;
    double stored;       // the field afterwards
    const char* shown;   // the box's new text
    const char* warning;
    const char* next;
  };
  const c cases[] = {
      // single: bounds inclusive as single-precision values
      {"iufb", "0.5", 0.5f, "0.50", "", "cbofyk"},
      {"iufb", "2.5", 2.5f, "2.50", "", "cbofyk"},
      {"iufb", "0.666", 0.666f, "0.67", "", "cbofyk"},
      {"iufb", "2.51", 2.51f, "2.51", " 0.5 < ufb < 2.5 ", ""},
      // double field: takes the single-precision value typed
      {"it", "12,5", 12.5, "12.5", "", "isigx1"},
      {"it", "0.1", static_cast<double>(0.1f), "0.1", "", "isigx1"},
      {"it", "0.05", static_cast<double>(0.05f), "0.1", " 0.1 <= t ", ""},
      // 16-bit: nearest whole number, halves to even
      {"ifyk", "234.5", 234, "234", "", "ie"},
      {"ifyk", "235.5", 236, "236", "", "ie"},
      {"ifyk", "49", 49, "49", " 50 <= fyk <= 2000 ", ""},
      {"ifyk", "2000", 2000, "2000", "", "ie"},
      {"ifyk", "32767", 32767, "32767", " 50 <= fyk <= 2000 ", ""},
      {"ifyk", "-32768", -32768, "-32768", " 50 <= fyk <= 2000 ", ""},
      // 32-bit, judged as shown: 999.6 rounds to 1000 (1.00E+3); 1234 shows
      // 1.23E+3 and stays 1234; 999 shows 9.99E+2
      {"ie", "999.6", 1000, "1.00E+3", "", "ia"},
      {"ie", "1234", 1234, "1.23E+3", "", "ia"},
      {"ie", "999", 999, "9.99E+2", " 1000 <= E-modulus ", ""},
      {"ie", "40000", 40000, "4.00E+4", "", "ia"},  // wider than 16 bits
      // single, judged as shown: 999.6 shows 1.00E+3 and passes, stored as typed
      {"iew", "999.6", 999.6f, "1.00E+3", "", "cbofykp"},
      {"iew", "999.4", 999.4f, "9.99E+2", " 1000 <= E-modulus ", ""},
      // a number that may hold no value; Enter names no successor
      {"ia1", "1500", 1500, "1500", "", ""},
      {"ia1", "49.9", 49.9f, "50", " l1 >= 50 ", ""},
      // no checks; the successor depends on the case
      {"isigx1", "5", 5, "5.0", "", "opsls"},
  };
  for (const c& k : cases) {
    record r;
    const auto o = take(r, k.box, k.typed, road::enter);
    const def& d = box(k.box);
    EXPECT_FALSE(o.mismatch) << k.box << " " << k.typed;
    EXPECT_FALSE(o.overflow) << k.box << " " << k.typed;
    EXPECT_TRUE(o.rewrite) << k.box << " " << k.typed;
    EXPECT_EQ(frame::detail::value(d.field, r), k.stored) << k.box << " " << k.typed;
    EXPECT_EQ(o.text, k.shown) << k.box << " " << k.typed;
    EXPECT_EQ(frame::boxtext(r, d), k.shown) << k.box << " " << k.typed;
    EXPECT_EQ(o.warning, k.warning) << k.box << " " << k.typed;
    EXPECT_EQ(o.next, k.next) << k.box << " " << k.typed;
    // Enter never redraws or recalculates.
    EXPECT_EQ(o.redraw, sketch::none) << k.box;
    EXPECT_FALSE(o.recalc) << k.box;
  }
}

TEST(BoxTable, PrecisionOfEachField) {
  using frame::precision;
  EXPECT_EQ(box("iufb").field.kind(), precision::single);
  EXPECT_EQ(box("it").field.kind(), precision::dbl);
  EXPECT_EQ(box("ifyk").field.kind(), precision::int16);
  EXPECT_EQ(box("ie").field.kind(), precision::int32);
  EXPECT_EQ(box("ia1").field.kind(), precision::number);
  EXPECT_EQ(box("iproj").field.kind(), precision::text);
}

// A whole number that does not fit its field stores nothing and never
// wraps: the box keeps its text, a message says that the value does not
// fit and names the field's bound on the side it passes (the box's range
// message would be wrong: 40000 satisfies " 50 <= l "), nothing follows.
TEST(BoxTable, WholeNumberThatDoesNotFitStoresNothing) {
  struct c {
    const char* box;
    const char* typed;
    road way;
    const char* message;
  };
  const char* fykhigh = " fyk <= 32767 (too large for its field) ";
  const char* fyklow = " -32768 <= fyk (too small for its field) ";
  const c cases[] = {
      {"ifyk", "40000", road::enter, fykhigh},
      {"ifyk", "40000", road::leave, fykhigh},
      {"ifyk", "32767.5", road::enter, fykhigh},  // rounds to 32768
      {"ifyk", "-32769", road::leave, fyklow},
      {"ifyk", "65836", road::enter, fykhigh},  // 65836 would wrap to 300
      // The entry is single precision: 2147483647 reads as 2147483648, which
      // does not fit; the largest value it gives that fits is 2147483520.
      {"ie", "3000000000", road::enter, " E-modulus <= 2147483520 (too large for its field) "},
      {"ie", "2147483647", road::leave, " E-modulus <= 2147483520 (too large for its field) "},
      {"ie", "2147483584", road::enter, " E-modulus <= 2147483520 (too large for its field) "},
      {"ie", "-2147483904", road::leave, " -2147483648 <= E-modulus (too small for its field) "},
  };
  for (const c& k : cases) {
    record r;
    const auto o = take(r, k.box, k.typed, k.way);
    EXPECT_TRUE(o.overflow) << k.box << " " << k.typed;
    EXPECT_FALSE(o.rewrite) << k.typed;
    EXPECT_EQ(r.fyp, 300) << k.typed;
    EXPECT_EQ(r.e, 210000) << k.typed;
    EXPECT_EQ(o.warning, k.message) << k.typed;
    EXPECT_EQ(o.icon, boxicon::exclamation) << k.typed;
    EXPECT_EQ(o.next, "") << k.typed;
    EXPECT_FALSE(o.recalc) << k.typed;
    EXPECT_EQ(o.redraw, sketch::none) << k.typed;
  }
}

// A number beyond the single-precision range of the entry is a number that
// does not fit, in every field: its message names the field's bound in the
// entry's terms and nothing is stored; it is not "Input string mismatch ".
TEST(BoxTable, NumberBeyondSinglePrecisionDoesNotFit) {
  struct c {
    const char* box;
    const char* typed;
    std::int16_t decimalcomma;
    const char* message;
  };
  const c cases[] = {
      {"it", "1e39", 0, " t <= 3.402823E+38 (too large for its field) "},         // double
      {"isigx1", "-4e38", 0, " -3.402823E+38 <= Sigx (too small for its field) "},  // single
      {"isigx1", "3,5e38", -1, " Sigx <= 3.402823E+38 (too large for its field) "},
      {"ia1", "1e400", 0, " l1 <= 3.402823E+38 (too large for its field) "},      // beyond a double too
      {"ia1", "-1e400", -1, " -3.402823E+38 <= l1 (too small for its field) "},
      {"ifyk", "1e39", 0, " fyk <= 32767 (too large for its field) "},            // 16-bit
      {"ie", "-1e39", 0, " -2147483648 <= E-modulus (too small for its field) "},  // 32-bit
      {"iufb", "1e39", 0, " value <= 3.402823E+38 (too large for its field) "},   // a box naming nothing
  };
  for (const c& k : cases) {
    for (road w : {road::enter, road::leave}) {
      SCOPED_TRACE(std::string(k.box) + " " + k.typed);
      record r;
      const auto o = take(r, k.box, k.typed, w, k.decimalcomma);
      EXPECT_FALSE(o.mismatch);
      EXPECT_TRUE(o.overflow);
      EXPECT_EQ(o.warning, k.message);
      EXPECT_FALSE(o.rewrite);
      EXPECT_FALSE(o.recalc);
      EXPECT_EQ(o.next, "");
      EXPECT_EQ(r.t, 20);
      EXPECT_EQ(r.sigx, -100);
      EXPECT_FALSE(r.l1.has_value());
      EXPECT_EQ(r.fyp, 300);
      EXPECT_EQ(r.e, 210000);
      EXPECT_EQ(r.ufb, 0.6f);
      EXPECT_EQ(r.sums, 0);
    }
  }
  // The largest single below 2^31 fits the 32-bit field; 2147483583 reads
  // as it.
  record r;
  EXPECT_FALSE(take(r, "ie", "2147483583", road::enter).overflow);
  EXPECT_EQ(r.e, 2147483520);
}

// Every store into the case is counted; a recalculation notes the count.
// A leave road that stops (text that is no number, a number that does not
// fit) after Enter stored a value no recalculation has seen recalculates
// all the same, with the box's redraw; otherwise it does nothing more, and
// Enter never recalculates.
TEST(BoxTable, ALeaveRoadThatStopsRecalculatesWhatEnterStored) {
  record r;
  frame::appstate app;
  const auto step = [&](const char* name, const char* text, road w) {
    return frame::takebox(r, app, box(name), text, w);
  };
  EXPECT_FALSE(app.changes.owed());
  // Text boxes hold nothing a recalculation reads.
  step("iproj", "Deck A", road::enter);
  EXPECT_FALSE(app.changes.owed());
  // "5", Enter: stored, no recalculation yet.
  auto o = step("isigx1", "5", road::enter);
  EXPECT_FALSE(o.recalc);
  EXPECT_EQ(r.sigx, 5);
  EXPECT_TRUE(app.changes.owed());
  // "abc" on Enter: refused, and Enter recalculates nothing.
  o = step("isigx1", "abc", road::enter);
  EXPECT_TRUE(o.mismatch);
  EXPECT_FALSE(o.recalc);
  // "abc", leave: refused, but the case holds 5: recalculated and redrawn.
  o = step("isigx1", "abc", road::leave);
  EXPECT_TRUE(o.mismatch);
  EXPECT_TRUE(o.recalc);
  EXPECT_EQ(o.redraw, sketch::plate);
  EXPECT_EQ(r.sigx, 5);
  app.changes.calculate();  // the recalculation ran
  o = step("isigx1", "abc", road::leave);
  EXPECT_TRUE(o.mismatch);
  EXPECT_FALSE(o.recalc);
  EXPECT_EQ(o.redraw, sketch::none);

  // The smallest 32-bit modulus, Enter: stored and shown as -2.15E+9; the
  // leave road reads the shown text, which does not fit, and stops: the
  // recalculation it owes runs all the same.
  o = step("ie", "-2147483648", road::enter);
  EXPECT_EQ(o.text, "-2.15E+9");
  EXPECT_EQ(r.e, -2147483647 - 1);
  o = step("ie", o.text.c_str(), road::leave);
  EXPECT_TRUE(o.overflow);
  EXPECT_EQ(o.warning, " -2147483648 <= E-modulus (too small for its field) ");
  EXPECT_TRUE(o.recalc);
  EXPECT_EQ(r.e, -2147483647 - 1);
  app.changes.calculate();
  o = step("ie", "-2.15E+9", road::leave);
  EXPECT_TRUE(o.overflow);
  EXPECT_FALSE(o.recalc);

  // A box that does not recalculate on leaving owes nothing either.
  step("ifyk", "400", road::enter);
  o = step("iproj", "x", road::leave);
  EXPECT_FALSE(o.recalc);
}

// Leaving: the leaving message and icon, the redraw, the recalculation
// also after a failed check, the after-check step on either outcome.
TEST(BoxTable, LeavingWarnsRedrawsAndRecalculates) {
  record r;
  auto o = take(r, "iufb", "0.49", road::enter);
  EXPECT_EQ(o.warning, " 0.5 < ufb < 2.5 ");
  EXPECT_EQ(o.icon, boxicon::information);
  o = take(r, "iufb", "0.49", road::leave);
  EXPECT_EQ(o.warning, " 0.5 < UFb < 2.5 ");
  EXPECT_EQ(o.icon, boxicon::exclamation);
  EXPECT_TRUE(o.recalc);
  EXPECT_EQ(r.ufb, 0.49f);

  // The leaving message is the Enter message where the box gives no other.
  o = take(r, "ifyk", "40", road::leave);
  EXPECT_EQ(o.warning, " 50 <= fyk <= 2000 ");
  EXPECT_TRUE(o.recalc);

  // The thickness box's after-check step: on Enter only after a good value,
  // on leaving always.
  take(r, "it", "0.05", road::enter);
  EXPECT_EQ(r.lookups, 0);
  take(r, "it", "0.05", road::leave);
  EXPECT_EQ(r.lookups, 1);
  take(r, "it", "12", road::enter);
  EXPECT_EQ(r.lookups, 2);

  o = take(r, "isigx1", "-50", road::leave);
  EXPECT_EQ(o.redraw, sketch::plate);
  EXPECT_TRUE(o.recalc);
  EXPECT_EQ(o.next, "");
  EXPECT_EQ(r.sums, 1);
  r.uls = 1;
  EXPECT_EQ(take(r, "isigx1", "-50", road::enter).next, "opuls");
  EXPECT_EQ(r.sums, 2);
}

// Text that is no number stores nothing, in both separator modes.
TEST(BoxTable, TextThatIsNoNumberStoresNothing) {
  for (std::int16_t mode : {std::int16_t{0}, std::int16_t{-1}}) {
    for (const char* name : {"iufb", "it", "ifyk", "ie", "ia1", "isigx1"}) {
      for (road w : {road::enter, road::leave}) {
        record r;
        const auto o = take(r, name, "abc", w, mode);
        EXPECT_TRUE(o.mismatch) << name;
        EXPECT_FALSE(o.rewrite) << name;
        EXPECT_FALSE(o.recalc) << name;
        EXPECT_EQ(o.redraw, sketch::none) << name;
        EXPECT_EQ(r.ufb, 0.6f);
        EXPECT_EQ(r.t, 20);
        EXPECT_EQ(r.fyp, 300);
        EXPECT_EQ(r.e, 210000);
        EXPECT_FALSE(r.l1.has_value());
        EXPECT_EQ(r.sigx, -100);
        EXPECT_EQ(r.sums, 0) << "no follow-up step after a mismatch";
      }
    }
  }
}

// A number that holds no value shows an empty box; an empty text typed is
// no number and keeps it empty; a number typed gives it a value.
TEST(BoxTable, OptionalNumberWithNoValue) {
  record r;
  const def& d = box("ia1");
  EXPECT_EQ(frame::boxtext(r, d), "");
  auto o = take(r, "ia1", "", road::leave);
  EXPECT_TRUE(o.mismatch);
  EXPECT_FALSE(r.l1.has_value());
  o = take(r, "ia1", "  ", road::enter);
  EXPECT_TRUE(o.mismatch);
  EXPECT_FALSE(r.l1.has_value());
  o = take(r, "ia1", "2000", road::leave);
  ASSERT_TRUE(r.l1.has_value());
  EXPECT_EQ(*r.l1, 2000);
  EXPECT_EQ(o.text, "2000");
  EXPECT_TRUE(o.recalc);
}

// Text boxes store their text as a case file can hold it; Enter moves on,
// leaving recalculates only where the box says so.
TEST(BoxTable, TextBoxes) {
  record r;
  auto o = take(r, "iproj", "Deck \"A\"\r\n2", road::enter);
  EXPECT_EQ(r.proj, "Deck A2");
  EXPECT_EQ(o.next, "iident");
  EXPECT_FALSE(o.rewrite);
  o = take(r, "iproj", " Prøve ", road::leave);
  EXPECT_EQ(r.proj, " Prøve ");  // as typed, blanks kept
  EXPECT_FALSE(o.recalc);
  EXPECT_EQ(o.redraw, sketch::none);
  EXPECT_EQ(frame::boxtext(r, box("iproj")), " Prøve ");
}

TEST(BoxTable, NamesFindTheirBoxes) {
  EXPECT_EQ(frame::findbox(table(), "nobox"), nullptr);
  for (const def& d : table()) EXPECT_EQ(frame::findbox(table(), d.name), &d);
}

}  // namespace
