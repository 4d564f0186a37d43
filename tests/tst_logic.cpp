// The program's logic without widgets: the lists the searches ask for, the
// complete select of a list request, the detail selects, the visa code
// tables and selects, the call costs. Links Qt Core, the engine and the
// SQL libraries only; the selects run on the test fixture.

#include "base/listrequest.h"
#include "base/state.h"
#include "base/typedtext.h"
#include "data/database.h"
#include "menus/searchsql.h"
#include "reference/visarules.h"
#include "results/callcosts.h"
#include "results/resultsql.h"

#include <QTest>

// Each slot that has a matching _data slot runs once per row added there. The fixture() helper
// serves the slots that run selects against the test database.
class LogicTest : public QObject {
    Q_OBJECT
private slots:
    void indexSearch_data();
    void indexSearch();
    void scenarioSearch_data();
    void scenarioSearch();
    void listSql_data();
    void listSql();
    void recordingKeepsWhatTheRequestLeavesOpen();
    void detailSelectOpensTheLinesEntry_data();
    void detailSelectOpensTheLinesEntry();
    void visaCodeTables_data();
    void visaCodeTables();
    void embassySelectNamesTheCountryOnly();
    void costLines_data();
    void costLines();
    void typedTextQuotedShort_data();
    void typedTextQuotedShort();

private:
    // Each call opens the fixture database anew, so a loop that calls it once per line opens it
    // once per line.
    std::shared_ptr<Database> fixture();
};

namespace {

// The select head the index search must hand back, compared character for character. Blanks
// therefore matter: there is none between [company_qry] and where, and the filter is appended
// straight after the head.
const QString searchHead =
    QStringLiteral("select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]where ");

}  // namespace

std::shared_ptr<Database> LogicTest::fixture()
{
    auto db = Database::open(QStringLiteral(LUMENO_FIXTURE_DATABASE));
    // qFatal ends the whole run rather than failing one row, since none of the selects below can
    // run without the database.
    if (!db.ok())
        qFatal("The fixture database cannot be opened: %s", qPrintable(db.error.message));
    return db.value;
}

void LogicTest::indexSearch_data()
{
    QTest::addColumn<QString>("main");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("city");
    // The filter column is a bare string, so "-" is the marker for an empty std::optional.
    QTest::addColumn<QString>("filter");  // "-": no list is asked for
    QTest::addColumn<QString>("title");
    QTest::newRow("nothing chosen") << "" << "" << "" << "-" << "";
    QTest::newRow("the city Alle alone") << "" << "" << "Alle" << "-" << "";
    QTest::newRow("first only") << "Auto" << "" << "" << " ([index1] = 'Auto'  )" << "Auto";
    // A city alone gives a like pattern ending in *, with two leading blanks where the absent
    // index terms would have stood.
    QTest::newRow("city opens the bracket") << "" << "" << "Ber" << "  ([cityname] like 'Ber*')" << "Ber";
    QTest::newRow("second joins the first") << "Auto" << "Taxi" << "" << " ([index1] = 'Auto' and [index2] = 'Taxi' )"
                                            << "Auto, Taxi";
    // The city Alle adds no condition: the filter is the same shape as "first only", with the two
    // blanks left by the empty second and city slots.
    QTest::newRow("Alle beside a term") << "Notfall" << "" << "Alle" << " ([index1] = 'Notfall'  )" << "Notfall";
    // In the filter each apostrophe becomes two. The title keeps the text as typed and joins the
    // non-empty terms with ", ".
    QTest::newRow("apostrophes are doubled in the select, kept in the title")
        << "" << "Children's Party" << "Val d'Is" << " ([index2] = 'Children''s Party' and [cityname] like 'Val d''Is*')"
        << "Children's Party, Val d'Is";
}

