// The database engine: text rules, the program's SQL texts, record sources,
// bound controls and the common record-view behaviour.

#include "testsupport.h"

#include "base/paths.h"
#include "base/state.h"
#include "data/boundcontrols.h"
#include "data/fieldbinding.h"
#include "data/collation.h"
#include "data/database.h"
#include "data/likenarrowing.h"
#include "data/navigationbar.h"
#include "data/recordsource.h"
#include "data/recordview.h"
#include "toolkit/form.h"
#include "toolkit/picturefile.h"
#include "toolkit/pointer.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QScrollBar>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <sqlite3.h>
#include <unistd.h>

namespace {

// Resolves the program-style path held in state().databaseFile to a file on disk, so tests that
// open the fixture directly read the same file a record source given state().databaseFile reads.
QString fixtureFile()
{
    return Paths::resolve(state().databaseFile);
}

// Hashes the whole file with SHA-256 and returns an empty array when the file cannot be opened, so
// a caller can tell an unreadable file from a real digest; databaseFileIsNeverWritten compares two
// of these.
QByteArray digest(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// A screen with one source, its navigation bar and a bound label.
class BoundScreen : public Form {
public:
    // Only the SQL is set here. The database name comes in load(), so the file used is whatever
    // state().databaseFile holds when Forms::loadAndShow runs. faultsGoToTheDataErrorBox relies on
    // this: it creates the screen first and changes the file afterwards.
    explicit BoundScreen(const QString& sql, RecordView::Departures departures = {})
        : Form(QStringLiteral("BoundScreen"), Kind::Window, 6000, 3000)
    {
        source = new RecordSource(QStringLiteral("datPrimaryRS"), this);
        source->setRecordSource(sql);
        // RecordView::adopt gives the source the common record-view behaviour, and departures
        // switches parts of it off. silentDataErrorDeparture turns off the position caption and
        // the data error box this way.
        RecordView::adopt(source, departures);
        bar = new NavigationBar(source, this);
        label = new QLabel(this);
        FieldBinding::bind(source, QStringLiteral("COMPANY"), label);
        textBox = new QLineEdit(this);
        FieldBinding::bind(source, QStringLiteral("memo"), textBox);
        grid = new RecordGrid(this);
        grid->bind(source, RecordGrid::ColumnNames);
    }
    // No test calls refresh on a BoundScreen before checking it, so the rows the tests see after
    // Forms::loadAndShow are read once the source has this name.
    void load() override { source->setDatabaseName(state().databaseFile); }
    // All five members are children of the form, created in the constructor. Tests reach them
    // directly to move through the rows and read what each bound control shows.
    RecordSource* source;
    NavigationBar* bar;
    QLabel* label;
    QLineEdit* textBox;
    RecordGrid* grid;
};

// A database of `rows` numbered entries "Firma 000001"... in a folder of
// its own; the schema is the shipped one.
QString numberedDatabase(const QTemporaryDir& dir, int rows)
{
    const QString file = dir.filePath(QStringLiteral("numbered.mdb"));
    // Any failure on the way returns an empty string, whether creating the file, opening
    // schema.sql under LUMENO_SOURCE_DIR or running it. Callers therefore only need
    // QVERIFY(!file.isEmpty()).
    const auto db = Database::create(file);
    QFile schema(qEnvironmentVariable("LUMENO_SOURCE_DIR") + QStringLiteral("/content/schema.sql"));
    if (!db.ok() || !schema.open(QIODevice::ReadOnly)
        || db.value->execute(QString::fromUtf8(schema.readAll())).failed())
        return QString();
    // The recursive CTE yields i = 1..rows. The company gets a six-digit zero-padded number, so
    // text order equals number order: i = 7 gives "Firma 000007", which sorts before "Firma
    // 000010". Every row has cat 'TR' and type 'A', so numberedList selects all of them. phoneid
    // and Phoneno both equal i.
    const EngineError filled = db.value->execute(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        "INSERT INTO entries (phoneid, company, memo, CityName, CityDialCode, Phoneno, PhoneClass, cat, type) "
        "SELECT i, 'Firma ' || printf('%06d', i), 'Memo', 'Berlin', '(0 30)', i, 'Service', 'TR', 'A' FROM n").arg(rows));
    return filled.failed() ? QString() : file;
}

// This is the program's list text for category TR and type A, with its own spacing kept. On a
// numbered database it returns every row ordered by company, so row r (counted from 0) shows
// numbered(r + 1).
const char* const numberedList =
    "select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]where  [CAT] = 'TR'and [TYPE] ='A' order by [company]";

QString numbered(int i)
{
    // The number is padded to six digits in base 10 with '0', matching printf('%06d') in
    // numberedDatabase: numbered(121) is "Firma 000121".
    return QStringLiteral("Firma %1").arg(i, 6, 10, QLatin1Char('0'));
}

}  // namespace

// Each slot below is one Qt Test function; the ones ending in _data supply rows that the function
// of the same name runs once per row.
class EngineTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before every test function and every data row. Each run therefore starts
    // from a fresh program state, and boxes holds the presenter whose shown list records the
    // message boxes the program raised.
    void init() { boxes = TestSupport::freshProgram(); }

    void compare_data();
    void compare();
    void like_data();
    void like();
    void likeInSqlNeverMatchesNull();
    void germanOrder();

    void programSqlTexts_data();
    void programSqlTexts();
    void namesInAnyCase();

    void connectStringFieldsAreParsed();
    void positionsAndCaptions();
    void noRowsLeavesLabelsEmpty();
    void faultsGoToTheDataErrorBox_data();
    void faultsGoToTheDataErrorBox();
    void silentDataErrorDeparture();
    void explicitReopenRaises();
    void unreadableDatabaseNamesFileAndReason_data();
    void unreadableDatabaseNamesFileAndReason();
    void textWithANulIsNotRun();
    void hourglassFromMoveRequestToPositionChange();
    void comboListRefillsAndKeepsText();
    void comboListRefillAnnouncesOnlyChanges_data();
    void comboListRefillAnnouncesOnlyChanges();
    void largeResultOpensWithoutWidgetsPerCell();
    void cursorsOnOneTextReadApart();
    void likeRangesHoldEveryMatch();
    void likeNarrowingRewrites_data();
    void likeNarrowingRewrites();
    void narrowedLikeFindsTheSameRows_data();
    void narrowedLikeFindsTheSameRows();
    void listsReadIndexesInTheirOrder_data();
    void listsReadIndexesInTheirOrder();
    void sourceReadsPagesAsNeeded();
    void sourcesOnOneTextReadApart();
    void scrollingReachesTheLastRow();
    void databaseFileIsNeverWritten();
    void backgroundDecodedOnce();
    void pictureFiles_data();
    void pictureFiles();
    void pictureScaling_data();
    void pictureScaling();

private:
    ScriptedPresenter* boxes = nullptr;
};

// The expected value is exactly -1, 0 or 1. Case never counts, and an umlaut only breaks ties. "ä"
// against "a" gives 1, yet "Ärztedienst" comes before "Bahn" because the letters decide first. "ß"
// weighs as "ss": "Straße" comes before "Strast" since "ss" precedes "st". Against "Strasse" the
// letters tie, so ß decides like an accent and gives 1.
void EngineTest::compare_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");
    QTest::newRow("case does not count") << "Notfall" << "NOTFALL" << 0;
    QTest::newRow("umlaut counts") << "ä" << "a" << 1;
    QTest::newRow("umlaut in any case") << "Ärzte" << "ÄRZTE" << 0;
    QTest::newRow("a before b") << "Apotheke" << "Bahn" << -1;
    QTest::newRow("ä sorts with a") << "Ärztedienst" << "Bahn" << -1;
    QTest::newRow("ß sorts as ss") << "Straße" << "Strast" << -1;
    QTest::newRow("ß differs from ss like an accent") << "Straße" << "Strasse" << 1;
    QTest::newRow("empty before text") << "" << "A" << -1;
}

void EngineTest::compare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    // The result is compared as an int, so TextRules::compare must return -1, 0 or 1 exactly, not
    // merely a value with the right sign.
    QCOMPARE(TextRules::compare(a, b), expected);
}

