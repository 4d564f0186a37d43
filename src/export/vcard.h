#pragma once

#include "export/exportentry.h"

#include <QByteArray>
#include <QList>

// Entries as vCard 4.0 (RFC 6350), one card each, for a phone or an
// address book: UTF-8, CRLF line ends, lines folded at 75 octets.
namespace VCard {

QByteArray of(const QList<ExportEntry>& entries);

// A text value with its backslashes, commas, semicolons and line breaks escaped.
QString escaped(const QString& text);
// One content line, folded: no physical line longer than 75 octets, no
// character split, each continuation led by one blank; ends with CRLF.
QByteArray folded(const QString& line);

}  // namespace VCard
