// The shipped reference content: every list the menus offer finds entries,
// the search vocabularies find what they promise, the codes are the ones the
// screens decode, and the calendars are right.

#include "app/module1.h"
#include "base/paths.h"
#include "base/state.h"
#include "data/database.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

// Text values go between single quotes; a quote inside is doubled.
QString quoted(const QString& value)
{
    return QLatin1Char('\'') + QString(value).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

// The column sets of the result lists, as the query builder writes them.
QString selectHead(int kind)
{
    switch (kind) {
    case 1: return QStringLiteral("select  [company], [address],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]");
    case 2: return QStringLiteral("select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]");
    case 3: return QStringLiteral("select  [company], [memo], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]");
    case 4: return QStringLiteral("select  [company], [memo], [fax],[PhoneClass],[phoneid] from [company_qry]");
    case 5: return QStringLiteral("select  [company], [memo], [internet],[phoneid] from [company_qry]");
    }
    return {};
}

const QString searchHead = QStringLiteral(
    "select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]where ");

// Easter Sunday of the Gregorian calendar (Meeus/Jones/Butcher).
QDate easterSunday(int year)
{
    const int a = year % 19, b = year / 100, c = year % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31, day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

// The Wednesday before 23 November.
QDate repentanceDay(int year)
{
    QDate d(year, 11, 22);
    while (d.dayOfWeek() != 3)
        d = d.addDays(-1);
    return d;
}

}  // namespace

class ContentTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void everyListSubjectHasEntries_data();
    void everyListSubjectHasEntries();
    void serviceDialCodesAreUsed_data();
    void serviceDialCodesAreUsed();
    void emergencyListsHaveEntries_data();
    void emergencyListsHaveEntries();
    void allEmergencyNumbersLeaveOutScenarioEntries();

    void indexRowsFindEntries_data();
    void indexRowsFindEntries();
    void problemsFindEntries_data();
    void problemsFindEntries();

    void passportCodesAreDecoded_data();
    void passportCodesAreDecoded();
    void passportTableCoversTheWorld();
    void embassiesOfManyCountries();

    void holidaysFollowTheCalendar_data();
    void holidaysFollowTheCalendar();
    void schoolHolidaysOnePerState();
    void accessCodeMatrix();
    void fairsOfTheAcceptedYears();

private:
    RowSet run(const QString& sql);
    int count(const QString& sql) { return run(sql).rowCount(); }

    std::shared_ptr<Database> db;
};

void ContentTest::initTestCase()
{
    resetState();
    Module1::composePaths();
    const QString file = Paths::resolve(state().databaseFile);
    const auto opened = Database::open(file);
    db = opened.value;
    QVERIFY2(db, qPrintable(file + QStringLiteral(": ") + opened.error.message));
}

RowSet ContentTest::run(const QString& sql)
{
    auto [rows, error] = db->query(sql);
    if (error.failed())
        qWarning("%s\n  in: %s", qPrintable(error.message), qPrintable(sql));
    return rows;
}

// ------------------------------------------------------------ browse lists

