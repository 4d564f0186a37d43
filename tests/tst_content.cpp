// The shipped reference content: every list the menus offer finds entries,
// the search vocabularies find what they promise, the codes are the ones the
// screens decode, and the calendars are right.

#include "testsupport.h"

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
    // Doubles every single quote and wraps the result in quotes, so a name such as O'Neil becomes
    // 'O''Neil' and cannot end the SQL string early. The copy made by QString(value) lets
    // replace() work on a const argument.
    return QLatin1Char('\'') + QString(value).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

// The column sets of the result lists, as the query builder writes them.
QString selectHead(int kind)
{
    // Each kind chooses the columns of one list layout; all five end at the table name, so callers
    // append their own "where ". Kinds 1 and 2 differ only in address against memo, and 3 to 5
    // drop the city columns step by step.
    switch (kind) {
    case 1: return QStringLiteral("select  [company], [address],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]");
    case 2: return QStringLiteral("select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]");
    case 3: return QStringLiteral("select  [company], [memo], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]");
    case 4: return QStringLiteral("select  [company], [memo], [fax],[PhoneClass],[phoneid] from [company_qry]");
    case 5: return QStringLiteral("select  [company], [memo], [internet],[phoneid] from [company_qry]");
    }
    // Any kind outside 1 to 5 gives an empty head, so a query built on it has no select clause and
    // fails in the database rather than here.
    return {};
}

// The same columns as kind 2, with "where " already attached directly after the table name, as the
// index and problem searches build their queries.
const QString searchHead = QStringLiteral(
    "select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]where ");

// The embassies and consulates of one country, as the visa screen lists them:
// the second index term names the country, so "Niger" never lists Nigeria.
QString embassyListSql(const QString& country)
{
    // Matches the first index term exactly against both mission kinds and the second exactly
    // against the country. An exact match rather than like is why a shorter country name cannot
    // pull in a longer one that begins with it.
    return QStringLiteral("select  [company],[address],[CityName],[citydialcode], [Phoneno],[phoneclass],[phoneid] "
                          "from [company_qry] where (([index1] = 'Botschaften') or ([index1] = 'Konsulate')) "
                          "and [index2] = ")
           + quoted(country);
}

// How a capital's numbers were dialled from Germany in autumn 1997: the
// country code, the area code of the capital (none where the country had
// none) and how many digits followed it.
struct NumberingPlan {
    // The German country name, as spelled in the passport table and the embassy list, which planOf
    // compares with exactly.
    const char* country;
    // Digits written after the international prefix "00 ", with no spaces.
    const char* countryCode;
    // Digits that must open the national part; an empty string means no area code, so every digit
    // after the country code counts as subscriber digits.
    const char* areaCode;
    // Bounds, inclusive, on the count of subscriber digits after the area code; most rows have
    // equal bounds, and a range such as 5 to 8 allows numbers of differing length.
    int fewestDigits;
    int mostDigits;
};

// Kept in German alphabetical order for reading; planOf scans it linearly, so the order has no
// effect on lookups. Several countries share country code 1 and 7 and are told apart only by their
// area code.
const NumberingPlan numberingPlans1997[] = {
    {"Afghanistan", "93", "2", 5, 5},
    {"Ägypten", "20", "2", 7, 7},
    {"Albanien", "355", "42", 5, 5},
    {"Algerien", "213", "2", 6, 6},
    {"Angola", "244", "2", 6, 6},
    {"Argentinien", "54", "1", 7, 7},
    {"Armenien", "374", "2", 6, 6},
    {"Aserbaidschan", "994", "12", 6, 6},
    {"Äthiopien", "251", "1", 6, 6},
    {"Australien", "61", "2", 8, 8},
    {"Bahrain", "973", "", 6, 6},
    {"Bangladesch", "880", "2", 6, 6},
    {"Belgien", "32", "2", 7, 7},
    {"Benin", "229", "", 6, 6},
    {"Bolivien", "591", "2", 6, 6},
    {"Bosnien-Herzegowina", "387", "71", 6, 6},
    {"Botswana", "267", "", 6, 6},
    {"Brasilien", "55", "61", 7, 7},
    {"Bulgarien", "359", "2", 6, 6},
    {"Burkina Faso", "226", "", 6, 6},
    {"Burundi", "257", "", 6, 6},
    {"Chile", "56", "2", 7, 7},
    {"China", "86", "10", 7, 8},
    {"Costa Rica", "506", "", 7, 7},
    {"Dänemark", "45", "", 8, 8},
    {"Dominikanische Republik", "1", "809", 7, 7},
    {"Ecuador", "593", "2", 6, 6},
    {"El Salvador", "503", "", 7, 7},
    {"Elfenbeinküste", "225", "", 6, 6},
    {"Eritrea", "291", "1", 6, 6},
    {"Estland", "372", "2", 6, 6},
    {"Finnland", "358", "9", 5, 7},
    {"Frankreich", "33", "1", 8, 8},
    {"Gabun", "241", "", 6, 6},
    {"Georgien", "995", "32", 6, 6},
    {"Ghana", "233", "21", 6, 6},
    {"Griechenland", "30", "1", 7, 7},
    {"Großbritannien", "44", "171", 7, 7},
    {"Guatemala", "502", "", 7, 7},
    {"Guinea", "224", "", 6, 6},
    {"Haiti", "509", "", 7, 7},
    {"Honduras", "504", "", 7, 7},
    {"Hongkong", "852", "", 8, 8},
    {"Indien", "91", "11", 7, 7},
    {"Indonesien", "62", "21", 7, 7},
    {"Irak", "964", "1", 7, 7},
    {"Iran", "98", "21", 7, 7},
    {"Irland", "353", "1", 7, 7},
    {"Island", "354", "", 7, 7},
    {"Israel", "972", "3", 7, 7},
    {"Italien", "39", "6", 6, 8},
    {"Jamaika", "1", "876", 7, 7},
    {"Japan", "81", "3", 8, 8},
    {"Jemen", "967", "1", 6, 6},
    {"Jordanien", "962", "6", 6, 6},
    {"Jugoslawien", "381", "11", 6, 7},
    {"Kambodscha", "855", "23", 5, 6},
    {"Kamerun", "237", "", 6, 6},
    {"Kanada", "1", "613", 7, 7},
    {"Kasachstan", "7", "3272", 6, 6},
    {"Katar", "974", "", 6, 6},
    {"Kenia", "254", "2", 6, 6},
    {"Kolumbien", "57", "1", 7, 7},
    {"Kongo", "242", "", 6, 6},
    {"Kongo, Demokratische Republik", "243", "12", 5, 6},
    {"Kroatien", "385", "1", 7, 7},
    {"Kuba", "53", "7", 6, 6},
    {"Kuwait", "965", "", 7, 7},
    {"Laos", "856", "21", 6, 6},
    {"Lesotho", "266", "", 6, 6},
    {"Lettland", "371", "2", 6, 6},
    {"Libanon", "961", "1", 6, 6},
    {"Liberia", "231", "", 6, 6},
    {"Libyen", "218", "21", 6, 6},
    {"Litauen", "370", "2", 6, 6},
    {"Luxemburg", "352", "", 4, 6},
    {"Madagaskar", "261", "2", 5, 5},
    {"Malawi", "265", "", 6, 6},
    {"Malaysia", "60", "3", 7, 7},
    {"Mali", "223", "", 6, 6},
    {"Malta", "356", "", 6, 6},
    {"Marokko", "212", "7", 6, 6},
    {"Mauretanien", "222", "2", 5, 5},
    {"Mauritius", "230", "", 6, 6},
    {"Mazedonien", "389", "91", 6, 6},
    {"Mexiko", "52", "5", 7, 8},
    {"Moldawien", "373", "2", 6, 6},
    {"Mongolei", "976", "1", 6, 6},
    {"Mosambik", "258", "1", 6, 6},
    {"Myanmar", "95", "1", 5, 6},
    {"Namibia", "264", "61", 6, 6},
    {"Nepal", "977", "1", 6, 6},
    {"Neuseeland", "64", "4", 7, 7},
    {"Nicaragua", "505", "2", 6, 6},
    {"Niederlande", "31", "70", 7, 7},
    {"Niger", "227", "", 6, 6},
    {"Nigeria", "234", "1", 6, 7},
    {"Norwegen", "47", "", 8, 8},
    {"Oman", "968", "", 6, 6},
    {"Österreich", "43", "1", 5, 8},
    {"Pakistan", "92", "51", 6, 6},
    {"Panama", "507", "", 7, 7},
    {"Papua-Neuguinea", "675", "", 6, 6},
    {"Paraguay", "595", "21", 6, 6},
    {"Peru", "51", "1", 7, 7},
    {"Philippinen", "63", "2", 7, 7},
    {"Polen", "48", "22", 7, 7},
    {"Portugal", "351", "1", 7, 7},
    {"Ruanda", "250", "", 6, 6},
    {"Rumänien", "40", "1", 6, 7},
    {"Rußland", "7", "095", 7, 7},
    {"Sambia", "260", "1", 6, 6},
    {"Saudi-Arabien", "966", "1", 7, 7},
    {"Schweden", "46", "8", 5, 8},
    {"Schweiz", "41", "31", 7, 7},
    {"Senegal", "221", "", 6, 6},
    {"Sierra Leone", "232", "22", 5, 6},
    {"Simbabwe", "263", "4", 6, 6},
    {"Singapur", "65", "", 7, 7},
    {"Slowakei", "421", "7", 6, 7},
    {"Slowenien", "386", "61", 6, 6},
    {"Somalia", "252", "1", 5, 5},
    {"Spanien", "34", "1", 7, 7},
    {"Sri Lanka", "94", "1", 6, 6},
    {"Südafrika", "27", "12", 6, 7},
    {"Sudan", "249", "11", 5, 6},
    {"Südkorea", "82", "2", 7, 8},
    {"Syrien", "963", "11", 6, 6},
    {"Taiwan", "886", "2", 7, 8},
    {"Tansania", "255", "51", 6, 6},
    {"Thailand", "66", "2", 7, 7},
    {"Togo", "228", "", 6, 6},
    {"Trinidad und Tobago", "1", "868", 7, 7},
    {"Tschad", "235", "", 6, 6},
    {"Tschechische Republik", "420", "2", 7, 8},
    {"Tunesien", "216", "1", 6, 6},
    {"Türkei", "90", "312", 7, 7},
    {"Uganda", "256", "41", 6, 6},
    {"Ukraine", "380", "44", 7, 7},
    {"Ungarn", "36", "1", 7, 7},
    {"Uruguay", "598", "2", 6, 7},
    {"Usbekistan", "7", "3712", 6, 6},
    {"Venezuela", "58", "2", 7, 7},
    {"Vereinigte Arabische Emirate", "971", "2", 6, 6},
    {"Vereinigte Staaten", "1", "202", 7, 7},
    {"Vietnam", "84", "4", 6, 7},
    {"Weißrußland", "375", "17", 6, 7},
    {"Zentralafrikanische Republik", "236", "", 6, 6},
    {"Zypern", "357", "2", 6, 6},
};

