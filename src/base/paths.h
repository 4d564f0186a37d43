#pragma once

#include <QString>

// Paths are kept exactly as the settings compose them ("c:\trelvik\database"),
// and turned into local paths only when a file is opened: backslashes become
// separators, and a drive letter maps to the folder drive_<letter> under the
// drive root: LUMENO_DRIVE_ROOT when set, else the program's own folder, or
// for an installed program (bin/lumeno) its share/lumeno/ folder.
namespace Paths {

QString driveRoot();
QString resolve(const QString& composed);

}  // namespace Paths
