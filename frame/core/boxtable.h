// The input boxes of a calculator as one table, and the one road every box
// takes on Enter and on leaving, as plain procedures on the calculator's
// state object so that what a box stores, shows, checks and asks for next
// is tested without a window.
//
// Each box of a table names its control, its field (by an accessor into
// the state object; the field's type is the box's precision: single,
// double, 16-bit or 32-bit whole number, a number that may hold no value,
// or a text), its display pattern, its checks with their Enter and leaving
// messages and icons, the control that Enter moves to, what leaving it
// redraws and whether leaving it recalculates.
//
// The road of a number box, on Enter and on leaving:
//   1. the box's text (a copy: the normalised text does not reach the box)
//      is read by the frame's number entry as a single-precision number;
//      text that is no number stores nothing and ends the road (mismatch);
//   2. the number is converted to the field's precision: a double field
//      takes the single-precision value, a whole-number field the nearest
//      whole number (halves to even). A value that does not fit its field
//      stores nothing, never wraps: the box keeps its text and the road
//      ends with a message that says so and names the field's bound, in
//      the terms of the entry, which is single precision (" l <= 32767
//      (too large for its field) ", " Sigx1 <= 3.402823E+38 (too large for
//      its field) "), without redraw or recalculation (overflow). A box may
//      refuse a value the same way when something the case keeps with it
//      would not fit (its fits step: a sum held in a field of its own), so
//      that the program never holds a case its own case-file reader
//      refuses;
//   3. the field is stored and shown again in the box's pattern, and the
//      store is counted in the running state's casechanges (appstate.h);
//   4. the box's own follow-up step, if any (e.g. a sum or a lookup that
//      follows the new value at once);
//   5. the checks, in order: the first failing one gives its message; the
//      value stays stored either way. A box may judge the value as it is
//      shown (read back from the text just written), not as stored;
//   6. the box's after-check step, if any, knowing whether the value passed;
//   7. Enter after a good value names the control that gets the focus
//      (none: the focus stays); leaving names what to redraw and
//      recalculates when the box does, also after a failed check.
// A leave road that stops at step 1 or 2 recalculates (and redraws the
// box's sketch) all the same when the case holds a value stored since the
// last recalculation, which an Enter that came before it stored: the
// results shown and printed are always those of the case as stored.
// A text box stores its text (without double quotes and line breaks, which
// a case file cannot hold); Enter moves on, leaving recalculates only when
// the box says so.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "frame/core/appstate.h"
#include "frame/core/convnum.h"

namespace frame {

enum class road { enter, leave };
enum class boxicon { exclamation, information };
enum class precision { single, dbl, int16, int32, number, text };

// One check of a box: accepted when ok(record, value) holds; the message
// of each road and its icon. A leaving message of nullptr is the Enter
// message.
template <class R>
struct boxcheck {
  bool (*ok)(const R& rec, double value);
  const char* enter;
  const char* leave = nullptr;
  boxicon entericon = boxicon::exclamation;
  boxicon leaveicon = boxicon::exclamation;
};

// The checks of a box, in the order they are judged.
template <class R>
struct boxchecks : std::vector<boxcheck<R>> {
  boxchecks() noexcept {}
  boxchecks(std::initializer_list<boxcheck<R>> l) : std::vector<boxcheck<R>>(l) {}
};

// The field of a box: an accessor that gives a reference to it in the
// state object. Build it from a captureless lambda with a unary plus or
// through boxfield<R>::of: +[](R& r) -> auto& { return r.input.t; }.
template <class R>
class boxfield {
 public:
  using ref = std::variant<float& (*)(R&), double& (*)(R&), std::int16_t& (*)(R&),
                           std::int32_t& (*)(R&), std::optional<double>& (*)(R&),
                           std::string& (*)(R&)>;
  boxfield() : ref_(static_cast<std::string& (*)(R&)>(nullptr)) {}
  template <class T>
  boxfield(T& (*get)(R&)) : ref_(get) {}  // NOLINT: implicit on purpose, for the tables
  precision kind() const { return static_cast<precision>(ref_.index()); }
  const ref& get() const { return ref_; }