// The patterns follow the like rules tested here: * is any run, ? one character, # one digit, [..]
// a set or range, [!..] a negated set. Case folds, but accents count. Without a star the pattern
// must cover the whole text. A '[' that never closes makes the whole pattern match nothing, even
// after a star.
void EngineTest::like_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("matches");
    QTest::newRow("star run") << "München" << "Mü*" << true;
    QTest::newRow("star in any case") << "MÜNCHEN" << "mü*" << true;
    QTest::newRow("accent counts") << "Munchen" << "Mü*" << false;
    QTest::newRow("star alone matches empty") << "" << "*" << true;
    QTest::newRow("no star is whole text") << "Berlin" << "Ber" << false;
    QTest::newRow("question mark one char") << "Bonn" << "B?nn" << true;
    QTest::newRow("hash one digit") << "A7" << "A#" << true;
    QTest::newRow("hash not a letter") << "AB" << "A#" << false;
    QTest::newRow("set") << "Köln" << "[KC]öln" << true;
    QTest::newRow("range") << "d" << "[a-f]" << true;
    QTest::newRow("negated set") << "Köln" << "[!K]öln" << false;
    QTest::newRow("literal star in set") << "a*b" << "a[*]b" << true;
    QTest::newRow("apostrophe value") << "Val d'Isère" << "Val d'*" << true;
    QTest::newRow("star in the middle") << "Frankfurt am Main" << "Frank*Main" << true;
    QTest::newRow("bracket in a set") << "a[b" << "a[[]b" << true;
    QTest::newRow("closing bracket alone") << "a]" << "a]" << true;
    QTest::newRow("a lone bracket matches nothing") << "[" << "[" << false;
    QTest::newRow("an unclosed set matches nothing") << "a[b" << "a[b*" << false;
    QTest::newRow("an unclosed set after a star") << "x[" << "*[" << false;
    QTest::newRow("an unclosed negated set") << "x" << "[!]" << false;
}

void EngineTest::like()
{
    QFETCH(QString, value);
    QFETCH(QString, pattern);
    QFETCH(bool, matches);
    QCOMPARE(TextRules::like(value, pattern), matches);
}

void EngineTest::likeInSqlNeverMatchesNull()
{
    // The fixture's "Wetter-Ansage" row is taken to have no internet value. Since '*' matches even
    // empty text (like_data), its absence from this result shows that a NULL never satisfies like.
    const auto db = Database::open(fixtureFile());
    QVERIFY2(db.ok(), qPrintable(db.error.message));
    auto result = db.value->query(QStringLiteral("select [company] from [company_qry] where [internet] like '*'"));
    QVERIFY(result.ok());
    for (int r = 0; r < result.value.rowCount(); ++r)
        QVERIFY(result.value.text(r, 0) != QLatin1String("Wetter-Ansage"));
    // The doubled apostrophe inside the SQL literal stands for one, so the pattern is "val d'*".
    // In lower case it still matches the fixture's two "Val d'..." cities, because like folds
    // case.
    result = db.value->query(QStringLiteral("select [company] from [company_qry] where [CityName] like 'val d''*'"));
    QCOMPARE(result.value.rowCount(), 2);
}

void EngineTest::germanOrder()
{
    const auto db = Database::open(fixtureFile());
    QVERIFY(db.ok());
    // The comparison value is written as lower-case 'tr', while the program's texts write 'TR'.
    // The expected order shows case is ignored ("ADAC" after "Abschleppdienst", since b < d) and
    // that Ö sorts with O, between "Hertz" and "Sixt".
    const RowSet rows = db.value->query(QStringLiteral("select [company] from [company_qry] where [cat] = 'tr' order by [company]")).value;
    QStringList names;
    for (int r = 0; r < rows.rowCount(); ++r)
        names << rows.text(r, 0);
    QCOMPARE(names, (QStringList{"Abschleppdienst Kaiser", "ADAC Pannenhilfe", "Avis Autovermietung",
                                 "Hertz Autovermietung", "ÖAMTC Notruf", "Sixt Autovermietung"}));
}

// The texts are the program's own, spacing included: "[company_qry]where", "'TR'and",
// "select[phoneid]". The engine must take them as written. Expected columns follow select order,
// repeated names such as comment appear each time, and select * yields the table's columns in
// schema order.
void EngineTest::programSqlTexts_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("columns");
    const QStringList kind1 = {"company", "address", "CityName", "CityDialCode", "Phoneno", "PhoneClass", "phoneid"};
    const QStringList kind2 = {"company", "memo", "CityName", "CityDialCode", "Phoneno", "PhoneClass", "phoneid"};
    QTest::newRow("kind 1 list")
        << "select  [company], [address],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]where  [CAT] = 'TR'and [TYPE] ='A' order by [company]"
        << kind1;
    QTest::newRow("kind 3 emergency")
        << "select  [company], [memo], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]where [phoneclass] = 'Notfall' and [cat] = 'CM' order by [company]"
        << QStringList{"company", "memo", "CityDialCode", "Phoneno", "PhoneClass", "phoneid"};
    QTest::newRow("kind 4")
        << "select  [company], [memo], [fax],[PhoneClass],[phoneid] from [company_qry]where  [CAT] = 'CM'and [TYPE] ='J' order by [company]"
        << QStringList{"company", "memo", "fax", "PhoneClass", "phoneid"};
    QTest::newRow("kind 5")
        << "select  [company], [memo], [internet],[phoneid] from [company_qry]where [Internet] <> '' order by [company]"
        << QStringList{"company", "memo", "internet", "phoneid"};
    QTest::newRow("all emergencies")
        << "select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry] where [phoneclass]= 'Notfall' and [cat] <>'sc'  order by [company]"
        << kind2;
    QTest::newRow("search")
        << "select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]where  ([index1] = 'Auto'  and [cityname] like 'Ber*') order by [company]"
        << kind2;
    QTest::newRow("sorted search")
        << "select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]where ([index2] = 'Polizei' ) order by citydialcode"
        << kind2;
    QTest::newRow("embassies")
        << "select  [company],[address],[CityName],[citydialcode], [Phoneno],[phoneclass],[phoneid] from [company_qry] where ([company] like 'Frankreich*'and (([index1] = 'Botschaften') or ([index1] = 'Konsulate')))"
        << QStringList{"company", "address", "CityName", "citydialcode", "Phoneno", "phoneclass", "phoneid"};
    QTest::newRow("detail select")
        << "select[phoneid],[CityDialCode],[CityCode],[phonetype],[fax],[internet],[comment], [memo], [company], [comment],[Quality], [PriceQuality], [type], [cityname],[address], [Phoneno],[PhoneClass], [comment], [quality], [pricequality], [phoneclass] from [company_qry] where [phoneid] = 17"
        << QStringList{"phoneid", "CityDialCode", "CityCode", "phonetype", "fax", "internet", "comment", "memo",
                       "company", "comment", "Quality", "PriceQuality", "type", "cityname", "address", "Phoneno",
                       "PhoneClass", "comment", "quality", "pricequality", "phoneclass"};
    QTest::newRow("company search")
        << "select[phoneid],[phonetype],[CityDialCode],[CityCode],[fax],[internet],[comment], [memo], [company], [comment],[Quality], [PriceQuality], [type], [cityname],[address], [Phoneno],[PhoneClass], [comment], [quality], [pricequality] from [company_qry] where company = 'Dino''s Party Service'and [cat] = 'SV'and [type] = 'J'"
        << QStringList{"phoneid", "phonetype", "CityDialCode", "CityCode", "fax", "internet", "comment", "memo",
                       "company", "comment", "Quality", "PriceQuality", "type", "cityname", "address", "Phoneno",
                       "PhoneClass", "comment", "quality", "pricequality"};
    QTest::newRow("company list") << "select distinct[company] from [company_qry] where [cat] = 'TR'and [type] = 'A'"
                                  << QStringList{"company"};
    QTest::newRow("first box") << "select distinct [index1] from indexes where [index1] <> '' order by [index1]" << QStringList{"index1"};
    QTest::newRow("first box by city") << "select distinct [index1] from indexes where [cityname]like 'Ber*'" << QStringList{"index1"};
    QTest::newRow("second box by city") << "select distinct [index2] from indexes where [cityname] like'Ber*'" << QStringList{"index2"};
    QTest::newRow("second box by term") << "select distinct [index2] from indexes where [index1] ='Auto'" << QStringList{"index2"};
    QTest::newRow("city box by both") << "select distinct [cityname] from indexes where [cityname] <> '' and [index1] = 'Auto'and [index2]= 'Pannenhilfe'" << QStringList{"cityname"};
    QTest::newRow("problem areas") << "select distinct[Problemfälle] from [Problems] order by [Problemfälle]" << QStringList{"Problemfälle"};
    QTest::newRow("exact problems") << "select distinct [Problemfälle2] from [Problems] where [Problemfälle] ='Auto'" << QStringList{"Problemfälle2"};
    QTest::newRow("countries") << "select * from [Paß_Gesundheit_Visum_Strom] Order by [Land]"
                               << QStringList{"Land", "Pass", "Visum", "Malaria", "Gelbfieber", "Stromspannung"};
    QTest::newRow("country lookup") << "select * from [Paß_Gesundheit_Visum_Strom] where land = 'Ägypten'"
                                    << QStringList{"Land", "Pass", "Visum", "Malaria", "Gelbfieber", "Stromspannung"};
    QTest::newRow("embassies abroad") << "select * from [German embassies]" << QStringList{"CountryCode", "cityname", "phoneno", "Memo"};
    QTest::newRow("fair years") << "select distinct jahr from [Messetermine] " << QStringList{"Jahr"};
    QTest::newRow("fairs 1998") << "select [Company],[Anfang],[Ende],[CityName],[Memo], [ID] from [Messetermine] where [Jahr]='1998' order by [Company]"
                                << QStringList{"Company", "Anfang", "Ende", "CityName", "Memo", "ID"};
    QTest::newRow("fairs of a year") << "select [Company],[Anfang],[Ende],[CityName],[Memo] from [Messetermine] where [Jahr]='2000' order by [Company]"
                                     << QStringList{"Company", "Anfang", "Ende", "CityName", "Memo"};
    QTest::newRow("fair organisers") << "select * from [Messegesellschaften]"
                                     << QStringList{"Company", "citycode", "Cityname", "Phone", "Fax", "telex", "Address", "memo"};
    QTest::newRow("holidays") << "Select [1997], [1998], [1999]from redletterdays" << QStringList{"1997", "1998", "1999"};
    QTest::newRow("school holidays")
        << "SELECT [Weihnachten 97/98], [Frühjahr 98], [Ostern 98], [Pfingsten 98], [Sommer 98], [Herbst 98], [Weihnachten 98/99] from [schulferien Deutschland]"
        << QStringList{"Weihnachten 97/98", "Frühjahr 98", "Ostern 98", "Pfingsten 98", "Sommer 98", "Herbst 98", "Weihnachten 98/99"};
    QTest::newRow("european holidays")
        << "select [Datum], [Feiertag],[A],[B],[CH],[DK],[E],[F],[FIN],[GB*],[GB**],[GR],[I],[IRL],[IS],[L],[NL],[N],[P],[S],[TR] from [Sheet1] order by [ID]"
        << QStringList{"Datum", "Feiertag", "A", "B", "CH", "DK", "E", "F", "FIN", "GB*", "GB**", "GR", "I", "IRL", "IS", "L", "NL", "N", "P", "S", "TR"};
    // The access codes table has columns named 1 to 19. In brackets these are column names, so the
    // expected headers are the texts "1".."19".
    QStringList nineteen;
    for (int i = 1; i <= 19; ++i)
        nineteen << QString::number(i);
    QTest::newRow("access codes")
        << "select [1],[2],[3],[4],[5],[6],[7],[8],[9],[10],[11],[12],[13],[14],[15],[16],[17],[18],[19] from [Area code Inter]"
        << nineteen;
    QTest::newRow("codes abroad") << "select [Land],[Deutschland/Ausland] from [Vorwahlen]where [land]<> '' Order by [Land]"
                                  << QStringList{"Land", "Deutschland/Ausland"};
    QTest::newRow("codes to germany") << "select [Land2],[Ausland/Deutschland] from [Vorwahlen]where [land2]<> '' Order by [Land2]"
                                      << QStringList{"Land2", "Ausland/Deutschland"};
}

