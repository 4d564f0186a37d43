#pragma once

#include "reports/reportengine.h"

#include <QString>

// The printed lists: the telephone list of the collected entries and the
// table of international dialing codes, put out through the report engine
// on the system's default printer, or into a PDF where there is none.
namespace PrintedLists {

// The main menu's "Report" item (onClosing false) and the main menu's
// closing (onClosing true): asks, then prints the collected entries.
void offerTelephoneList(bool onClosing);
// The print procedure of the telephone list; boxTitle titles its closing box.
void printTelephoneList(const QString& boxTitle);
// The dialing-code table's "Drucken": asks, then prints the template.
void printDialingCodes(const QString& reportFile);

// Where printed lists go: by default the printer or a PDF; tests put their
// own output in place (an empty one restores the default).
void setOutput(ReportOutput output);

}  // namespace PrintedLists