void LogicTest::indexSearch()
{
    QFETCH(QString, main);
    QFETCH(QString, second);
    QFETCH(QString, city);
    QFETCH(QString, filter);
    QFETCH(QString, title);
    const std::optional<ListRequest> request = SearchSql::indexSearch(main, second, city);
    // A request must exist exactly when the row expects a filter.
    QCOMPARE(request.has_value(), filter != "-");
    if (!request)
        return;
    QCOMPARE(request->filter, filter);
    QCOMPARE(request->title, title);
    // These fields are fixed for every index search; only filter and title depend on what was
    // typed.
    QCOMPARE(request->select, searchHead);
    QCOMPARE(request->gridKind, qint16(2));
    QCOMPARE(request->queryKind, qint16(2));
    QCOMPARE(request->typeCode, QStringLiteral("Search"));
    QCOMPARE(request->openedFrom, QStringLiteral("frmsearch"));
    // The complete select runs, whatever was typed.
    const auto rows = fixture()->query(ResultSql::listSql(*request, SharedState{}));
    QVERIFY2(!rows.error.failed(), qPrintable(rows.error.message));
}

void LogicTest::scenarioSearch_data()
{
    QTest::addColumn<QString>("main");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("filter");  // "-": no list is asked for
    // Both terms are joined with a single "and" and no trailing blanks, unlike the index search.
    QTest::newRow("both") << "Auto" << "Panne" << " ([index1] = 'Auto' and [index2] = 'Panne')";
    QTest::newRow("apostrophe") << "Reise" << "Pass verloren's" << " ([index1] = 'Reise' and [index2] = 'Pass verloren''s')";
    // The scenario search needs both terms; either one alone yields no request.
    QTest::newRow("area only") << "Auto" << "" << "-";
    QTest::newRow("problem only") << "" << "Feuer" << "-";
}

void LogicTest::scenarioSearch()
{
    QFETCH(QString, main);
    QFETCH(QString, second);
    QFETCH(QString, filter);
    const std::optional<ListRequest> request = SearchSql::scenarioSearch(main, second);
    QCOMPARE(request.has_value(), filter != "-");
    // The begun request is checked on every row, including those that yield no request. Its head
    // differs from searchHead: it has no blank between [CityName], and [CityDialCode].
    const ListRequest begun = SearchSql::scenarioSearchBegun();
    QCOMPARE(begun.select, QStringLiteral("select  [company], [memo],[CityName],[CityDialCode], [Phoneno],[PhoneClass],"
                                          "[phoneid] from [company_qry]where "));
    QCOMPARE(begun.openedFrom, QStringLiteral("frmprobm"));
    QCOMPARE(begun.typeCode, QStringLiteral("Search"));
    if (!request)
        return;
    QCOMPARE(request->select, begun.select);
    QCOMPARE(request->filter, filter);
    // The title is always the two terms joined by ", ", since both are required.
    QCOMPARE(request->title, main + ", " + second);
}

void LogicTest::listSql_data()
{
    QTest::addColumn<QString>("select");
    QTest::addColumn<QString>("filter");
    // Held as int for the test table and narrowed to qint16 when the request is filled.
    QTest::addColumn<int>("queryKind");
    QTest::addColumn<QString>("typeCode");
    QTest::addColumn<QString>("openedFrom");
    QTest::addColumn<QString>("sql");
    // The heads come from ResultSql::head itself, so these rows check how the where clause and
    // order are composed, not the head text.
    const QString head1 = ResultSql::head(1), head3 = ResultSql::head(3);
    // The state holds category "TR", type "A", query kind 1.
    QTest::newRow("a select as given, then its filter")
        << searchHead << " ([index1] = 'Auto'  )" << 2 << "Search" << "frmsearch"
        << searchHead + " ([index1] = 'Auto'  ) order by [company]";
    // An empty select with kind 0 takes the state's kind 1, category TR and type A, giving head(1)
    // + "where  [CAT] = 'TR'and [TYPE] ='A'" + " order by [company]".
    QTest::newRow("composed from the state's category and type")
        << "" << "" << 0 << "" << "" << head1 + "where  [CAT] = 'TR'and [TYPE] ='A' order by [company]";
    // Kind 3 and type B set on the request win over the state's kind 1 and type A.
    QTest::newRow("the request's kind and type over the state's")
        << "" << "" << 3 << "B" << "" << head3 + "where  [CAT] = 'TR'and [TYPE] ='B' order by [company]";
    // When the request is opened from frmsubEM, the where asks for the category's Notfall class,
    // and the type plays no part.
    QTest::newRow("the category's emergencies")
        << "" << "" << 3 << "" << "frmsubEM" << head3 + "where [phoneclass] = 'Notfall' and [cat] = 'TR' order by [company]";
    // With kind 7 the expected select is head(1) with no where clause, only the order.
    QTest::newRow("no column set: every entry") << "" << "" << 7 << "" << "" << head1 + " order by [company]";
}