// Returns a pointer into the static table, valid for the whole run, or nullptr when no row's name
// equals the given one exactly.
const NumberingPlan* planOf(const QString& country)
{
    // Each UTF-8 name is converted on every comparison, so umlauts such as "Ägypten" compare
    // correctly with the QString from the database.
    for (const NumberingPlan& plan : numberingPlans1997)
        if (country == QString::fromUtf8(plan.country))
            return &plan;
    // Callers treat nullptr as a test failure for that country rather than skipping it.
    return nullptr;
}

// Why a number written as dialled from Germany ("00 33 1 53 83 45 00") does
// not follow its country's plan; empty when it does.
QString breaksPlan(const QString& number, const NumberingPlan& plan)
{
    // Spaces matter: the number must begin with "00", a space, the country code and another space,
    // so "00 331 ..." is not taken for country code 33.
    const QString prefix = QStringLiteral("00 ") + QString::fromUtf8(plan.countryCode) + QLatin1Char(' ');
    // The checks run in order and the first one broken is the only reason reported.
    if (!number.startsWith(prefix))
        return QStringLiteral("does not begin with ") + prefix;
    // Everything after the prefix with its spaces removed; for "00 33 1 53 83 45 00" this is
    // "153834500".
    const QString national = number.mid(prefix.size()).remove(QLatin1Char(' '));
    const QString area = QString::fromUtf8(plan.areaCode);
    // With an empty area code every national part passes this check, since any string starts with
    // the empty one.
    if (!national.startsWith(area))
        return QStringLiteral("has not the area code ") + area;
    // Checked after the area test, so a letter or hyphen inside the number is reported as such;
    // static keeps the expression compiled once for all rows.
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    if (!digits.match(national).hasMatch())
        return QStringLiteral("holds more than digits");
    // For "153834500" and area "1" this gives 9 - 1 = 8, which the plan for France allows as
    // exactly 8 to 8.
    const int subscriber = int(national.size() - area.size());
    // A number one digit short or long is reported with its count and the plan's range, so the
    // test message shows both.
    if (subscriber < plan.fewestDigits || subscriber > plan.mostDigits)
        return QStringLiteral("has %1 digits after the area code, the plan %2 to %3")
            .arg(subscriber).arg(plan.fewestDigits).arg(plan.mostDigits);
    // An empty string means the number fits its plan; callers test it with isEmpty().
    return QString();
}

// The cities abroad whose missions are accredited to Germany, with the
// country whose numbering plan they follow.
const std::pair<const char*, const char*> citiesOfAccreditation[] = {
    {"Brüssel", "Belgien"}, {"London", "Großbritannien"}, {"Paris", "Frankreich"}};

// Maps a city of a mission abroad to the country whose numbering plan its number follows; a city
// not in the three-row list gives an empty string, and planOf then finds no plan.
QString countryOfCity(const QString& city)
{
    // Structured bindings unpack each pair of city name and country name.
    for (const auto& [name, country] : citiesOfAccreditation)
        if (city == QString::fromUtf8(name))
            return QString::fromUtf8(country);
    return QString();
}

// A German number: digits grouped in pairs from the right, the first group
// one or two digits, then perhaps a hyphen and an extension.
bool groupedInPairs(const QString& number)
{
    // One or two leading digits, then any number of space-separated pairs, then optionally a
    // hyphen followed by digits and spaces. "2 28 15-0" and "22 81 55" match; "228 15" does not,
    // since after "22" a space must follow.
    static const QRegularExpression pairs(QStringLiteral("^\\d{1,2}( \\d\\d)*(-[\\d ]+)?$"));
    // The pattern is anchored at both ends, so a stray character anywhere rejects the whole
    // number.
    return pairs.match(number).hasMatch();
}

// The line of the European holiday table with this date and name; -1 if none.
int holidayRow(const RowSet& rows, const QString& date, const QString& name)
{
    // Compares the date column and the name column exactly; the first matching row wins.
    for (int r = 0; r < rows.rowCount(); ++r)
        if (rows.text(r, 0) == date && rows.text(r, 1) == name)
            return r;
    // Callers verify the row index is non-negative before reading cells from it.
    return -1;
}

