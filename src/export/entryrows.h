#pragma once

#include "export/exportentry.h"

#include <QList>
#include <QString>

// The entries of the reference database by their keys.
namespace EntryRows {

struct Read {
    QList<ExportEntry> entries;  // in the order of the keys; a key without an entry is left out
    QString error;               // the engine's message when the database could not be read
};

Read read(const QList<qint64>& keys);

}  // namespace EntryRows
