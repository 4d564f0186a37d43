#include "toolkit/button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

QRect Button::captionRect() const
{
    return rect().adjusted(4, 2, -4, -2);
}

bool Button::captionFitsIn(const QFont& font) const
{
    const QRect needed =
        QFontMetrics(font).boundingRect(captionRect(), Qt::AlignCenter | Qt::TextWordWrap, text());
    return captionRect().contains(needed);
}

QFont Button::captionFont() const
{
    QFont f = font();
    const qreal smallest = f.pointSizeF() * 0.75;
    while (!captionFitsIn(f) && f.pointSizeF() - 0.25 >= smallest)
        f.setPointSizeF(f.pointSizeF() - 0.25);
    return f;
}

void Button::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QPalette::ColorRole role = QPalette::ButtonText;
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, role));
    painter.setFont(captionFont());
    painter.drawText(captionRect(), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, caption);
}
