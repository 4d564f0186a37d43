/*
 * Places a screen's controls from twip coordinates, converted through Twips, and gives each one
 * its classic font and look.
 */
#include "toolkit/screenbuilder.h"

#include "toolkit/button.h"
#include "toolkit/twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

void placeTwips(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(Twips::rect(left, top, width, height));
}

QPushButton* ScreenBuilder::button(const QString& name, const QString& caption, int left, int top,
                                   int width, int height, const FontSpec& font)
{
    auto* b = place(new Button(caption), name, left, top, width, height);
    b->setFont(Look::font(font));
    // Turning auto-default off stops a button from becoming the default just by taking focus.
    b->setAutoDefault(false);
    return b;
}

QLabel* ScreenBuilder::label(const QString& name, const QString& text, int left, int top, int width,
                             int height, const FontSpec& font, Qt::Alignment align)
{
    auto* l = place(new QLabel(text), name, left, top, width, height);
    l->setFont(Look::font(font));
    // Text always sits at the top whatever alignment is asked for, and the translucent background
    // lets the screen's colour show through.
    l->setAlignment(align | Qt::AlignTop);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

QLabel* ScreenBuilder::field(const QString& name, int left, int top, int width, int height,
                             quint32 backColor, const FontSpec& font)
{
    auto* l = place(new QLabel, name, left, top, width, height);
    l->setFont(Look::font(font));
    // A field is a framed label with its text centred vertically, indented 3 pixels, and filled
    // with its own background colour.
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setIndent(3);
    Look::setBackColor(l, backColor);
    return l;
}

QFrame* ScreenBuilder::line(const QString& name, int x1, int y1, int x2, int y2)
{
    auto* f = new QFrame(screen_);
    f->setObjectName(name);
    // Only equal y values count as horizontal; any other pair, even a diagonal one, draws a
    // vertical line at the smaller x.
    const bool horizontal = y1 == y2;
    f->setFrameShape(horizontal ? QFrame::HLine : QFrame::VLine);
    f->setFrameShadow(QFrame::Plain);
    f->setLineWidth(1);
    // Taking the minima lets the end points come in either order.
    const int left = std::min(x1, x2), top = std::min(y1, y2);
    if (horizontal)
        f->setGeometry(Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(std::abs(x2 - x1)), 1);
    else
        f->setGeometry(Twips::toPixels(left), Twips::toPixels(top), 1, Twips::toPixels(std::abs(y2 - y1)));
    return f;
}