void EngineTest::programSqlTexts()
{
    QFETCH(QString, sql);
    QFETCH(QStringList, columns);
    const auto db = Database::open(fixtureFile());
    QVERIFY(db.ok());
    // The query result unpacks into its RowSet and its EngineError. The error is checked first so
    // a failure prints the engine's message.
    const auto [rows, error] = db.value->query(sql);
    QVERIFY2(!error.failed(), qPrintable(error.message));
    // Names match in any letter case; the engine reports the schema's spelling.
    QStringList lower;
    for (const QString& c : rows.columns())
        lower << c.toLower();
    for (QString& c : columns)
        c = c.toLower();
    QCOMPARE(lower, columns);
}

void EngineTest::namesInAnyCase()
{
    const auto db = Database::open(fixtureFile());
    QVERIFY(db.ok());
    // The table, the columns and the compared value are all written in a case other than the one
    // used elsewhere ('NOTFALL' against 'Notfall'). The query must still find the fixture's two
    // rows, and columnIndex must find "phoneno" at position 0 whatever case it is given.
    const auto [rows, error] = db.value->query(QStringLiteral("select [PHONENO], [CityName] from [COMPANY_QRY] where [PhoneClass] = 'NOTFALL' and [CAT] = 'em'"));
    QVERIFY2(!error.failed(), qPrintable(error.message));
    QCOMPARE(rows.rowCount(), 2);
    QCOMPARE(rows.columnIndex(QStringLiteral("phoneno")), 0);
}

void EngineTest::connectStringFieldsAreParsed()
{
    RecordSource source(QStringLiteral("DataMainSrch"));
    // connectField looks keys up regardless of case ("uid", "READONLY", "database"). The database
    // field returns the path from state() unchanged.
    source.setConnect(state().connectString);
    QCOMPARE(source.connectField(QStringLiteral("uid")), QStringLiteral("admin"));
    QCOMPARE(source.connectField(QStringLiteral("READONLY")), QStringLiteral("true"));
    QCOMPARE(source.connectField(QStringLiteral("database")), state().databaseFile);
    // The connect string alone names the file; user and password are ignored.
    source.setRecordSource(QStringLiteral("select [index1] from indexes"));
    QVERIFY(!source.refresh().failed());
    // No setDatabaseName call is made on this source, so a successful refresh with the ten index
    // rows shows that the database field of the connect string chose the file.
    QCOMPARE(source.rowCount(), 10);
}

void EngineTest::positionsAndCaptions()
{
    // The fixture's FX category holds 25 rows, "Firma 01" to "Firma 25", with memo "Zeile n". The
    // checks below rely on that count and naming.
    auto* screen = new BoundScreen(QStringLiteral("select * from [company_qry] where [cat] = 'FX' order by [company]"));
    Forms::loadAndShow(screen);
    RecordSource* s = screen->source;
    // Positions start at 0 while captions start at 1. Every check here reads one more in the
    // caption than absolutePosition: 0 gives "Record: 1" and 24 gives "Record: 25". In
    // noRowsLeavesLabelsEmpty, -1 gives "Record: 0".
    QCOMPARE(s->absolutePosition(), 0);
    QCOMPARE(screen->bar->caption(), QStringLiteral("Record: 1"));
    QCOMPARE(screen->label->text(), QStringLiteral("Firma 01"));
    QCOMPARE(screen->textBox->text(), QStringLiteral("Zeile 1"));
    QCOMPARE(screen->grid->model()->rowCount(), 25);
    // With select * the grid's column 0 holds another field, so company is column 1. The heading
    // is shown because the grid was bound with RecordGrid::ColumnNames.
    QCOMPARE(screen->grid->model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("company"));
    QVERIFY(!screen->grid->horizontalHeader()->isHidden());
    // Each move emits valueChanged once on the label's binding, even when it returns to an earlier
    // row: one after the first moveNext, then two more for next and previous, three in all.
    QSignalSpy labelChanges(FieldBinding::of(screen->label), &FieldBinding::valueChanged);
    s->moveNext();
    QCOMPARE(labelChanges.size(), 1);
    s->moveNext();
    s->movePrevious();
    QCOMPARE(labelChanges.size(), 3);
    QCOMPARE(screen->bar->caption(), QStringLiteral("Record: 2"));
    TestSupport::click(screen->bar, QStringLiteral("moveLast"));
    QCOMPARE(s->absolutePosition(), 24);
    QCOMPARE(screen->bar->caption(), QStringLiteral("Record: 25"));
    QCOMPARE(screen->label->text(), QStringLiteral("Firma 25"));
    // A move beyond either end leaves the position where it was instead of running off the rows.
    // The same holds for movePrevious on the first row below.
    s->moveNext();  // stays on the last row
    QCOMPARE(screen->bar->caption(), QStringLiteral("Record: 25"));
    TestSupport::click(screen->bar, QStringLiteral("moveFirst"));
    QCOMPARE(screen->bar->caption(), QStringLiteral("Record: 1"));
    s->movePrevious();
    QCOMPARE(s->absolutePosition(), 0);
    QVERIFY(boxes->shown.isEmpty());
}

void EngineTest::noRowsLeavesLabelsEmpty()
{
    auto* screen = new BoundScreen(QStringLiteral("select * from [company_qry] where [cat] = 'none'"));
    Forms::loadAndShow(screen);
    // An empty result has position -1. Every bound control shows empty text, and fieldText returns
    // an empty string rather than failing.
    QCOMPARE(screen->source->absolutePosition(), -1);
    QCOMPARE(screen->bar->caption(), QStringLiteral("Record: 0"));
    QCOMPARE(screen->label->text(), QString());
    QCOMPARE(screen->textBox->text(), QString());
    QCOMPARE(screen->grid->model()->rowCount(), 0);
    QCOMPARE(screen->source->fieldText(QStringLiteral("company")), QString());
}

