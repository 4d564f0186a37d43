#pragma once

#include "data/recordview.h"
#include "toolkit/look.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <span>

class QWidget;

// A screen's controls as the rows of a table: kind, name (the objectName),
// place and size in twips, text, font, colours, tool-tip, the record
// source and column a control shows, and whether it starts hidden. A new
// screen is its window description, its table and its handlers.
enum class Control {
    Label,          // transparent text
    Field,          // bordered text on a background colour; answers a click (a ClickLabel)
    Heading,        // bordered, centred, answers a click (a ClickLabel)
    Button,
    BackButton,     // the common "Zurück": the arrow, then the screen closes
    TextBox,
    HiddenField,    // a locked text box nobody sees, bound to a column
    DropDown,       // a drop-down list filled from a column of its source
    Grid,           // a grid over its source's rows, no heading row
    HeadedGrid,     // the same with the column names as heading row
    NavigationBar,  // the record-stepping bar of its source
    Picture,        // text: a picture file under the program folder
    Strip,          // a plain panel that holds other controls
    Line,           // from (left, top) to (width, height) read as x2, y2
};

struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct ControlRow {
    Control kind;
    const char* name;
    Place at;
    const char* text = nullptr;
    FontSpec font = {};
    quint32 foreColor = Look::noColor;
    quint32 backColor = Look::noColor;
    Qt::Alignment align = Qt::AlignLeft;
    const char* toolTip = nullptr;
    const char* source = nullptr;  // the record source (a child of the screen) ...
    const char* column = nullptr;  // ... and the column the control shows
    const char* in = nullptr;      // placed inside this strip rather than the screen
    bool hidden = false;
};

// A screen's record source on the reference database, opened after the
// screen's load step: its name, the select it opens with (none: the screen
// sets one), and how it behaves.
struct SourceRow {
    const char* name;
    const char* sql = nullptr;
    bool readOnly = false;
    bool visible = true;
    // Opened with the program's connect string, exclusively.
    bool withConnectString = false;
    // The common behaviour of a screen bound to one source, with its departures.
    bool recordView = false;
    RecordView::Departures departures = {};
};

// The controls and record sources built from a table, by name. Asking for
// a name the table has not built, or for the wrong type, is a fault of the
// screen's code: it asserts in a debug build and is kept for the tests.
class ScreenControls {
public:
    template <class W = QWidget>
    W* get(const QString& name) const
    {
        W* object = qobject_cast<W*>(objects_.value(name));
        if (!object)
            missed(name, W::staticMetaObject.className());
        return object;
    }
    void add(const QString& name, QObject* object) { objects_.insert(name, object); }

    // The lookups that found nothing since the program started, as
    // "name (type)".
    static QStringList misses();

private:
    static void missed(const QString& name, const char* type);
    QHash<QString, QObject*> objects_;
};

// Creates a screen's record sources; build them before the controls bound to them.
ScreenControls buildSources(QWidget* screen, std::span<const SourceRow> rows);
inline ScreenControls buildSources(QWidget* screen, std::initializer_list<SourceRow> rows)
{
    return buildSources(screen, std::span<const SourceRow>(rows.begin(), rows.size()));
}

// Builds the rows' controls on a screen. Record sources named by rows must
// already be children of the screen.
ScreenControls buildControls(QWidget* screen, std::span<const ControlRow> rows);
inline ScreenControls buildControls(QWidget* screen, std::initializer_list<ControlRow> rows)
{
    return buildControls(screen, std::span<const ControlRow>(rows.begin(), rows.size()));
}
