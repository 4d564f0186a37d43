/*
 * Binds one column of a RecordSource's current row to a QLabel, a QLineEdit or no widget. The
 * binding is a child of its widget, or of the source when there is none, so Qt deletes it along
 * with that owner. of() finds it again as a direct child of the widget. Each repositioned signal
 * makes pull() read the field text and, if it changed, update the widget and emit valueChanged.
 */
#include "data/fieldbinding.h"

#include "data/recordsource.h"

#include <QLabel>
#include <QLineEdit>

FieldBinding* FieldBinding::bind(RecordSource* source, const QString& column, QWidget* display)
{
    return new FieldBinding(source, column, display);
}

FieldBinding* FieldBinding::of(const QWidget* display)
{
    // Only direct children are searched; if a widget has several bindings, one of them is
    // returned.
    return display ? display->findChild<FieldBinding*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

FieldBinding::FieldBinding(RecordSource* source, const QString& column, QWidget* display)
    : QObject(display ? static_cast<QObject*>(display) : source), source_(source), column_(column), display_(display)
{
    // Nothing is read at construction, so value_ stays empty until the source first emits
    // repositioned.
    connect(source, &RecordSource::repositioned, this, &FieldBinding::pull);
}

void FieldBinding::pull()
{
    const QString now = source_ ? source_->fieldText(column_) : QString();
    // Because of this check, a reposition that leaves the text unchanged neither touches the
    // widget nor emits valueChanged.
    if (now == value_)
        return;
    value_ = now;
    if (auto* label = qobject_cast<QLabel*>(display_))
        label->setText(now);
    else if (auto* box = qobject_cast<QLineEdit*>(display_))
        box->setText(now);
    emit valueChanged(now);
}