void EngineTest::faultsGoToTheDataErrorBox_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("databaseFile");
    QTest::addColumn<QString>("messagePart");
    // An empty databaseFile keeps the fixture. "NOT_A_DB" is a marker that the test replaces with
    // a temporary file of 4096 'x' bytes. messagePart is searched regardless of case.
    QTest::newRow("missing table") << "select * from [no such table]" << QString() << "no such table";
    QTest::newRow("missing column") << "select [nothing] from [company_qry]" << QString() << "nothing";
    QTest::newRow("missing file") << "select * from [company_qry]" << "c:\\nowhere\\mandata.mdb" << "nowhere";
    QTest::newRow("not a database") << "select * from [company_qry]" << "NOT_A_DB" << "keine gültige Datenbank";
}

void EngineTest::faultsGoToTheDataErrorBox()
{
    QFETCH(QString, sql);
    QFETCH(QString, databaseFile);
    QFETCH(QString, messagePart);
    QTemporaryDir dir;
    if (databaseFile == QLatin1String("NOT_A_DB")) {
        databaseFile = dir.filePath(QStringLiteral("broken.mdb"));
        QFile f(databaseFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 4096 bytes of 'x' give a file with content that the engine must reject as not a
        // database.
        f.write(QByteArray(4096, 'x'));
    }
    auto* screen = new BoundScreen(sql);
    if (!databaseFile.isEmpty())
        state().databaseFile = databaseFile;
    Forms::loadAndShow(screen);
    // A fault while loading must produce exactly one box with the data error prefix, OK only and
    // the program's title. The wording may be the engine's own or a German sentence containing
    // "gibt es". The screen stays open with "Record: 0".
    QCOMPARE(boxes->shown.size(), 1);
    const MessageBoxRequest box = boxes->shown.first();
    QVERIFY2(box.text.startsWith(QLatin1String("Data error event hit err:")), qPrintable(box.text));
    QVERIFY2(box.text.contains(messagePart, Qt::CaseInsensitive) || box.text.contains(QLatin1String("gibt es")), qPrintable(box.text));
    QCOMPARE(box.style, int(Msg::OKOnly));
    QCOMPARE(box.title, QStringLiteral("VALDO '97 TRELVIK"));
    QCOMPARE(screen->bar->caption(), QStringLiteral("Record: 0"));
    QVERIFY(screen->isVisible());
    // Closing every connection here releases the broken or temporary file before dir removes it,
    // and leaves nothing open for the next row.
    Database::closeAll();
}

void EngineTest::silentDataErrorDeparture()
{
    // The designated initialisers switch off the position caption and the data error box. A
    // missing table then raises no box, and the caption holds a single blank instead of "Record:
    // 0".
    auto* screen = new BoundScreen(QStringLiteral("select * from [gone]"), {.positionCaption = false, .dataErrorBox = false});
    Forms::loadAndShow(screen);
    QVERIFY(boxes->shown.isEmpty());
    QCOMPARE(screen->bar->caption(), QStringLiteral(" "));
}

void EngineTest::explicitReopenRaises()
{
    auto* screen = new BoundScreen(QStringLiteral("select * from [company_qry] where [cat] = 'FX'"));
    Forms::loadAndShow(screen);
    screen->source->setRecordSource(QStringLiteral("select * from [gone]"));
    // A refresh the code calls itself hands the error back to the caller and shows no box, unlike
    // the first read at load time. The 25 FX rows read before stay in the source.
    QVERIFY(screen->source->refresh().failed());
    QVERIFY(boxes->shown.isEmpty());
    // The rows shown before stay.
    QCOMPARE(screen->source->rowCount(), 25);
}

void EngineTest::unreadableDatabaseNamesFileAndReason_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing" << "wurde nicht gefunden";
    QTest::newRow("a folder in its place") << "folder" << "ein Ordner";
    QTest::newRow("no permission to read") << "unreadable" << "keine Berechtigung";
    // Each reason is the German wording the error message must contain, next to the file's own
    // path.
    QTest::newRow("not a database") << "garbage" << "keine gültige Datenbank";
}

// A database file that cannot be read is told with its name and the reason.
void EngineTest::unreadableDatabaseNamesFileAndReason()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // The folder is opened to others as well as the owner. When the test runs as superuser and
    // switches to another user, that user can still reach the file, so only the file's own missing
    // permissions make it fail.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                  | QFile::ReadOther | QFile::ExeOther));
    const QString file = dir.filePath(QStringLiteral("mandata.mdb"));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("mandata.mdb")));
    } else if (kind != QLatin1String("missing")) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        // The file is closed before its permissions are removed, since the write was done through
        // this same QFile.
        f.close();
        if (kind == QLatin1String("unreadable"))
            QVERIFY(f.setPermissions({}));
    }
    RecordSource source(QStringLiteral("datPrimaryRS"));
    source.setDatabaseName(file);
    source.setRecordSource(QStringLiteral("select * from [company_qry]"));
    // The superuser reads every file: it opens this one as a user who may not.
    const bool asOtherUser = kind == QLatin1String("unreadable") && geteuid() == 0;
    if (asOtherUser)
        QVERIFY(seteuid(65534) == 0);
    const EngineError error = source.refresh();
    // The superuser identity comes back before the error is checked. A failing QVERIFY returns
    // from the function, and the remaining tests would otherwise run as the other user.
    if (asOtherUser)
        QVERIFY(seteuid(0) == 0);
    QVERIFY(error.failed());
    QVERIFY2(error.message.contains(file) && error.message.contains(reason), qPrintable(error.message));
}

// The engine would read a text only up to a NUL: such a text is not run at all.
void EngineTest::textWithANulIsNotRun()
{
    const auto db = Database::open(fixtureFile());
    QVERIFY(db.ok());
    // QChar(0) splits the text. If the engine stopped at the NUL, it would run only the first half
    // and return all FX rows. The query must instead fail with a message naming "Nullzeichen" and
    // return no rows.
    const QString sql = QStringLiteral("select [company] from [company_qry] where [cat] = 'FX'") + QChar(0)
                        + QStringLiteral(" and [company] = 'Firma 01'");
    const auto result = db.value->query(sql);
    QVERIFY(!result.ok());
    QCOMPARE(result.value.rowCount(), 0);
    QVERIFY2(result.error.message.contains(QStringLiteral("Nullzeichen")), qPrintable(result.error.message));
}

void EngineTest::hourglassFromMoveRequestToPositionChange()
{
    auto* screen = new BoundScreen(QStringLiteral("select * from [company_qry] where [cat] = 'FX'"));
    Forms::loadAndShow(screen);
    QList<MousePointer::Shape> during;
    // The handler records the pointer shape while the move is announced. Exactly one entry, with
    // MoveNext, shows that one click raises one willAction and that the hourglass is up by then.
    connect(screen->source, &RecordSource::willAction, this, [&](int action, int*) {
        QCOMPARE(action, int(RecordSource::MoveNext));
        during << MousePointer::current();
    });
    TestSupport::click(screen->bar, QStringLiteral("moveNext"));
    QCOMPARE(during, QList<MousePointer::Shape>{MousePointer::Hourglass});
    QCOMPARE(MousePointer::current(), MousePointer::Default);
    // An hourglass set by hand must not outlive the screen: unloading the form brings the pointer
    // back to Default.
    MousePointer::set(MousePointer::Hourglass);
    Forms::unload(screen);
    QCOMPARE(MousePointer::current(), MousePointer::Default);
}

void EngineTest::comboListRefillsAndKeepsText()
{
    RecordSource source(QStringLiteral("DataMainSrch"));
    source.setDatabaseName(state().databaseFile);
    BoundComboBox box;
    box.bindList(&source, QStringLiteral("index1"));
    // The text is set before the list has any entries. After the first fill it is still "Party",
    // which is also one of the entries.
    box.setText(QStringLiteral("Party"));
    source.setRecordSource(QStringLiteral("select distinct [index1] from indexes where [index1] <> '' order by [index1]"));
    QVERIFY(!source.refresh().failed());
    QCOMPARE(box.entries(), (QStringList{"Auto", "Notfall", "Party", "Telefon"}));
    QCOMPARE(box.text(), QStringLiteral("Party"));
    source.setRecordSource(QStringLiteral("select distinct [index1] from indexes where [index2]= 'Polizei'"));
    QVERIFY(!source.refresh().failed());
    // The second refill replaces the entries entirely with the new rows, leaving only "Notfall".
    QCOMPARE(box.entries(), QStringList{"Notfall"});
}

