/*
 * Reads tab-separated row files in two ways: load inserts each data row of one file into the table
 * named by the file's base name through one prepared INSERT, and read returns the heading and rows
 * with cells as written. Both take the first line as the column names, skip empty lines, require
 * every row to have as many cells as the heading, and stop at a row that cellWithNoncharacter
 * flags. unescape turns each cell into a bound text or NULL, and quotedName quotes the table and
 * column names that load puts into its SQL.
 */
#include "tablefiles.h"

#include "data/database.h"

#include <QFile>
#include <QTextStream>

#include <sqlite3.h>

namespace TableFiles {

int cellWithNoncharacter(const QStringList& cells)
{
    // The engine bounds like ranges with U+FFFF: no stored text may hold it.
    for (int i = 0; i < cells.size(); ++i)
        if (cells.at(i).contains(QChar(0xFFFF)) || cells.at(i).contains(QChar(0xFFFE)))
            return i;
    return -1;
}

bool unescape(const QString& cell, QString* out)
{
    // Only a cell that is exactly \N is NULL; inside a longer cell the loop below turns \N into a
    // plain N.
    if (cell == QLatin1String("\\N"))
        return false;
    out->clear();
    for (int i = 0; i < cell.size(); ++i) {
        const QChar c = cell.at(i);
        if (c == QLatin1Char('\\') && i + 1 < cell.size()) {
            const QChar n = cell.at(++i);
            out->append(n == QLatin1Char('t') ? QChar('\t') : n == QLatin1Char('n') ? QChar('\n') : n);
        } else {
            out->append(c);
        }
    }
    return true;
}

QString quotedName(const QString& name)
{
    // Embedded quotes are doubled: a"b becomes "a""b".
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

bool load(Database& db, const QFileInfo& file, QString* error)
{
    QFile f(file.absoluteFilePath());
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = f.errorString();
        return false;
    }
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    // completeBaseName drops only the last suffix: orte.tsv names table orte, a.b.tsv names table
    // a.b.
    const QString table = file.completeBaseName();
    // The heading fixes the columns and their order; one ? placeholder is made per column.
    const QStringList columns = in.readLine().split(QLatin1Char('\t'));
    QStringList quoted, marks;
    for (const QString& c : columns) {
        quoted << quotedName(c);
        marks << QStringLiteral("?");
    }
    const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(quotedName(table), quoted.join(QLatin1Char(',')),
                                    marks.join(QLatin1Char(',')))
                               .toUtf8();
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db.handle(), sql.constData(), -1, &insert, nullptr) != SQLITE_OK) {
        *error = QStringLiteral("%1: %2").arg(table, QString::fromUtf8(sqlite3_errmsg(db.handle())));
        return false;
    }
    int line = 1;
    bool ok = true;
    while (ok && !in.atEnd()) {
        const QString text = in.readLine();
        ++line;
        if (text.isEmpty())
            continue;
        const QStringList cells = text.split(QLatin1Char('\t'));
        if (cells.size() != columns.size()) {
            *error = QStringLiteral("%1, line %2: %3 cells, expected %4")
                         .arg(file.fileName()).arg(line).arg(cells.size()).arg(columns.size());
            ok = false;
            break;
        }
        // Resetting lets the statement run again for this row; every column is rebound below, so
        // no value carries over from the previous row.
        sqlite3_reset(insert);
        if (const int c = cellWithNoncharacter(cells); c >= 0) {
            *error = QStringLiteral("%1, line %2, column %3: U+FFFE and U+FFFF are no text")
                         .arg(file.fileName()).arg(line).arg(columns.at(c));
            ok = false;
            break;
        }
        for (int i = 0; i < cells.size(); ++i) {
            QString value;
            if (unescape(cells.at(i), &value)) {
                const QByteArray utf8 = value.toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 is destroyed at the end
                // of this iteration.
                sqlite3_bind_text(insert, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_null(insert, i + 1);
            }
        }
        // A failed step sets ok to false, which ends the loop; every path after a successful
        // prepare reaches the finalize below.
        if (sqlite3_step(insert) != SQLITE_DONE) {
            *error = QStringLiteral("%1, line %2: %3")
                         .arg(file.fileName()).arg(line).arg(QString::fromUtf8(sqlite3_errmsg(db.handle())));
            ok = false;
        }
    }
    sqlite3_finalize(insert);
    return ok;
}

// Cells are not unescaped here, and rows are appended to whatever the list already holds.
bool read(const QString& path, QStringList* columns, QList<QStringList>* rows, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = f.errorString();
        return false;
    }
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    *columns = in.readLine().split(QLatin1Char('\t'));
    while (!in.atEnd()) {
        const QString text = in.readLine();
        if (text.isEmpty())
            continue;
        const QStringList cells = text.split(QLatin1Char('\t'));
        if (cells.size() != columns->size()) {
            *error = QStringLiteral("%1: a row of %2 cells, expected %3").arg(path).arg(cells.size()).arg(columns->size());
            return false;
        }
        if (cellWithNoncharacter(cells) >= 0) {
            *error = QStringLiteral("%1: U+FFFE and U+FFFF are no text").arg(path);
            return false;
        }
        rows->append(cells);
    }
    return true;
}

}  // namespace TableFiles
