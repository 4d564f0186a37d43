#include "toolkit/button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

QRect Button::captionRect() const
{
    return rect().adjusted(4, 2, -4, -2);
}

bool Button::captionFits() const
{
    const QRect needed = fontMetrics().boundingRect(captionRect(), Qt::AlignCenter | Qt::TextWordWrap, text());
    return captionRect().contains(needed);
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
    painter.drawText(captionRect(), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, caption);
}