namespace {

// A select whose one column [index1] lists the entries in order.
QString entriesSql(const QStringList& entries)
{
    // An empty list still needs a column named index1, so a select that yields no rows is used.
    if (entries.isEmpty())
        return QStringLiteral("select '' as [index1] where 0");
    QStringList rows;
    for (const QString& e : entries)
        rows << QStringLiteral("('") + e + QStringLiteral("')");
    // For {"Auto", "Bahn"} this gives "select column1 as [index1] from (values
    // ('Auto'),('Bahn'))"; column1 is SQLite's name for the first column of a VALUES list.
    return QStringLiteral("select column1 as [index1] from (values ") + rows.join(QLatin1Char(','))
           + QStringLiteral(")");
}

}  // namespace

void EngineTest::comboListRefillAnnouncesOnlyChanges_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("picked");  // the entry picked before the refill, -1 for typed text
    const QStringList abc{"Auto", "Bahn", "Flug"};
    QTest::newRow("same entries") << abc << abc << -1;
    QTest::newRow("same entries, one picked") << abc << abc << 1;
    QTest::newRow("one entry differs") << abc << QStringList{"Auto", "Bus", "Flug"} << -1;
    QTest::newRow("picked entry differs") << abc << QStringList{"Auto", "Bus", "Flug"} << 1;
    QTest::newRow("more entries") << QStringList{"Auto"} << abc << -1;
    QTest::newRow("fewer entries, picked one gone") << abc << QStringList{"Auto"} << 2;
    QTest::newRow("emptied") << abc << QStringList() << -1;
    QTest::newRow("filled from empty") << QStringList() << abc << -1;
}

void EngineTest::comboListRefillAnnouncesOnlyChanges()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(int, picked);
    RecordSource source(QStringLiteral("DataMainSrch"));
    source.setDatabaseName(state().databaseFile);
    BoundComboBox box;
    box.bindList(&source, QStringLiteral("index1"));
    source.setRecordSource(entriesSql(before));
    QVERIFY(!source.refresh().failed());
    QCOMPARE(box.entries(), before);
    // The box starts either on a picked entry or on typed text "Ber" that matches no entry. Both
    // cases must end the same way after the refill.
    if (picked >= 0)
        box.setCurrentIndex(picked);
    else
        box.setText(QStringLiteral("Ber"));
    const QString typed = box.text();

    QAbstractItemModel* model = box.model();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    source.setRecordSource(entriesSql(after));
    QVERIFY(!source.refresh().failed());

    // After any refill the box keeps its text, including a picked entry's text, but no entry stays
    // picked: currentIndex is -1 even when the same entry is still there.
    QCOMPARE(box.entries(), after);
    QCOMPARE(box.text(), typed);
    QCOMPARE(box.currentIndex(), -1);
    // Only what changed is announced; the same entries leave the box alone.
    QCOMPARE(resets.size(), 0);
    // Growth is announced as one insert and shrinking as one removal. An entry change within the
    // common part is one dataChanged. abc to {"Auto"}: the common part is 1 and equal, so it gives
    // 0 changes and 1 removal. abc to {"Auto","Bus","Flug"}: the common part is 3 and differs, so
    // it gives 1 change.
    QCOMPARE(inserted.size(), after.size() > before.size() ? 1 : 0);
    QCOMPARE(removed.size(), after.size() < before.size() ? 1 : 0);
    const qsizetype common = std::min(before.size(), after.size());
    QCOMPARE(changed.size(), before.mid(0, common) == after.mid(0, common) ? 0 : 1);
}

void EngineTest::largeResultOpensWithoutWidgetsPerCell()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("large.mdb"));
    {
        const auto db = Database::create(file);
        QVERIFY(db.ok());
        QFile schema(qEnvironmentVariable("LUMENO_SOURCE_DIR") + QStringLiteral("/content/schema.sql"));
        QVERIFY(schema.open(QIODevice::ReadOnly));
        QVERIFY(!db.value->execute(QString::fromUtf8(schema.readAll())).failed());
        // Like numberedDatabase but with 100000 rows, so "Firma 000001" is first in company order
        // and phoneid 100000 is last.
        QVERIFY(!db.value->execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
            "INSERT INTO entries (phoneid, company, memo, CityName, CityDialCode, Phoneno, PhoneClass, cat, type) "
            "SELECT i, 'Firma ' || printf('%06d', i), 'Memo', 'Berlin', '(0 30)', i, 'Service', 'TR', 'A' FROM n")).failed());
    }
    state().databaseFile = file;
    QElapsedTimer timer;
    // The measured time covers opening, binding, the first read, showing the grid and handling its
    // pending events: all the user waits for before the first screen.
    timer.start();
    RecordSource source(QStringLiteral("EmergencyData"));
    source.setDatabaseName(file);
    source.setRecordSource(QStringLiteral("select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]where  [CAT] = 'TR'and [TYPE] ='A' order by [company]"));
    RecordGrid grid;
    grid.resize(700, 260);
    grid.bind(&source, RecordGrid::NoHeading);
    QVERIFY(!source.refresh().failed());
    grid.show();
    QCoreApplication::processEvents();
    const qint64 elapsed = timer.elapsed();
    qInfo("100000 rows opened and shown in %lld ms", elapsed);
    // The first screen needs the first page only.
    QCOMPARE(grid.model()->rowCount(), RecordSource::pageRows);
    QCOMPARE(grid.cellText(0, 0), QStringLiteral("Firma 000001"));
    // Scrolling to the last row read brings the next page.
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    QCOMPARE(grid.model()->rowCount(), 2 * RecordSource::pageRows);
    // A cell far down, and the count of every row, read on to it.
    QCOMPARE(grid.cellText(99999, 6), QStringLiteral("100000"));
    QCOMPARE(source.rowCount(), 100000);
    QCOMPARE(grid.model()->rowCount(), 100000);
    // Fewer than 50 child widgets for 100000 rows shows that the grid draws its cells rather than
    // holding a widget per cell.
    QVERIFY(grid.findChildren<QWidget*>().size() < 50);
    QVERIFY2(elapsed < 5000, "opening a large list must stay fast");
    Database::closeAll();
}

void EngineTest::cursorsOnOneTextReadApart()
{
    QTemporaryDir dir;
    const QString file = numberedDatabase(dir, 300);
    QVERIFY(!file.isEmpty());
    const auto db = Database::open(file);
    QVERIFY(db.ok());
    const QString sql = QString::fromLatin1(numberedList);
    for (int round = 0; round < 2; ++round) {  // the second round takes the statements back from the cache
        // Two cursors on the same SQL text are read unevenly, 120 and 7 rows, with a whole query
        // on that text in between. Each must keep its own place: a's row 120 must still be "Firma
        // 000121".
        auto first = db.value->openCursor(sql);
        auto second = db.value->openCursor(sql);
        QVERIFY(first.ok() && second.ok());
        RowSet a, b;
        a.setColumns(first.value->columns());
        b.setColumns(second.value->columns());
        QVERIFY(!first.value->fetch(a, 120).failed());
        QVERIFY(!second.value->fetch(b, 7).failed());
        // A whole query on the same text while both cursors are open.
        QCOMPARE(db.value->query(sql).value.rowCount(), 300);
        QVERIFY(!first.value->fetch(a, 1000).failed());
        QVERIFY(!second.value->fetch(b, 1000).failed());
        QVERIFY(first.value->atEnd() && second.value->atEnd());
        QCOMPARE(a.rowCount(), 300);
        QCOMPARE(b.rowCount(), 300);
        // The checked rows sit on both sides of each cursor's stopping points (6/7 and 119/120),
        // plus the first and last of 300.
        for (int r : {0, 6, 7, 119, 120, 299}) {
            QCOMPARE(a.text(r, 0), numbered(r + 1));
            QCOMPARE(b.text(r, 0), numbered(r + 1));
        }
    }
    Database::closeAll();
}

