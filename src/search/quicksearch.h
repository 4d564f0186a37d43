#pragma once

#include "search/searchindex.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct sqlite3;

// One hit: what it shows and what it opens.
struct SearchHit {
    SearchIndex::Kind kind;
    QString label;
    QString target;
};

// The hits of one kind under their heading; `more` when there are more
// than were read.
struct SearchGroup {
    QString heading;
    QList<SearchHit> hits;
    bool more = false;
};

struct SearchAnswer {
    QList<SearchGroup> groups;  // only kinds with hits, in the fixed order
    // The folded texts that matched (the typed words and the words their
    // typos stand for), for showing the matched part of each hit.
    QStringList matched;
    bool stopped = false;  // interrupted before it was complete
    bool empty() const { return groups.isEmpty(); }
};

// The quick search over one reference database, on a read-only connection
// of its own (so it can run beside the screens' connection, in a thread of
// its own). Typed words must all match, in any order: first at a word
// start, then inside a word, then within a typo's reach of a word.
class QuickSearch {
public:
    explicit QuickSearch(const QString& localPath);
    ~QuickSearch();
    QuickSearch(const QuickSearch&) = delete;
    QuickSearch& operator=(const QuickSearch&) = delete;

    // Whether the database opened and holds the search index.
    bool ready() const { return ready_; }
    SearchAnswer find(const QString& typed, int hitsPerGroup = 50);
    // Stops a find running in another thread; the next find runs normally.
    void interrupt();

    // The parts of a label (QChar positions and lengths) that one of the
    // matched texts covers: a word start first, else the first place inside.
    static QList<QPair<int, int>> matchedParts(const QString& label, const QStringList& matched);

private:
    struct Condition;
    bool read(const Condition& condition, qint64 first, qint64 last, int limit, QList<qint64>* seen,
              SearchGroup* group);
    QStringList typoWords(const QString& typed);

    sqlite3* db_ = nullptr;
    bool ready_ = false;
};
