// A surface that draws nothing and keeps every operation, so that sketches,
// result panels and reports are tested without pixels. Its device is
// measured in twips and it measures text with Arial's metrics, like the
// printer page of the reports.
#pragma once

#include <string_view>
#include <vector>

#include "frame/core/surface.h"

namespace frame {

class recordingsurface : public surface {
 public:
  // A device of the given size in twips (1/1440 inch).
  explicit recordingsurface(double widthtwips = 6000, double heighttwips = 4500);

  const std::vector<drawop>& ops() const { return ops_; }
  void clearlog() { ops_.clear(); }

  // The operations of one kind, in order.
  std::vector<drawop> texts() const;
  std::vector<drawop> lines() const;
  std::vector<drawop> boxes() const;
  // The first text operation whose text equals `text`; null when none.
  const drawop* findtext(std::string_view text) const;

 protected:
  void render(const drawop& op) override;
  double devtextwidth(std::string_view text, const fontspec& font) const override;
  double devtextheight(const fontspec& font) const override;

 private:
  std::vector<drawop> ops_;
};

}  // namespace frame