void EngineTest::likeRangesHoldEveryMatch()
{
    // Every text of up to three characters from letters that fold, sort and
    // compose in the tricky ways, against every pattern of a beginning and *.
    const QStringList letters = {"a", "A", "ä", "a\u0308", "s", "ß", "\u1E9E", "é", "l", "\u00B7", "'", "\u00AD",
                                 "\u0E40", "\u0E01"};
    QStringList texts = {""};
    // Each round extends every text so far by every letter. After three rounds the list holds
    // every text of up to three letters. removeDuplicates drops repeats, such as "" plus a letter,
    // which is already listed.
    for (int length = 0; length < 3; ++length) {
        const QStringList shorter = texts;
        for (const QString& t : shorter)
            for (const QString& l : letters)
                texts << t + l;
        texts.removeDuplicates();
    }
    QStringList patterns;
    // 14 letters give 14 one-letter patterns plus 14 × 14 × 4 = 784 two-letter ones, 798 in all.
    // Patterns for which rangeOf returns nothing are skipped.
    for (const QString& a : letters) {
        patterns << a + "*";
        for (const QString& b : letters)
            patterns << a + b + "*" << a + b + "?*" << a + b + "#*" << a + b + "[sß]*";
    }
    int ranges = 0;
    for (const QString& pattern : std::as_const(patterns)) {
        const auto range = LikeNarrowing::rangeOf(pattern);
        if (!range)
            continue;
        ++ranges;
        for (const QString& text : std::as_const(texts)) {
            if (!TextRules::like(text, pattern))
                continue;
            // The range is what narrowing adds to a query. Any text that matches the pattern but
            // falls outside low..high by TextRules::compare would be lost, so this must hold for
            // every matching text.
            QVERIFY2(TextRules::compare(range->low, text) <= 0 && TextRules::compare(text, range->high) <= 0,
                     qPrintable(QStringLiteral("'%1' matches '%2' outside the range").arg(text, pattern)));
        }
    }
    // At least 500 of the 798 patterns must yield a range, so the check above is not passed by
    // skipping most patterns.
    QVERIFY(ranges > 500);
    // The range ends before a wildcard, before characters it does not know,
    // and before a last character that could join the next one ("l·").
    const auto lowOf = [](const char* pattern) {
        const auto range = LikeNarrowing::rangeOf(QString::fromUtf8(pattern));
        return range ? range->low : QStringLiteral("(none)");
    };
    QCOMPARE(lowOf("Köln*"), QStringLiteral("Köln"));
    QCOMPARE(lowOf("Köl*"), QStringLiteral("Kö"));
    QCOMPARE(lowOf("Bad Ts?*"), QStringLiteral("Bad Ts"));
    QCOMPARE(lowOf("Stra\u1E9Ee*"), QStringLiteral("Stra"));
    QCOMPARE(lowOf("\u0E40\u0E01*"), QStringLiteral("(none)"));
    QCOMPARE(lowOf("*lin"), QStringLiteral("(none)"));
    QCOMPARE(lowOf("L*"), QStringLiteral("(none)"));
}

void EngineTest::likeNarrowingRewrites_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("narrowed");  // empty: as written
    // The high end of each range is the beginning followed by QChar(0xFFFF), written in the
    // expected texts as end.
    const QString end = QString(QChar(0xFFFF));
    // The rewrite keeps the original like and wraps it in parentheses, adding the beginning as a
    // lower and an upper bound. The result set is left to the like, and the bounds only allow an
    // index range. 'B?r*' keeps only "B", the part before the ?.
    QTest::newRow("city box") << "select distinct [index1] from indexes where [cityname]like 'Ber*'"
                              << "select distinct [index1] from indexes where ([cityname]like 'Ber*' and [cityname] >= 'Ber' and [cityname] <= 'Ber" + end + "')";
    QTest::newRow("no blank before the pattern") << "select distinct [index2] from indexes where [cityname] like'Ber*'"
                                                 << "select distinct [index2] from indexes where ([cityname] like'Ber*' and [cityname] >= 'Ber' and [cityname] <= 'Ber" + end + "')";
    QTest::newRow("and right after")
        << "select [company] from [company_qry] where ([company] like 'Frankreich*'and (([index1] = 'Botschaften')))"
        << "select [company] from [company_qry] where (([company] like 'Frankreich*' and [company] >= 'Frankreich' and [company] <= 'Frankreich" + end + "')and (([index1] = 'Botschaften')))";
    QTest::newRow("search with a wildcard inside")
        << "select [company] from [company_qry]where  ([index1] = 'Auto'  and [cityname] like 'B?r*') order by [company]"
        << "select [company] from [company_qry]where  ([index1] = 'Auto'  and ([cityname] like 'B?r*' and [cityname] >= 'B' and [cityname] <= 'B" + end + "')) order by [company]";
    QTest::newRow("apostrophe") << "select [company] from [company_qry] where [CityName] like 'Val d''*'"
                                << "select [company] from [company_qry] where ([CityName] like 'Val d''*' and [CityName] >= 'Val d''' and [CityName] <= 'Val d''" + end + "')";
    // not applies to the wrapped group as a whole, so it still negates the like with its range
    // attached.
    QTest::newRow("not before") << "select [company] from [company_qry] where not [cityname] like 'B*'"
                                << "select [company] from [company_qry] where not ([cityname] like 'B*' and [cityname] >= 'B' and [cityname] <= 'B" + end + "')";
    // These texts come back unchanged: a number column, a leading wildcard, a column or pattern
    // joined with ||, "not like", a like inside a string literal, and no like at all.
    QTest::newRow("a number column") << "select [company] from [company_qry] where [phoneid] like '1*'" << QString();
    QTest::newRow("a wildcard first") << "select [company] from [company_qry] where [cityname] like '*lin'" << QString();
    QTest::newRow("joined before") << "select [company] from [company_qry] where [cat] || [cityname] like 'TRB*'" << QString();
    QTest::newRow("joined after") << "select [company] from [company_qry] where [cityname] like 'B' || '*'" << QString();
    QTest::newRow("not like") << "select [company] from [company_qry] where [cityname] not like 'B*'" << QString();
    QTest::newRow("like in a text") << "select [company] from [company_qry] where [memo] = 'x like ''B*'''" << QString();
    QTest::newRow("no like") << "select [company] from [company_qry] where [cityname] = 'Bonn'" << QString();
}

void EngineTest::likeNarrowingRewrites()
{
    QFETCH(QString, sql);
    QFETCH(QString, narrowed);
    const auto db = Database::open(fixtureFile());
    QVERIFY(db.ok());
    // LikeNarrowing works on the open fixture's handle. The phoneid row shows the rewrite depends
    // on the column, not only on the text.
    const LikeNarrowing narrowing(db.value->handle());
    QCOMPARE(narrowing.rewrite(sql), narrowed.isEmpty() ? sql : narrowed);
}

void EngineTest::narrowedLikeFindsTheSameRows_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("indexed");
    // For these patterns the plan must read entries_city by range. For the patterns starting with
    // a wildcard, a ? or a set, it must not.
    for (const char* p : {"Ber*", "ber*", "BER*", "Bern*", "Mü*", "MÜ*", "Mu*", "Mue*", "Straß*", "STRAß*", "Stras*",
                          "Strass*", "Köl?*", "K[öo]*", "Val d'*", "B#*", "Ä*", "a*", "Z*"})
        QTest::newRow(p) << QString::fromUtf8(p) << true;
    for (const char* p : {"*", "*lin", "?er*", "[BK]*"})
        QTest::newRow(p) << QString::fromUtf8(p) << false;
}

void EngineTest::narrowedLikeFindsTheSameRows()
{
    QFETCH(QString, pattern);
    QFETCH(bool, indexed);
    const QStringList cities = {"Straße", "Strasse", "STRASSE", "Straßburg", "Strassburg", "Stra\u1E9Ee", "Berlin",
                                "BERLIN", "bergen", "Bern", "Ber", "Be", "Bes", "Béziers", "Mu\u0308nchen", "München",
                                "MÜNCHEN", "Munchen", "Muenchen", "Köln", "Koln", "Val d'Isère", "", "B1", "Ärzte",
                                "Aerzte", "ärger", "Zürich", "zz"};
    // One database for every row.
    static QTemporaryDir dir;
    // The static folder lives for the whole run, so the database is built only by the first row
    // and reused by the others.
    const QString file = dir.filePath(QStringLiteral("cities.mdb"));
    if (!QFile::exists(file)) {
        const auto db = Database::create(file);
        QFile schema(qEnvironmentVariable("LUMENO_SOURCE_DIR") + QStringLiteral("/content/schema.sql"));
        QVERIFY(db.ok() && schema.open(QIODevice::ReadOnly));
        QVERIFY(!db.value->execute(QString::fromUtf8(schema.readAll())).failed());
        // Many rows of other cities, so that an index range pays.
        QVERIFY(!db.value->execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
            "INSERT INTO entries (phoneid, company, CityName) SELECT i, 'Firma', 'Ort ' || i FROM n")).failed());
        for (int i = 0; i < cities.size(); ++i)
            QVERIFY(!db.value->execute(QStringLiteral("insert into entries (phoneid, company, CityName) values (%1, 'F', '%2')")
                                           .arg(10000 + i).arg(QString(cities.at(i)).replace("'", "''"))).failed());
        // One row has no city at all. No pattern may select it, and the expected list below never
        // contains it.
        QVERIFY(!db.value->execute(QStringLiteral("insert into entries (phoneid, company) values (20000, 'ohne Stadt')")).failed());
        QVERIFY(!db.value->execute(QStringLiteral("ANALYZE")).failed());
    }
    const auto db = Database::open(file);
    QVERIFY(db.ok());
    const QString sql = QStringLiteral("select [CityName] from [company_qry] where [cityname] like '%1' order by [phoneid]")
                            .arg(QString(pattern).replace("'", "''"));
    const auto [rows, error] = db.value->query(sql);
    QVERIFY2(!error.failed(), qPrintable(error.message));
    QStringList found, expected;
    for (int r = 0; r < rows.rowCount(); ++r)
        found << rows.text(r, 0);
    // The expected rows follow phoneid order: the Ort rows 1..3000 first, then the cities from
    // 10000 on. Whatever the narrowed SQL returns must equal what TextRules::like picks in memory,
    // with nothing lost and nothing added.
    for (int i = 1; i <= 3000; ++i)
        if (TextRules::like(QStringLiteral("Ort %1").arg(i), pattern))
            expected << QStringLiteral("Ort %1").arg(i);
    for (const QString& c : cities)
        if (TextRules::like(c, pattern))
            expected << c;
    QCOMPARE(found, expected);
    // The last column of each plan row is its detail text. The joined lines are searched for the
    // range step on entries_city.
    const RowSet plan = db.value->query(QStringLiteral("explain query plan ") + sql).value;
    QString steps;
    for (int r = 0; r < plan.rowCount(); ++r)
        steps += plan.text(r, plan.columnCount() - 1) + QLatin1Char('\n');
    // Comparing with == indexed makes an unexpected range step fail as well as a missing one.
    QVERIFY2(steps.contains(QLatin1String("entries_city (CityName>? AND CityName<?)")) == indexed, qPrintable(steps));
}

