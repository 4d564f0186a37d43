// The quick search without widgets: folding, typos, the index the build
// tool made in the fixture, and what typed texts find. Links Qt Core, ICU
// and the engine only.

#include "search/folding.h"
#include "search/quicksearch.h"
#include "search/typos.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

class QuickSearchTest : public QObject {
    Q_OBJECT
private slots:
    void folding_data();
    void folding();
    void typos_data();
    void typos();
    void firstHits_data();
    void firstHits();
    void wordStartsComeBeforeInsideWords();
    void matchedParts_data();
    void matchedParts();
    void badInputIsSearchedCalmly_data();
    void badInputIsSearchedCalmly();
    void aDatabaseWithoutTheIndexIsNotReady();
};

namespace {

// The one database file the search tests open. The no-index tests work on a copy of it, so this
// file keeps its index tables for every other test.
const QString fixturePath = QStringLiteral(LUMENO_FIXTURE_DATABASE);

// Returns the SHA-256 of the whole file, or an empty array when the file cannot be opened. Two
// failed reads therefore compare equal.
QByteArray fingerprint(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Scans the groups in order and returns a pointer into answer.groups, which is valid only while
// that answer lives. Returns null when no group has the heading, which the tests read as "this
// kind has no hit".
const SearchGroup* groupOf(const SearchAnswer& answer, const QString& heading)
{
    for (const SearchGroup& group : answer.groups)
        if (group.heading == heading)
            return &group;
    return nullptr;
}

}  // namespace

// Each row pairs a typed text with its folded form. Letters are lowered, umlauts and their
// spelled-out forms ("oe", "ue") meet on the base letter, sharp s becomes "ss", and any run of
// other characters becomes one blank, trimmed at both ends.
void QuickSearchTest::folding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("umlaut") << "Köln" << "koln";
    QTest::newRow("umlaut spelled out") << "Koeln" << "koln";
    QTest::newRow("capitals spelled out") << "KOELN" << "koln";
    QTest::newRow("capital umlaut") << "KÖLN" << "koln";
    QTest::newRow("decomposed umlaut") << QString::fromUtf8("Ko\xCC\x88ln") << "koln";
    QTest::newRow("ue and ü") << "Muenchen München" << "munchen munchen";
    QTest::newRow("sharp s") << "Straße STRASSE" << "strasse strasse";
    QTest::newRow("accents") << "Côte d'Ivoire, Val d'Isère" << "cote d ivoire val d isere";
    QTest::newRow("punctuation and blanks") << "  (0 30) 20-63  " << "0 30 20 63";
    QTest::newRow("emoji and controls") << QString::fromUtf8("Kaffee\xF0\x9F\x98\x80\x01" "Bar\t") << "kaffee bar";
    // Quotes, operators, wildcards and brackets vanish, while NEAR survives as the plain lowercase
    // word "near".
    QTest::newRow("search syntax") << "\"a\" NEAR(b) -c: ^d * ? % _ [" << "a near b c d";
    // Nothing but blanks folds to the empty string.
    QTest::newRow("only blanks") << "   \t " << "";
}

void QuickSearchTest::folding()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    const Folding::Folded result = Folding::fold(text);
    QCOMPARE(result.text, folded);
    // The fold must keep one from and one to entry per folded character, so every folded position
    // can be looked up in both lists.
    QCOMPARE(result.from.size(), result.text.size());
    QCOMPARE(result.to.size(), result.text.size());
}

