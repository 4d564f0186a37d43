#pragma once

// Start-up. The result query builder of the same module is in results/.
namespace Module1 {

// Reads the folder settings and composes the paths and the connect string.
void composePaths();
// The whole start-up: paths, splash, main window, main menu.
void startup();

}  // namespace Module1
