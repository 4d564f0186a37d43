#include "toolkit/programicon.h"

#include <QFont>
#include <QPainter>

namespace ProgramIcon {

QImage draw(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal unit = size / 32.0;
    p.setBrush(QColor(0, 51, 153));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(unit, unit, 30 * unit, 30 * unit), 6 * unit, 6 * unit);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(qMax(1, qRound(22 * unit)));
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, QStringLiteral("V"));
    return image;
}

QIcon icon()
{
    QIcon icon;
    for (const int size : themeSizes)
        icon.addPixmap(QPixmap::fromImage(draw(size)));
    return icon;
}

}  // namespace ProgramIcon