// The rows give the typo rules. One slip (changed, added, missing or swapped letter) is forgiven,
// and a typed text may also be the start of a longer word. Two slips are forgiven only from nine
// letters on, four letters forgive nothing, and the first letter must always match.
void QuickSearchTest::typos_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("near");
    QTest::newRow("substitution") << "bxrlin" << "berlin" << true;
    QTest::newRow("insertion") << "berrlin" << "berlin" << true;
    QTest::newRow("deletion") << "apoteke" << "apotheke" << true;
    QTest::newRow("swap") << "bertlin" << "berlin" << true;
    QTest::newRow("swapped neighbours") << "brelin" << "berlin" << true;
    QTest::newRow("beginning of a longer word") << "apotek" << "apothekenotdienst" << true;
    // "bxrlxn" has two slips in six letters, below the nine that would allow two.
    QTest::newRow("two slips in a short word") << "bxrlxn" << "berlin" << false;
    QTest::newRow("two slips from nine letters") << "generxlkonsolat" << "generalkonsulat" << true;
    QTest::newRow("three slips from nine letters") << "gxnerxlkonsolat" << "generalkonsulat" << false;
    // A single slip in a four-letter word already fails.
    QTest::newRow("four letters forgive nothing") << "kxln" << "koln" << false;
    // A slip in the first letter is never forgiven, however long the word.
    QTest::newRow("never the first letter") << "xerlin" << "berlin" << false;
}

void QuickSearchTest::typos()
{
    QFETCH(QString, typed);
    QFETCH(QString, word);
    QFETCH(bool, near);
    QCOMPARE(Typos::near(typed, word), near);
}

// Each row gives the typed text, a group heading and the label that must come first in that group.
// An empty first means the group must not appear at all.
void QuickSearchTest::firstHits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("first");  // empty: the kind has no hit
    QTest::newRow("Koeln") << "Koeln" << "Städte" << "Köln";
    QTest::newRow("koln") << "koln" << "Städte" << "Köln";
    QTest::newRow("KÖLN") << "KÖLN" << "Städte" << "Köln";
    QTest::newRow("muench") << "muench" << "Städte" << "München";
    QTest::newRow("Munchen") << "Munchen" << "Städte" << "München";
    // "sparkass" lies inside a longer word, so inside-word matches are found too.
    QTest::newRow("inside a word") << "sparkass" << "Einträge" << "Kreissparkasse, Siegburg";
    QTest::newRow("typo") << "Apoteke" << "Einträge" << "Apotheke am Markt, Siegburg";
    // Word order does not matter: both rows find the same entry.
    QTest::newRow("two words in any order") << "Botschaft frankreich" << "Einträge" << "Frankreich, Botschaft, Bonn";
    QTest::newRow("Frankreich Botschaft") << "Frankreich Botschaft" << "Einträge" << "Frankreich, Botschaft, Bonn";
    QTest::newRow("typo in a city") << "Bxrlin" << "Städte" << "Berlin";
    // Three letters are too short for a typo, so no city matches "brl".
    QTest::newRow("short words forgive nothing") << "Brl" << "Städte" << "";
    // Every typed word must match. "elfenbein" is in no country label, so the row expects no
    // country group.
    QTest::newRow("a country") << "elfenbein cote" << "Länder" << "";
    QTest::newRow("a country with accents") << "cote d'ivoire" << "Länder" << "Côte d'Ivoire";
    QTest::newRow("a term") << "autoverm" << "Begriffe" << "Autovermietung";
    QTest::newRow("a scenario") << "panne auto" << "Szenarien" << "Auto – Pannenhilfe";
    QTest::newRow("a fair") << "cebit 2002" << "Messen" << "CeBIT, Hannover, 2002";
    QTest::newRow("an organiser") << "messe berlin" << "Messen" << "Messe Berlin GmbH, Berlin";
    // NOT is searched as a plain word and finds a term that starts with it.
    QTest::newRow("NOT as a word") << "NOT" << "Begriffe" << "Notfall";
    // NEAR is an ordinary word too. No fair label contains it, so every-word matching leaves the
    // fairs group empty.
    QTest::newRow("NEAR as a word") << "Messe NEAR Berlin" << "Messen" << "";
    QTest::newRow("quoted phrase as words") << "\"berlin messe\"" << "Messen" << "Messe Berlin GmbH, Berlin";
    // The star folds away, and "feuer" as a word start still finds the entry.
    QTest::newRow("star as text") << "Feuer*" << "Einträge" << "Feuerwehr Notruf, Berlin";
}

