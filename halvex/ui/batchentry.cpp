// The "&Database" entry of the menu bar: the batch window, which checks a
// list of stiffener cases from one batch input file, opens here.
#include "frame/ui/inputbox.h"
#include "halvex/ui/database.h"
#include "halvex/ui/halvex.h"

namespace halvex::ui {

void halvex::opendatabase() {
  state& s = st_;
  databasehost host{s.app,     s.batch,   s.pc,    s.profile, s.props,
                    s.tables,  s.matpl,   s.matst, [this](const dbrecordresult& r) {
                      // The case the batch window loaded: caption, inputs,
                      // loads and results as they stand in the records.
                      st_.stiffprof = r.profile.caption;
                      // The case is the batch record's now, not the file's:
                      // Save asks for a name.
                      becomenewfile();
                      showinput();
                      redrawloads();
                      redrawresults();
                    }};
  database d(this, std::move(host));
  activationsteps().execmodal(d);
}

}  // namespace halvex::ui
