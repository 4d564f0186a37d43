/*
 * Tracks the program-wide pointer shape and mirrors it as one override cursor, pushed for the
 * hourglass and popped for the arrow.
 */
#include "toolkit/pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace MousePointer {

namespace {
Shape shape = Default;
}

void set(Shape next)
{
    // Skipping repeats keeps pushes and pops paired.
    if (next == shape)
        return;
    shape = next;
    if (!qGuiApp)
        return;
    if (shape == Hourglass)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

Shape current()
{
    return shape;
}

}  // namespace MousePointer