void QuickSearchTest::firstHits()
{
    QFETCH(QString, typed);
    QFETCH(QString, heading);
    QFETCH(QString, first);
    // Each row opens its own search on the fixture. ready() must hold before find is worth asking.
    QuickSearch search(fixturePath);
    QVERIFY(search.ready());
    const SearchAnswer answer = search.find(typed);
    const SearchGroup* group = groupOf(answer, heading);
    if (first.isEmpty()) {
        // On failure the message names the unexpected first label. group is only dereferenced when
        // it is non-null, so the passing case prints nothing.
        QVERIFY2(!group, qPrintable(group ? group->hits.first().label : QString()));
        return;
    }
    QVERIFY2(group, qPrintable(heading + QStringLiteral(" has no hits")));
    QCOMPARE(group->hits.first().label, first);
}

void QuickSearchTest::wordStartsComeBeforeInsideWords()
{
    // "notruf": a word start in "Feuerwehr Notruf", inside "Giftnotruf".
    QuickSearch search(fixturePath);
    // "notruf" starts a word in three labels and lies inside a word in one, which tests the order
    // of the two kinds.
    const SearchAnswer notruf = search.find(QStringLiteral("notruf"));
    const SearchGroup* entries = groupOf(notruf, QStringLiteral("Einträge"));
    QVERIFY(entries);
    QStringList labels;
    for (const SearchHit& hit : entries->hits)
        labels << hit.label;
    // Word starts in German dictionary order (Ö with O), then inside words.
    QCOMPARE(labels, QStringList({"Feuerwehr Notruf, Berlin", "ÖAMTC Notruf, Wien", "Polizei Notruf",
                                  "Giftnotruf Berlin, Berlin"}));
    // Each hit carries its kind next to its label.
    QCOMPARE(entries->hits.first().kind, SearchIndex::Kind::Entry);
    // All four matches fit within the limit, so more stays false.
    QVERIFY(!entries->more);

    // Fifty at most, then "more".
    const SearchAnswer firma = search.find(QStringLiteral("firma"), 10);
    // The second argument of find caps the hits per group. Ten come back and more is set, because
    // the fixture holds further "firma" entries.
    const SearchGroup* firms = groupOf(firma, QStringLiteral("Einträge"));
    QVERIFY(firms);
    QCOMPARE(firms->hits.size(), 10);
    QVERIFY(firms->more);
    // The two-digit numbering makes "Firma 01" sort first in dictionary order.
    QCOMPARE(firms->hits.first().label, QStringLiteral("Firma 01, Berlin"));
}

// Each row gives a label and folded matched words, and expects the label text each word covers,
// listed in label order.
void QuickSearchTest::matchedParts_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("matched");
    QTest::addColumn<QStringList>("parts");
    // Only one part per matched word is marked: the first "Köln", not the second.
    QTest::newRow("spelled out") << "Kreissparkasse Köln, Köln" << QStringList{"koln"} << QStringList{"Köln"};
    QTest::newRow("inside") << "Kreissparkasse, Siegburg" << QStringList{"sparkass"} << QStringList{"sparkass"};
    // A word start is preferred over an earlier inside-word occurrence, so "Notruf" wins over the
    // one in "Giftnotruf".
    QTest::newRow("word start first") << "Giftnotruf, Notruf" << QStringList{"notruf"} << QStringList{"Notruf"};
    // Parts come out in label order, not in the order of the matched list.
    QTest::newRow("two words") << "Frankreich, Botschaft" << QStringList{"botschaft", "frankreich"}
                               << QStringList{"Frankreich", "Botschaft"};
    // The seven folded letters of "strasse" map back to the six characters of "Straße" through the
    // fold's from and to positions.
    QTest::newRow("sharp s") << "Große Straße" << QStringList{"strasse"} << QStringList{"Straße"};
    QTest::newRow("decomposed") << QString::fromUtf8("Mu\xCC\x88nchen") << QStringList{"munchen"}
                                << QStringList{QString::fromUtf8("Mu\xCC\x88nchen")};
    // A word the label does not contain yields no part and no error.
    QTest::newRow("not there") << "Berlin" << QStringList{"koln"} << QStringList{};
}

