#include "data/recordsource.h"

#include "base/names.h"
#include "base/paths.h"
#include "toolkit/form.h"
#include "toolkit/messagebox.h"

RecordSource::RecordSource(const QString& name, QObject* parent)
    : QObject(parent)
{
    setObjectName(name);
    if (auto* form = qobject_cast<Form*>(parent))
        QObject::connect(form, &Form::loadFinished, this, &RecordSource::open);
}

QString RecordSource::connectField(const QString& name) const
{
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

Result<RowSet> RecordSource::run() const
{
    // The database file, else the one the connect string names. The program
    // only reads: every connection is read-only whatever the flags say.
    QString file = databaseName_;
    if (file.isEmpty())
        file = connectField(QStringLiteral("DATABASE"));
    if (file.isEmpty())
        return {RowSet(), {1, QStringLiteral("Es ist keine Datenbankdatei angegeben.")}};
    const auto db = Database::open(Paths::resolve(file));
    if (!db.ok())
        return {RowSet(), db.error};
    return db.value->query(sql_);
}

void RecordSource::open()
{
    if (sql_.isEmpty())
        return;
    auto [fresh, error] = run();
    if (error.failed()) {
        replaceRows(RowSet());
        int response = DataErrDisplay;
        emit dataError(error.number, error.message, &response);
        if (response == DataErrDisplay)
            MessageBoxes::instance().own({error.message, Msg::OKOnly | Msg::Exclamation,
                                          QString::fromLatin1(Names::applicationTitle)});
        emit repositioned();
        return;
    }
    replaceRows(std::move(fresh));
    emit repositioned();
}

EngineError RecordSource::refresh()
{
    auto [fresh, error] = run();
    if (error.failed())
        return error;
    replaceRows(std::move(fresh));
    emit repositioned();
    return {};
}

bool RecordSource::refreshOrTell()
{
    const EngineError error = refresh();
    if (!error.failed())
        return true;
    MessageBoxes::instance().own({QStringLiteral("Die Daten konnten nicht gelesen werden:\n") + error.message,
                                  Msg::OKOnly | Msg::Exclamation, QString::fromLatin1(Names::applicationTitle)});
    return false;
}

void RecordSource::replaceRows(RowSet rows)
{
    rows_ = std::move(rows);
    position_ = rows_.rowCount() > 0 ? 0 : -1;
    emit rowsReplaced();
}

QString RecordSource::fieldText(const QString& column) const
{
    return rows_.text(position_, rows_.columnIndex(column));
}

void RecordSource::moveTo(Action action, int row)
{
    int save = 0;
    emit willAction(action, &save);
    if (rows_.rowCount() > 0)
        position_ = std::clamp(row, 0, rows_.rowCount() - 1);
    emit repositioned();
}

void RecordSource::moveFirst() { moveTo(MoveFirst, 0); }
void RecordSource::movePrevious() { moveTo(MovePrevious, position_ - 1); }
void RecordSource::moveNext() { moveTo(MoveNext, position_ + 1); }
void RecordSource::moveLast() { moveTo(MoveLast, rows_.rowCount() - 1); }
