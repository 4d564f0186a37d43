#pragma once

#include <QObject>

class RecordSource;

// The common behaviour of a screen bound to one record source: the
// hourglass from a move request until the next row is current, "Record: N"
// as the source's caption, the data-error box, and the arrow when the
// screen closes. Screens adopt it with their departures.
class RecordView : public QObject {
    Q_OBJECT
public:
    struct Departures {
        bool positionCaption = true;  // false: the caption stays as it is
        bool dataErrorBox = true;     // false: carry on without a message
    };
    // The behaviour lives as long as the screen (the source's parent).
    static RecordView* adopt(RecordSource* source, Departures departures);
    static RecordView* adopt(RecordSource* source) { return adopt(source, Departures{}); }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RecordView(RecordSource* source, Departures departures);
    void positionChanged();
    RecordSource* source_;
    Departures departures_;
};
