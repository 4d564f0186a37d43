#include "toolkit/look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <QWidget>

namespace {

const char* mappedFamily(const char* family)
{
    const QString f = QString::fromLatin1(family);
    if (f == QLatin1String("MS Sans Serif") || f == QLatin1String("Arial"))
        return "Liberation Sans";
    if (f == QLatin1String("Arial Narrow"))
        return "Liberation Sans Narrow";
    return family;
}

}  // namespace

namespace Look {

QFont font(const FontSpec& wanted)
{
    QFont f(QString::fromLatin1(mappedFamily(wanted.family)));
    f.setPointSizeF(wanted.points);
    f.setBold(wanted.bold);
    f.setItalic(wanted.italic);
    return f;
}

QFont defaultFont()
{
    return font(FontSpec{});
}

int titleBarWidth(const QString& title)
{
    // Title bars (openbox, the classic desktop) set the title in a bold face
    // about as wide as MS Sans Serif 9.75 bold; the icon and three buttons
    // beside it take about 120 pixels.
    const QFont titleFont = font(FontSpec{.points = 9.75, .bold = true});
    const int iconAndButtons = 120;
    return QFontMetrics(titleFont).horizontalAdvance(title) + iconAndButtons;
}

QColor color(quint32 classic)
{
    if (classic & 0x80000000u) {
        const QPalette p = QApplication::palette();
        switch (classic & 0xFF) {
        case 0x00: return p.color(QPalette::Button);            // scroll bars
        case 0x04: return p.color(QPalette::Window);            // menu
        case 0x05: return p.color(QPalette::Base);              // window
        case 0x08: return p.color(QPalette::WindowText);        // window text
        case 0x0B: return p.color(QPalette::Window);            // inactive border
        case 0x0C: return p.color(QPalette::Dark);              // application workspace
        case 0x0D: return p.color(QPalette::Highlight);         // highlight
        case 0x0E: return p.color(QPalette::HighlightedText);   // highlight text
        case 0x0F: return p.color(QPalette::Button);            // button face
        default: return p.color(QPalette::Window);
        }
    }
    return QColor(int(classic & 0xFF), int((classic >> 8) & 0xFF), int((classic >> 16) & 0xFF));
}

void setForeColor(QWidget* widget, quint32 classic)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, color(classic));
    p.setColor(QPalette::ButtonText, color(classic));
    p.setColor(QPalette::Text, color(classic));
    widget->setPalette(p);
}

void setBackColor(QWidget* widget, quint32 classic)
{
    // Only the widget's own face: a screen's colour does not reach its buttons.
    QPalette p = widget->palette();
    if (qobject_cast<QAbstractButton*>(widget)) {
        p.setColor(QPalette::Button, color(classic));
    } else {
        p.setColor(QPalette::Window, color(classic));
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(p);
}

}  // namespace Look