// Easter Sunday of the Gregorian calendar (Meeus/Jones/Butcher).
QDate easterSunday(int year)
{
    // The arithmetic relies on C++ integer division and remainder on positive years. For 1998: a =
    // 3, b = 19, c = 98, d = 4, e = 3.
    const int a = year % 19, b = year / 100, c = year % 100, d = b / 4, e = b % 4;
    // For 1998: f = 1, g = 6, h = (57 + 19 - 4 - 6 + 15) % 30 = 21.
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    // For 1998: i = 24, k = 2, l = (32 + 6 + 48 - 21 - 2) % 7 = 0.
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    // For 1998 m = (3 + 231 + 0) / 451 = 0.
    const int m = (a + 11 * h + 22 * l) / 451;
    // For 1998 the sum is 135, so month = 135 / 31 = 4 and day = 135 % 31 + 1 = 12, that is 12
    // April 1998.
    const int month = (h + l - 7 * m + 114) / 31, day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

// The Wednesday before 23 November.
QDate repentanceDay(int year)
{
    // Starts on 22 November, so a Wednesday that falls on the 22nd is kept and the 23rd is never
    // reached.
    QDate d(year, 11, 22);
    // QDate counts Monday as 1, so 3 is Wednesday; in 1998 the 22nd is a Sunday and four steps
    // back give 18 November.
    while (d.dayOfWeek() != 3)
        d = d.addDays(-1);
    return d;
}

}  // namespace

// A plain QObject test, unlike the screen tests: it opens the database once and checks the data
// through SQL alone, with no window shown.
class ContentTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before any data function or test slot, so every _data slot below may
    // already query db.
    void initTestCase();

    // Each *_data slot fills a table whose rows Qt Test feeds, one by one, to the slot of the same
    // name; a failing row does not stop the others.
    void everyListSubjectHasEntries_data();
    void everyListSubjectHasEntries();
    void serviceDialCodesAreUsed_data();
    void serviceDialCodesAreUsed();
    void emergencyListsHaveEntries_data();
    void emergencyListsHaveEntries();
    // Has no data table and runs once.
    void allEmergencyNumbersLeaveOutScenarioEntries();

    void indexRowsFindEntries_data();
    void indexRowsFindEntries();
    void problemsFindEntries_data();
    void problemsFindEntries();

    void passportCodesAreDecoded_data();
    void passportCodesAreDecoded();
    void passportTableCoversTheWorld();
    void everyCountryHasAMissionForGermany_data();
    void everyCountryHasAMissionForGermany();
    void germanEmbassiesDialAsIn1997_data();
    void germanEmbassiesDialAsIn1997();
    void bothCongosHaveTheirOwnRows_data();
    void bothCongosHaveTheirOwnRows();
    void passportRulesOf1997_data();
    void passportRulesOf1997();
    void numbersAreGroupedInPairs();
    void entriesKeepThe1997Spelling_data();
    void entriesKeepThe1997Spelling();
    void countryNamesThatArePrefixesStayApart_data();
    void countryNamesThatArePrefixesStayApart();
    void embassyEntriesNameTheirCountryAndAreIndexed_data();
    void embassyEntriesNameTheirCountryAndAreIndexed();
    // Has no data table and checks the whole index table in one run.
    void indexRowsAreUnique();

    void holidaysFollowTheCalendar_data();
    void holidaysFollowTheCalendar();
    void schoolHolidaysOnePerState();
    void europeanHolidaysInCalendarOrder();
    void turkishFeastsLastTheirDays_data();
    void turkishFeastsLastTheirDays();
    void boxingDayFallsOnASaturday_data();
    void boxingDayFallsOnASaturday();
    void accessCodeMatrix();
    void fairsOfTheAcceptedYears();

private:
    // Runs one statement and logs the database's message together with the SQL when it fails, so a
    // failing count shows its cause.
    RowSet run(const QString& sql);
    // The number of rows a statement returns; a failed query shows up here as whatever row count
    // run hands back.
    int count(const QString& sql) { return run(sql).rowCount(); }
    // Every Land of the passport table in name order; it is queried anew on each call, including
    // once per row inside the embassy loop.
    QStringList countries();
    // The European holiday table with its date, its name and nineteen country columns, in ID
    // order.
    RowSet europeanHolidays();

    // Opened in initTestCase and shared by every test; null when opening failed, and initTestCase
    // then fails, so no test slot runs against it.
    std::shared_ptr<Database> db;
};

void ContentTest::initTestCase()
{
    // Puts the shared state back to its defaults before the paths are derived from it.
    resetState();
    // Must run before resolving the file name, since the database path in state is resolved
    // against the paths composed here.
    Module1::composePaths();
    // Paths::resolve turns the configured database name into the file to open.
    const QString file = Paths::resolve(state().databaseFile);
    // Database::open yields both a value and an error; only the value is kept once the check below
    // passes.
    const auto opened = Database::open(file);
    db = opened.value;
    // The file name and the error message go into the failure text, so a missing or unreadable
    // database is named.
    QVERIFY2(db, qPrintable(file + QStringLiteral(": ") + opened.error.message));
}

RowSet ContentTest::run(const QString& sql)
{
    // The query returns its rows together with an error that run checks.
    auto [rows, error] = db->query(sql);
    // Logs rather than fails, leaving the decision to the caller's own check.
    if (error.failed())
        qWarning("%s\n  in: %s", qPrintable(error.message), qPrintable(sql));
    // Rows are returned even on failure, so callers need no separate error path.
    return rows;
}

// ------------------------------------------------------------ browse lists

void ContentTest::everyListSubjectHasEntries_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("kind");

    // caption only names the data row; kind chooses which column set the list screen uses for that
    // subject.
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
    // Row names such as "TR A Autovermietung" carry the category, type and caption into the test
    // log.
    for (const Subject& s : subjects)
        QTest::addRow("%s %s %s", s.category, s.type, s.caption) << QString::fromLatin1(s.category)
                                                                << QString::fromLatin1(s.type) << s.kind;
}

void ContentTest::everyListSubjectHasEntries()
{
    QFETCH(QString, category);
    QFETCH(QString, type);
    QFETCH(int, kind);
    // selectHead ends at the table name, so "where " is added here before the filter.
    QString sql = selectHead(kind) + QStringLiteral("where ");
    // The Internet list ignores category and type and counts any entry with a non-empty Internet
    // field.
    if (kind == 5)
        sql += QStringLiteral("[Internet] <> ''");
    else
        sql += QStringLiteral(" [CAT] = '") + category + QStringLiteral("'and [TYPE] ='") + type + QStringLiteral("'");
    // At least three entries per subject, and the full SQL is printed when a subject falls short.
    QVERIFY2(count(sql) >= 3, qPrintable(sql));
}

