#pragma once

#include "toolkit/look.h"

#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// Builds a screen's controls from rows that read like its design table:
// name, caption, left, top, width, height (twips), font. Every control's
// objectName is its name.
class ScreenBuilder {
public:
    explicit ScreenBuilder(QWidget* screen) : screen_(screen) {}

    QPushButton* button(const QString& name, const QString& caption, int left, int top,
                        int width, int height, const FontSpec& font = {});
    // A transparent label.
    QLabel* label(const QString& name, const QString& text, int left, int top, int width,
                  int height, const FontSpec& font = {}, Qt::Alignment align = Qt::AlignLeft);
    // A bordered value field on a background colour.
    QLabel* field(const QString& name, int left, int top, int width, int height,
                  quint32 backColor, const FontSpec& font = {});
    // A straight line from (x1, y1) to (x2, y2).
    QFrame* line(const QString& name, int x1, int y1, int x2, int y2);

    template <class W> W* place(W* widget, const QString& name, int left, int top, int width, int height);

private:
    QWidget* screen_;
};

void placeTwips(QWidget* widget, int left, int top, int width, int height);

template <class W>
W* ScreenBuilder::place(W* widget, const QString& name, int left, int top, int width, int height)
{
    widget->setParent(screen_);
    widget->setObjectName(name);
    placeTwips(widget, left, top, width, height);
    return widget;
}
