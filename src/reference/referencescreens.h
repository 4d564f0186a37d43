#pragma once

#include <QString>
#include <QStringList>

// The reference screens the category menu and the results screen open by
// name: one table from screen name to opener.
namespace ReferenceScreens {

// Shows the named screen (loads it, or brings the loaded one to the
// front); false when the program has no such screen.
bool open(const QString& name);
// Shows the named screen with one of its records, picked as a user picks
// it: the country of frmVisa, the year of frmMessetermine, the organiser
// of frmMesseg by name. False when the screen has no such record to pick.
bool open(const QString& name, const QString& showing);
// Every name the table knows.
QStringList names();

}  // namespace ReferenceScreens