void LogicTest::listSql()
{
    QFETCH(QString, select);
    QFETCH(QString, filter);
    QFETCH(int, queryKind);
    QFETCH(QString, typeCode);
    QFETCH(QString, openedFrom);
    QFETCH(QString, sql);
    // The state is seeded with values no request row uses, so any write by listSql would show in
    // the checks below.
    SharedState s;
    s.categoryCode = QStringLiteral("TR");
    s.typeCode = QStringLiteral("A");
    s.queryKind = 1;
    s.openedFrom = QStringLiteral("earlier");
    const SharedState before = s;
    ListRequest request;
    request.select = select;
    request.filter = filter;
    request.queryKind = qint16(queryKind);
    request.typeCode = typeCode;
    request.openedFrom = openedFrom;
    QCOMPARE(ResultSql::listSql(request, s), sql);
    // Composing writes nothing: the state changes only when the list is recorded.
    QCOMPARE(s.typeCode, before.typeCode);
    QCOMPARE(s.queryKind, before.queryKind);
    QCOMPARE(s.openedFrom, before.openedFrom);
    QCOMPARE(s.resultSql, before.resultSql);
}

// The request leaves queryKind and typeCode unset. record must keep the state's 4 and "C", while
// taking sql, title, gridKind and openedFrom from the request and clearing searchFilter.
void LogicTest::recordingKeepsWhatTheRequestLeavesOpen()
{
    SharedState s;
    s.typeCode = QStringLiteral("C");
    s.queryKind = 4;
    s.gridKind = 4;
    s.searchFilter = QStringLiteral(" (left over)");
    ListRequest request;
    request.select = QStringLiteral("select x");
    request.title = QStringLiteral("Alle Notfall Nummern");
    request.gridKind = 2;
    request.openedFrom = QStringLiteral("frmVisa");
    request.openedFromAfterShown = QStringLiteral("frmEmb");
    ListRequests::record(s, request, QStringLiteral("select x order by [company]"));
    QCOMPARE(s.resultSql, QStringLiteral("select x order by [company]"));
    QCOMPARE(s.resultTitle, request.title);
    QCOMPARE(s.searchFilter, QString());
    QCOMPARE(s.gridKind, qint16(2));
    QCOMPARE(s.queryKind, qint16(4));
    QCOMPARE(s.typeCode, QStringLiteral("C"));
    QCOMPARE(s.openedFrom, QStringLiteral("frmVisa"));
    // recordShown replaces openedFrom with the request's openedFromAfterShown, here frmVisa
    // becoming frmEmb.
    ListRequests::recordShown(s, request);
    QCOMPARE(s.openedFrom, QStringLiteral("frmEmb"));
}

void LogicTest::detailSelectOpensTheLinesEntry_data()
{
    QTest::addColumn<int>("kind");
    for (int kind = 1; kind <= 5; ++kind)
        QTest::addRow("kind %d", kind) << kind;
}