void ContentTest::everyListSubjectHasEntries_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("kind");

    struct Subject { const char* category; const char* type; int kind; const char* caption; };
    static const Subject subjects[] = {
        {"TR", "A", 1, "Autovermietung"}, {"TR", "B", 2, "Automobilclub"}, {"TR", "C", 2, "Pannendienste"},
        {"TR", "D", 2, "Auto - Weitere"}, {"TR", "E", 2, "Flug - Reservierung"}, {"TR", "F", 2, "Flug - Gepäck"},
        {"TR", "G", 2, "Flug - Information"}, {"TR", "H", 2, "Flug - Weitere"}, {"TR", "I", 2, "Zug - Reservierung"},
        {"TR", "J", 2, "Zug - Gepäck"}, {"TR", "K", 2, "Zug - Information"}, {"TR", "L", 2, "Zug - Weitere"},
        {"TR", "M", 2, "Fähren"}, {"TR", "N", 1, "Taxi"}, {"TR", "O", 2, "Limousinen"}, {"TR", "P", 2, "Andere - Weitere"},
        {"CM", "A", 3, "D1"}, {"CM", "B", 3, "D2"}, {"CM", "C", 3, "E-Plus"}, {"CM", "D", 3, "Mobil - Weitere"},
        {"CM", "E", 3, "Telekom-Dienste"}, {"CM", "I", 3, "Auskunft"}, {"CM", "J", 4, "Fax-Service"},
        {"CM", "K", 5, "Internet/E-Mail"},
        {"CC", "A", 3, "EUROCARD"}, {"CC", "C", 3, "VISA"}, {"CC", "I", 3, "AMERICAN EXPRESS"}, {"CC", "K", 3, "Weitere"},
        {"SV", "A", 1, "Rohrbruch"}, {"SV", "B", 1, "Schlüsseldienste"}, {"SV", "C", 1, "Schädlings-Bekämpfung"},
        {"SV", "D", 1, "Umzüge"}, {"SV", "E", 1, "Kurierdienste"}, {"SV", "F", 1, "Arbeitsamt/Zeitarbeit"},
        {"SV", "G", 3, "Computer-Hardware"}, {"SV", "H", 3, "Computer-Software"}, {"SV", "I", 1, "Begleitservice"},
        {"SV", "J", 1, "Party Service"}, {"SV", "K", 3, "Blumen Service"}, {"SV", "L", 1, "Fundbüro"},
        {"WR", "Q", 3, "City-Wetter"}, {"WR", "R", 3, "Reisewetter"}, {"WR", "S", 3, "Wochenwetter"},
        {"WR", "T", 3, "Flugwetter"}, {"WR", "U", 3, "Wettervorhersage für Wetterfühlige"},
        {"WR", "V", 4, "Wetter-Fax-Service"}, {"WR", "W", 3, "Schneehöhen"}, {"WR", "X", 3, "Bundesländer-Wetter"},
        {"WR", "Y", 3, "Weitere"},
        {"TV", "Q", 3, "Hotel"}, {"TV", "R", 1, "Reisebüros/-agenturen"}, {"TV", "S", 3, "Last Minute Agenturen"},
        {"TV", "T", 2, "Visa Services"}, {"TV", "V", 2, "Botschaften/Konsulate in Deutschland"},
        {"EV", "S", 2, "Veranstaltungshinweise"}, {"EV", "T", 2, "Theaterprogrammansagen"},
        {"EV", "U", 1, "Theateranschriften"}, {"EV", "V", 1, "Kartenvorverkauf"}, {"EV", "W", 2, "Kinoprogrammansagen"},
        {"EV", "X", 1, "Kinoanschriften"}, {"EV", "Y", 2, "Sportinformationen"},
        {"EM", "Q", 2, "Polizei"}, {"EM", "R", 2, "Feuer"}, {"EM", "S", 2, "Vergiftung"}, {"EM", "T", 2, "Apotheke"},
        {"EM", "U", 2, "Arzt"}, {"EM", "V", 1, "Krankenhaus"}, {"EM", "W", 1, "Rettungsdienste"},
        {"EM", "X", 2, "Tropische Krankheiten"}, {"EM", "Y", 1, "Weitere"},
    };
    for (const Subject& s : subjects)
        QTest::addRow("%s %s %s", s.category, s.type, s.caption) << QString::fromLatin1(s.category)
                                                                << QString::fromLatin1(s.type) << s.kind;
}

void ContentTest::everyListSubjectHasEntries()
{
    QFETCH(QString, category);
    QFETCH(QString, type);
    QFETCH(int, kind);
    QString sql = selectHead(kind) + QStringLiteral("where ");
    if (kind == 5)
        sql += QStringLiteral("[Internet] <> ''");
    else
        sql += QStringLiteral(" [CAT] = '") + category + QStringLiteral("'and [TYPE] ='") + type + QStringLiteral("'");
    QVERIFY2(count(sql) >= 3, qPrintable(sql));
}

