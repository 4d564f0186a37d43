#pragma once

#include "reports/reportengine.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The printed lists, by name: the telephone list of the collected entries
// ("Telefonliste", and "Telefonliste beim Beenden" as the main menu offers
// it when it closes) and the table of international dialing codes
// ("Vorwahlen"). Each asks first, then goes out through the report engine on
// the system's default printer, or into a PDF where there is none.
namespace PrintedLists {

// Asks and prints the list of that name; false when there is no such list.
bool print(const QString& name);

// The templates of the printed lists, as paths under the program folder
// ("\\Reports\\mail.rpt"), each once.
QStringList templateFiles();

// For a list of the collected entries with none collected: says so as
// printing it does, and returns true. False when there is something to
// print, or no such list.
bool tellNothingCollected(const QString& name);

// Where printed lists go: by default the printer or a PDF; tests put their
// own output in place (an empty one restores the default).
void setOutput(ReportOutput output);

// Where there are printers but none is the default, the user chooses one in
// the print dialog; tests answer in its place (none: cancelled). An empty
// chooser restores the dialog.
using PrinterChooser = std::function<std::optional<QString>(const QStringList& printers)>;
void setPrinterChooser(PrinterChooser chooser);

}  // namespace PrintedLists
