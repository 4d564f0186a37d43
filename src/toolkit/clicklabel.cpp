/*
 * Turns a label into a clickable control. A left-button release inside it, or Space or Enter while
 * it has the focus, emits `clicked`. Connecting to `clicked` gives it keyboard focus, and it draws
 * the style's focus rectangle while focused.
 */
#include "toolkit/clicklabel.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

// Labels nobody listens to keep their default focus policy and so stay out of the Tab order.
void ClickLabel::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&ClickLabel::clicked))
        setFocusPolicy(Qt::StrongFocus);
    QLabel::connectNotify(signal);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Only a release inside the label counts, so pressing and then dragging off it does not click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // Inset one pixel inside the contents so the frame does not touch the label's edge.
    focus.rect = contentsRect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}
