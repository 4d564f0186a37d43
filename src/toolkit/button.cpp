#include "toolkit/button.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionButton>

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

// The face of the button in the look of the program's style: a slight
// gradient inside a darker outline with cut corners. Drawn here because the
// style draws its smoothed outline into a picture per button size, which
// costs more than the rest of the button and makes Qt start worker threads
// for the larger buttons.
void Button::paintFace(QPainter& painter, const QStyleOptionButton& option) const
{
    const QRect r = rect().adjusted(0, 0, -1, 0);
    if (r.width() < 2 || r.height() < 2)
        return;
    const QPalette& palette = option.palette;
    const bool enabled = option.state & QStyle::State_Enabled;
    const bool down = option.state & (QStyle::State_Sunken | QStyle::State_On);
    const bool focused = (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange);
    const QColor face = palette.color(QPalette::Button);
    const QRect inside = r.adjusted(1, 1, 0, 0);
    if (down) {
        painter.fillRect(inside, face.darker(110));
    } else {
        const QColor base = enabled && (option.state & QStyle::State_MouseOver) ? face : face.darker(104);
        QLinearGradient gradient(inside.topLeft(), inside.bottomLeft());
        gradient.setColorAt(0, base.lighter(124));
        gradient.setColorAt(1, base.lighter(102));
        painter.fillRect(inside, gradient);
    }
    QColor outline = focused ? palette.color(QPalette::Highlight).darker(125)
                             : palette.color(QPalette::Window).darker(140);
    if (!enabled)
        outline = outline.lighter(115);
    // Solid rectangles, not lines: Qt fills them without splitting them into
    // spans, which it would hand to worker threads for a tall button.
    painter.fillRect(QRect(r.left() + 1, r.top(), r.width() - 2, 1), outline);
    painter.fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 2, 1), outline);
    painter.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), outline);
    painter.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), outline);
    if (!down)
        painter.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 2, 1), QColor(255, 255, 255, 40));
}

void Button::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    paintFace(painter, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.setFont(captionFont());
    painter.drawText(captionRect(), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, option.text);
}