void EngineTest::listsReadIndexesInTheirOrder_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("index");
    // Each row pairs a program list text with the index, and its constraints, that the plan must
    // name.
    const QString kind2 = QStringLiteral("select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]");
    QTest::newRow("all emergencies") << kind2 + " where [phoneclass]= 'Notfall' and [cat] <>'sc'  order by [company]"
                                     << "entries_class_company (PhoneClass=?)";
    QTest::newRow("all emergencies by dial code")
        << kind2 + " where  [phoneclass] = 'Notfall' and [cat]<>'sc'  order by [Citydialcode]"
        << "entries_class_dialcode (PhoneClass=?)";
    QTest::newRow("all emergencies by city") << kind2 + " where  [phoneclass] = 'Notfall' and [cat]<>'sc' order by [CityName]"
                                             << "entries_class_city (PhoneClass=?)";
    QTest::newRow("category emergencies")
        << "select  [company], [memo], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]where [phoneclass] = 'Notfall' and [cat] = 'CM' order by [company]"
        << "entries_class (PhoneClass=? AND cat=?)";
    QTest::newRow("scenario") << kind2 + "where  ([index1] = 'Notfall' and [index2] = 'Polizei') order by [company]"
                              << "entries_terms (index1=? AND index2=?)";
    QTest::newRow("first box") << "select distinct [index1] from indexes where [index1] <> '' order by [index1]"
                               << "COVERING INDEX indexes_terms";
    QTest::newRow("second box by term") << "select distinct [index2] from indexes where [index1] ='Auto'"
                                        << "COVERING INDEX indexes_terms (index1=?)";
    QTest::newRow("city box by second") << "select distinct [cityname] from indexes where [cityname] <> '' and [index2] = 'Pannenhilfe'"
                                        << "COVERING INDEX indexes_second (index2=?)";
    // A rare beginning reads its index range; a common one is left to SQLite.
    QTest::newRow("first box by a rare city") << "select distinct [index1] from indexes where [cityname]like 'Dü*'"
                                              << "COVERING INDEX indexes_city (cityname>? AND cityname<?)";
    QTest::newRow("first box by a common city") << "select distinct [index1] from indexes where [cityname]like 'B*'"
                                                << "COVERING INDEX indexes_terms";
    QTest::newRow("search by a rare city") << kind2 + "where  ([cityname] like 'Dü*') order by [company]"
                                           << "entries_city (CityName>? AND CityName<?)";
    QTest::newRow("search by a common city") << kind2 + "where  ([cityname] like 'B*') order by [company]"
                                             << "entries_company";
    QTest::newRow("search by a term and a city") << kind2 + "where  ([index1] = 'Auto'  and [cityname] like 'B*') order by [company]"
                                                 << "entries_term1 (index1=?)";
    QTest::newRow("search by a second term") << kind2 + "where ([index2] = 'Polizei' ) order by [company]"
                                             << "entries_term2 (index2=?)";
}

void EngineTest::listsReadIndexesInTheirOrder()
{
    QFETCH(QString, sql);
    QFETCH(QString, index);
    // A database with the shares of the delivered one, large enough for the
    // planner to choose as it will for a grown one.
    static QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("grown.mdb"));
    // The static folder keeps the grown database for all rows. It is built once by the program
    // named in LUMENO_GROWDB from the schema and table files, and the test waits up to 60 seconds
    // for it to finish with exit code 0.
    if (!QFile::exists(file)) {
        QProcess grow;
        grow.start(qEnvironmentVariable("LUMENO_GROWDB"),
                   {qEnvironmentVariable("LUMENO_SOURCE_DIR") + "/content/schema.sql",
                    qEnvironmentVariable("LUMENO_SOURCE_DIR") + "/content/tables", "20000", file});
        QVERIFY(grow.waitForFinished(60000) && grow.exitCode() == 0);
    }
    const auto db = Database::open(file);
    QVERIFY(db.ok());
    const RowSet plan = db.value->query(QStringLiteral("explain query plan ") + sql).value;
    QString steps;
    for (int r = 0; r < plan.rowCount(); ++r)
        steps += plan.text(r, plan.columnCount() - 1) + QLatin1Char('\n');
    QVERIFY2(steps.contains(index), qPrintable(steps));
    // Read in the order shown: nothing is sorted before the first row, but
    // for the few rows of a rare beginning.
    if (!QByteArray(QTest::currentDataTag()).contains("rare"))
        QVERIFY2(!steps.contains(QLatin1String("TEMP B-TREE FOR ORDER BY")), qPrintable(steps));
}

void EngineTest::sourceReadsPagesAsNeeded()
{
    QTemporaryDir dir;
    const QString file = numberedDatabase(dir, 2000);
    QVERIFY(!file.isEmpty());
    RecordSource source(QStringLiteral("datPrimaryRS"));
    source.setDatabaseName(file);
    source.setRecordSource(QString::fromLatin1(numberedList));
    QSignalSpy fetched(&source, &RecordSource::rowsFetched);
    QVERIFY(!source.refresh().failed());
    // A refresh reads only the first page, pageRows rows, and canFetchMore reports more to come.
    QCOMPARE(source.fetchedRowCount(), RecordSource::pageRows);
    QVERIFY(source.canFetchMore());
    QCOMPARE(source.absolutePosition(), 0);
    // Moving past the rows read reads on.
    for (int i = 0; i < RecordSource::pageRows; ++i)
        source.moveNext();
    QCOMPARE(source.absolutePosition(), RecordSource::pageRows);
    QCOMPARE(source.fieldText(QStringLiteral("company")), numbered(RecordSource::pageRows + 1));
    QCOMPARE(fetched.size(), 1);
    // moveLast reads to the end: position 1999 holds phoneid 2000, and nothing is left to fetch.
    source.moveLast();
    QCOMPARE(source.absolutePosition(), 1999);
    QCOMPARE(source.fieldText(QStringLiteral("phoneid")), QStringLiteral("2000"));
    QVERIFY(!source.canFetchMore());
    QCOMPARE(source.rowCount(), 2000);
    // A re-open starts again with its first page.
    QVERIFY(!source.refresh().failed());
    QCOMPARE(source.fetchedRowCount(), RecordSource::pageRows);
    QCOMPARE(source.absolutePosition(), 0);
    // rows() and rowCount() mean every row.
    QCOMPARE(source.rows().rowCount(), 2000);
    QCOMPARE(source.rows().text(1999, 0), numbered(2000));
    Database::closeAll();
}

void EngineTest::sourcesOnOneTextReadApart()
{
    QTemporaryDir dir;
    const QString file = numberedDatabase(dir, 500);
    QVERIFY(!file.isEmpty());
    RecordSource one(QStringLiteral("one")), two(QStringLiteral("two"));
    RecordGrid gridOne, gridTwo;
    gridOne.bind(&one, RecordGrid::NoHeading);
    gridTwo.bind(&two, RecordGrid::NoHeading);
    for (RecordSource* s : {&one, &two}) {
        s->setDatabaseName(file);
        s->setRecordSource(QString::fromLatin1(numberedList));
        QVERIFY(!s->refresh().failed());
    }
    // The interleaving is the point. one reads a second page, two starts over, then each reads on.
    // one ends with three pages and two with two, and one's rows must still run in order,
    // untouched by two's reopen on the same text.
    one.fetchMore();
    QVERIFY(!two.refresh().failed());
    two.fetchMore();
    one.fetchMore();
    QCOMPARE(gridOne.model()->rowCount(), 3 * RecordSource::pageRows);
    QCOMPARE(gridTwo.model()->rowCount(), 2 * RecordSource::pageRows);
    for (int r = 0; r < 3 * RecordSource::pageRows; ++r)
        QCOMPARE(gridOne.cellText(r, 0), numbered(r + 1));
    // Asking two's grid for rows beyond its two pages reads on to them, and every seventh row must
    // still be in order.
    for (int r = 0; r < 500; r += 7)
        QCOMPARE(gridTwo.cellText(r, 0), numbered(r + 1));
    QCOMPARE(one.rowCount(), 500);
    QCOMPARE(two.rowCount(), 500);
    Database::closeAll();
}

