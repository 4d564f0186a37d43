// Draws the reference pictures of the program folder's graphics/ folder:
//   makepictures OUTPUT_DIR [SOURCE_DIR]
// The four table pictures (currency rates, telephone charges, clothing and
// shoe sizes) are drawn from the row files in content/pictures/; the splash
// picture, the screens' background, the scenario illustration and the
// emergency badge are drawn here from shapes. Sizes are exact pixels: the
// screens show each picture in an image box of a fixed size in twips
// (15 twips = 1 pixel).

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>
#include <QTextStream>
#include <QtMath>

#include <algorithm>
#include <cstdio>
#include <vector>

#ifndef LUMENO_PICTURE_SOURCES
#define LUMENO_PICTURE_SOURCES "content/pictures"
#endif

namespace {

const QString family = QStringLiteral("Liberation Sans");

// House colours: a calm dark blue for headings, light tints for bands.
const QColor ink(0x1a, 0x1a, 0x1a);
const QColor navy(0x1f, 0x3a, 0x6e);
const QColor navyLight(0x2f, 0x5a, 0xa8);
const QColor tint(0xdc, 0xe6, 0xf4);
const QColor stripe(0xf3, 0xf6, 0xfa);
const QColor rule(0xa8, 0xb4, 0xc4);
const QColor signal(0xc8, 0x10, 0x1e);

QFont font(qreal pixels, bool bold = false, bool italic = false)
{
    QFont f(family);
    f.setPixelSize(qMax(6, qRound(pixels)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// ---------------------------------------------------------------- tables

// One table picture as read from its row file. Lines beginning with '#'
// carry settings: "#title", "#subtitle", "#note" (repeatable), "#split N"
// (rows side by side in N blocks), "#align l|c|r ...", "#section TEXT" (a
// band across the table before the following rows). The first other line
// holds the column headings; "|" inside a cell breaks the line.
struct Line {
    QString section;  // set for a section band, empty for a row
    QStringList cells;
};

struct TableSource {
    QString title;
    QString subtitle;
    QStringList notes;
    int split = 1;
    QString align;
    QStringList heading;
    std::vector<Line> lines;
};

bool readTable(const QString& path, TableSource* table, QString* error)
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
    if (table->heading.isEmpty()) {
        *error = path + QStringLiteral(": no column headings");
        return false;
    }
    return true;
}

Qt::Alignment alignmentOf(const TableSource& t, int column)
{
    const QChar a = column < t.align.size() ? t.align.at(column) : QLatin1Char('c');
    if (a == QLatin1Char('l'))
        return Qt::AlignLeft | Qt::AlignVCenter;
    if (a == QLatin1Char('r'))
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignHCenter | Qt::AlignVCenter;
}

QString cellText(const QString& raw)
{
    return QString(raw).replace(QLatin1Char('|'), QLatin1Char('\n'));
}

int headingLines(const QStringList& heading)
{
    int n = 1;
    for (const QString& h : heading)
        n = qMax(n, int(h.count(QLatin1Char('|'))) + 1);
    return n;
}

// The widest text of each column, at the given font sizes.
std::vector<qreal> naturalWidths(const TableSource& t, const std::vector<Line>& lines, qreal textPx)
{
    const QFontMetricsF body(font(textPx));
    const QFontMetricsF head(font(textPx, true));
    std::vector<qreal> widths(t.heading.size(), 0.0);
    for (int c = 0; c < t.heading.size(); ++c)
        for (const QString& part : t.heading.at(c).split(QLatin1Char('|')))
            widths[c] = qMax(widths[c], head.horizontalAdvance(part));
    for (const Line& line : lines)
        for (int c = 0; c < line.cells.size() && c < int(widths.size()); ++c)
            widths[c] = qMax(widths[c], body.horizontalAdvance(line.cells.at(c)));
    return widths;
}

// Draws one block of the table (heading, section bands, rows) into a box.
void drawBlock(QPainter& p, const TableSource& t, const std::vector<Line>& lines, const QRectF& box,
               qreal rowHeight, qreal headHeight, qreal textPx)
{
    const int columns = int(t.heading.size());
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
    xs.back() = box.right();

    p.setRenderHint(QPainter::Antialiasing, false);
    // Heading band.
    const QRectF headRect(box.left(), box.top(), box.width(), headHeight);
    p.fillRect(headRect, navy);
    qreal y = box.top() + headHeight;
    int rowIndex = 0;
    for (const Line& line : lines) {
        const QRectF r(box.left(), y, box.width(), rowHeight);
        if (!line.section.isEmpty()) {
            p.fillRect(r, tint);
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
    for (const Line& line : lines) {
        p.drawLine(QPointF(box.left(), qRound(y) + 0.5), QPointF(box.right(), qRound(y) + 0.5));
        y += rowHeight;
    }
    y = box.top() + headHeight;
    for (const Line& line : lines) {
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
    for (const Line& line : lines) {
        if (!line.section.isEmpty()) {
            p.setPen(navy);
            p.setFont(font(textPx, true));
            p.drawText(QRectF(box.left() + pad, y, box.width() - 2 * pad, rowHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, line.section);
        } else {
            p.setPen(ink);
            for (int c = 0; c < columns && c < line.cells.size(); ++c) {
                p.setFont(font(textPx, c == 0));
                const QRectF cell(xs[c] + pad, y, xs[c + 1] - xs[c] - 2 * pad, rowHeight);
                p.drawText(cell, alignmentOf(t, c), line.cells.at(c));
            }
        }
        y += rowHeight;
    }
}

QImage drawTable(const TableSource& t, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    const qreal margin = 10;
    const qreal width = size.width() - 2 * margin;

    // Title.
    qreal y = margin - 2;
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
        const QRectF r = nm.boundingRect(QRectF(0, 0, width, 1000), Qt::TextWordWrap | Qt::AlignLeft, n);
        noteRects.push_back(r);
        notesHeight += r.height() + 2;
    }
    const qreal tableBottom = size.height() - margin - notesHeight - (t.notes.isEmpty() ? 0 : 6);

    // Split the lines into blocks side by side.
    std::vector<std::vector<Line>> blocks(t.split);
    const int perBlock = int((t.lines.size() + t.split - 1) / t.split);
    for (size_t i = 0; i < t.lines.size(); ++i)
        blocks[std::min<size_t>(i / perBlock, t.split - 1)].push_back(t.lines[i]);
    const int rows = perBlock;
    const int headLines = headingLines(t.heading);
    const qreal available = tableBottom - y;
    const qreal rowHeight = qFloor(available / (rows + headLines * 0.85 + 0.15));
    const qreal headHeight = available - rows * rowHeight;
    const qreal gap = 14;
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
        drawBlock(p, t, block, QRectF(x, y, blockWidth, headHeight + rows * rowHeight), rowHeight, headHeight, textPx);
        x += blockWidth + gap;
    }

    p.setFont(noteFont);
    p.setPen(ink);
    qreal ny = size.height() - margin - notesHeight;
    for (size_t i = 0; i < t.notes.size(); ++i) {
        p.drawText(QRectF(margin, ny, width, noteRects[i].height()), Qt::TextWordWrap | Qt::AlignLeft, t.notes.at(int(i)));
        ny += noteRects[i].height() + 2;
    }
    return image;
}

// ---------------------------------------------------------------- pictures

// A globe of meridians and parallels, the program's emblem.
void drawGlobe(QPainter& p, QPointF centre, qreal radius, const QColor& line, qreal width)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(line, width));
    p.drawEllipse(centre, radius, radius);
    for (int i = 1; i <= 2; ++i) {
        const qreal rx = radius * (1.0 - i / 3.0);
        p.drawEllipse(centre, rx, radius);
    }
    p.drawLine(QPointF(centre.x(), centre.y() - radius), QPointF(centre.x(), centre.y() + radius));
    for (int i = -2; i <= 2; ++i) {
        const qreal dy = radius * i / 3.0;
        const qreal half = std::sqrt(radius * radius - dy * dy);
        p.drawLine(QPointF(centre.x() - half, centre.y() + dy), QPointF(centre.x() + half, centre.y() + dy));
    }
    p.restore();
}

QImage drawSplash()
{
    // 7455 x 3645 twips. The labels sit on the lower, white part:
    // "... darauf kann man sich verlassen!" from y 128 px, "Stand 10/97" at
    // 368,192 and "Alle Angaben ohne Gewähr." at 45,216.
    QImage image(497, 243, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    const QRectF band(0, 0, 497, 108);
    QLinearGradient g(band.topLeft(), band.bottomRight());
    g.setColorAt(0.0, navy);
    g.setColorAt(1.0, navyLight);
    p.fillRect(band, g);
    drawGlobe(p, QPointF(446, 54), 40, QColor(255, 255, 255, 70), 1.4);
    // A plane's track across the globe.
    QPainterPath track;
    track.moveTo(372, 100);
    track.quadTo(400, 30, 478, 26);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.2, Qt::DashLine));
    p.drawPath(track);

    p.setPen(Qt::white);
    p.setFont(font(30, true));
    p.drawText(QRectF(22, 14, 420, 42), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VALDO'98"));
    p.setFont(font(22, false, true));
    p.drawText(QRectF(24, 52, 420, 28), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Trelvik's Lumeno"));
    p.setFont(font(11));
    p.setPen(QColor(0xdc, 0xe6, 0xf4));
    p.drawText(QRectF(24, 80, 420, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Das Telefon- und Nachschlagewerk für Geschäftsreisende"));

    // A gold rule under the band and a thin frame.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(0, 108, 497, 3), QColor(0xc9, 0xa2, 0x27));
    p.setPen(QPen(rule, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, 496, 242);
    // A faint line between the motto and the notes below it.
    p.setPen(QPen(tint, 1));
    p.drawLine(24, 178, 472, 178);
    return image;
}

QImage drawBackground()
{
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 800, 600);
    g.setColorAt(0.0, QColor(0xf6, 0xf8, 0xfb));
    g.setColorAt(1.0, QColor(0xe9, 0xee, 0xf5));
    p.fillRect(image.rect(), g);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Faint meridians and parallels, as on a map.
    p.setPen(QPen(QColor(0xdd, 0xe4, 0xee), 1));
    for (int x = -200; x < 1000; x += 80) {
        QPainterPath path;
        path.moveTo(x, 0);
        path.cubicTo(x + 40, 200, x - 40, 400, x, 600);
        p.drawPath(path);
    }
    for (int y = 40; y < 600; y += 70) {
        QPainterPath path;
        path.moveTo(0, y);
        path.cubicTo(260, y - 18, 540, y + 18, 800, y);
        p.drawPath(path);
    }
    drawGlobe(p, QPointF(690, 490), 90, QColor(0xd9, 0xe1, 0xec), 1.5);
    return image;
}

QImage drawScenario()
{
    // 2775 x 3375 twips: a traveller with a suitcase, a question and a telephone.
    QImage image(185, 225, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QLinearGradient sky(0, 0, 0, 225);
    sky.setColorAt(0.0, QColor(0xe4, 0xee, 0xfa));
    sky.setColorAt(1.0, QColor(0xfa, 0xfb, 0xfd));
    p.fillRect(image.rect(), sky);
    // Floor.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd5, 0xdc, 0xe6));
    p.drawEllipse(QPointF(82, 212), 62, 8);

    // Speech bubble with the question mark.
    p.setBrush(Qt::white);
    p.setPen(QPen(navy, 2));
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(100, 10, 70, 56), 14, 14);
    QPainterPath tail;
    tail.moveTo(112, 60);
    tail.lineTo(96, 80);
    tail.lineTo(126, 62);
    tail.closeSubpath();
    p.drawPath(bubble.united(tail));
    p.setPen(signal);
    p.setFont(font(42, true));
    p.drawText(QRectF(100, 8, 70, 58), Qt::AlignCenter, QStringLiteral("?"));

    // Legs.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2b, 0x35, 0x4a));
    p.drawRoundedRect(QRectF(60, 148, 13, 58), 4, 4);
    p.drawRoundedRect(QRectF(78, 148, 13, 58), 4, 4);
    p.setBrush(QColor(0x1a, 0x1a, 0x1a));
    p.drawRoundedRect(QRectF(55, 202, 20, 8), 3, 3);
    p.drawRoundedRect(QRectF(77, 202, 20, 8), 3, 3);
    // Jacket.
    p.setBrush(navy);
    QPainterPath jacket;
    jacket.addRoundedRect(QRectF(50, 88, 52, 66), 14, 14);
    p.drawPath(jacket);
    // Shirt and tie.
    p.setBrush(Qt::white);
    QPainterPath collar;
    collar.moveTo(68, 89);
    collar.lineTo(84, 89);
    collar.lineTo(76, 110);
    collar.closeSubpath();
    p.drawPath(collar);
    p.setBrush(signal);
    QPainterPath tie;
    tie.moveTo(74, 92);
    tie.lineTo(78, 92);
    tie.lineTo(80, 118);
    tie.lineTo(76, 124);
    tie.lineTo(72, 118);
    tie.closeSubpath();
    p.drawPath(tie);
    // Head.
    p.setBrush(QColor(0xf1, 0xc8, 0xa4));
    p.drawEllipse(QPointF(76, 70), 16, 18);
    p.setBrush(QColor(0x5a, 0x3e, 0x2b));
    QPainterPath hair;
    hair.moveTo(60, 68);
    hair.cubicTo(58, 46, 94, 46, 92, 68);
    hair.cubicTo(86, 58, 68, 56, 60, 68);
    p.drawPath(hair);
    // Arm raised to the ear with a telephone handset.
    p.setBrush(navy);
    QPainterPath arm;
    arm.moveTo(96, 96);
    arm.cubicTo(110, 104, 110, 86, 96, 72);
    arm.lineTo(90, 78);
    arm.cubicTo(100, 88, 98, 98, 92, 100);
    arm.closeSubpath();
    p.drawPath(arm);
    p.setBrush(QColor(0x33, 0x33, 0x33));
    p.save();
    p.translate(92, 70);
    p.rotate(-20);
    QPainterPath handset;
    handset.addRoundedRect(QRectF(-4, -14, 8, 30), 4, 4);
    handset.addRoundedRect(QRectF(-7, -18, 12, 8), 3, 3);
    handset.addRoundedRect(QRectF(-7, 12, 12, 8), 3, 3);
    p.drawPath(handset.simplified());
    p.restore();
    p.setBrush(QColor(0xf1, 0xc8, 0xa4));
    p.drawEllipse(QPointF(96, 78), 5.5, 6.5);
    // Other arm down to the suitcase.
    p.setBrush(navy);
    p.drawRoundedRect(QRectF(40, 96, 12, 50), 6, 6);
    p.setBrush(QColor(0xf1, 0xc8, 0xa4));
    p.drawEllipse(QPointF(46, 150), 6, 6);
    // Suitcase.
    p.setBrush(QColor(0x8a, 0x4b, 0x22));
    p.setPen(QPen(QColor(0x5e, 0x32, 0x16), 1.5));
    p.drawRoundedRect(QRectF(16, 158, 44, 44), 5, 5);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(32, 150, 14, 10), 3, 3);
    p.drawLine(QPointF(16, 174), QPointF(60, 174));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc9, 0xa2, 0x27));
    p.drawRect(QRectF(26, 171, 5, 6));
    p.drawRect(QRectF(45, 171, 5, 6));

    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(rule, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, 184, 224);
    return image;
}

// Text set along a circle, centred on the given angle (degrees, 90 = top).
void drawArcText(QPainter& p, const QString& text, QPointF centre, qreal radius, qreal centreAngle, bool top)
{
    const QFontMetricsF fm(p.font());
    const qreal total = fm.horizontalAdvance(text);
    qreal angle = centreAngle + (top ? 1 : -1) * qRadiansToDegrees(total / 2 / radius);
    for (const QChar ch : text) {
        const qreal w = fm.horizontalAdvance(ch);
        const qreal mid = angle - (top ? 1 : -1) * qRadiansToDegrees(w / 2 / radius);
        const qreal rad = qDegreesToRadians(mid);
        p.save();
        p.translate(centre.x() + radius * std::cos(rad), centre.y() - radius * std::sin(rad));
        p.rotate(top ? 90 - mid : -90 - mid);
        p.drawText(QPointF(-w / 2, top ? fm.ascent() * 0.35 : fm.ascent() * 0.65), QString(ch));
        p.restore();
        angle -= (top ? 1 : -1) * qRadiansToDegrees(w / radius);
    }
}

QImage drawBadge()
{
    // 2340 x 3345 twips: the seal shown beside an emergency number.
    QImage image(156, 223, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    const QPointF c(78, 80);
    // Ribbon tails behind the seal.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xa0, 0x0c, 0x18));
    QPainterPath left;
    left.moveTo(50, 130);
    left.lineTo(34, 196);
    left.lineTo(48, 186);
    left.lineTo(58, 200);
    left.lineTo(70, 140);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(106, 130);
    right.lineTo(122, 196);
    right.lineTo(108, 186);
    right.lineTo(98, 200);
    right.lineTo(86, 140);
    right.closeSubpath();
    p.drawPath(left);
    p.drawPath(right);

    // Serrated rim.
    QPainterPath rim;
    const int teeth = 36;
    for (int i = 0; i <= 2 * teeth; ++i) {
        const qreal a = M_PI * i / teeth;
        const qreal r = (i % 2) ? 69 : 75;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            rim.moveTo(pt);
        else
            rim.lineTo(pt);
    }
    rim.closeSubpath();
    p.setBrush(signal);
    p.drawPath(rim);
    p.setBrush(Qt::white);
    p.drawEllipse(c, 64, 64);
    p.setBrush(signal);
    p.drawEllipse(c, 61, 61);
    p.setBrush(Qt::white);
    p.drawEllipse(c, 44, 44);

    // Words around the ring.
    p.setPen(Qt::white);
    p.setFont(font(12, true));
    drawArcText(p, QStringLiteral("GEPRÜFTE NUMMER"), c, 49, 90, true);
    p.setFont(font(11, true));
    drawArcText(p, QStringLiteral("VALDO'98"), c, 49, 270, false);

    // Cross and word in the centre.
    p.setPen(Qt::NoPen);
    p.setBrush(signal);
    p.drawRect(QRectF(c.x() - 4, c.y() - 33, 8, 22));
    p.drawRect(QRectF(c.x() - 11, c.y() - 26, 22, 8));
    p.setPen(signal);
    p.setFont(font(14, true));
    p.drawText(QRectF(c.x() - 40, c.y() - 8, 80, 20), Qt::AlignCenter, QStringLiteral("NOTFALL"));
    p.setPen(ink);
    p.setFont(font(9.5, false, true));
    p.drawText(QRectF(c.x() - 40, c.y() + 12, 80, 14), Qt::AlignCenter, QStringLiteral("geprüft 10/97"));

    p.setPen(signal);
    p.setFont(font(13, true));
    p.drawText(QRectF(0, 203, 156, 18), Qt::AlignCenter, QStringLiteral("Notruf-Nummer"));
    return image;
}

// ---------------------------------------------------------------- main

struct TablePicture {
    const char* source;
    const char* output;
    QSize size;
};

const TablePicture tablePictures[] = {
    {"waehrungen.tsv", "waehrungen.png", {795, 432}},         // frmCurr: 11925 x 6480 twips
    {"telefongebuehren.tsv", "telefongebuehren.png", {616, 392}},  // frmDialCost: 9240 x 5880
    {"kleidung.tsv", "kleidung.png", {465, 494}},             // frmCloth: 6975 x 7410
    {"schuhe.tsv", "schuhe.png", {705, 380}},                 // frmShoes: 10575 x 5700
};

bool save(const QImage& image, const QString& path, const char* format)
{
    if (!image.save(path, format)) {
        std::fprintf(stderr, "makepictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "usage: makepictures OUTPUT_DIR [SOURCE_DIR]\n");
        return 2;
    }
    const QDir out(args.at(1));
    const QDir sources(args.size() > 2 ? args.at(2) : QStringLiteral(LUMENO_PICTURE_SOURCES));
    if (!QDir().mkpath(out.absolutePath())) {
        std::fprintf(stderr, "makepictures: cannot create %s\n", qPrintable(out.absolutePath()));
        return 1;
    }
    if (!QFontDatabase::families().contains(family))
        std::fprintf(stderr, "makepictures: warning: font \"%s\" is not installed\n", qPrintable(family));

    bool ok = true;
    for (const TablePicture& t : tablePictures) {
        TableSource table;
        QString error;
        if (!readTable(sources.filePath(QString::fromLatin1(t.source)), &table, &error)) {
            std::fprintf(stderr, "makepictures: %s\n", qPrintable(error));
            ok = false;
            continue;
        }
        ok = save(drawTable(table, t.size), out.filePath(QString::fromLatin1(t.output)), "PNG") && ok;
    }
    ok = save(drawSplash(), out.filePath(QStringLiteral("splash.png")), "PNG") && ok;
    ok = save(drawBackground(), out.filePath(QStringLiteral("background.png")), "PNG") && ok;
    ok = save(drawScenario(), out.filePath(QStringLiteral("scenario.png")), "PNG") && ok;
    ok = save(drawBadge(), out.filePath(QStringLiteral("tested2.bmp")), "BMP") && ok;
    return ok ? 0 : 1;
}