 private:
  ref ref_;
};

// One box of a table. Tag names what leaving the box redraws (Tag{} is
// nothing); each calculator has its own enum of sketches.
template <class R, class Tag = int>
struct boxdef {
  const char* name;             // the control ("iufb")
  boxfield<R> field;
  const char* pattern = "";     // display pattern; ignored for a text box
  boxchecks<R> checks{};
  const char* next = nullptr;   // the control Enter moves to; nullptr: the focus stays
  const char* (*nextof)(const R&) = nullptr;  // when set, the successor depends on the case
  Tag redraw{};                 // what leaving redraws
  bool recalc = true;           // leaving recalculates (text boxes: usually not)
  bool checkshown = false;      // the checks judge the value as shown in the box
  void (*stored)(R&, road) = nullptr;              // follow-up step after the store
  void (*checked)(R&, road, bool passed) = nullptr;  // after-check step
  // How the messages name the quantity ("l", "E-modulus"): the message of
  // a number that does not fit its field names it.
  const char* quantity = nullptr;
  // The message when the typed value does not fit what the case keeps with
  // it, "" when it fits; the value is then refused as one that does not
  // fit its field.
  std::string (*fits)(const R&, double value) = nullptr;
};

template <class Tag = int>
struct boxresult {
  // The text was no number: nothing was stored; show mismatchmessage and
  // put the focus back; nothing else happens.
  bool mismatch = false;
  // A value that does not fit the box's field (or what the case keeps
  // with it): nothing was stored, the box keeps its text; `warning` says
  // so and names the bound; the focus goes back; nothing else happens but
  // the recalculation that may be owed (below).
  bool overflow = false;
  // The box's new text, to be written into the box.
  bool rewrite = false;
  std::string text;
  // The first failing check's message, "" when the value passed.
  std::string warning;
  boxicon icon = boxicon::exclamation;
  // Enter after a good value: the control that gets the focus ("" stays).
  std::string next;
  // Leaving: what to redraw and whether the recalculation runs. A leave
  // road that stopped (mismatch, overflow) still recalculates when the
  // case changed since the last recalculation.
  Tag redraw{};
  bool recalc = false;
};

// The message for a number beyond the upper end of a field of precision
// `p` (`above`) or beyond its lower end, naming `quantity` ("value" when it
// is null) and the bound in the entry's terms: 32767 and -32768 for 16
// bits; -2147483648 and, as the entry is single precision, 2147483520 for
// 32 bits (the largest single below 2^31: 2147483647 reads as 2147483648,
// which does not fit); the single-precision range for every other number
// field (" t <= 3.402823E+38 (too large for its field) "). Every reader of
// the number entry says so alike.
std::string fieldbound(bool above, precision p, const char* quantity);

namespace detail {

// A whole number for a 16-bit or 32-bit field; false when it does not fit.
bool wholevalue(float typed, precision p, std::int32_t& out);
// The message for a typed number that a 16-bit or 32-bit field cannot
// hold; "" when it fits.
std::string wholenumberbound(float typed, precision p, const char* quantity);

std::string showvalue(float v, const char* pattern);
std::string showvalue(double v, const char* pattern);

template <class R>
std::string shown(const boxfield<R>& f, const R& rec, const char* pattern) {
  R& r = const_cast<R&>(rec);  // the accessors only point into the record
  return std::visit(
      [&](auto get) -> std::string {
        auto& v = get(r);
        using T = std::remove_cvref_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else if constexpr (std::is_same_v<T, std::optional<double>>) {
          return v ? showvalue(*v, pattern) : std::string();
        } else if constexpr (std::is_same_v<T, float>) {
          return showvalue(v, pattern);
        } else {
          return showvalue(static_cast<double>(v), pattern);
        }
      },
      f.get());
}

// The field's value as a number; 0 for a text or a number with no value.
template <class R>
double value(const boxfield<R>& f, const R& rec) {
  R& r = const_cast<R&>(rec);
  return std::visit(
      [&](auto get) -> double {
        auto& v = get(r);
        using T = std::remove_cvref_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return 0;
        } else if constexpr (std::is_same_v<T, std::optional<double>>) {
          return v.value_or(0);
        } else {
          return static_cast<double>(v);
        }
      },
      f.get());
}

// Stores the typed number in the field's precision; false (nothing stored)
// when a whole number does not fit.
template <class R>
bool store(const boxfield<R>& f, R& rec, float typed) {
  return std::visit(
      [&](auto get) -> bool {
        auto& v = get(rec);
        using T = std::remove_cvref_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return false;
        } else if constexpr (std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::int32_t>) {
          std::int32_t w = 0;
          if (!wholevalue(typed, std::is_same_v<T, std::int16_t> ? precision::int16 : precision::int32,
                          w)) {
            return false;
          }
          v = static_cast<T>(w);
          return true;
        } else {
          v = static_cast<double>(typed);  // float, double and optional<double>
          return true;
        }
      },
      f.get());
}

