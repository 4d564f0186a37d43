#pragma once

#include "reports/reportengine.h"
#include "reports/reportlayout.h"

#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;

namespace ReportRenderer {

// The page a layout is meant for: its size and orientation, no margins
// (the layout keeps its own).
QPageLayout pageLayout(const ReportLayout& layout);

// Paints every page onto a printer, a PDF writer or any paged device:
// sets the device's page layout, starts a new device page per page.
// Returns a German error text, empty on success. For a QPrinter leave
// full-page mode off: the device's own margins are then allowed for.
QString paint(const ReportLayout& layout, QPagedPaintDevice* device);

// Why a file cannot be written at path, in German (a folder on the way is a
// file, no right to write there, ...); empty when it can. Makes the
// missing folders on the way.
QString whyNotWritable(const QString& path);
// Writes the layout into a PDF file; a German error text naming the file
// and the reason, empty on success.
QString writePdf(const ReportLayout& layout, const QString& path);

// An engine output that lays a report out and writes it into a PDF file,
// whatever the destination.
ReportOutput pdfOutput(const QString& path);

}  // namespace ReportRenderer