void EngineTest::scrollingReachesTheLastRow()
{
    QTemporaryDir dir;
    const QString file = numberedDatabase(dir, 437);
    QVERIFY(!file.isEmpty());
    RecordSource source(QStringLiteral("EmergencyData"));
    source.setDatabaseName(file);
    source.setRecordSource(QString::fromLatin1(numberedList));
    RecordGrid grid;
    grid.resize(700, 260);
    grid.bind(&source, RecordGrid::NoHeading);
    QVERIFY(!source.refresh().failed());
    grid.show();
    QCoreApplication::processEvents();
    QCOMPARE(grid.model()->rowCount(), RecordSource::pageRows);
    // The user scrolls down until the list ends.
    for (int i = 0; i < 100 && source.canFetchMore(); ++i) {
        grid.scrollToBottom();
        QCoreApplication::processEvents();
    }
    QVERIFY(!source.canFetchMore());
    QCOMPARE(grid.model()->rowCount(), 437);
    QCOMPARE(grid.cellText(436, 0), numbered(437));
    grid.scrollToBottom();
    QCoreApplication::processEvents();
    // After the last scroll the row at index 436, the 437th and last, must be at least partly in
    // view.
    const QModelIndex last = grid.model()->index(436, 0);
    QVERIFY(grid.viewport()->rect().intersects(grid.visualRect(last)));
    Database::closeAll();
}

void EngineTest::databaseFileIsNeverWritten()
{
    const QString file = fixtureFile();
    const QByteArray before = digest(file);
    QVERIFY(!before.isEmpty());
    // Closing first means the open below is a fresh connection to the file.
    Database::closeAll();
    auto db = Database::open(file);
    QVERIFY(db.ok());
    QVERIFY(db.value->query(QStringLiteral("select * from [company_qry] order by [company]")).ok());
    // Both a delete and a schema change must fail on a database opened this way.
    QVERIFY(db.value->execute(QStringLiteral("delete from entries")).failed());
    QVERIFY(db.value->execute(QStringLiteral("create table x (a)")).failed());
    // The test's handle is dropped and every connection closed before the second digest, so
    // nothing held open can change the file afterwards.
    db.value.reset();
    Database::closeAll();
    QCOMPARE(digest(file), before);
    // Neither a rollback journal nor a write-ahead log may remain beside the file.
    QVERIFY(!QFile::exists(file + QStringLiteral("-journal")));
    QVERIFY(!QFile::exists(file + QStringLiteral("-wal")));
}

void EngineTest::backgroundDecodedOnce()
{
    // The fixture has no pictures; the program folder has.
    const QByteArray fixtureRoot = qgetenv("LUMENO_DRIVE_ROOT");
    // The scope guard restores the fixture's drive root on every way out of the function,
    // including a failed QVERIFY.
    qputenv("LUMENO_DRIVE_ROOT", qgetenv("LUMENO_SHIPPED_ROOT"));
    const auto restore = qScopeGuard([&] { qputenv("LUMENO_DRIVE_ROOT", fixtureRoot); });
    const QString background = state().programFolder + QStringLiteral("\\graphics\\background.ppm");
    const QImage first = Forms::picture(background);
    QVERIFY(!first.isNull());
    // Every screen shares the one decoded copy.
    QCOMPARE(Forms::picture(background).cacheKey(), first.cacheKey());
    QVERIFY(Forms::picture(state().programFolder + QStringLiteral("\\graphics\\none.png")).isNull());
}

void EngineTest::pictureFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("readable");
    // A P6 picture of 3 × 2 pixels with maxval 255 needs 3 × 2 × 3 = 18 sample bytes. One byte
    // fewer, 17, leaves it unreadable.
    const QByteArray samples("\x10\x20\x30\x40\x50\x60\x70\x80\x90\xa0\xb0\xc0\xd0\xe0\xf0\x01\x02\x03", 18);
    QTest::newRow("binary pixmap") << QByteArray("P6\n3 2\n255\n") + samples << true;
    // The head may hold a comment and any blanks between its fields. A single blank after maxval
    // ends the head.
    QTest::newRow("comment and blanks in the head") << QByteArray("P6 # drawn by hand\n 3\t2\n255 ") + samples << true;
    QTest::newRow("samples missing") << QByteArray("P6\n3 2\n255\n") + samples.left(17) << false;
    QTest::newRow("no samples") << QByteArray("P6\n3 2\n255\n") << false;
    // The text begins with "P6" but has no size or samples, so it must not be taken for a picture.
    QTest::newRow("not a picture") << QByteArray("P6 is what this text is about") << false;
    QTest::newRow("empty file") << QByteArray() << false;
    QImage png(3, 2, QImage::Format_RGB32);
    png.fill(QColor(10, 200, 30));
    png.setPixel(1, 1, qRgb(250, 0, 5));
    QByteArray pngBytes;
    QBuffer buffer(&pngBytes);
    buffer.open(QIODevice::WriteOnly);
    png.save(&buffer, "PNG");
    // A small PNG written with Qt checks that formats other than P6 also read.
    QTest::newRow("other formats") << pngBytes << true;
}

// A picture file reads as Qt's own readers read it, and a broken one reads as
// no picture at all.
void EngineTest::pictureFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, readable);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("picture"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(content);
    out.close();
    const QImage picture = PictureFile::read(file);
    QCOMPARE(!picture.isNull(), readable);
    if (readable) {
        // A readable file must give the same pixels Qt's own reader gives. Both sides are
        // converted to RGB32 so only the pixels are compared.
        const QImage expected = QImage(file).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), expected);
    }
    QVERIFY(PictureFile::read(dir.filePath(QStringLiteral("none"))).isNull());
}

void EngineTest::pictureScaling_data()
{
    QTest::addColumn<QSize>("size");
    // The source is 2 × 2: a b on top, c d below. For width 3, the target centres 0.5, 1.5 and 2.5
    // fall on source x 0.33, 1.0 and 1.67, giving "abb". The single pixel's centre falls on 1.0 in
    // both axes, giving d.
    QTest::addColumn<QStringList>("rows");  // the source pixel each target pixel shows, a letter each
    QTest::newRow("own size") << QSize(2, 2) << QStringList{"ab", "cd"};
    QTest::newRow("twice") << QSize(4, 4) << QStringList{"aabb", "aabb", "ccdd", "ccdd"};
    QTest::newRow("wider") << QSize(3, 2) << QStringList{"abb", "cdd"};
    QTest::newRow("one pixel") << QSize(1, 1) << QStringList{"d"};
    // A target with no width asks for no pixels, and the result must be a null image.
    QTest::newRow("empty") << QSize(0, 3) << QStringList{};
}

// Each target pixel shows the source pixel under its centre.
void EngineTest::pictureScaling()
{
    QFETCH(QSize, size);
    QFETCH(QStringList, rows);
    const QHash<QChar, QRgb> colours = {{u'a', qRgb(255, 0, 0)}, {u'b', qRgb(0, 255, 0)},
                                        {u'c', qRgb(0, 0, 255)}, {u'd', qRgb(9, 9, 9)}};
    // The source is built as RGB888 while the result must be RGB32, so the scaling also changes
    // the format.
    QImage source(2, 2, QImage::Format_RGB888);
    source.setPixel(0, 0, colours[u'a']);
    source.setPixel(1, 0, colours[u'b']);
    source.setPixel(0, 1, colours[u'c']);
    source.setPixel(1, 1, colours[u'd']);
    const QImage scaled = PictureFile::scaled(source, size);
    if (rows.isEmpty()) {
        QVERIFY(scaled.isNull());
        return;
    }
    QCOMPARE(scaled.size(), size);
    QCOMPARE(scaled.format(), QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            QCOMPARE(scaled.pixel(x, y), colours[rows[y][x]]);
}

// QTEST_MAIN creates the application object and runs every slot in order. The moc include supplies
// the Q_OBJECT code for the class declared in this file.
QTEST_MAIN(EngineTest)
#include "tst_engine.moc"
