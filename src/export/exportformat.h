#pragma once

#include "export/exportentry.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The file formats a list is exported in.
enum class ExportFormat { VCard, Csv };

namespace ExportFormats {

inline constexpr ExportFormat all[] = {ExportFormat::VCard, ExportFormat::Csv};

// "vcf", "csv"
QString suffix(ExportFormat format);
// "Telefonliste.vcf", "Telefonliste.csv"
QString defaultFileName(ExportFormat format);
// The save dialog's filter: "vCard für Telefon und Adressbuch (*.vcf)", ...
QString nameFilter(ExportFormat format);
// The format of a filter text; vCard for any text that is no filter of ours.
ExportFormat ofNameFilter(const QString& filter);
// "vCard-Datei", "CSV-Datei"
QString fileKind(ExportFormat format);

QByteArray contents(ExportFormat format, const QList<ExportEntry>& entries);

// Where a list goes, in which format.
struct Target {
    QString path;
    ExportFormat format = ExportFormat::VCard;
};
// The file the user chose in the save dialog with the filter chosen there:
// a name ending in ".vcf" or ".csv" (any letter case) is saved in that
// format; any other name gets the suffix of the filter.
Target target(const QString& chosenPath, ExportFormat chosenFilter);

}  // namespace ExportFormats