void LogicTest::detailSelectOpensTheLinesEntry()
{
    QFETCH(int, kind);
    // Every line's key cell selects the line's own entry.
    const auto list = fixture()->query(ResultSql::head(kind) + QStringLiteral(" order by [phoneid]"));
    QVERIFY2(!list.error.failed(), qPrintable(list.error.message));
    QVERIFY(list.value.rowCount() > 0);
    // keyColumn must point at the phoneid column of that kind's head. Its text, appended to
    // detailSelectHead, completes the detail select.
    const int key = ResultSql::keyColumn(kind);
    QCOMPARE(list.value.columns().at(key).toLower(), QStringLiteral("phoneid"));
    for (int row = 0; row < list.value.rowCount(); ++row) {
        const auto entry = fixture()->query(ResultSql::detailSelectHead(kind) + list.value.text(row, key));
        QVERIFY2(!entry.error.failed(), qPrintable(entry.error.message));
        // The detail select must find exactly one entry, and it must be the line's own: its
        // company equals the list line's first cell.
        QCOMPARE(entry.value.rowCount(), 1);
        QCOMPARE(entry.value.text(0, entry.value.columnIndex(QStringLiteral("company"))), list.value.text(row, 0));
    }
    // Kinds outside 1 to 5 give -1 for the key column and an empty detail head.
    QCOMPARE(ResultSql::keyColumn(0), -1);
    QCOMPARE(ResultSql::detailSelectHead(6), QString());
}

void LogicTest::visaCodeTables_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    // Expected decodings per table; an empty text means the code is not known. Matching is exact:
    // a different case, a surrounding blank, or a code from another table (P under visa, O under
    // health) each give an empty text.
    const struct { const char* table; const char* code; const char* text; } rows[] = {
        {"passport", "P", "gültiger Reisepass"},
        {"passport", "P1", "mindestens 1 Monat über das Reisedatum gültigen Pass"},
        {"passport", "P2", "mindestens 2 Monate über das Reisedatum gültigen Pass"},
        {"passport", "P3", "mindestens 3 Monate über das Reisedatum gültigen Pass"},
        {"passport", "P6", "mindestens 6 Monate über das Reisedatum gültigen Pass"},
        {"passport", "p1", ""},
        {"passport", "P1 ", ""},
        {"passport", " P1", ""},
        {"passport", "P4", ""},
        {"passport", "", ""},
        {"visa", "O", "obligatorisch"},
        {"visa", "O*", "Pass darf keinen Stempel von Israel enthalten"},
        {"visa", "T/V", "Touristenkarte / Visumpflicht ab 3 Monaten"},
        {"visa", "o", ""},
        {"visa", "t/v", ""},
        {"visa", "T/V ", ""},
        {"visa", "P", ""},
        {"health", "E", "empfohlen"},
        {"health", "E*", "empfohlen für Aufenthalte in tropischen Gebieten / Landesinnern"},
        {"health", "E**", "empfohlen für Teilnehmer der Senegal/Gambia-Rundreise"},
        {"health", "e", ""},
        {"health", "E* ", ""},
        {"health", "E***", ""},
        {"health", "O", ""},
    };
    // Row names join table and code. Codes are ASCII and read as Latin-1, while the texts hold
    // umlauts and are read as UTF-8.
    for (const auto& r : rows)
        QTest::addRow("%s '%s'", r.table, r.code) << QString::fromLatin1(r.table) << QString::fromLatin1(r.code)
                                                  << QString::fromUtf8(r.text);
}

void LogicTest::visaCodeTables()
{
    QFETCH(QString, table);
    QFETCH(QString, code);
    QFETCH(QString, text);
    // The table name picks the decoder; any name other than passport or visa goes to healthText.
    const QString decoded = table == QLatin1String("passport") ? VisaRules::passportText(code)
                            : table == QLatin1String("visa")   ? VisaRules::visaText(code)
                                                               : VisaRules::healthText(code);
    QCOMPARE(decoded, text);
}