std::string filesafe(std::string_view text);

}  // namespace detail

// The box's field shown in its pattern (a number with no value shows an
// empty text), or the text itself for a text box.
template <class R, class Tag>
std::string boxtext(const R& rec, const boxdef<R, Tag>& d) {
  return detail::shown(d.field, rec, d.pattern);
}

// The box of a control name in a table; nullptr when the name is no box.
template <class R, class Tag>
const boxdef<R, Tag>* findbox(const std::vector<boxdef<R, Tag>>& table, std::string_view name) {
  for (const boxdef<R, Tag>& d : table) {
    if (name == d.name) return &d;
  }
  return nullptr;
}

// The box of a control name as its place in the table, which a program's
// box enumeration follows; false (and `b` untouched) when the name is no box.
template <class E, class R, class Tag>
bool findbox(const std::vector<boxdef<R, Tag>>& table, std::string_view name, E& b) {
  const boxdef<R, Tag>* d = findbox(table, name);
  if (d == nullptr) return false;
  b = static_cast<E>(d - table.data());
  return true;
}

// Every value of a box enumeration of N boxes, in table order.
template <class E, std::size_t N>
const std::array<E, N>& allboxes() {
  static const std::array<E, N> order = [] {
    std::array<E, N> a{};
    for (std::size_t i = 0; i < N; ++i) a[i] = static_cast<E>(i);
    return a;
  }();
  return order;
}

// One road of a box with the box's current text; `app` gives the decimal
// separator and counts the store.
template <class R, class Tag>
boxresult<Tag> takebox(R& rec, appstate& app, const boxdef<R, Tag>& d,
                       const std::string& text, road r) {
  boxresult<Tag> out;
  // A leave road that stops: the recalculation an earlier store left owed.
  const auto stopped = [&] {
    if (r == road::leave && app.changes.owed()) {
      out.redraw = d.redraw;
      out.recalc = d.recalc;
    }
    return out;
  };
  const auto enternext = [&] {
    if (d.nextof != nullptr) {
      const char* n = d.nextof(rec);
      if (n != nullptr) out.next = n;
    } else if (d.next != nullptr) {
      out.next = d.next;
    }
  };
  if (d.field.kind() == precision::text) {
    std::get<std::string& (*)(R&)>(d.field.get())(rec) = detail::filesafe(text);
    if (r == road::enter) {
      enternext();
    } else {
      out.redraw = d.redraw;
      out.recalc = d.recalc;
    }
    return out;
  }
  std::string copy = text;
  float typed = 0;
  const precision kind = d.field.kind();
  try {
    typed = convnum(copy, app);
  } catch (const inputoverflow& e) {
    out.overflow = true;
    out.warning = fieldbound(!e.negative(), kind, d.quantity);
    return stopped();
  } catch (const inputmismatch&) {
    out.mismatch = true;
    return stopped();
  }
  const auto message = [&](const boxcheck<R>& c) {
    out.warning = r == road::enter || c.leave == nullptr ? c.enter : c.leave;
    out.icon = r == road::enter ? c.entericon : c.leaveicon;
  };
  std::string nofit;
  if (kind == precision::int16 || kind == precision::int32) {
    nofit = detail::wholenumberbound(typed, kind, d.quantity);
  }
  if (nofit.empty() && d.fits != nullptr) nofit = d.fits(rec, typed);
  if (!nofit.empty() || !detail::store(d.field, rec, typed)) {
    out.overflow = true;
    out.warning = nofit;
    return stopped();
  }
  app.changes.store();
  out.rewrite = true;
  out.text = boxtext(rec, d);
  if (d.stored != nullptr) d.stored(rec, r);
  double judged = detail::value(d.field, rec);
  if (d.checkshown) {
    std::string back = out.text;
    try {
      judged = convnum(back, app);
    } catch (const inputmismatch&) {
      // A shown number always reads back; keep the stored value if not.
    }
  }
  bool passed = true;
  for (const boxcheck<R>& c : d.checks) {
    if (!c.ok(rec, judged)) {
      message(c);
      passed = false;
      break;
    }
  }
  if (d.checked != nullptr) d.checked(rec, r, passed);
  if (r == road::enter) {
    if (passed) enternext();
    return out;
  }
  out.redraw = d.redraw;
  out.recalc = d.recalc;
  return out;
}

}  // namespace frame