void ContentTest::serviceDialCodesAreUsed_data()
{
    QTest::addColumn<QString>("dialCode");
    // Written with parentheses and inner spaces exactly as the CityDialCode field stores them,
    // since the query compares for equality.
    for (const char* code : {"(01 30)", "(01 80 2)", "(01 80 3)", "(01 80 5)", "(01 90 1)", "(01 90 2)", "(01 90 3)",
                             "(01 90 4)", "(01 90 5)", "(01 90 6)", "(01 90 7)", "(01 90 8)", "(01 90 9)"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void ContentTest::serviceDialCodesAreUsed()
{
    QFETCH(QString, dialCode);
    // At least one entry per service code, found by exact match on the quoted code.
    QVERIFY(count(QStringLiteral("select [phoneid] from [company_qry] where [CityDialCode] = ") + quoted(dialCode)) > 0);
}

void ContentTest::emergencyListsHaveEntries_data()
{
    // Each row carries a complete SQL statement, so one test slot checks both shapes of query.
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
    // Each list must find at least one emergency entry.
    QVERIFY2(count(sql) > 0, qPrintable(sql));
}

void ContentTest::allEmergencyNumbersLeaveOutScenarioEntries()
{
    // The emergency query as written, leaving out the scenario category by its code 'sc'.
    const QString all = QStringLiteral("select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] "
                                       "from [company_qry] where [phoneclass]= 'Notfall' and [cat] <>'sc' ");
    const int listed = count(all);
    // The list must find entries before the counts are compared.
    QVERIFY(listed > 0);
    const int every = count(QStringLiteral("select [phoneid] from [company_qry] where [phoneclass] = 'Notfall'"));
    const int scenario = count(QStringLiteral("select [phoneid] from [company_qry] where [phoneclass] = 'Notfall' and [cat] = 'sc'"));
    // Without scenario entries the exclusion would prove nothing, so at least one must exist.
    QVERIFY(scenario > 0);
    // Equality shows that excluding 'sc' removes the scenario entries and nothing else: every
    // emergency entry outside the scenario is listed.
    QCOMPARE(listed, every - scenario);
}

// ------------------------------------------------------------ searches

void ContentTest::indexRowsFindEntries_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("city");
    // Runs in the data function, which Qt Test calls after initTestCase, so the database is
    // already open here.
    const RowSet rows = run(QStringLiteral("select [index1], [index2], [cityname] from indexes"));
    // A failed check here stops the data table from being filled at all.
    QVERIFY(rows.rowCount() > 0);
    // One data row per index row, named by its three terms.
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
    // Only the first non-empty clause opens the bracket; the others begin with "and".
    if (!first.isEmpty())
        mainClause = QStringLiteral(" ([index1] = ") + quoted(first);
    // Opens the bracket itself when the first term is empty, so the final ')' always has a
    // partner.
    if (!second.isEmpty())
        secondClause = (mainClause.isEmpty() ? QStringLiteral("([index2] = ") : QStringLiteral("and [index2] = ")) + quoted(second);
    // "Alle" adds no city filter; any other city becomes a like pattern with '*' as the wildcard,
    // matching the city name and whatever follows.
    if (!city.isEmpty() && city != QLatin1String("Alle"))
        cityClause = (mainClause.isEmpty() && secondClause.isEmpty() ? QStringLiteral("([cityname] like ")
                                                                     : QStringLiteral("and [cityname] like "))
                     + quoted(city + QLatin1Char('*'));
    // A row with all three terms empty would build "where  )", so it is reported instead.
    QVERIFY2(!(mainClause.isEmpty() && secondClause.isEmpty() && cityClause.isEmpty()), "a row without any term");
    // For "Botschaften", "Niger" and "Alle" this gives searchHead + " ([index1] = 'Botschaften'
    // and [index2] = 'Niger' )".
    const QString sql = searchHead + mainClause + QLatin1Char(' ') + secondClause + QLatin1Char(' ') + cityClause + QLatin1Char(')');
    // Each row the index search offers must find at least one entry.
    QVERIFY2(count(sql) > 0, qPrintable(sql));
}

void ContentTest::problemsFindEntries_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("problem");
    // Column 0 is the problem area and column 1 the problem within it.
    const RowSet rows = run(QStringLiteral("select [Problemfälle], [Problemfälle2] from [Problems]"));
    QVERIFY(rows.rowCount() > 0);
    // Counts problems per area while the data rows are added.
    QHash<QString, int> perArea;
    for (int r = 0; r < rows.rowCount(); ++r) {
        ++perArea[rows.text(r, 0)];
        QTest::addRow("%s / %s", qPrintable(rows.text(r, 0)), qPrintable(rows.text(r, 1))) << rows.text(r, 0) << rows.text(r, 1);
    }
    // Between 10 and 20 areas in all, checked after every row is read.
    QVERIFY(perArea.size() >= 10 && perArea.size() <= 20);
    // Each area offers one to five problems; std::as_const keeps the hash from detaching while it
    // is read.
    for (int n : std::as_const(perArea))
        QVERIFY(n >= 1 && n <= 5);
}

void ContentTest::problemsFindEntries()
{
    QFETCH(QString, area);
    QFETCH(QString, problem);
    // Area and problem are matched as the first and second index terms of an entry, the whole
    // filter in one bracket.
    const QString sql = QStringLiteral("select  [company], [memo],[CityName],[CityDialCode], [Phoneno],[PhoneClass],[phoneid] "
                                       "from [company_qry]where ")
                        + QStringLiteral(" ([index1] = ") + quoted(area) + QLatin1Char(' ')
                        + QStringLiteral("and [index2] = ") + quoted(problem) + QLatin1Char(')');
    // Every problem the screen offers must find at least one entry.
    QVERIFY2(count(sql) > 0, qPrintable(sql));
}

// ------------------------------------------------------------ passports and embassies

void ContentTest::passportCodesAreDecoded_data()
{
    QTest::addColumn<QString>("pass");
    QTest::addColumn<QString>("visa");
    QTest::addColumn<QString>("malaria");
    QTest::addColumn<QString>("yellowFever");
    // The same ordered statement the passport screen runs.
    const RowSet rows = run(QStringLiteral("select * from [Paß_Gesundheit_Visum_Strom] Order by [Land]"));
    // Columns are looked up by name, so their order in the table does not matter.
    const int land = rows.columnIndex(QStringLiteral("Land"));
    // Without a Land column no row could be named, so the data table stops here.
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
    // The only codes accepted; any other code in a cell fails its country's row with the code
    // shown.
    static const QSet<QString> passes{"P", "P1", "P2", "P3", "P6"};
    // An empty visa code is allowed.
    static const QSet<QString> visas{"", "O", "O*", "T/V"};
    // Malaria and yellow fever share one set of codes, the empty string among them.
    static const QSet<QString> health{"", "E", "E*", "E**"};
    QVERIFY2(passes.contains(pass), qPrintable(pass));
    QVERIFY2(visas.contains(visa), qPrintable(visa));
    QVERIFY2(health.contains(malaria), qPrintable(malaria));
    QVERIFY2(health.contains(yellowFever), qPrintable(yellowFever));
}

void ContentTest::passportTableCoversTheWorld()
{
    // At least 120 countries.
    QVERIFY(count(QStringLiteral("select * from [Paß_Gesundheit_Visum_Strom] Order by [Land]")) >= 120);
    // Lookup is by the exact name, letter case aside.
    QCOMPARE(count(QStringLiteral("select * from [Paß_Gesundheit_Visum_Strom] where land = 'ÖSTERREICH'")), 1);
}

QStringList ContentTest::countries()
{
    // Only the Land column, so each row's name is in column 0.
    const RowSet rows = run(QStringLiteral("select [Land] from [Paß_Gesundheit_Visum_Strom] Order by [Land]"));
    QStringList names;
    for (int r = 0; r < rows.rowCount(); ++r)
        names << rows.text(r, 0);
    return names;
}

void ContentTest::everyCountryHasAMissionForGermany_data()
{
    QTest::addColumn<QString>("country");
    // One data row per country of the passport table, named by the country.
    for (const QString& name : countries())
        QTest::addRow("%s", qPrintable(name)) << name;
}

void ContentTest::everyCountryHasAMissionForGermany()
{
    QFETCH(QString, country);
    // The missions of the country as the visa screen finds them: both index terms, the second
    // equal to the country.
    const RowSet list = run(QStringLiteral("select [company], [address], [CityCode], [CityName], [CityDialCode], "
                                           "[Phoneno], [memo] from [company_qry] where (([index1] = 'Botschaften') "
                                           "or ([index1] = 'Konsulate')) and [index2] = ")
                            + quoted(country));
    // A country of the passport table with no mission fails here, before its rows are looked at.
    QVERIFY2(list.rowCount() > 0, "no mission listed");
    // The country's visa code, read once and compared below with what each memo says.
    const QString visaCode = run(QStringLiteral("select [Visum] from [Paß_Gesundheit_Visum_Strom] where [Land] = ")
                                 + quoted(country)).text(0, 0);
    // Counts the rows that serve Germany, either an embassy in Bonn or a mission whose memo names
    // Germany.
    int forGermany = 0;
    for (int r = 0; r < list.rowCount(); ++r) {
        const QString company = list.text(r, 0), address = list.text(r, 1), cityCode = list.text(r, 2);
        const QString city = list.text(r, 3), dialCode = list.text(r, 4), number = list.text(r, 5), memo = list.text(r, 6);
        // Company names start with the country and a comma, as "Niger, Botschaft".
        QVERIFY2(company.startsWith(country + QLatin1Char(',')), qPrintable(company));
        // The memo phrase marking a mission abroad that is responsible for Germany.
        const bool accredited = memo.contains(QStringLiteral("zuständig für Deutschland"));
        // An embassy in Bonn is counted by city and name alone.
        if (city == QLatin1String("Bonn") && company.startsWith(country + QLatin1String(", Botschaft")))
            ++forGermany;
        // A row may count twice, when the Bonn embassy's memo also says it is responsible for
        // Germany.
        if (accredited) {
            ++forGermany;
            // A mission abroad: its memo names the city, and its number is dialled from Germany.
            QVERIFY2(memo.contains(QStringLiteral(" in ") + city), qPrintable(company + QStringLiteral(": ") + memo));
            // The city must be one of the three listed cities abroad, or no plan is found and the
            // check fails.
            const NumberingPlan* plan = planOf(countryOfCity(city));
            QVERIFY2(plan, qPrintable(company + QStringLiteral(" in ") + city));
            // The parentheses are stripped from the dial code and the number appended after a
            // space, so a code "(00 33 1)" and a number "53 83 45 00" give "00 33 1 53 83 45 00".
            const QString dialled = QString(dialCode).remove(QLatin1Char('(')).remove(QLatin1Char(')'))
                                    + QLatin1Char(' ') + number;
            // breaksPlan applies the plan of the mission's city, not of the country it represents.
            const QString fault = breaksPlan(dialled, *plan);
            QVERIFY2(fault.isEmpty(), qPrintable(company + QStringLiteral(": ") + dialled + QLatin1Char(' ') + fault));
        } else {
            // A mission in Germany has a German dial code; one starting "(00" is abroad, and
            // without the memo phrase it is reported.
            QVERIFY2(!dialCode.startsWith(QLatin1String("(00")),
                     qPrintable(company + QStringLiteral(" is abroad, and its memo does not say for whom")));
        }
        // A country served by another country's embassy sits at that embassy's address.
        for (const QString& other : countries()) {
            // A country's own name would match its own memo, so it is skipped.
            if (other == country)
                continue;
            // Three German forms name the host embassy: "Botschaft" followed by the name with an
            // s, or preceded by der or des.
            if (!memo.contains(QStringLiteral("Botschaft ") + other + QLatin1Char('s'))
                && !memo.contains(QStringLiteral("Botschaft der ") + other)
                && !memo.contains(QStringLiteral("Botschaft des ") + other))
                continue;
            // The host country's embassy looked up by its exact company name.
            const RowSet host = run(QStringLiteral("select [address], [CityCode], [CityName] from [company_qry] "
                                                   "where [index1] = 'Botschaften' and [company] = ")
                                    + quoted(other + QStringLiteral(", Botschaft")));
            // The host must have exactly one embassy row, so there is one address to compare
            // against.
            QVERIFY2(host.rowCount() == 1, qPrintable(other));
            // Address, city code and city must match the host's exactly, compared as lists so a
            // mismatch shows all three.
            QCOMPARE(QStringList({address, cityCode, city}), QStringList({host.text(0, 0), host.text(0, 1), host.text(0, 2)}));
        }
        // What the memo says of the visa is what the passport table says.
        if (memo.contains(QLatin1String("kein Visum erforderlich")))
            QVERIFY2(visaCode.isEmpty(), qPrintable(company + QStringLiteral(": ") + memo));
        else if (memo.contains(QLatin1String("Visum erforderlich")))
            QVERIFY2(!visaCode.isEmpty(), qPrintable(company + QStringLiteral(": ") + memo));
    }
    // Counted over all rows of the country, so one mission serving Germany is enough.
    QVERIFY2(forGermany >= 1, "neither an embassy in Bonn nor a mission accredited to Germany");
}

void ContentTest::germanEmbassiesDialAsIn1997_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("number");
    // Column 0 is the country and column 1 the embassy's number as dialled from Germany.
    const RowSet rows = run(QStringLiteral("select [CountryCode], [phoneno] from [German embassies]"));
    // A check on the row count before any row is added.
    QVERIFY(rows.rowCount() >= 140);
    for (int r = 0; r < rows.rowCount(); ++r)
        QTest::addRow("%s", qPrintable(rows.text(r, 0))) << rows.text(r, 0) << rows.text(r, 1);
}

