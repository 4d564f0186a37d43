#pragma once

class QTextStream;

// Start-up. The result query builder of the same module is in results/.
namespace Module1 {

// Reads the folder settings and composes the paths and the connect string.
void composePaths();
// The whole start-up: paths, splash, main window, main menu.
void startup();
// "lumeno --check": composes the paths as start-up does and reads what the
// program reads: the reference database with a query, each picture and
// each report template. Says what it found on standard output and each
// file that fails, with the reason, on standard error; 0 when all read.
// Needs no display.
int check();
int check(QTextStream& out, QTextStream& err);

}  // namespace Module1
