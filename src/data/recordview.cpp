/*
 * Gives a record source, as its child, the pointer, caption and error behaviour its screen uses.
 * willAction shows the hourglass; repositioned restores the arrow and writes "Record: N";
 * dataError shows each distinct message at most once per screen; and a Close event on the screen
 * restores the arrow.
 */
#include "data/recordview.h"

#include "base/names.h"
#include "data/recordsource.h"
#include "toolkit/messagebox.h"
#include "toolkit/pointer.h"

#include <QEvent>
#include <QVariant>

RecordView* RecordView::adopt(RecordSource* source, Departures departures)
{
    return new RecordView(source, departures);
}

RecordView::RecordView(RecordSource* source, Departures departures)
    : QObject(source), source_(source), departures_(departures)
{
    connect(source, &RecordSource::repositioned, this, &RecordView::positionChanged);
    connect(source, &RecordSource::willAction, this, [](int, int*) {
        MousePointer::set(MousePointer::Hourglass);
    });
    connect(source, &RecordSource::dataError, this, [this](int, const QString& message, int* response) {
        *response = RecordSource::DataErrContinue;
        if (!departures_.dataErrorBox)
            return;
        const QString text = QStringLiteral("Data error event hit err:") + message;
        // The screen's sources meet the same fault of the same file: it is told once.
        QObject* screen = source_->parent();
        QStringList told = screen ? screen->property("toldDataErrors").toStringList() : QStringList();
        if (told.contains(text))
            return;
        if (screen)
            screen->setProperty("toldDataErrors", told << text);
        MessageBoxes::instance().own({text, Msg::OKOnly, QString::fromLatin1(Names::applicationTitle)});
    });
    if (QObject* screen = source->parent())
        screen->installEventFilter(this);
}

void RecordView::positionChanged()
{
    MousePointer::set(MousePointer::Default);
    if (!departures_.positionCaption)
        return;
    const int position = source_->absolutePosition();
    // Position -1 shows "Record: 0", and position 0 shows "Record: 1".
    source_->setCaption(QStringLiteral("Record: ") + QString::number(position < 0 ? 0 : position + 1));
}

bool RecordView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close)
        MousePointer::set(MousePointer::Default);
    // The filter only watches: every event passes on to its target.
    return QObject::eventFilter(watched, event);
}
