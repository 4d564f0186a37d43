/*
 * Maps each ExportFormat to its suffix, default file name, dialog filter and display name. It also
 * picks the CSV or vCard writer and settles the path a list is saved to. Each function tests for
 * Csv and treats anything else as vCard.
 */
#include "export/exportformat.h"

#include "export/csvlist.h"
#include "export/vcard.h"

namespace ExportFormats {

QString suffix(ExportFormat format)
{
    return format == ExportFormat::Csv ? QStringLiteral("csv") : QStringLiteral("vcf");
}

QString defaultFileName(ExportFormat format)
{
    return QStringLiteral("Telefonliste.") + suffix(format);
}

QString nameFilter(ExportFormat format)
{
    return format == ExportFormat::Csv ? QStringLiteral("CSV für Tabellenkalkulation (*.csv)")
                                       : QStringLiteral("vCard für Telefon und Adressbuch (*.vcf)");
}

ExportFormat ofNameFilter(const QString& filter)
{
    // The text must equal the CSV filter exactly; any other text, an empty one included, gives
    // vCard.
    return filter == nameFilter(ExportFormat::Csv) ? ExportFormat::Csv : ExportFormat::VCard;
}

QString fileKind(ExportFormat format)
{
    return format == ExportFormat::Csv ? QStringLiteral("CSV-Datei") : QStringLiteral("vCard-Datei");
}

QByteArray contents(ExportFormat format, const QList<ExportEntry>& entries)
{
    return format == ExportFormat::Csv ? CsvList::of(entries) : VCard::of(entries);
}

Target target(const QString& chosenPath, ExportFormat chosenFilter)
{
    // Example: "Liste.CSV" with the vCard filter is saved as CSV under that name. "Liste" with the
    // CSV filter becomes "Liste.csv", and "Liste.txt" with the vCard filter becomes
    // "Liste.txt.vcf".
    for (const ExportFormat format : all)
        if (chosenPath.endsWith(QLatin1Char('.') + suffix(format), Qt::CaseInsensitive))
            return {chosenPath, format};
    return {chosenPath + QLatin1Char('.') + suffix(chosenFilter), chosenFilter};
}

}  // namespace ExportFormats
