/*
 * Hands a finished PDF to a CUPS printer queue as one job titled with the list's title. It returns
 * an empty string when the queue takes the job, else a German message that names the printer and,
 * where the status has no message of its own, the status number.
 */
#include "reports/printqueue.h"

#include <QFile>

#include <cups/cups.h>

namespace PrintQueue {

QString submit(const QString& printer, const QString& pdfFile, const QString& title)
{
    const QByteArray name = printer.toLocal8Bit();
    // cupsPrintFile returns the new job's number, or 0 when the job was refused; no job options
    // are passed.
    const int job = cupsPrintFile(name.constData(), QFile::encodeName(pdfFile).constData(), title.toUtf8().constData(),
                                  0, nullptr);
    if (job > 0)
        return QString();
    // cupsLastError holds the IPP status of the failed submission.
    switch (cupsLastError()) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        return QStringLiteral("Der Drucker „%1“ nimmt zurzeit keine Aufträge an.").arg(printer);
    case IPP_STATUS_ERROR_NOT_FOUND:
        return QStringLiteral("Den Drucker „%1“ gibt es nicht.").arg(printer);
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_FORBIDDEN:
        return QStringLiteral("Der Drucker „%1“ nimmt von Ihnen keine Aufträge an.").arg(printer);
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
    case IPP_STATUS_ERROR_INTERNAL:
        return QStringLiteral("Das Drucksystem ist nicht erreichbar; der Drucker „%1“ hat den Auftrag nicht erhalten.")
            .arg(printer);
    default:
        return QStringLiteral("Der Drucker „%1“ hat den Auftrag nicht angenommen (Fehler %2).")
            .arg(printer)
            .arg(int(cupsLastError()));
    }
}

}  // namespace PrintQueue
