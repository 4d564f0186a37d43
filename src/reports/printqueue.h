#pragma once

#include <QString>

// The system's print queues (CUPS).
namespace PrintQueue {

// Hands a PDF file to a printer's queue as one job titled `title`. Empty
// when the queue took the job; else why not, in German, naming the printer.
QString submit(const QString& printer, const QString& pdfFile, const QString& title);

}  // namespace PrintQueue