void ContentTest::germanEmbassiesDialAsIn1997()
{
    QFETCH(QString, country);
    QFETCH(QString, number);
    // The country must appear in the numbering plan table under the same spelling.
    const NumberingPlan* plan = planOf(country);
    QVERIFY2(plan, "no numbering plan of 1997 for this country");
    // The embassy's number must follow the plan of the country it is in.
    const QString fault = breaksPlan(number, *plan);
    QVERIFY2(fault.isEmpty(), qPrintable(number + QLatin1Char(' ') + fault));
    // The code a traveller finds under "Vorwahlen Deutschland-Ausland" is the same.
    const QString code = run(QStringLiteral("select [Deutschland/Ausland] from [Vorwahlen] where [Land] = ") + quoted(country))
                             .text(0, 0);
    // The space appended to the code lets a code of exactly "00 33" match the prefix "00 33 ",
    // while "00 331" still fails.
    QVERIFY2((code + QLatin1Char(' ')).startsWith(QStringLiteral("00 ") + QString::fromUtf8(plan->countryCode) + QLatin1Char(' ')),
             qPrintable(code));
    // The embassy's number must begin with that code followed by a space.
    QVERIFY2(number.startsWith(code + QLatin1Char(' ')), qPrintable(code));
}

void ContentTest::bothCongosHaveTheirOwnRows_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("capital");
    QTest::addColumn<QString>("code");
    // Each Congo is given with its capital and its dialing code from Germany.
    QTest::newRow("Republik Kongo") << QStringLiteral("Kongo") << QStringLiteral("Brazzaville") << QStringLiteral("00 242");
    QTest::newRow("Demokratische Republik Kongo, bis Mai 1997 Zaire")
        << QStringLiteral("Kongo, Demokratische Republik") << QStringLiteral("Kinshasa") << QStringLiteral("00 243");
}