void QuickSearchTest::matchedParts()
{
    QFETCH(QString, label);
    QFETCH(QStringList, matched);
    QFETCH(QStringList, parts);
    QStringList found;
    // Each part is a start and length in the label's QChar units, so mid cuts out the original
    // unfolded text.
    for (const auto& [start, length] : QuickSearch::matchedParts(label, matched))
        found << label.mid(start, length);
    QCOMPARE(found, parts);
}

// hits says whether the answer may hold any group at all. Every row must also leave the database
// file byte for byte unchanged.
void QuickSearchTest::badInputIsSearchedCalmly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("hits");
    // A single 5000-letter word matches nothing.
    QTest::newRow("5000 characters") << QString(5000, QLatin1Char('x')) << false;
    // 700 × "Berlin " is 4900 characters. The long input is still searched and finds Berlin.
    QTest::newRow("5000 characters of words") << QStringLiteral("Berlin ").repeated(700) << true;
    QTest::newRow("apostrophe") << "Côte d'Ivoire" << true;
    QTest::newRow("quotes") << "\"Köln\" 'Köln'" << true;
    // SQL text is folded into plain words like any other input. None of them is in a label, and
    // the file fingerprint checks that nothing was dropped.
    QTest::newRow("SQL") << "'; DROP TABLE entries; --" << false;
    QTest::newRow("SQL in brackets") << "x') OR 1=1 --" << false;
    QTest::newRow("wildcards") << "* ? % _ [" << false;
    // The wildcard characters carry no wildcard meaning, yet the letters around them still find
    // hits.
    QTest::newRow("wildcards around a word") << "%Berl_n[" << true;
    QTest::newRow("search syntax") << "Berlin NEAR/2 \"Messe\" -a : ^b" << false;
    // The colon is no column filter: "label" is searched as a word, and the row expects no hit.
    QTest::newRow("column filter") << "label:Berlin" << false;
    // Control characters part words: "K" and "öln" both match Köln.
    QTest::newRow("control characters") << QString::fromUtf8("K\x01\x02\x7F\nöln") << true;
    // An emoji folds away and leaves "Köln" to be found.
    QTest::newRow("emoji") << QString::fromUtf8("\xF0\x9F\x8D\xBA Köln") << true;
    QTest::newRow("NFD umlaut") << QString::fromUtf8("Ko\xCC\x88ln") << true;
    QTest::newRow("only blanks") << "     " << false;
    // A lone high surrogate before the word does not stop Bonn from being found.
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + QStringLiteral("Bonn") << true;
}

void QuickSearchTest::badInputIsSearchedCalmly()
{
    QFETCH(QString, typed);
    QFETCH(bool, hits);
    // The fingerprint is taken before the search opens the file and again after the inner block
    // has destroyed the search. This proves find never writes to the database.
    const QByteArray before = fingerprint(fixturePath);
    {
        QuickSearch search(fixturePath);
        const SearchAnswer answer = search.find(typed);
        // stopped must stay false: no input here may make the search give up.
        QVERIFY(!answer.stopped);
        QCOMPARE(!answer.empty(), hits);
    }
    QCOMPARE(fingerprint(fixturePath), before);
}

// The index consists of the tables quicksearch and quicksearch_words. Dropping both from a copy
// must leave the search not ready instead of failing.
void QuickSearchTest::aDatabaseWithoutTheIndexIsNotReady()
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("noindex.mdb"));
    QVERIFY(QFile::copy(fixturePath, copy));
    // Makes the copy writable to its owner so that sqlite can drop the tables.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(copy.toUtf8().constData(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db, "DROP TABLE quicksearch; DROP TABLE quicksearch_words", nullptr, nullptr, nullptr),
             SQLITE_OK);
    sqlite3_close(db);

    QuickSearch search(copy);
    QVERIFY(!search.ready());
    // Without the index, find returns an empty answer rather than an error.
    QVERIFY(search.find(QStringLiteral("Berlin")).empty());
    // The fixture itself is still ready: only the copy lost its index.
    QVERIFY(QuickSearch(fixturePath).ready());
}

// A core application without widgets is enough, since only the engine is tested.
QTEST_GUILESS_MAIN(QuickSearchTest)
#include "tst_quicksearch.moc"