void LogicTest::embassySelectNamesTheCountryOnly()
{
    // "Niger" begins "Nigeria" too; the second index term tells them apart.
    QCOMPARE(VisaRules::embassySql(QStringLiteral("Niger")),
             QStringLiteral("select  [company],[address],[CityName],[citydialcode], [Phoneno],[phoneclass],[phoneid] "
                            "from [company_qry] where ([company] like 'Niger*'and (([index1] = 'Botschaften') or "
                            "([index1] = 'Konsulate'))) and [index2] = 'Niger'"));
    // One country holds an apostrophe and the other begins another country's name. Both its
    // embassy select and its lookup select must run on the fixture without a database error.
    for (const QString& country : {QStringLiteral("Côte d'Ivoire"), QStringLiteral("Niger")}) {
        for (const QString& sql : {VisaRules::embassySql(country), VisaRules::lookupSql(country)}) {
            const auto rows = fixture()->query(sql);
            QVERIFY2(!rows.error.failed(), qPrintable(sql + ": " + rows.error.message));
        }
    }
}

void LogicTest::costLines_data()
{
    QTest::addColumn<QString>("dialCode");
    QTest::addColumn<QString>("cost");
    // The dial code is matched as written, in parentheses with blanks between the digit groups;
    // "(0130)" without blanks gives an empty line.
    QTest::newRow("0130") << "(01 30)" << "Nulltarif";
    QTest::newRow("01802") << "(01 80 2)" << "0,12 DM / Gespräch";
    QTest::newRow("01803") << "(01 80 3)" << "0,24 DM / Minute -  Zeittakt 30 Sek. / 0,12 DM";
    QTest::newRow("01805") << "(01 80 5)" << "0,48 DM / Minute -  Zeittakt 15 Sek. / 0,12 DM";
    // Codes that share a tariff are added in a loop, each row named by its own code.
    for (const char* c : {"(01 90 4)", "(01 90 6)"})
        QTest::newRow(c) << c << "0,84 DM / Minute -  Zeittakt 9 Sek. / 0,12 DM";
    for (const char* c : {"(01 90 1)", "(01 90 2)", "(01 90 3)", "(01 90 5)"})
        QTest::newRow(c) << c << "1,20 DM / Minute -  Zeittakt 6 Sek. / 0,12 DM";
    for (const char* c : {"(01 90 7)", "(01 90 9)"})
        QTest::newRow(c) << c << "2,40 DM / Minute -  Zeittakt 3 Sek. / 0,12 DM";
    QTest::newRow("01908") << "(01 90 8)" << "3,60 DM / Minute -  Zeittakt 2 Sek. / 0,12 DM";
    // A dial code outside the tariff table, and an empty one, both give an empty line.
    QTest::newRow("ordinary") << "(0 30)" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("without blanks") << "(0130)" << "";
}

void LogicTest::costLines()
{
    QFETCH(QString, dialCode);
    QFETCH(QString, cost);
    QCOMPARE(CallCosts::line(dialCode), cost);
}

void LogicTest::typedTextQuotedShort_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("quoted");
    // The limit is 40 characters. Forty a's stay whole, while 41 become 39 a's plus an ellipsis,
    // which keeps the result at 40.
    const QString forty(40, QLatin1Char('a'));
    QTest::newRow("short") << "Köln" << "Köln";
    QTest::newRow("forty characters whole") << forty << forty;
    QTest::newRow("longer: elided") << forty + "b" << QString(39, QLatin1Char('a')) + QChar(0x2026);
    // An emoji is two UTF-16 units: it is kept whole or not at all.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // 38 a's, the emoji's two units and bbb make 43 units. A cut at 39 would fall inside the
    // emoji, so it is dropped and 38 a's plus the ellipsis remain.
    QTest::newRow("no half character") << QString(38, QLatin1Char('a')) + emoji + "bbb"
                                       << QString(38, QLatin1Char('a')) + QChar(0x2026);
}

void LogicTest::typedTextQuotedShort()
{
    QFETCH(QString, typed);
    QFETCH(QString, quoted);
    QCOMPARE(TypedText::shortened(typed), quoted);
}

// QTEST_GUILESS_MAIN creates only a QCoreApplication, so nothing these tests call may create
// widgets.
QTEST_GUILESS_MAIN(LogicTest)
#include "tst_logic.moc"
