// Draws the reference pictures of the program folder's graphics/ folder:
//   makepictures OUTPUT_DIR [SOURCE_DIR]
// The four table pictures (currency rates, telephone charges, clothing and
// shoe sizes) are drawn from the row files in content/pictures/; the splash
// picture, the screens' background, the scenario illustration and the
// emergency badge are drawn here from shapes. Sizes are exact pixels: the
// screens show each picture in an image box of a fixed size in twips
// (15 twips = 1 pixel).

#include "tablerenderer.h"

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

using namespace PictureStyle;

// ---------------------------------------------------------------- pictures

// A picture is drawn in its size in pixels at the screens' design scale;
// scale 2 draws the same on twice the pixels each way, for screens scaled
// beyond 100 %.
QImage canvas(int width, int height, int scale)
{
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    return image;
}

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

QImage drawSplash(int scale)
{
    // 7455 x 3645 twips. The labels sit on the lower, white part:
    // "... darauf kann man sich verlassen!" from y 128 px, "Stand 10/97" at
    // 368,192 and "Alle Angaben ohne Gewähr." at 45,216.
    QImage image = canvas(497, 243, scale);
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

QImage drawBackground(int scale)
{
    QImage image = canvas(800, 600, scale);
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

QImage drawScenario(int scale)
{
    // 2775 x 3375 twips: a traveller with a suitcase, a question and a telephone.
    QImage image = canvas(185, 225, scale);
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

QImage drawBadge(int scale)
{
    // 2340 x 3345 twips: the seal shown beside an emergency number.
    QImage image = canvas(156, 223, scale);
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
    // Each picture once as the screens show it at 100 %, and once with
    // twice the pixels ("name@2x.ext") for screens scaled beyond that.
    for (int scale : {1, 2}) {
        auto file = [&out, scale](const char* name) {
            QString path = QString::fromLatin1(name);
            if (scale > 1)
                path.insert(path.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(scale));
            return out.filePath(path);
        };
        for (const TablePicture& t : tablePictures) {
            TableSource table;
            QString error;
            if (!TableRenderer::read(sources.filePath(QString::fromLatin1(t.source)), &table, &error)) {
                std::fprintf(stderr, "makepictures: %s\n", qPrintable(error));
                ok = false;
                continue;
            }
            ok = save(TableRenderer::picture(table, t.size, scale), file(t.output), "PNG") && ok;
        }
        // The splash's image box frames its picture with one pixel on each side:
        // the picture is stored as large as the inside, as the box would scale it,
        // so that showing it scales nothing.
        const QImage splash =
            drawSplash(scale).scaled(495 * scale, 241 * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        ok = save(splash, file("splash.ppm"), "PPM") && ok;
        ok = save(drawBackground(scale), file("background.ppm"), "PPM") && ok;
        ok = save(drawScenario(scale), file("scenario.png"), "PNG") && ok;
        ok = save(drawBadge(scale), file("tested2.bmp"), "BMP") && ok;
    }
    return ok ? 0 : 1;
}