void ContentTest::bothCongosHaveTheirOwnRows()
{
    QFETCH(QString, country);
    QFETCH(QString, capital);
    QFETCH(QString, code);
    // An exact comparison, so "Kongo" does not find "Kongo, Demokratische Republik".
    const QString where = QStringLiteral(" = ") + quoted(country);
    // Exactly one passport row for each Congo.
    QCOMPARE(count(QStringLiteral("select [Land] from [Paß_Gesundheit_Visum_Strom] where [Land]") + where), 1);
    // The dialing row where both Land and Land2 name this Congo.
    const RowSet dialing = run(QStringLiteral("select [Deutschland/Ausland], [Ausland/Deutschland] from [Vorwahlen] "
                                              "where [Land]") + where + QStringLiteral(" and [Land2]") + where);
    // Exactly one such row, so the two countries do not share a row.
    QCOMPARE(dialing.rowCount(), 1);
    QCOMPARE(dialing.text(0, 0), code);
    // The code for calling Germany from the country ends with " 49".
    QVERIFY(dialing.text(0, 1).endsWith(QLatin1String(" 49")));
    // The German embassy of the country, found by exact country name.
    const RowSet embassy = run(QStringLiteral("select [cityname], [phoneno] from [German embassies] where [CountryCode]") + where);
    QCOMPARE(embassy.rowCount(), 1);
    QCOMPARE(embassy.text(0, 0), capital);
    // The embassy's number begins with the country's dialing code and a space.
    QVERIFY2(embassy.text(0, 1).startsWith(code + QLatin1Char(' ')), qPrintable(embassy.text(0, 1)));
    // Exactly one mission of the country in Bonn.
    QCOMPARE(count(embassyListSql(country) + QStringLiteral(" and [CityName] = 'Bonn'")), 1);
    // The index search offers the country once with "Alle" and once with Bonn.
    for (const char* city : {"Alle", "Bonn"})
        QCOMPARE(count(QStringLiteral("select * from indexes where [index1] = 'Botschaften' and [index2]") + where
                       + QStringLiteral(" and [cityname] = '") + QLatin1String(city) + QLatin1Char('\'')),
                 1);
}

void ContentTest::passportRulesOf1997_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("code");
    // An empty expected code means the country's Visum cell is empty.
    QTest::newRow("Senegal: no visa for Germans") << QStringLiteral("Senegal") << QStringLiteral("Visum") << QString();
    QTest::newRow("Türkei: malaria in the south-east and on the Çukurova plain")
        << QStringLiteral("Türkei") << QStringLiteral("Malaria") << QStringLiteral("E*");
    QTest::newRow("Kongo, Demokratische Republik: visa") << QStringLiteral("Kongo, Demokratische Republik")
                                                         << QStringLiteral("Visum") << QStringLiteral("O");
    QTest::newRow("Kongo, Demokratische Republik: yellow fever") << QStringLiteral("Kongo, Demokratische Republik")
                                                                 << QStringLiteral("Gelbfieber") << QStringLiteral("E");
}

void ContentTest::passportRulesOf1997()
{
    QFETCH(QString, country);
    QFETCH(QString, column);
    QFETCH(QString, code);
    // The column name is put between brackets through arg; the country is quoted as a value.
    const RowSet rows = run(QStringLiteral("select [%1] from [Paß_Gesundheit_Visum_Strom] where [Land] = ").arg(column)
                            + quoted(country));
    // Exactly one row per country, so the code is not ambiguous.
    QCOMPARE(rows.rowCount(), 1);
    // QString compares a null string equal to an empty one, so QString() matches an empty cell.
    QCOMPARE(rows.text(0, 0), code);
}

void ContentTest::numbersAreGroupedInPairs()
{
    // Every German number of the entries: the emergency numbers 110 and 112 have no dial code.
    const RowSet rows = run(QStringLiteral("select [company], [Phoneno], [index1], [CityName] from [company_qry] "
                                           "where [CityDialCode] like '(0[1-9]*'"));
    // More than 250 German numbers, so a pattern that selects almost nothing does not pass
    // unnoticed.
    QVERIFY(rows.rowCount() > 250);
    for (int r = 0; r < rows.rowCount(); ++r) {
        // The second selected column, the number without its dial code.
        const QString number = rows.text(r, 1);
        // Every German number must follow the pairs pattern.
        QVERIFY2(groupedInPairs(number), qPrintable(rows.text(r, 0) + QStringLiteral(": ") + number));
        // An embassy's switchboard in Bonn has at least five digits, or an extension.
        if (rows.text(r, 2) == QLatin1String("Botschaften") && rows.text(r, 3) == QLatin1String("Bonn")
            && !number.contains(QLatin1Char('-')))
            QVERIFY2(QString(number).remove(QLatin1Char(' ')).size() >= 5,
                     qPrintable(rows.text(r, 0) + QStringLiteral(": ") + number));
    }
}

void ContentTest::entriesKeepThe1997Spelling_data()
{
    QTest::addColumn<QString>("reformed");
    QTest::addColumn<QString>("spelling1997");
    // The trailing space means only "Grosse" followed by a space is reported, not a longer word
    // that begins with it.
    QTest::newRow("Große") << QStringLiteral("Grosse ") << QStringLiteral("Große ");
    QTest::newRow("Straße") << QStringLiteral("strasse") << QStringLiteral("straße");
    QTest::newRow("Expreßdienst") << QStringLiteral("Expressdienst") << QStringLiteral("Expreßdienst");
    QTest::newRow("Paßbild") << QStringLiteral("Passbild") << QStringLiteral("Paßbild");
}

void ContentTest::entriesKeepThe1997Spelling()
{
    QFETCH(QString, reformed);
    QFETCH(QString, spelling1997);
    // A like pattern with '*' on both sides, for example '*Passbild*', which finds the word
    // anywhere in a field.
    const QString pattern = quoted(QLatin1Char('*') + reformed + QLatin1Char('*'));
    // Searches the company, address and memo fields; a hit in any of them lists the company.
    const RowSet rows = run(QStringLiteral("select [company], [address], [memo] from [company_qry] where [company] like ")
                            + pattern + QStringLiteral(" or [address] like ") + pattern + QStringLiteral(" or [memo] like ")
                            + pattern);
    QStringList found;
    for (int r = 0; r < rows.rowCount(); ++r)
        found << rows.text(r, 0);
    // Any company found fails the row, with the spelling to use in the message.
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; ")) + QStringLiteral(": write ") + spelling1997));
}

void ContentTest::countryNamesThatArePrefixesStayApart_data()
{
    QTest::addColumn<QString>("shorter");
    QTest::addColumn<QString>("longer");
    // Niger and Nigeria always, and whatever other pair the table holds.
    QList<std::pair<QString, QString>> pairs{{QStringLiteral("Niger"), QStringLiteral("Nigeria")}};
    const QStringList names = countries();
    // Compares every pair of country names, so the loops grow with the square of the table's size.
    for (const QString& shorter : names)
        for (const QString& longer : names)
            if (longer.size() > shorter.size() && longer.startsWith(shorter, Qt::CaseInsensitive)
                && !pairs.contains({shorter, longer}))
                pairs.append({shorter, longer});
    // Row names such as "Niger / Nigeria".
    for (const auto& [shorter, longer] : pairs)
        QTest::addRow("%s / %s", qPrintable(shorter), qPrintable(longer)) << shorter << longer;
}

