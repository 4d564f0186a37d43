/*
 * Produces the CSV bytes. `of` writes the heading and then one row per entry through `row`, which
 * passes each value through `field`; the joined text is encoded as UTF-8 after a fixed prefix.
 */
#include "export/csvlist.h"

#include <QStringList>

namespace {

QString row(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& f : fields)
        quoted << CsvList::field(f);
    // Every row ends with CRLF, the last row included.
    return quoted.join(QLatin1Char(';')) + QStringLiteral("\r\n");
}

QString internationalColumn(const PhoneNumber& number)
{
    // A number that is reachable only within Germany gets a note in this column instead of an
    // international form.
    return number.withinGermanyOnly() ? PhoneNumbers::withinGermanyNote() : number.international;
}

}  // namespace

namespace CsvList {

QByteArray of(const QList<ExportEntry>& entries)
{
    QString text = row({QStringLiteral("Firma"), QStringLiteral("Straße"), QStringLiteral("Ort"), QStringLiteral("Telefon"),
                        QStringLiteral("Telefon international"), QStringLiteral("Anschluss"), QStringLiteral("Fax")});
    for (const ExportEntry& e : entries) {
        const PhoneNumber phone = e.phone();
        text += row({e.company, e.address, e.city(), phone.national, internationalColumn(phone), e.lineType,
                     e.fax.trimmed()});
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QString field(const QString& text)
{
    // Example: "Müller; Söhne" becomes "\"Müller; Söhne\"", and `5" Disk` becomes `"5"" Disk"`. An
    // empty or plain value is returned unchanged.
    const bool needsQuotes = text.contains(QLatin1Char(';')) || text.contains(QLatin1Char('"'))
                             || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))
                             || text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' '));
    if (!needsQuotes)
        return text;
    QString inner = text;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

}  // namespace CsvList
