#pragma once

#include "export/exportformat.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// Saves entries as a vCard or CSV file the user picks in the desktop's
// save dialog (in the documents folder, "Telefonliste.vcf" suggested).
// Writes only the file chosen, and only whole: a file that cannot be
// written is told in a German box with its name and the reason, and an
// existing file of that name stays as it was.
namespace NumberExport {

// Saves the entries with these keys, in this order.
void exportEntries(const QList<qint64>& keys);

// What the save dialog answered: the file and the filter chosen there.
struct Choice {
    QString path;
    ExportFormat filter = ExportFormat::VCard;
};
// Asks for the file; no value when the user cancels.
using Chooser = std::function<std::optional<Choice>()>;
// Tests answer in the dialog's place; an empty chooser restores the dialog.
void setChooser(Chooser chooser);

// Writes the bytes to the file whole, or not at all: the German reason
// why it could not be written, empty when it was.
QString write(const QString& path, const QByteArray& bytes);

}  // namespace NumberExport