void ContentTest::countryNamesThatArePrefixesStayApart()
{
    QFETCH(QString, shorter);
    QFETCH(QString, longer);
    // A search by the beginning of the company name mixes the two ...
    const QString byName = QStringLiteral("select [company] from [company_qry] where ([company] like ")
                           + quoted(shorter + QLatin1Char('*'))
                           + QStringLiteral(" and (([index1] = 'Botschaften') or ([index1] = 'Konsulate')))");
    // The name search must find more than the index list of the shorter country, since the longer
    // country's entries also begin with the shorter name.
    QVERIFY(count(byName) > count(embassyListSql(shorter)));
    // ... the index term does not.
    const RowSet shorterList = run(embassyListSql(shorter));
    // Both countries need missions of their own for the rest of the test to mean anything.
    const RowSet longerList = run(embassyListSql(longer));
    QVERIFY(shorterList.rowCount() > 0);
    QVERIFY(longerList.rowCount() > 0);
    // No entry listed under the shorter country belongs to the longer one.
    for (int r = 0; r < shorterList.rowCount(); ++r)
        QVERIFY2(!shorterList.text(r, 0).startsWith(longer), qPrintable(shorterList.text(r, 0)));
    // Every entry under the longer country starts with its full name and a comma.
    for (int r = 0; r < longerList.rowCount(); ++r)
        QVERIFY2(longerList.text(r, 0).startsWith(longer + QLatin1Char(',')), qPrintable(longerList.text(r, 0)));
}

void ContentTest::embassyEntriesNameTheirCountryAndAreIndexed_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("city");
    // Both the entries of the embassy subject and those indexed as missions, so each side must
    // satisfy the other's rules.
    const RowSet rows = run(QStringLiteral("select [company], [cat], [type], [index1], [index2], [CityName] "
                                           "from [company_qry] where ([cat] = 'TV' and [type] = 'V') "
                                           "or [index1] = 'Botschaften' or [index1] = 'Konsulate'"));
    // One data row per entry, named by the company.
    for (int r = 0; r < rows.rowCount(); ++r)
        QTest::addRow("%s", qPrintable(rows.text(r, 0)))
            << rows.text(r, 0) << rows.text(r, 1) << rows.text(r, 2) << rows.text(r, 3) << rows.text(r, 4)
            << rows.text(r, 5);
}

void ContentTest::embassyEntriesNameTheirCountryAndAreIndexed()
{
    QFETCH(QString, company);
    QFETCH(QString, category);
    QFETCH(QString, type);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, city);
    // Listed under "Botschaften/Konsulate in Deutschland" and found by the visa screen.
    QCOMPARE(category, QStringLiteral("TV"));
    QCOMPARE(type, QStringLiteral("V"));
    // The first index term must be one of the two mission kinds.
    QVERIFY2(first == QLatin1String("Botschaften") || first == QLatin1String("Konsulate"), qPrintable(first));
    // The second term is the country exactly as the passport table spells it.
    QVERIFY2(countries().contains(second), qPrintable(second));
    // The company must begin with that same name and a comma.
    QVERIFY2(company.startsWith(second + QLatin1Char(',')), qPrintable(company));
    // The index search offers the country with this city and with "Alle", once each.
    QHash<QString, int> indexRows;
    // The whole index table is read again for every entry row.
    const RowSet rows = run(QStringLiteral("select [index1], [index2], [cityname] from indexes"));
    // Keyed on the three terms joined by tabs, so a term with a space cannot run into the next.
    for (int r = 0; r < rows.rowCount(); ++r)
        ++indexRows[rows.text(r, 0) + QLatin1Char('\t') + rows.text(r, 1) + QLatin1Char('\t') + rows.text(r, 2)];
    // The first two terms of the key, to which a city is appended below.
    const QString term = first + QLatin1Char('\t') + second + QLatin1Char('\t');
    // value() gives 0 for a key that is not present, so a missing index row fails the comparison
    // as well as a duplicate one.
    QCOMPARE(indexRows.value(term + city), 1);
    QCOMPARE(indexRows.value(term + QStringLiteral("Alle")), 1);
}

void ContentTest::indexRowsAreUnique()
{
    // The number of all rows, compared with the number of distinct rows.
    const int rows = count(QStringLiteral("select [index1], [index2], [cityname] from indexes"));
    QVERIFY(rows > 0);
    // Equal counts show that no combination of the three terms appears twice.
    QCOMPARE(count(QStringLiteral("select distinct [index1], [index2], [cityname] from indexes")), rows);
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
    // Three years of twenty rows each, sixty data rows in all.
    for (int year = 1997; year <= 1999; ++year) {
        const QDate easter = easterSunday(year);
        // Movable feasts are counted from Easter: Ash Wednesday -46, Ascension +39, Whit Sunday
        // +49, Whit Monday +50 and Corpus Christi +60 days. The order must match labels one for
        // one.
        const QDate dates[] = {QDate(year, 1, 1), QDate(year, 1, 6), easter.addDays(-46), easter.addDays(-2), easter,
                               easter.addDays(1), QDate(year, 5, 1), easter.addDays(39), easter.addDays(49),
                               easter.addDays(50), easter.addDays(60), QDate(year, 10, 3), QDate(year, 10, 31),
                               QDate(year, 11, 1), QDate(year, 11, 2), repentanceDay(year), QDate(year, 12, 24),
                               QDate(year, 12, 25), QDate(year, 12, 26), QDate(year, 12, 31)};
        // A row index and year per data row, with the date written as the table stores it.
        for (int row = 0; row < 20; ++row)
            QTest::addRow("%d %s", year, labels[row]) << row << year << dates[row].toString(QStringLiteral("dd.MM.yyyy"));
    }
}

void ContentTest::holidaysFollowTheCalendar()
{
    QFETCH(int, row);
    QFETCH(int, year);
    QFETCH(QString, expected);
    // One column per year, read in the table's own row order.
    const RowSet rows = run(QStringLiteral("Select [1997], [1998], [1999]from redletterdays"));
    // The row count must be 20, matching the labels.
    QCOMPARE(rows.rowCount(), 20);
    // The year chooses the column: 1997 is 0 and 1999 is 2.
    QCOMPARE(rows.text(row, year - 1997), expected);
}

void ContentTest::schoolHolidaysOnePerState()
{
    // Seven holiday periods, read for every state.
    const RowSet rows = run(QStringLiteral(
        "SELECT [Weihnachten 97/98], [Frühjahr 98], [Ostern 98], [Pfingsten 98], [Sommer 98], [Herbst 98], "
        "[Weihnachten 98/99] from [schulferien Deutschland]"));
    // Sixteen rows, one per state, and the seven columns asked for.
    QCOMPARE(rows.rowCount(), 16);
    QCOMPARE(rows.columnCount(), 7);
    // A cell is "-", a single date "dd.MM." or a range "dd.MM.-dd.MM.".
    static const QRegularExpression period(QStringLiteral("^(-|\\d\\d\\.\\d\\d\\.(-\\d\\d\\.\\d\\d\\.)?)$"));
    for (int r = 0; r < rows.rowCount(); ++r)
        for (int c = 0; c < rows.columnCount(); ++c)
            QVERIFY2(period.match(rows.text(r, c)).hasMatch(), qPrintable(rows.text(r, c)));
    // Bayern, the second label, always starts its summer last.
    auto summerStart = [&](int r) {
        // The summer column.
        const QString s = rows.text(r, 4);
        // Month times 100 plus day makes an order-preserving key: "30.07.-09.09." gives 730. A "-"
        // gives 0.
        return s.mid(3, 2).toInt() * 100 + s.left(2).toInt();
    };
    // Row 1 must have the largest key; a tie is allowed.
    for (int r = 0; r < rows.rowCount(); ++r)
        QVERIFY(summerStart(1) >= summerStart(r));
}

