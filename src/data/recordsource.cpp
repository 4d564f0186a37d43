/*
 * Runs a source's SQL text on a database file and keeps its rows, a cursor for the unread rest,
 * and a current position. run() opens the file and reads the first page. open(), refresh() and
 * refreshOrTell() differ mainly in where a failure goes: to the dataError event, to the caller, or
 * to a message box. replaceRows installs a page, and fetchMore and fetchThrough append to it,
 * dropping the cursor once the select is exhausted. Each move fetches as far as it needs, clamps
 * the position and emits repositioned.
 */
#include "data/recordsource.h"

#include "base/names.h"
#include "base/paths.h"
#include "toolkit/form.h"
#include "toolkit/messagebox.h"

#include <QDir>

#include <limits>

RecordSource::RecordSource(const QString& name, QObject* parent)
    : QObject(parent)
{
    setObjectName(name);
    // Only a Form parent opens the source by itself after its load step; under any other parent,
    // open() or refresh() has to be called.
    if (auto* form = qobject_cast<Form*>(parent))
        QObject::connect(form, &Form::loadFinished, this, &RecordSource::open);
}

QString RecordSource::connectField(const QString& name) const
{
    // For "MS Access;DATABASE=a.mdb" and the name "database", the first field has no '=' and is
    // skipped, and the second gives "a.mdb". The first matching field wins, and equals > 0 skips
    // fields that begin with '='.
    const QStringList fields = connect_.split(QLatin1Char(';'));
    for (const QString& field : fields) {
        const int equals = field.indexOf(QLatin1Char('='));
        if (equals > 0 && field.left(equals).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return field.mid(equals + 1).trimmed();
    }
    return QString();
}

void RecordSource::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    emit captionChanged(caption_);
}

void RecordSource::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    emit visibilityChanged(visible_);
}

Result<RecordSource::FirstPage> RecordSource::run() const
{
    // The database file, else the one the connect string names. The program
    // only reads: every connection is read-only whatever the flags say.
    QString file = databaseName_;
    if (file.isEmpty())
        file = connectField(QStringLiteral("DATABASE"));
    if (file.isEmpty())
        return {FirstPage(), {1, QStringLiteral("Es ist keine Datenbankdatei angegeben.")}};
    // The resolved path is cached by the text it came from, so Paths::resolve runs again only when
    // the file name changes.
    if (file != resolvedFrom_) {
        resolved_ = Paths::resolve(file);
        resolvedFrom_ = file;
    }
    const auto db = Database::open(resolved_);
    if (!db.ok())
        return {FirstPage(), db.error};
    auto [cursor, error] = db.value->openCursor(sql_);
    if (error.failed())
        return {FirstPage(), error};
    FirstPage page;
    page.rows.setColumns(cursor->columns());
    if (error = cursor->fetch(page.rows, pageRows); error.failed())
        return {FirstPage(), error};
    // A cursor already at its end is not kept, so canFetchMore() is false when the first page held
    // every row.
    if (!cursor->atEnd())
        page.cursor = std::move(cursor);
    return {std::move(page), {}};
}

void RecordSource::open()
{
    if (sql_.isEmpty())
        return;
    auto [page, error] = run();
    if (error.failed()) {
        // Unlike refresh(), a failed open clears the rows (empty page, position -1) before telling
        // the error.
        replaceRows(FirstPage());
        tellDataError(error);
        emit repositioned();
        return;
    }
    replaceRows(std::move(page));
    emit repositioned();
}

QString RecordSource::namingTheFile(const QString& message) const
{
    QString file = databaseName_.isEmpty() ? connectField(QStringLiteral("DATABASE")) : databaseName_;
    if (file.isEmpty())
        return message;
    file = QDir::toNativeSeparators(Paths::resolve(file));
    // For example, a message that already holds the native path comes back unchanged; otherwise
    // the path is added on a line of its own.
    return message.contains(file) ? message : message + QStringLiteral("\nDatenbankdatei: ") + file;
}

