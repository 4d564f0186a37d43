#pragma once

// Start-up. The result query builder of the same module is in results/.
namespace Module1 {

// Reads the folder settings and composes the paths and the connect string.
void composePaths();
// The whole start-up: paths, splash, main window, main menu.
void startup();
// "lumeno --check": composes the paths as start-up does, opens the reference
// database, reads its entries and looks for the pictures and report
// templates folders, and says what it found; 0 when all are there. Needs no
// display.
int check();

}  // namespace Module1