RowSet ContentTest::europeanHolidays()
{
    // The date column holds day and month only; the ID order is the table's calendar order.
    return run(QStringLiteral("select [Datum], [Feiertag],[A],[B],[CH],[DK],[E],[F],[FIN],[GB*],[GB**],[GR],[I],[IRL],"
                              "[IS],[L],[NL],[N],[P],[S],[TR] from [Sheet1] order by [ID]"));
}

void ContentTest::europeanHolidaysInCalendarOrder()
{
    // The whole table, checked row by row.
    const RowSet rows = europeanHolidays();
    // At least sixty holidays, with date, name and nineteen countries per row.
    QVERIFY(rows.rowCount() >= 60);
    QCOMPARE(rows.columnCount(), 21);
    // Country cells may be empty, "x" or "(x)", and nothing else.
    static const QSet<QString> marks{"", "x", "(x)"};
    // Starts at 1 January 1998, so an earlier date or the first row's date is tested against it.
    QDate previous(1998, 1, 1);
    for (int r = 0; r < rows.rowCount(); ++r) {
        // The year 1998 is appended so "dd.MM." can be parsed; a malformed cell gives an invalid
        // date.
        const QDate date = QDate::fromString(rows.text(r, 0) + QStringLiteral("1998"), QStringLiteral("dd.MM.yyyy"));
        // Validity and order are checked together; equal dates on following rows are allowed.
        QVERIFY2(date.isValid() && date >= previous, qPrintable(rows.text(r, 0)));
        previous = date;
        // The marks start after the date and name columns.
        for (int c = 2; c < rows.columnCount(); ++c)
            QVERIFY2(marks.contains(rows.text(r, c)), qPrintable(rows.text(r, 1) + QStringLiteral(": ") + rows.text(r, c)));
    }
}

void ContentTest::turkishFeastsLastTheirDays_data()
{
    QTest::addColumn<QString>("feast");
    QTest::addColumn<QDate>("firstDay");
    QTest::addColumn<int>("days");
    // Ramazan Bayramı and Kurban Bayramı of 1998.
    QTest::newRow("Zuckerfest") << QStringLiteral("Zuckerfest") << QDate(1998, 1, 29) << 3;
    QTest::newRow("Opferfest") << QStringLiteral("Opferfest") << QDate(1998, 4, 7) << 4;
}

void ContentTest::turkishFeastsLastTheirDays()
{
    QFETCH(QString, feast);
    QFETCH(QDate, firstDay);
    QFETCH(int, days);
    const RowSet rows = europeanHolidays();
    // The Turkish column is looked up by its name.
    const int turkey = rows.columnIndex(QStringLiteral("TR"));
    QVERIFY(turkey >= 0);
    QStringList found;
    // Collects, in table order, every row whose name starts with the feast's name, with its date
    // and Turkish mark.
    for (int r = 0; r < rows.rowCount(); ++r)
        if (rows.text(r, 1).startsWith(feast))
            found << rows.text(r, 0) + QLatin1Char(' ') + rows.text(r, 1) + QLatin1Char(' ') + rows.text(r, turkey);
    QStringList expected;
    // The expected rows, one per day: "29.01. Zuckerfest (1. Tag) x" and so on, so the days must
    // be consecutive rows marked for Turkey.
    for (int day = 0; day < days; ++day)
        expected << firstDay.addDays(day).toString(QStringLiteral("dd.MM.")) + QLatin1Char(' ') + feast
                        + QStringLiteral(" (%1. Tag) x").arg(day + 1);
    // Comparing whole lists catches a missing, extra or misordered day.
    QCOMPARE(found, expected);
}

void ContentTest::boxingDayFallsOnASaturday_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<bool>("movesWeekendHolidays");
    // Only the British Isles keep a holiday that falls on a weekend on the next working day.
    for (const char* code : {"A", "B", "CH", "DK", "E", "F", "FIN", "GB*", "GB**", "GR", "I", "IRL", "IS", "L", "NL",
                             "N", "P", "S", "TR"})
        QTest::newRow(code) << QString::fromLatin1(code)
                            << QSet<QString>{"GB*", "GB**", "IRL"}.contains(QString::fromLatin1(code));
}

void ContentTest::boxingDayFallsOnASaturday()
{
    QFETCH(QString, country);
    QFETCH(bool, movesWeekendHolidays);
    // 26 December 1998.
    const QDate boxingDay(1998, 12, 26);
    QDate substitute = boxingDay;
    // Days 6 and 7 are Saturday and Sunday, so from Saturday the loop steps twice to Monday.
    while (substitute.dayOfWeek() > 5)
        substitute = substitute.addDays(1);
    // The substitute is Monday, the 28th.
    QCOMPARE(substitute, QDate(1998, 12, 28));

    const RowSet rows = europeanHolidays();
    // The country code is the column name; columns 0 and 1 are date and name.
    const int column = rows.columnIndex(country);
    QVERIFY(column >= 2);
    // The rows are found by date and by exact name.
    const int boxingRow = holidayRow(rows, boxingDay.toString(QStringLiteral("dd.MM.")), QStringLiteral("2. Weihnachtstag"));
    const int substituteRow = holidayRow(rows, substitute.toString(QStringLiteral("dd.MM.")),
                                         QStringLiteral("Ersatzfeiertag für den 26.12."));
    QVERIFY(boxingRow >= 0);
    QVERIFY(substituteRow >= 0);
    // Countries that move the holiday mark both the day and its substitute.
    if (movesWeekendHolidays) {
        QCOMPARE(rows.text(boxingRow, column), QStringLiteral("x"));
        QCOMPARE(rows.text(substituteRow, column), QStringLiteral("x"));
    } else {
        // Other countries leave the substitute empty; their Boxing Day cell is not checked.
        QCOMPARE(rows.text(substituteRow, column), QString());
    }
}

void ContentTest::accessCodeMatrix()
{
    // Nineteen columns named 1 to 19.
    const RowSet rows = run(QStringLiteral("select [1],[2],[3],[4],[5],[6],[7],[8],[9],[10],[11],[12],[13],[14],[15],[16],"
                                           "[17],[18],[19] from [Area code Inter]"));
    QCOMPARE(rows.rowCount(), 20);
    QCOMPARE(rows.columnCount(), 19);
    // Row 0 heads the columns; row r + 1 is the country of column r.
    for (int r = 1; r < 20; ++r)
        QCOMPARE(rows.text(r, r - 1), QStringLiteral("-"));
    const int germany = 5;  // Deutschland, the fifth country
    // Every other cell of the Germany row begins with the international prefix "00"; column
    // germany - 1 is its own "-".
    for (int c = 0; c < 19; ++c)
        if (c != germany - 1)
            QVERIFY2(rows.text(germany, c).startsWith(QLatin1String("00")), qPrintable(rows.text(germany, c)));
    // The first column's entry must be exactly "00 43".
    QCOMPARE(rows.text(germany, 0), QStringLiteral("00 43"));
}

void ContentTest::fairsOfTheAcceptedYears()
{
    // Each accepted year is compared as text against Jahr.
    for (const char* year : {"1998", "1999", "2000", "2001"}) {
        const int n = count(QStringLiteral("select [Company],[Anfang],[Ende],[CityName],[Memo] from [Messetermine] where [Jahr]='")
                            + QLatin1String(year) + QStringLiteral("' order by [Company]"));
        // Between 15 and 25 fairs per year, with the year in the failure message.
        QVERIFY2(n >= 15 && n <= 25, year);
    }
    // At least five distinct years, so the table holds at least one year beyond the four checked
    // above.
    QVERIFY(count(QStringLiteral("select distinct jahr from [Messetermine] ")) >= 5);
}

QTEST_MAIN(ContentTest)
#include "tst_content.moc"