void RecordSource::tellDataError(const EngineError& error)
{
    // A dataError handler may set the response to DataErrContinue to suppress the box; without a
    // handler, the box is shown.
    int response = DataErrDisplay;
    const QString message = namingTheFile(error.message);
    emit dataError(error.number, message, &response);
    if (response == DataErrDisplay)
        MessageBoxes::instance().own({message, Msg::OKOnly | Msg::Exclamation,
                                      QString::fromLatin1(Names::applicationTitle)});
}

EngineError RecordSource::refresh()
{
    // The same text again: its statement is free for the new reading. (A
    // new text leaves the old rows readable should it fail.)
    if (cursor_ && cursor_->sql() == sql_)
        cursor_.reset();
    auto [page, error] = run();
    if (error.failed())
        return error;
    replaceRows(std::move(page));
    emit repositioned();
    return {};
}

bool RecordSource::refreshOrTell()
{
    const EngineError error = refresh();
    if (!error.failed())
        return true;
    MessageBoxes::instance().own({QStringLiteral("Die Daten konnten nicht gelesen werden:\n") + namingTheFile(error.message),
                                  Msg::OKOnly | Msg::Exclamation, QString::fromLatin1(Names::applicationTitle)});
    return false;
}

void RecordSource::replaceRows(FirstPage page)
{
    // The old select's statement goes back before the new rows are shown.
    cursor_ = std::move(page.cursor);
    rows_ = std::move(page.rows);
    // The first row becomes current when there is one, and -1 marks an empty result.
    position_ = rows_.rowCount() > 0 ? 0 : -1;
    emit rowsReplaced();
}

void RecordSource::fetchMore(int count)
{
    if (!cursor_ || count <= 0)
        return;
    const int first = rows_.rowCount();
    const EngineError error = cursor_->fetch(rows_, count);
    if (cursor_->atEnd())
        cursor_.reset();
    // The zero-based range of the appended rows: with 50 rows read and 50 more fetched, it gives
    // (50, 99).
    if (rows_.rowCount() > first)
        emit rowsFetched(first, rows_.rowCount() - 1);
    // Met while reading on by itself: the rows read so far stay.
    if (error.failed())
        tellDataError(error);
}

// Example: with 50 rows read, row 60 needs 11 more, which is raised to pageRows, so 50 are read.
// For moveLast's INT_MAX, INT_MAX - 50 + 1 still fits in int after the clamp.
void RecordSource::fetchThrough(int row)
{
    // In 64 bits: the last row is asked for as the largest int.
    if (row >= rows_.rowCount())
        fetchMore(int(std::clamp<qint64>(qint64(row) - rows_.rowCount() + 1, pageRows,
                                         std::numeric_limits<int>::max())));
}

const RowSet& RecordSource::rows() const
{
    // Reading on changes what is fetched, not what the source is.
    const_cast<RecordSource*>(this)->fetchMore(std::numeric_limits<int>::max());
    return rows_;
}

QString RecordSource::fieldText(const QString& column) const
{
    // With no current row (-1) or an unknown column (-1), isNull is true, so the text is empty.
    return rows_.text(position_, rows_.columnIndex(column));
}

void RecordSource::moveTo(Action action, int row)
{
    // The save flag starts at 0, and its value after the signal is not read here.
    int save = 0;
    emit willAction(action, &save);
    fetchThrough(row);
    // With no rows, the position stays as it was. The clamp keeps moves in range: movePrevious on
    // row 0 asks for -1 and stays on 0, and moveNext on the last row stays there.
    if (rows_.rowCount() > 0)
        position_ = std::clamp(row, 0, rows_.rowCount() - 1);
    emit repositioned();
}

void RecordSource::moveFirst() { moveTo(MoveFirst, 0); }
void RecordSource::movePrevious() { moveTo(MovePrevious, position_ - 1); }
void RecordSource::moveNext() { moveTo(MoveNext, position_ + 1); }
// Asking for INT_MAX makes fetchThrough read every remaining row before the clamp lands on the
// last one.
void RecordSource::moveLast() { moveTo(MoveLast, std::numeric_limits<int>::max()); }
