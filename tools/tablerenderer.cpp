/*
 * Turns a picture row file into a drawn table. readRows parses # directives, the heading and the
 * rows into a TableSource; paintTable lays out the title, the side-by-side blocks and the foot
 * notes in an area and sizes the text; drawBlock draws each block's heading, bands, rules and
 * texts. naturalWidths is shared by the text size search and the column layout, so both measure
 * with the same fonts. picture paints onto a white image whose device pixel ratio is the scale, so
 * all layout is in design pixels at any scale.
 */
#include "tablerenderer.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QTextStream>
#include <QtMath>

#include <algorithm>

using namespace PictureStyle;

QFont PictureStyle::font(qreal pixels, bool bold, bool italic)
{
    QFont f(family);
    // The pixel size is rounded and never below 6: 9.5 gives 10, 4 gives 6.
    f.setPixelSize(qMax(6, qRound(pixels)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

namespace {

// A line starting with # is a directive: its first tab cell is the key and the other cells, joined
// by spaces, the value; unknown keys are ignored. The first other line is the heading and later
// ones are rows; #section puts a band line with no cells among the rows, #split is at least 1
// (text that is no number gives 0, so 1), and #align joins its cells with nothing, so l, r, r
// gives lrr.
bool readRows(const QString& path, TableSource* table, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString text = in.readLine();
        // Lines of only whitespace are skipped too.
        if (text.trimmed().isEmpty())
            continue;
        QStringList cells = text.split(QLatin1Char('\t'));
        if (text.startsWith(QLatin1Char('#'))) {
            const QString key = cells.takeFirst();
            const QString value = cells.join(QLatin1Char(' '));
            if (key == QLatin1String("#title"))
                table->title = value;
            else if (key == QLatin1String("#subtitle"))
                table->subtitle = value;
            else if (key == QLatin1String("#note"))
                table->notes << value;
            else if (key == QLatin1String("#split"))
                table->split = qMax(1, value.toInt());
            else if (key == QLatin1String("#align"))
                table->align = cells.join(QString());
            else if (key == QLatin1String("#section"))
                table->lines.push_back({value, {}});
            continue;
        }
        if (table->heading.isEmpty())
            table->heading = cells;
        else
            table->lines.push_back({QString(), cells});
    }
    // A file with directives but no heading line is an error.
    if (table->heading.isEmpty()) {
        *error = path + QStringLiteral(": no column headings");
        return false;
    }
    return true;
}

Qt::Alignment alignmentOf(const TableSource& t, int column)
{
    // One letter per column: l is left, r is right, anything else centred, as is every column
    // beyond the string's length.
    const QChar a = column < t.align.size() ? t.align.at(column) : QLatin1Char('c');
    if (a == QLatin1Char('l'))
        return Qt::AlignLeft | Qt::AlignVCenter;
    if (a == QLatin1Char('r'))
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignHCenter | Qt::AlignVCenter;
}

QString cellText(const QString& raw)
{
    // A | in a heading breaks the line, so Preis|DM is drawn on two lines; body cells are drawn
    // without this.
    return QString(raw).replace(QLatin1Char('|'), QLatin1Char('\n'));
}

int headingLines(const QStringList& heading)
{
    // The most | in any heading plus one, e.g. headings A and B|C|D give 3.
    int n = 1;
    for (const QString& h : heading)
        n = qMax(n, int(h.count(QLatin1Char('|'))) + 1);
    return n;
}

// The widest text of each column, at the given font sizes.
std::vector<qreal> naturalWidths(const TableSource& t, const std::vector<TableLine>& lines, qreal textPx)
{
    const QFontMetricsF body(font(textPx));
    const QFontMetricsF head(font(textPx, true));
    std::vector<qreal> widths(t.heading.size(), 0.0);
    // Each heading line is measured in bold; cells beyond the heading's column count are not
    // measured.
    for (int c = 0; c < t.heading.size(); ++c)
        for (const QString& part : t.heading.at(c).split(QLatin1Char('|')))
            widths[c] = qMax(widths[c], head.horizontalAdvance(part));
    for (const TableLine& line : lines)
        for (int c = 0; c < line.cells.size() && c < int(widths.size()); ++c)
            widths[c] = qMax(widths[c], body.horizontalAdvance(line.cells.at(c)));
    return widths;
}

// Draws one block of the table (heading, section bands, rows) into a box.
void drawBlock(QPainter& p, const TableSource& t, const std::vector<TableLine>& lines, const QRectF& box,
               qreal rowHeight, qreal headHeight, qreal textPx)
{
    const int columns = int(t.heading.size());
    // Padding on each side is at least 4 px, otherwise 0.45 of the text size: 12 px text gives
    // 5.4.
    const qreal pad = qMax<qreal>(4.0, textPx * 0.45);
    std::vector<qreal> widths = naturalWidths(t, lines, textPx);
    qreal natural = 0;
    for (qreal& w : widths) {
        w += 2 * pad;
        natural += w;
    }
    // Spread the spare width evenly, so narrow number columns gain as much
    // air as the wide name column.
    const qreal spare = (box.width() - natural) / columns;
    for (qreal& w : widths)
        w += spare;

    std::vector<qreal> xs{box.left()};
    for (qreal w : widths)
        xs.push_back(xs.back() + w);
    // The last edge is pinned to the box's right side so sums of fractions cannot leave a gap.
    xs.back() = box.right();

    p.setRenderHint(QPainter::Antialiasing, false);
    // Heading band.
    const QRectF headRect(box.left(), box.top(), box.width(), headHeight);
    p.fillRect(headRect, navy);
    qreal y = box.top() + headHeight;
    int rowIndex = 0;
    for (const TableLine& line : lines) {
        const QRectF r(box.left(), y, box.width(), rowHeight);
        if (!line.section.isEmpty()) {
            p.fillRect(r, tint);
            // The stripe count restarts after each section band, so the first row below a band is
            // always white.
            rowIndex = 0;
        } else {
            p.fillRect(r, (rowIndex++ % 2) ? stripe : Qt::white);
        }
        y += rowHeight;
    }
    const qreal bottom = y;

    // Ruled lines: rows, then the column rules (not across section bands).
    p.setPen(QPen(rule, 1));
    y = box.top() + headHeight;
    for (const TableLine& line : lines) {
        // Rounding and adding 0.5 puts each 1 px line on a pixel centre, so it stays one sharp
        // pixel with antialiasing off.
        p.drawLine(QPointF(box.left(), qRound(y) + 0.5), QPointF(box.right(), qRound(y) + 0.5));
        y += rowHeight;
    }
    y = box.top() + headHeight;
    for (const TableLine& line : lines) {
        // Column rules are drawn only on row lines, leaving section bands unbroken.
        if (line.section.isEmpty())
            for (int c = 1; c < columns; ++c)
                p.drawLine(QPointF(qRound(xs[c]) + 0.5, y), QPointF(qRound(xs[c]) + 0.5, y + rowHeight));
        y += rowHeight;
    }
    p.setPen(QPen(QColor(0x6f, 0x86, 0xab), 1));
    for (int c = 1; c < columns; ++c)
        p.drawLine(QPointF(qRound(xs[c]) + 0.5, box.top()), QPointF(qRound(xs[c]) + 0.5, box.top() + headHeight));
    p.setPen(QPen(navy, 2));
    p.setBrush(Qt::NoBrush);
    // The 2 px frame is inset by one pixel so it lies inside the box, and ends at the last row
    // actually drawn, which can be above the box's foot for a shorter last block.
    p.drawRect(QRectF(qRound(box.left()) + 1, qRound(box.top()) + 1, qRound(box.width()) - 2,
                      qRound(bottom - box.top()) - 1));

    // Texts.
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(Qt::white);
    p.setFont(font(textPx, true));
    for (int c = 0; c < columns; ++c) {
        const QRectF cell(xs[c] + pad, box.top(), xs[c + 1] - xs[c] - 2 * pad, headHeight);
        p.drawText(cell, alignmentOf(t, c), cellText(t.heading.at(c)));
    }
    y = box.top() + headHeight;
    for (const TableLine& line : lines) {
        if (!line.section.isEmpty()) {
            p.setPen(navy);
            p.setFont(font(textPx, true));
            p.drawText(QRectF(box.left() + pad, y, box.width() - 2 * pad, rowHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, line.section);
        } else {
            p.setPen(ink);
            // A row with fewer cells leaves the later columns empty; extra cells are not drawn.
            for (int c = 0; c < columns && c < line.cells.size(); ++c) {
                // The first column is bold and the others regular.
                p.setFont(font(textPx, c == 0));
                const QRectF cell(xs[c] + pad, y, xs[c + 1] - xs[c] - 2 * pad, rowHeight);
                p.drawText(cell, alignmentOf(t, c), line.cells.at(c));
            }
        }
        y += rowHeight;
    }
}

void paintTable(QPainter& p, const TableSource& t, const QRectF& area)
{
    p.save();
    p.translate(area.topLeft());
    const QSizeF size = area.size();
    p.setRenderHint(QPainter::TextAntialiasing, true);

    const qreal margin = 10;
    const qreal width = size.width() - 2 * margin;

    // Title.
    qreal y = margin - 2;
    // The title is a twentieth of the height, at most 20 px: a height of 392 gives 19.6, 432 gives
    // 20.
    const qreal titlePx = qMin<qreal>(20.0, size.height() / 20.0);
    p.setPen(navy);
    p.setFont(font(titlePx, true));
    const qreal titleHeight = QFontMetricsF(font(titlePx, true)).height() + 2;
    p.drawText(QRectF(margin, y, width, titleHeight), Qt::AlignHCenter | Qt::AlignVCenter, t.title);
    y += titleHeight;
    if (!t.subtitle.isEmpty()) {
        const QFont f = font(titlePx * 0.7, false, true);
        p.setFont(f);
        p.setPen(ink);
        const qreal h = QFontMetricsF(f).height() + 2;
        p.drawText(QRectF(margin, y, width, h), Qt::AlignHCenter | Qt::AlignVCenter, t.subtitle);
        y += h;
    }
    y += 6;

    // Notes at the foot.
    const qreal notePx = qMin<qreal>(12.0, titlePx * 0.62);
    const QFont noteFont = font(notePx, false, true);
    const QFontMetricsF nm(noteFont);
    qreal notesHeight = 0;
    std::vector<QRectF> noteRects;
    for (const QString& n : t.notes) {
        // Each note is measured wrapped to the full width; 1000 only bounds the height for
        // measuring.
        const QRectF r = nm.boundingRect(QRectF(0, 0, width, 1000), Qt::TextWordWrap | Qt::AlignLeft, n);
        noteRects.push_back(r);
        notesHeight += r.height() + 2;
    }
    // The table ends above the notes' height plus a 6 px gap, which is left out when there are no
    // notes.
    const qreal tableBottom = size.height() - margin - notesHeight - (t.notes.isEmpty() ? 0 : 6);

    // Split the lines into blocks side by side.
    std::vector<std::vector<TableLine>> blocks(t.split);
    // Rows per block rounds up: 25 lines with split 2 give 13, so the blocks hold 13 and 12; the
    // min keeps every line in a block that exists.
    const int perBlock = int((t.lines.size() + t.split - 1) / t.split);
    for (size_t i = 0; i < t.lines.size(); ++i)
        blocks[std::min<size_t>(i / perBlock, t.split - 1)].push_back(t.lines[i]);
    const int rows = perBlock;
    const int headLines = headingLines(t.heading);
    const qreal available = tableBottom - y;
    // The heading gets about 0.85 of a row per heading line and takes the rest after flooring:
    // available 300, 13 rows and 2 heading lines give 300 / 14.85 = 20.2, floored to 20, so rows
    // take 260 and the heading 40.
    const qreal rowHeight = qFloor(available / (rows + headLines * 0.85 + 0.15));
    const qreal headHeight = available - rows * rowHeight;
    const qreal gap = 14;
    // The width left after the 14 px gaps is shared equally by the blocks.
    const qreal blockWidth = (width - gap * (t.split - 1)) / t.split;

    // The largest text size that fits the rows and every column.
    qreal textPx = qMin<qreal>(rowHeight * 0.62, 16.0);
    for (;;) {
        bool fits = headHeight >= headLines * QFontMetricsF(font(textPx, true)).height();
        for (const auto& block : blocks) {
            qreal sum = 0;
            for (qreal w : naturalWidths(t, block, textPx))
                sum += w + 2 * qMax<qreal>(4.0, textPx * 0.45);
            fits = fits && sum <= blockWidth;
        }
        if (fits || textPx <= 8)
            break;
        textPx -= 0.5;
    }

    qreal x = margin;
    for (const auto& block : blocks) {
        // Every block gets the same box, sized for the rows of a full block.
        drawBlock(p, t, block, QRectF(x, y, blockWidth, headHeight + rows * rowHeight), rowHeight, headHeight, textPx);
        x += blockWidth + gap;
    }

    p.setFont(noteFont);
    p.setPen(ink);
    // Notes fill the space kept at the foot, each moved down by its measured height plus 2.
    qreal ny = size.height() - margin - notesHeight;
    for (size_t i = 0; i < t.notes.size(); ++i) {
        p.drawText(QRectF(margin, ny, width, noteRects[i].height()), Qt::TextWordWrap | Qt::AlignLeft, t.notes.at(int(i)));
        ny += noteRects[i].height() + 2;
    }
    p.restore();
}

}  // namespace

namespace TableRenderer {

bool read(const QString& path, TableSource* table, QString* error)
{
    return readRows(path, table, error);
}

// Paints into the given area of any painter, with the same layout as picture.
void paint(QPainter& p, const TableSource& t, const QRectF& area)
{
    paintTable(p, t, area);
}

QImage picture(const TableSource& t, QSize size, int scale)
{
    // The image has size times scale pixels, but the device pixel ratio makes the painter work in
    // unscaled units, so the area below is given at the design size.
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter p(&image);
    paintTable(p, t, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

}  // namespace TableRenderer
