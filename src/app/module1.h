#pragma once

// Start-up and the result query builder.
namespace Module1 {

// Reads the folder settings and composes the paths and the connect string.
void composePaths();
// The whole start-up: paths, splash, main window, main menu.
void startup();
// Composes the result select from the shared state into resultSql and shows
// the results screen. Leaves the hourglass for the caller to reset.
void BuildResultSql();

}  // namespace Module1
