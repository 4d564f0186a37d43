#pragma once

#include <QFileInfo>
#include <QString>
#include <QStringList>

class Database;

// Reading the row files of content/tables: one table per file, named as
// the file, a heading line of column names, then one row per line with
// tab-separated cells.
namespace TableFiles {

// One cell: \N is NULL (false); \t, \n and \\ are escapes.
bool unescape(const QString& cell, QString* out);
QString quotedName(const QString& name);
// The first cell holding U+FFFE or U+FFFF, which no text of the database
// may hold (the engine's like ranges end in U+FFFF); -1 if none.
int cellWithNoncharacter(const QStringList& cells);
// Inserts every row of one file into its table.
bool load(Database& db, const QFileInfo& file, QString* error);
// The heading and the rows of one file, cells as written.
bool read(const QString& path, QStringList* columns, QList<QStringList>* rows, QString* error);

}  // namespace TableFiles
