#pragma once

#include "export/exportentry.h"

#include <QByteArray>
#include <QList>

// Entries as a CSV file for a German spreadsheet: UTF-8 with a byte-order
// mark, ';' between the fields, CRLF line ends, a heading row
// (Firma;Straße;Ort;Telefon;Telefon international;Anschluss;Fax).
namespace CsvList {

QByteArray of(const QList<ExportEntry>& entries);

// One field, in double quotes (doubled inside) where it holds a ';', a
// quote, a line break or blanks at either end.
QString field(const QString& text);

}  // namespace CsvList