void ContentTest::serviceDialCodesAreUsed_data()
{
    QTest::addColumn<QString>("dialCode");
    for (const char* code : {"(01 30)", "(01 80 2)", "(01 80 3)", "(01 80 5)", "(01 90 1)", "(01 90 2)", "(01 90 3)",
                             "(01 90 4)", "(01 90 5)", "(01 90 6)", "(01 90 7)", "(01 90 8)", "(01 90 9)"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void ContentTest::serviceDialCodesAreUsed()
{
    QFETCH(QString, dialCode);
    QVERIFY(count(QStringLiteral("select [phoneid] from [company_qry] where [CityDialCode] = ") + quoted(dialCode)) > 0);
}

void ContentTest::emergencyListsHaveEntries_data()
{
    QTest::addColumn<QString>("sql");
    // The category emergency lists (kind 3, opened from the category menu).
    for (const char* category : {"TR", "CM", "CC"})
        QTest::addRow("Notfall %s", category)
            << selectHead(3) + QStringLiteral("where [phoneclass] = 'Notfall' and [cat] = '") + QLatin1String(category)
                   + QStringLiteral("'");
    // Every emergency subject has emergency numbers of its own.
    for (char type = 'Q'; type <= 'Y'; ++type)
        QTest::addRow("EM %c", type) << QStringLiteral(
            "select [phoneid] from [company_qry] where [phoneclass] = 'Notfall' and [cat] = 'EM' and [type] = '%1'")
                                            .arg(QLatin1Char(type));
}

void ContentTest::emergencyListsHaveEntries()
{
    QFETCH(QString, sql);
    QVERIFY2(count(sql) > 0, qPrintable(sql));
}

void ContentTest::allEmergencyNumbersLeaveOutScenarioEntries()
{
    const QString all = QStringLiteral("select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] "
                                       "from [company_qry] where [phoneclass]= 'Notfall' and [cat] <>'sc' ");
    const int listed = count(all);
    QVERIFY(listed > 0);
    const int every = count(QStringLiteral("select [phoneid] from [company_qry] where [phoneclass] = 'Notfall'"));
    const int scenario = count(QStringLiteral("select [phoneid] from [company_qry] where [phoneclass] = 'Notfall' and [cat] = 'sc'"));
    QVERIFY(scenario > 0);
    QCOMPARE(listed, every - scenario);
}

// ------------------------------------------------------------ searches

void ContentTest::indexRowsFindEntries_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("city");
    const RowSet rows = run(QStringLiteral("select [index1], [index2], [cityname] from indexes"));
    QVERIFY(rows.rowCount() > 0);
    for (int r = 0; r < rows.rowCount(); ++r)
        QTest::addRow("%s / %s / %s", qPrintable(rows.text(r, 0)), qPrintable(rows.text(r, 1)), qPrintable(rows.text(r, 2)))
            << rows.text(r, 0) << rows.text(r, 1) << rows.text(r, 2);
}

void ContentTest::indexRowsFindEntries()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, city);
    // The filter as the index search composes it; "Alle" is every city.
    QString mainClause, secondClause, cityClause;
    if (!first.isEmpty())
        mainClause = QStringLiteral(" ([index1] = ") + quoted(first);
    if (!second.isEmpty())
        secondClause = (mainClause.isEmpty() ? QStringLiteral("([index2] = ") : QStringLiteral("and [index2] = ")) + quoted(second);
    if (!city.isEmpty() && city != QLatin1String("Alle"))
        cityClause = (mainClause.isEmpty() && secondClause.isEmpty() ? QStringLiteral("([cityname] like ")
                                                                     : QStringLiteral("and [cityname] like "))
                     + quoted(city + QLatin1Char('*'));
    QVERIFY2(!(mainClause.isEmpty() && secondClause.isEmpty() && cityClause.isEmpty()), "a row without any term");
    const QString sql = searchHead + mainClause + QLatin1Char(' ') + secondClause + QLatin1Char(' ') + cityClause + QLatin1Char(')');
    QVERIFY2(count(sql) > 0, qPrintable(sql));
}

void ContentTest::problemsFindEntries_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("problem");
    const RowSet rows = run(QStringLiteral("select [Problemfälle], [Problemfälle2] from [Problems]"));
    QVERIFY(rows.rowCount() > 0);
    QHash<QString, int> perArea;
    for (int r = 0; r < rows.rowCount(); ++r) {
        ++perArea[rows.text(r, 0)];
        QTest::addRow("%s / %s", qPrintable(rows.text(r, 0)), qPrintable(rows.text(r, 1))) << rows.text(r, 0) << rows.text(r, 1);
    }
    QVERIFY(perArea.size() >= 10 && perArea.size() <= 20);
    for (int n : std::as_const(perArea))
        QVERIFY(n >= 1 && n <= 5);
}

