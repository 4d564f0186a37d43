/*
 * Paints a laid-out report onto any paged device and writes it into PDF files. paint() sets the
 * page size and orientation. For each page it then draws the rules and then the text, with point
 * coordinates turned into device units relative to the device's paintable area. writePdf() checks
 * the target with whyNotWritable(), paints through a QPdfWriter, and then checks that a non-empty
 * file came out. pdfOutput() wraps layout and PDF writing as an engine output.
 */
#include "reports/reportrenderer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace {

QRectF onDevice(const QRectF& pt, const QPointF& origin, double sx, double sy)
{
    // Shifts by the paintable area's origin, then scales to device units. At 600 dpi, sx = 600/72
    // ≈ 8.33, so 72 pt with origin 0 becomes 600.
    return QRectF((pt.x() - origin.x()) * sx, (pt.y() - origin.y()) * sy, pt.width() * sx, pt.height() * sy);
}

void paintPage(QPainter& painter, const ReportLayout& layout, const LaidOutPage& page,
               const QPointF& origin, double sx, double sy)
{
    for (const LaidOutRule& rule : page.rules) {
        QPen pen(rule.light ? QColor(190, 190, 190) : QColor(Qt::black));
        // The pen width is scaled with the horizontal factor only.
        pen.setWidthF(rule.widthPt * sx);
        painter.setPen(pen);
        painter.drawLine(QPointF((rule.line.x1() - origin.x()) * sx, (rule.line.y1() - origin.y()) * sy),
                         QPointF((rule.line.x2() - origin.x()) * sx, (rule.line.y2() - origin.y()) * sy));
    }
    // Rules are drawn before any text, so text lies on top of them.
    painter.setPen(Qt::black);
    for (const LaidOutLine& line : page.lines) {
        painter.setFont(layout.font(line.role));
        for (const LaidOutCell& cell : line.cells) {
            // A cell without a vertical flag is centred vertically. Multi-line row cells carry
            // AlignTop and keep it.
            const Qt::Alignment vertical = cell.alignment & Qt::AlignVertical_Mask ? Qt::Alignment() : Qt::AlignVCenter;
            // The layout has broken the lines: "\n" starts a new one, nothing else does.
            painter.drawText(onDevice(cell.rect, origin, sx, sy), int(cell.alignment | vertical), cell.text);
        }
    }
}

}  // namespace

namespace ReportRenderer {

QPageLayout pageLayout(const ReportLayout& layout)
{
    // pageSizeMm is the printed size. For landscape it is turned back to portrait here, and the
    // orientation is passed separately. FuzzyMatch lets a size close to a standard one count as
    // that size.
    const QSizeF portrait = layout.landscape ? layout.pageSizeMm.transposed() : layout.pageSizeMm;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                       layout.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

QString paint(const ReportLayout& layout, QPagedPaintDevice* device)
{
    if (!device)
        return QStringLiteral("Es ist kein Ausgabegerät angegeben.");
    device->setPageLayout(pageLayout(layout));
    QPainter painter;
    if (!painter.begin(device))
        return QStringLiteral("Das Ausgabegerät lässt sich nicht öffnen.");
    painter.setRenderHint(QPainter::Antialiasing);
    // Logical dots per inch over 72 gives device units per point.
    const double sx = device->logicalDpiX() / 72.0;
    const double sy = device->logicalDpiY() / 72.0;
    // Painting starts at the device's paintable area, inside any margins it insists on.
    const QPointF origin = device->pageLayout().paintRect(QPageLayout::Point).topLeft();
    for (int i = 0; i < layout.pages.size(); ++i) {
        // Only pages after the first ask for a new device page, since begin() opened the first. On
        // refusal the painter is ended before returning.
        if (i > 0 && !device->newPage()) {
            painter.end();
            return QStringLiteral("Das Ausgabegerät nimmt keine weitere Seite an.");
        }
        paintPage(painter, layout, layout.pages.at(i), origin, sx, sy);
    }
    if (!painter.end())
        return QStringLiteral("Der Bericht ließ sich nicht fertig ausgeben.");
    return QString();
}

QString whyNotWritable(const QString& path)
{
    const QFileInfo file(path);
    if (file.isDir())
        return QStringLiteral("»%1« ist ein Ordner").arg(path);
    // The nearest folder on the way that is there: the new ones are made in it.
    QString existing = file.absolutePath();
    // Climbs parent folders until one exists or the root is reached, whose absolute path is
    // itself.
    while (!QFileInfo::exists(existing) && QFileInfo(existing).absolutePath() != existing)
        existing = QFileInfo(existing).absolutePath();
    const QFileInfo there(existing);
    if (!there.isDir())
        return QStringLiteral("»%1« ist eine Datei, kein Ordner").arg(existing);
    // mkpath also succeeds when the folders already exist. On failure, the message depends on
    // whether the nearest existing folder is writable.
    if (!QDir().mkpath(file.absolutePath()))
        return there.isWritable() ? QStringLiteral("der Ordner »%1« lässt sich nicht anlegen").arg(file.absolutePath())
                                  : QStringLiteral("Sie haben keine Schreibrechte im Ordner »%1«").arg(existing);
    QFile probe(path);
    const bool existed = probe.exists();
    // Append opens without truncating an existing file. A file that only this probe created is
    // removed again.
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
        if (probe.error() == QFileDevice::PermissionsError)
            return QStringLiteral("Sie haben keine Schreibrechte für diese Datei");
        return QStringLiteral("die Datei lässt sich nicht öffnen (%1)").arg(probe.errorString());
    }
    probe.close();
    if (!existed)
        probe.remove();
    return QString();
}

QString writePdf(const ReportLayout& layout, const QString& path)
{
    if (const QString reason = whyNotWritable(path); !reason.isEmpty())
        return QStringLiteral("Die PDF-Datei »%1« lässt sich nicht schreiben: %2.").arg(path, reason);
    QString error;
    {
        QPdfWriter writer(path);
        writer.setTitle(layout.title);
        writer.setCreator(QStringLiteral("VALDO'98 Trelvik's Lumeno"));
        // At 600 dpi, paint() scales every point by 600/72.
        writer.setResolution(600);
        error = paint(layout, &writer);
    }
    // A missing or zero-byte file counts as failure even when paint() reported none.
    if (!error.isEmpty() || !QFileInfo(path).isFile() || QFileInfo(path).size() == 0)
        return QStringLiteral("Die PDF-Datei »%1« lässt sich nicht schreiben: %2.")
            .arg(path, error.isEmpty() ? QStringLiteral("sie blieb leer, der Datenträger ist vielleicht voll") : error);
    return QString();
}

ReportOutput pdfOutput(const QString& path)
{
    // The destination is ignored: every run writes the PDF to the same path.
    return [path](const ReportTemplate& report, const ReportContent& content, ReportDestination) {
        return writePdf(ReportLayouts::layout(report, content), path);
    };
}

}  // namespace ReportRenderer
