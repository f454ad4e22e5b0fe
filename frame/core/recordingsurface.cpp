/*
 * Operations handed to render are appended to one list in drawing order, and the queries read that
 * list back by kind or by text. Text is measured by calculation alone, in twips.
 */
#include "frame/core/recordingsurface.h"

namespace frame {

recordingsurface::recordingsurface(double widthtwips, double heighttwips) {
  setdevice(widthtwips, heighttwips, 1440);
}

void recordingsurface::render(const drawop& op) { ops_.push_back(op); }

// A width of 500 at 10 points gives 500 / 1000 * 10 * 20 = 100 twips.
double recordingsurface::devtextwidth(std::string_view text, const fontspec& font) const {
  // points to twips: 20 twips a point
  return arialwidth(text, font.bold) / 1000.0 * font.size * 20.0;
}

double recordingsurface::devtextheight(const fontspec& font) const {
  return arialheight * font.size * 20.0;
}

namespace {
std::vector<drawop> ofkind(const std::vector<drawop>& ops, drawop::kind k) {
  std::vector<drawop> out;
  for (const auto& op : ops) {
    if (op.what == k) out.push_back(op);
  }
  return out;
}
}  // namespace

std::vector<drawop> recordingsurface::texts() const { return ofkind(ops_, drawop::kind::text); }
std::vector<drawop> recordingsurface::lines() const { return ofkind(ops_, drawop::kind::line); }
std::vector<drawop> recordingsurface::boxes() const { return ofkind(ops_, drawop::kind::box); }

const drawop* recordingsurface::findtext(std::string_view text) const {
  for (const auto& op : ops_) {
    // The pointer leads into the list itself, so a later render or clearlog can leave it dangling.
    if (op.what == drawop::kind::text && op.text == text) return &op;
  }
  return nullptr;
}

}  // namespace frame