void ContentTest::problemsFindEntries()
{
    QFETCH(QString, area);
    QFETCH(QString, problem);
    const QString sql = QStringLiteral("select  [company], [memo],[CityName],[CityDialCode], [Phoneno],[PhoneClass],[phoneid] "
                                       "from [company_qry]where ")
                        + QStringLiteral(" ([index1] = ") + quoted(area) + QLatin1Char(' ')
                        + QStringLiteral("and [index2] = ") + quoted(problem) + QLatin1Char(')');
    QVERIFY2(count(sql) > 0, qPrintable(sql));
}

// ------------------------------------------------------------ passports and embassies

void ContentTest::passportCodesAreDecoded_data()
{
    QTest::addColumn<QString>("pass");
    QTest::addColumn<QString>("visa");
    QTest::addColumn<QString>("malaria");
    QTest::addColumn<QString>("yellowFever");
    const RowSet rows = run(QStringLiteral("select * from [Paß_Gesundheit_Visum_Strom] Order by [Land]"));
    const int land = rows.columnIndex(QStringLiteral("Land"));
    QVERIFY(land >= 0);
    for (int r = 0; r < rows.rowCount(); ++r)
        QTest::addRow("%s", qPrintable(rows.text(r, land)))
            << rows.text(r, rows.columnIndex(QStringLiteral("Pass"))) << rows.text(r, rows.columnIndex(QStringLiteral("Visum")))
            << rows.text(r, rows.columnIndex(QStringLiteral("Malaria")))
            << rows.text(r, rows.columnIndex(QStringLiteral("Gelbfieber")));
}

void ContentTest::passportCodesAreDecoded()
{
    QFETCH(QString, pass);
    QFETCH(QString, visa);
    QFETCH(QString, malaria);
    QFETCH(QString, yellowFever);
    static const QSet<QString> passes{"P", "P1", "P2", "P3", "P6"};
    static const QSet<QString> visas{"", "O", "O*", "T/V"};
    static const QSet<QString> health{"", "E", "E*", "E**"};
    QVERIFY2(passes.contains(pass), qPrintable(pass));
    QVERIFY2(visas.contains(visa), qPrintable(visa));
    QVERIFY2(health.contains(malaria), qPrintable(malaria));
    QVERIFY2(health.contains(yellowFever), qPrintable(yellowFever));
}

void ContentTest::passportTableCoversTheWorld()
{
    QVERIFY(count(QStringLiteral("select * from [Paß_Gesundheit_Visum_Strom] Order by [Land]")) >= 120);
    // Lookup is by the exact name, letter case aside.
    QCOMPARE(count(QStringLiteral("select * from [Paß_Gesundheit_Visum_Strom] where land = 'ÖSTERREICH'")), 1);
}

void ContentTest::embassiesOfManyCountries()
{
    // The visa screen's embassy list, for every country of the passport table.
    const RowSet lands = run(QStringLiteral("select [Land] from [Paß_Gesundheit_Visum_Strom] Order by [Land]"));
    int withEmbassy = 0;
    for (int r = 0; r < lands.rowCount(); ++r) {
        const QString sql = QStringLiteral("select  [company],[address],[CityName],[citydialcode], [Phoneno],[phoneclass],[phoneid] "
                                           "from [company_qry] where ([company] like '")
                            + lands.text(r, 0) + QStringLiteral("*'and (([index1] = 'Botschaften') or ([index1] = 'Konsulate')))");
        if (count(sql) > 0)
            ++withEmbassy;
    }
    QVERIFY2(withEmbassy >= 40, qPrintable(QString::number(withEmbassy)));
    // Every embassy entry names a country of the passport table.
    const RowSet embassies = run(QStringLiteral("select [company] from [company_qry] where [cat] = 'TV' and [type] = 'V'"));
    QSet<QString> names;
    for (int r = 0; r < lands.rowCount(); ++r)
        names.insert(lands.text(r, 0));
    for (int r = 0; r < embassies.rowCount(); ++r) {
        const QString company = embassies.text(r, 0);
        QVERIFY2(names.contains(company.section(QLatin1Char(','), 0, 0)), qPrintable(company));
    }
}

// ------------------------------------------------------------ calendars and tables

