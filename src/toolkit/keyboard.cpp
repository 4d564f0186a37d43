#include "toolkit/keyboard.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

#include <QVariant>

#include <algorithm>
#include <climits>

namespace {

// A control's box in the screen's coordinates, cut to what its parents and
// the screen show of it.
QRect shownBox(const QWidget* screen, const QWidget* w)
{
    QRect box(w->mapTo(screen, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != screen; p = p->parentWidget())
        box &= QRect(p->mapTo(screen, QPoint(0, 0)), p->size());
    return box & screen->rect();
}

bool takesTab(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->focusProxy();
}

// A control that takes Tab is one stop: its own parts (the text field of a
// drop-down box, the cells of a grid) are not stops of their own.
void collect(const QWidget* screen, const QWidget* parent, QList<QWidget*>& stops)
{
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow() || !w->isVisible())
            continue;
        if (takesTab(w)) {
            if (!shownBox(screen, w).isEmpty())
                stops << w;
        } else {
            collect(screen, w, stops);
        }
    }
}

QString caption(const QWidget* w)
{
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    return QString();
}

QString labelText(const QLabel* label)
{
    QString text = label->text();
    text.remove(QLatin1Char('&'));
    text = text.simplified();
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text;
}

// The text of the label beside a control: the nearest on its line to its
// left, else the nearest above it that overlaps it sideways.
QString labelBeside(const QWidget* screen, const QWidget* control)
{
    const QRect c = shownBox(screen, control);
    const QLabel* left = nullptr;
    const QLabel* above = nullptr;
    int leftGap = INT_MAX, aboveGap = INT_MAX;
    for (const QLabel* label : screen->findChildren<QLabel*>()) {
        if (!label->isVisible() || labelText(label).isEmpty() || control->isAncestorOf(label))
            continue;
        const QRect l = shownBox(screen, label);
        const bool sameLine = l.top() < c.bottom() && l.bottom() > c.top();
        if (sameLine && l.right() <= c.left() && c.left() - l.right() < leftGap) {
            leftGap = c.left() - l.right();
            left = label;
        }
        const bool overlapsSideways = l.left() < c.right() && l.right() > c.left();
        if (overlapsSideways && l.bottom() <= c.top() && c.top() - l.bottom() < aboveGap) {
            aboveGap = c.top() - l.bottom();
            above = label;
        }
    }
    if (left)
        return labelText(left);
    return above ? labelText(above) : QString();
}

}  // namespace

namespace Keyboard {

QList<QWidget*> tabOrder(const QWidget* screen)
{
    QList<QWidget*> stops;
    collect(screen, screen, stops);
    auto boxOf = [screen](const QWidget* w) { return QRect(w->mapTo(screen, QPoint(0, 0)), w->size()); };
    std::stable_sort(stops.begin(), stops.end(), [&](const QWidget* a, const QWidget* b) {
        const QRect ra = boxOf(a), rb = boxOf(b);
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    });
    // A line begins with its highest control and holds every control that
    // begins above that one's middle; along a line, left to right.
    QList<QWidget*> ordered;
    for (qsizetype first = 0; first < stops.size();) {
        const QRect anchor = boxOf(stops[first]);
        qsizetype end = first + 1;
        while (end < stops.size() && boxOf(stops[end]).top() < anchor.top() + anchor.height() / 2)
            ++end;
        QList<QWidget*> line = stops.mid(first, end - first);
        std::stable_sort(line.begin(), line.end(),
                         [&](const QWidget* a, const QWidget* b) { return boxOf(a).left() < boxOf(b).left(); });
        ordered << line;
        first = end;
    }
    return ordered;
}

QWidget* neighbour(const QWidget* screen, const QWidget* from, bool next)
{
    const QList<QWidget*> order = tabOrder(screen);
    if (order.isEmpty())
        return nullptr;
    // The focus may rest inside a stop, e.g. in a drop-down box's text field.
    qsizetype at = -1;
    for (qsizetype i = 0; i < order.size() && at < 0; ++i) {
        if (order[i] == from || order[i]->isAncestorOf(from))
            at = i;
    }
    if (at < 0)
        return next ? order.first() : order.last();
    const qsizetype n = order.size();
    return order[(at + (next ? 1 : n - 1)) % n];
}

QAbstractButton* backButton(const QWidget* screen)
{
    for (const char* text : {"Zurück", "Schließen", "Abbrechen"}) {
        for (QAbstractButton* b : screen->findChildren<QAbstractButton*>()) {
            if (b->text() == QString::fromUtf8(text) && b->isVisible() && b->isEnabled())
                return b;
        }
    }
    return nullptr;
}

QPushButton* defaultButton(const QWidget* screen)
{
    for (QPushButton* b : screen->findChildren<QPushButton*>()) {
        if (b->isDefault() && b->isVisible() && b->isEnabled())
            return b;
    }
    return nullptr;
}

void nameControls(QWidget* screen)
{
    // A name given here is marked, so that it follows the label when the
    // screen is shown again; a name the control's maker gave stays.
    const char* const given = "lumenoNamedByLabel";
    for (QWidget* control : tabOrder(screen)) {
        const bool ownName = !control->accessibleName().isEmpty() && !control->property(given).toBool();
        if (ownName || !caption(control).isEmpty())
            continue;
        QString name = labelBeside(screen, control);
        if (name.isEmpty())
            name = control->toolTip();
        if (name.isEmpty())
            name = screen->windowTitle();
        control->setAccessibleName(name);
        control->setProperty(given, true);
    }
}

}  // namespace Keyboard
