// What a case file must hold for the profile before a calculator takes it
// over: a profile type the calculator knows, and table rows that the
// rolled-profile tables can serve.
#pragma once

#include "frame/core/casereader.h"
#include "profiles/core/profile.h"
#include "profiles/core/proftables.h"

namespace profiles {

// Refuses (casereader::fail) a profile whose type `variant` does not know,
// or whose selected table rows do not fit: the row of the type's own table
// must be a row read from that table, the other rows must lie inside their
// table's row limits. `typevalue` and `firstrowvalue` are the value numbers
// of the type and of the HP row (the L, T and flat-bar rows follow it) for
// the messages.
void checkprofile(const frame::casereader& r, profilevariant variant, const stiffprofile& profile,
                  const proftables& tables, int typevalue, int firstrowvalue);

}  // namespace profiles
