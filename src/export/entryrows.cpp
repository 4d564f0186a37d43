/*
 * Reads entries by key from the database file named in the program state. The keys are split into
 * batches of keysPerSelect, and each batch is bound to the placeholders of EntryKeys::select. The
 * rows are gathered in a hash by key, and the result is then rebuilt in the order of the requested
 * keys. The first failure returns only the engine's message, with no entries.
 */
#include "export/entryrows.h"

#include "base/paths.h"
#include "base/state.h"
#include "data/database.h"

#include <QHash>

namespace {

// Keys bound to one select at most: SQLite's own limit of placeholders is
// far above it.
constexpr int keysPerSelect = 500;

// Column 0 holds the key, which the caller reads for the hash.
ExportEntry entryOf(const RowSet& rows, int r)
{
    // The columns after the key, in the order EntryKeys::select names them.
    return {.company = rows.text(r, 1), .address = rows.text(r, 2), .cityCode = rows.text(r, 3),
            .cityName = rows.text(r, 4), .dialCode = rows.text(r, 5), .number = rows.text(r, 6),
            .fax = rows.text(r, 7), .lineType = rows.text(r, 8)};
}

}  // namespace

namespace EntryRows {

Read read(const QList<qint64>& keys)
{
    Read result;
    // An empty key list returns an empty result without opening the database.
    if (keys.isEmpty())
        return result;
    const auto db = Database::open(Paths::resolve(state().databaseFile));
    if (!db.ok()) {
        result.error = db.error.message;
        return result;
    }
    QHash<qint64, ExportEntry> found;
    // Example: 1200 keys give batches starting at 0, 500 and 1000, and the last select has 200
    // placeholders.
    for (qsizetype first = 0; first < keys.size(); first += keysPerSelect) {
        const QList<qint64> part = keys.mid(first, keysPerSelect);
        QVariantList parameters;
        for (const qint64 key : part)
            parameters << key;
        const auto rows = db.value->query(EntryKeys::select(int(part.size())), parameters);
        if (!rows.ok()) {
            result.error = rows.error.message;
            return result;
        }
        for (int r = 0; r < rows.value.rowCount(); ++r)
            found.insert(rows.value.value(r, 0).toLongLong(), entryOf(rows.value, r));
    }
    // Walking the keys instead of the hash keeps the caller's order. A key listed twice yields its
    // entry twice, and a key without a row is skipped.
    for (const qint64 key : keys)
        if (const auto it = found.constFind(key); it != found.constEnd())
            result.entries << *it;
    return result;
}

}  // namespace EntryRows
