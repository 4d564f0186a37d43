#include "toolkit/programicon.h"

#include <QFont>
#include <QIconEngine>
#include <QPainter>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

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

namespace {

// The icon drawn at the theme sizes, each only once a window asks for a
// pixmap it is made from: a window system that shows no icons, or only
// small ones, never pays for drawing the large ones. Every request gets the
// pixmap an icon holding all the sizes would give: the smallest size at
// least as large as asked for (by area), else the largest, scaled to fit.
class LazyEngine : public QIconEngine {
public:
    LazyEngine() = default;
    LazyEngine(const LazyEngine& other) : QIconEngine(other), drawn_(other.drawn_) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        drawnFor(rect.size() * ratio).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return drawnFor(size).pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return drawnFor(size).actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        // The drawn sizes are those of the normal, off icon.
        if (mode != QIcon::Normal || state != QIcon::Off)
            return {};
        QList<QSize> sizes;
        for (const int size : themeSizes)
            sizes << QSize(size, size);
        return sizes;
    }
    QString key() const override { return QStringLiteral("LumenoProgramIcon"); }
    QIconEngine* clone() const override { return new LazyEngine(*this); }

private:
    struct Drawn {
        QIcon icon;
        std::vector<int> sizes;
    };
    // The icon with the theme size that serves `wanted` drawn.
    QIcon& drawnFor(const QSize& wanted)
    {
        if (!drawn_)
            drawn_ = std::make_shared<Drawn>();
        const qint64 area = qint64(wanted.width()) * wanted.height();
        int best = themeSizes[std::size(themeSizes) - 1];
        for (const int size : themeSizes) {
            if (qint64(size) * size >= area) {
                best = size;
                break;
            }
        }
        if (std::find(drawn_->sizes.begin(), drawn_->sizes.end(), best) == drawn_->sizes.end()) {
            drawn_->icon.addPixmap(QPixmap::fromImage(draw(best)));
            drawn_->sizes.push_back(best);
        }
        return drawn_->icon;
    }
    std::shared_ptr<Drawn> drawn_;
};

}  // namespace

QIcon icon()
{
    return QIcon(new LazyEngine);
}

}  // namespace ProgramIcon
