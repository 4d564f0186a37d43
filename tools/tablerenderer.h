#pragma once

// The house style of drawn pictures and the table renderer: a table read
// from a row file, painted with a title, ruled rows and notes into any
// rectangle of a painter (an image, a printed page).

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

class QImage;

namespace PictureStyle {

inline const QString family = QStringLiteral("Liberation Sans");

// House colours: a calm dark blue for headings, light tints for bands.
inline const QColor ink(0x1a, 0x1a, 0x1a);
inline const QColor navy(0x1f, 0x3a, 0x6e);
inline const QColor navyLight(0x2f, 0x5a, 0xa8);
inline const QColor tint(0xdc, 0xe6, 0xf4);
inline const QColor stripe(0xf3, 0xf6, 0xfa);
inline const QColor rule(0xa8, 0xb4, 0xc4);
inline const QColor signal(0xc8, 0x10, 0x1e);

// The house family at a pixel size.
QFont font(qreal pixels, bool bold = false, bool italic = false);

}  // namespace PictureStyle

// One table as read from its row file. Lines beginning with '#' carry
// settings: "#title", "#subtitle", "#note" (repeatable), "#split N" (rows
// side by side in N blocks), "#align l|c|r ...", "#section TEXT" (a band
// across the table before the following rows). The first other line holds
// the column headings; "|" inside a cell breaks the line.
struct TableLine {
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
    std::vector<TableLine> lines;
};

namespace TableRenderer {

bool read(const QString& path, TableSource* table, QString* error);
// Paints the whole table (title, blocks of rows, notes) into a rectangle.
void paint(QPainter& p, const TableSource& t, const QRectF& area);
// The table as a picture of an exact size, on white; scale 2 draws it on
// twice the pixels each way.
QImage picture(const TableSource& t, QSize size, int scale = 1);

}  // namespace TableRenderer
