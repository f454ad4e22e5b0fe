/*
 * Builds the window's three frames and the result picture inside the third, and gives that picture
 * a routine that runs the caller's `results` whenever it is drawn.
 */
#include "profiles/ui/windowcontrols.h"

#include <QGroupBox>
#include <utility>

#include "frame/ui/picturebox.h"
#include "frame/ui/twips.h"

namespace profiles::ui {

void windowcontrols::addframes(QWidget* client, const framesdesign& d,
                               std::function<void(frame::surface&, double& y)> results) {
  fr1 = frame::ui::addframe(client, "fr1", "General Input", 150, 0, 6144, d.frameheight);
  fr2 = frame::ui::addframe(client, "fr2", d.geometrycaption, 6451, 0, 8602, d.frameheight);
  fr3 = frame::ui::addframe(client, "fr3", "Result", 150, d.resulttop, 14899, d.resultheight);
  pic31 = frame::ui::addpicture(fr3, "pic31", 149, d.picturetop, 14601, d.pictureheight);
  pic31->setsurfacefont(d.resultfont);
  // The routine reads pic31 through this object's address, so the object must outlive the drawing.
  pic31->ondraw([this, results = std::move(results)](frame::surface& s) {
    pic31->charactercells(s);
    double y = 0.3;
    results(s, y);
  });
}

}  // namespace profiles::ui
