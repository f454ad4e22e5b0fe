// Where the file dialogs of a calculator start: the program folder, or the
// user's home folder when the program folder cannot be written (an
// installed program's folder usually cannot), so that saving a new case
// never starts where it cannot be saved.
#pragma once

#include <string>

namespace frame {

// Whether the running user may create files in `folder` (an existing
// folder). Allocates nothing, so it may run in a forked child.
bool folderwritable(const char* folder) noexcept;

// `programfolder` when it is writable, else `homefolder`.
std::string startfolder(const std::string& programfolder, const std::string& homefolder);

}  // namespace frame