void ContentTest::holidaysFollowTheCalendar_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("expected");
    // The screen's row labels, top to bottom.
    static const char* labels[] = {"Neujahr", "Heilige Drei Könige *", "Aschermittwoch", "Karfreitag", "Ostern",
                                   "Ostermontag", "Maifeiertag", "Christi Himmelfahrt", "Pfingstsonntag", "Pfingstmontag",
                                   "Fronleichnam *", "Tag der Deutschen Einheit", "Reformationstag *", "Allerheiligen *",
                                   "Allerseelen", "Buß- und Bettag", "Heiligabend *", "1. Weihnachtsfeiertag",
                                   "2. Weihnachtsfeiertag", "Silvester *"};
    for (int year = 1997; year <= 1999; ++year) {
        const QDate easter = easterSunday(year);
        const QDate dates[] = {QDate(year, 1, 1), QDate(year, 1, 6), easter.addDays(-46), easter.addDays(-2), easter,
                               easter.addDays(1), QDate(year, 5, 1), easter.addDays(39), easter.addDays(49),
                               easter.addDays(50), easter.addDays(60), QDate(year, 10, 3), QDate(year, 10, 31),
                               QDate(year, 11, 1), QDate(year, 11, 2), repentanceDay(year), QDate(year, 12, 24),
                               QDate(year, 12, 25), QDate(year, 12, 26), QDate(year, 12, 31)};
        for (int row = 0; row < 20; ++row)
            QTest::addRow("%d %s", year, labels[row]) << row << year << dates[row].toString(QStringLiteral("dd.MM.yyyy"));
    }
}

void ContentTest::holidaysFollowTheCalendar()
{
    QFETCH(int, row);
    QFETCH(int, year);
    QFETCH(QString, expected);
    const RowSet rows = run(QStringLiteral("Select [1997], [1998], [1999]from redletterdays"));
    QCOMPARE(rows.rowCount(), 20);
    QCOMPARE(rows.text(row, year - 1997), expected);
}

void ContentTest::schoolHolidaysOnePerState()
{
    const RowSet rows = run(QStringLiteral(
        "SELECT [Weihnachten 97/98], [Frühjahr 98], [Ostern 98], [Pfingsten 98], [Sommer 98], [Herbst 98], "
        "[Weihnachten 98/99] from [schulferien Deutschland]"));
    QCOMPARE(rows.rowCount(), 16);
    QCOMPARE(rows.columnCount(), 7);
    static const QRegularExpression period(QStringLiteral("^(-|\\d\\d\\.\\d\\d\\.(-\\d\\d\\.\\d\\d\\.)?)$"));
    for (int r = 0; r < rows.rowCount(); ++r)
        for (int c = 0; c < rows.columnCount(); ++c)
            QVERIFY2(period.match(rows.text(r, c)).hasMatch(), qPrintable(rows.text(r, c)));
    // Bayern, the second label, always starts its summer last.
    auto summerStart = [&](int r) {
        const QString s = rows.text(r, 4);
        return s.mid(3, 2).toInt() * 100 + s.left(2).toInt();
    };
    for (int r = 0; r < rows.rowCount(); ++r)
        QVERIFY(summerStart(1) >= summerStart(r));
}

void ContentTest::accessCodeMatrix()
{
    const RowSet rows = run(QStringLiteral("select [1],[2],[3],[4],[5],[6],[7],[8],[9],[10],[11],[12],[13],[14],[15],[16],"
                                           "[17],[18],[19] from [Area code Inter]"));
    QCOMPARE(rows.rowCount(), 20);
    QCOMPARE(rows.columnCount(), 19);
    // Row 0 heads the columns; row r + 1 is the country of column r.
    for (int r = 1; r < 20; ++r)
        QCOMPARE(rows.text(r, r - 1), QStringLiteral("-"));
    const int germany = 5;  // Deutschland, the fifth country
    for (int c = 0; c < 19; ++c)
        if (c != germany - 1)
            QVERIFY2(rows.text(germany, c).startsWith(QLatin1String("00")), qPrintable(rows.text(germany, c)));
    QCOMPARE(rows.text(germany, 0), QStringLiteral("00 43"));
}

void ContentTest::fairsOfTheAcceptedYears()
{
    for (const char* year : {"1998", "1999", "2000", "2001"}) {
        const int n = count(QStringLiteral("select [Company],[Anfang],[Ende],[CityName],[Memo] from [Messetermine] where [Jahr]='")
                            + QLatin1String(year) + QStringLiteral("' order by [Company]"));
        QVERIFY2(n >= 15 && n <= 25, year);
    }
    QVERIFY(count(QStringLiteral("select distinct jahr from [Messetermine] ")) >= 5);
}

QTEST_MAIN(ContentTest)
#include "tst_content.moc"
