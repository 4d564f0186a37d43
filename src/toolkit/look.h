#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// The classic fonts mapped to a metric-compatible family shipped with the
// program's packages, so captions fit the boxes they were laid out for.
struct FontSpec {
    const char* family = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};

namespace Look {

// No colour given: the widget keeps the one it inherits.
inline constexpr quint32 noColor = 0xFFFFFFFFu;

QFont font(const FontSpec& wanted);
// The program-wide default font (the classic default button font).
QFont defaultFont();

// A classic colour value: &H8000000D& (system colour 13) or &H00BBGGRR&.
QColor color(quint32 classic);

// The width a window needs to show its whole title under a window manager:
// the title in the bold face title bars use, beside the window's icon and
// its buttons.
int titleBarWidth(const QString& title);

void setForeColor(QWidget* widget, quint32 classic);
void setBackColor(QWidget* widget, quint32 classic);

}  // namespace Look
