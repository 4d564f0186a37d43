// The browse path: subject selection, the result query builder, the results
// screen with its sorting, and the entry detail screen.

#include "testsupport.h"

#include "app/frmmain.h"
#include "app/module1.h"
#include "results/buildresultsql.h"
#include "base/state.h"
#include "data/boundcontrols.h"
#include "data/navigationbar.h"
#include "data/recordsource.h"
#include "menus/frmcont.h"
#include "menus/frmprobm.h"
#include "menus/frmsub.h"
#include "results/frmcompany_qry.h"
#include "results/frmdetails.h"
#include "results/resultsql.h"
#include "toolkit/form.h"
#include "toolkit/pointer.h"
#include "toolkit/twips.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace {

// Indexed by query kind 1 to 5; index 0 is empty so a kind indexes directly. Each head ends at
// [company_qry] with no blank, so the conditions appended to it start with "where".
const QString heads[6] = {
    QString(),
    "select  [company], [address],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]",
    "select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]",
    "select  [company], [memo], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]",
    "select  [company], [memo], [fax],[PhoneClass],[phoneid] from [company_qry]",
    "select  [company], [memo], [internet],[phoneid] from [company_qry]",
};

// The entry select a line click of a kind-1 list builds; it ends at "[phoneid] = " so the clicked
// line's key is appended.
const QString detailHead12 =
    "select[phoneid],[CityDialCode],[CityCode],[phonetype],[fax],[internet],[comment], [memo], [company], "
    "[comment],[Quality], [PriceQuality], [type], [cityname],[address], [Phoneno],[PhoneClass], [comment], "
    "[quality], [pricequality], [phoneclass] from [company_qry] where [phoneid] = ";

// Kind 5 ignores category and type. Otherwise the condition keeps the screen's spacing:
// subjectSql(1, "TR", "A") ends "where  [CAT] = 'TR'and [TYPE] ='A'".
QString subjectSql(int kind, const QString& code, const QString& type)
{
    if (kind == 5)
        return heads[5] + "where [Internet] <> ''";
    return heads[kind] + "where  [CAT] = '" + code + "'and [TYPE] ='" + type + "'";
}

// number is the button's number N in "btn_N" and fixes the type code; heading, when set, goes
// between category and caption in the result title; suffix is appended to short titles.
struct Subject {
    int number;
    const char* caption;
    const char* heading;  // nullptr: short title
    int kind;             // 0: opens a reference screen
    const char* suffix;
};

frmDetails* results() { return Forms::instance<frmDetails>(); }
RecordSource* resultRows() { return results()->findChild<RecordSource*>(QStringLiteral("EmergencyData")); }
RecordGrid* resultGrid() { return results()->findChild<RecordGrid*>(QStringLiteral("MSFlexGrid1")); }
QLabel* resultLabel(const char* name) { return results()->findChild<QLabel*>(QString::fromLatin1(name)); }

void openCategory(const QString& code, const QString& title)
{
    // The category code and title are stored before showFor, which builds the menu for the code.
    state().categoryCode = code;
    state().categoryTitle = title;
    frmsub::showFor(code);
}

void clickLine(int row, int column)
{
    RecordGrid* grid = resultGrid();
    // visualRect is invalid for a row or column the grid does not show, and the check then fails
    // the test before the click.
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QVERIFY(cell.isValid());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// Opens the entry detail screen as a line click of a list would.
frmCompany_qry* openEntry(int phoneid, int gridKind = 1)
{
    // The entry select is composed as a list's line click would compose it, so the entry screen
    // opens without a list; openEntry(26) selects the entry with key 26.
    state().gridKind = qint16(gridKind);
    state().selectedEntrySql = ResultSql::detailSelectHead(gridKind) + QString::number(phoneid);
    return Forms::show<frmCompany_qry>();
}

QString text(QWidget* parent, const char* name)
{
    return parent->findChild<QLabel*>(QString::fromLatin1(name))->text();
}

bool shown(QWidget* parent, const char* name)
{
    return parent->findChild<QWidget*>(QString::fromLatin1(name))->isVisible();
}

}  // namespace

class BrowseTest : public ScreenTest {
    Q_OBJECT
private slots:
    void subjects_data();
    void subjects();
    void categoryEmergencyButton_data();
    void categoryEmergencyButton();

    void builder_data();
    void builder();
    void builderIsRepeatableAndLeavesHourglass();

    void resultLayouts_data();
    void resultLayouts();
    void lineClickFromAnyCellOpensTheSameEntry();
    void lineClickWithoutLayoutOpensNothing();
    void returnButton_data();
    void returnButton();
    void closeBoxKeepsTheRequest();
    void newListWhileAnEntryIsOpen();

    void sorting_data();
    void sorting();
    void sortTheEngineRejectsKeepsTheList();

    void phoneAndCityLines_data();
    void phoneAndCityLines();
    void emergencyBadge_data();
    void emergencyBadge();
    void searchPanel_data();
    void searchPanel();
    void searchFindsCompaniesWithApostrophe();
    void searchWithEmptyTextChangesNothing();
    void savingForPrinting();
    void closeReturnsToTheList();

};

void BrowseTest::subjects_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("resultTitle");
    QTest::addColumn<int>("kind");

    // One table per category menu with the subjects its buttons expect: caption, optional heading,
    // query kind and title suffix.
    const struct { const char* code; const char* title; QList<Subject> subjects; } categories[] = {
        {"TR", "Reisen", {{1, "Autovermietung", "Auto", 1, ""}, {2, "Automobilclub", "Auto", 2, ""},
                          {3, "Pannendienste", "Auto", 2, ""}, {4, "Weitere", "Auto", 2, ""},
                          {5, "Reservierung", "Flug", 2, ""}, {6, "Gepäck", "Flug", 2, ""},
                          {7, "Information", "Flug", 2, ""}, {8, "Weitere", "Flug", 2, ""},
                          {9, "Reservierung", "Zug", 2, ""}, {10, "Gepäck", "Zug", 2, ""},
                          {11, "Information", "Zug", 2, ""}, {12, "Weitere", "Zug", 2, ""},
                          {13, "Fähren", "Andere", 2, ""}, {14, "Taxi", "Andere", 1, ""},
                          {15, "Limousinen", "Andere", 2, ""}, {16, "Weitere", "Andere", 2, ""}}},
        {"CM", "Kommunikation", {{1, "D1", "Mobil", 3, ""}, {2, "D2", "Mobil", 3, ""}, {3, "E-Plus", "Mobil", 3, ""},
                                 {4, "Weitere", "Mobil", 3, ""}, {5, "Telekom-Dienste", "Festnetz", 3, ""},
                                 {6, "Internationale Vorwahlen", "Festnetz", 0, ""},
                                 {7, "Vorwahlen Deutschland-Ausland", "Festnetz", 0, ""},
                                 {8, "Vorwahlen Ausland-Deutschland", "Festnetz", 0, ""},
                                 {9, "Auskunft", "Andere", 3, ""}, {10, "Fax-Service", "Andere", 4, ""},
                                 {11, "Internet/E-Mail", "Andere", 5, ""}, {12, "Telefongebühren", "Andere", 0, ""}}},
        {"CC", "Kreditkarten", {{1, "EUROCARD", nullptr, 3, ""}, {3, "VISA", nullptr, 3, ""},
                                {9, "AMERICAN EXPRESS", nullptr, 3, ""}, {11, "Weitere", nullptr, 3, ""}}},
        {"SV", "Dienstleistungen", {{1, "Rohbruch", "Wohnung", 1, ""}, {2, "Schlüsseldienste", "Wohnung", 1, ""},
                                    {3, "Schädlings-Bekämpfung", "Wohnung", 1, ""}, {4, "Umzüge", "Wohnung", 1, ""},
                                    {5, "Kurierdienste", "Büro", 1, ""}, {6, "Arbeitsamt/Zeitarbeit", "Büro", 1, ""},
                                    {7, "Computer-Hardware", "Büro", 3, ""}, {8, "Computer-Software", "Büro", 3, ""},
                                    {9, "Begleitservice", "Andere", 1, ""}, {10, "Party Service", "Andere", 1, ""},
                                    {11, "Blumen Service", "Andere", 3, ""}, {12, "Fundbüro", "Andere", 1, ""}}},
        {"CV", "International Maße", {{17, "Kilometer/Meilen", nullptr, 0, ""}, {18, "Temperaturen", nullptr, 0, ""},
                                      {19, "Schuhe", nullptr, 0, ""}, {20, "Währungen", nullptr, 0, ""},
                                      {21, "Meter/Feet (intern.)", nullptr, 0, ""},
                                      {22, "Kilogramm/Pounds (intern.)", nullptr, 0, ""},
                                      {23, "Liter/Gallon", nullptr, 0, ""}, {24, "Kleidung", nullptr, 0, ""}}},
        {"WR", "Wetter", {{17, "City-Wetter", nullptr, 3, ""}, {18, "Reisewetter", nullptr, 3, ""},
                          {19, "Wochenwetter", nullptr, 3, ""}, {20, "Flugwetter", nullptr, 3, ""},
                          {21, "Wettervorhersage für Wetterfühlige", nullptr, 3, ""},
                          {22, "Wetter-Fax-Service", nullptr, 4, ""}, {23, "Schneehöhen", nullptr, 3, ""},
                          {24, "Bundesländer-Wetter", nullptr, 3, ""}, {25, "Weitere", nullptr, 3, ""}}},
        {"TV", "Urlaub", {{17, "Hotel", nullptr, 3, ""}, {18, "Reisebüros/-agenturen", nullptr, 1, ""},
                          {19, "Last Minute Agenturen", nullptr, 3, ""}, {20, "Visa/Passbestimmungen", nullptr, 0, ""},
                          {21, "Deutsche Botschaften im Ausland", nullptr, 0, ""},
                          {22, "Botschaften/Konsulate in Deutschland", nullptr, 2, ""},
                          {23, "Nationale Feiertage", nullptr, 0, ""}, {24, "Internationale Feiertage", nullptr, 0, ""},
                          {25, "Nationale Schulferien", nullptr, 0, ""}}},
        {"EV", "Ereignisse", {{17, "Messetermine", nullptr, 0, ""}, {18, "Messegesellschaften", nullptr, 0, ""},
                              {19, "Veranstaltungshinweise", nullptr, 2, ""}, {20, "Theaterprogrammansagen", nullptr, 2, ""},
                              {21, "Theateranschriften", nullptr, 1, ""}, {22, "Kartenvorverkauf", nullptr, 1, ""},
                              {23, "Kinoprogrammansagen", nullptr, 2, ""}, {24, "Kinoanschriften", nullptr, 1, ""},
                              {25, "Sportinformationen", nullptr, 2, ""}}},
        {"EM", "Notfall Index", {{17, "Polizei", nullptr, 2, "  (Notfall 110)"}, {18, "Feuer", nullptr, 2, "  (Notfall 112)"},
                                 {19, "Vergiftung", nullptr, 2, ""}, {20, "Apotheke", nullptr, 2, ""},
                                 {21, "Arzt", nullptr, 2, ""}, {22, "Krankenhaus", nullptr, 1, ""},
                                 {23, "Rettungsdienste", nullptr, 1, "  (Notfall 110)"},
                                 {24, "Tropische Krankheiten", nullptr, 2, "  (Notfall 110)"},
                                 {25, "Weitere", nullptr, 1, "  (Notfall 110)"}}},
    };
    for (const auto& c : categories) {
        for (const Subject& s : c.subjects) {
            const QString title = QString::fromUtf8(c.title), caption = QString::fromUtf8(s.caption);
            QString resultTitle;
            // A subject with a heading gets "title - heading - caption", so TR button 1 gives
            // "Reisen - Auto - Autovermietung".
            if (s.heading)
                resultTitle = title + " - " + QString::fromUtf8(s.heading) + " - " + caption;
            else if (s.kind > 0 || s.number == 24)
                resultTitle = title + " - " + caption + QString::fromLatin1(s.suffix);
            // The button number keeps row names apart where captions repeat, as "TR Weitere
            // (btn_4)" and "TR Weitere (btn_8)".
            QTest::addRow("%s %s (btn_%d)", c.code, s.caption, s.number)
                << QString::fromLatin1(c.code) << title << s.number << caption << resultTitle << s.kind;
        }
    }
}

void BrowseTest::subjects()
{
    QFETCH(QString, code);
    QFETCH(QString, title);
    QFETCH(int, number);
    QFETCH(QString, caption);
    QFETCH(QString, resultTitle);
    QFETCH(int, kind);
    openCategory(code, title);
    // A sentinel title: when the data row's expected title is empty, the click must leave this
    // text in place.
    state().resultTitle = QStringLiteral("unverändert");
    TestSupport::click(Forms::instance<frmsub>(), QStringLiteral("btn_%1").arg(number));
    const SharedState& s = state();
    // The type code is the letter 'A' + number - 1, so btn_1 gives "A" and btn_17 gives "Q".
    QCOMPARE(s.typeCode, QString(QChar('A' + number - 1)));
    QCOMPARE(s.subjectCaption, caption);
    QCOMPARE(s.resultTitle, resultTitle.isEmpty() ? QStringLiteral("unverändert") : resultTitle);
    QCOMPARE(MousePointer::current(), MousePointer::Default);
    // A kind-0 subject opens a reference screen: both kinds are set to 0 and no results screen is
    // loaded.
    if (kind == 0) {
        QCOMPARE(s.queryKind, qint16(0));
        QCOMPARE(s.gridKind, qint16(0));
        QVERIFY(!Forms::isLoaded<frmDetails>());
        return;
    }
    QCOMPARE(s.queryKind, qint16(kind));
    QCOMPARE(s.gridKind, qint16(kind));
    QVERIFY(results() && results()->isVisible());
    // The stored SQL is the subject's condition plus the results screen's default order by
    // company.
    QCOMPARE(s.resultSql, subjectSql(kind, code, s.typeCode) + " order by [company]");
    QCOMPARE(resultRows()->recordSource(), s.resultSql);
    QCOMPARE(resultLabel("lblSubSection")->text(), resultTitle);
    // No subject of any category may show a message box.
    QVERIFY(boxes->shown.isEmpty());
}

void BrowseTest::categoryEmergencyButton_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("kind");
    // %1 takes the category code; each known category shows its emergencies with the kind-3
    // layout.
    const QString emergency3 = heads[3] + "where [phoneclass] = 'Notfall' and [cat] = '%1' order by [company]";
    QTest::newRow("TR") << "TR" << "Reisen" << emergency3.arg("TR") << 3;
    QTest::newRow("CM") << "CM" << "Kommunikation" << emergency3.arg("CM") << 3;
    QTest::newRow("CC") << "CC" << "Kreditkarten" << emergency3.arg("CC") << 3;
    // An unknown code leaves both kinds at 0 and uses the kind-1 head, with a blank before "where"
    // the known codes lack.
    QTest::newRow("unknown code keeps the kinds")
        << "XY" << "Sonstiges"
        << heads[1] + " where [phoneclass] = 'Notfall' and [cat] = 'XY' order by [company]" << 0;
}

void BrowseTest::categoryEmergencyButton()
{
    QFETCH(QString, code);
    QFETCH(QString, title);
    QFETCH(QString, sql);
    QFETCH(int, kind);
    openCategory(code, title);
    TestSupport::click(Forms::instance<frmsub>(), QStringLiteral("Command1"));
    const SharedState& s = state();
    QCOMPARE(s.subjectCaption, QStringLiteral("Notfall"));
    // "frmsubEM" marks the list as a category emergency list; the builder rows below show it
    // choosing the emergency condition for kind 3.
    QCOMPARE(s.openedFrom, QStringLiteral("frmsubEM"));
    QCOMPARE(s.resultTitle, title + " - Notfall");
    QCOMPARE(s.queryKind, qint16(kind));
    QCOMPARE(s.gridKind, qint16(kind));
    QCOMPARE(s.resultSql, sql);
    QVERIFY(results()->isVisible());
    QCOMPARE(MousePointer::current(), MousePointer::Default);
}

void BrowseTest::builder_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("openedFrom");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("sql");
    QTest::newRow("kind 1 piece by piece") << 1 << "" << ""
        << "select  [company], [address],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]where  [CAT] = 'TR'and [TYPE] ='A'";
    // Kind 5 always lists entries with an internet address; the filter still comes after it when
    // the list loads.
    QTest::newRow("kind 5 ignores category and filter") << 5 << "" << " ([index1] = 'x'  )"
                                                        << heads[5] + "where [Internet] <> ''";
    // With "frmsubEM" a kind-3 request lists the category's emergencies and ignores the filter in
    // the composed text.
    QTest::newRow("kind 3 category emergencies") << 3 << "frmsubEM" << " ([index1] = 'x'  )"
                                                 << heads[3] + "where [phoneclass] = 'Notfall' and [cat] = 'TR'";
    QTest::newRow("kind 3 otherwise by category and type") << 3 << "frmVisa" << ""
                                                           << heads[3] + "where  [CAT] = 'TR'and [TYPE] ='A'";
    // A non-empty search filter takes the place of the category and type condition.
    QTest::newRow("filter replaces the condition") << 2 << "" << " ([index1] = 'Auto'  )"
                                                   << heads[2] + "where  ([index1] = 'Auto'  )";
    QTest::newRow("kind 4") << 4 << "" << "" << heads[4] + "where  [CAT] = 'TR'and [TYPE] ='A'";
}

void BrowseTest::builder()
{
    QFETCH(int, kind);
    QFETCH(QString, openedFrom);
    QFETCH(QString, filter);
    QFETCH(QString, sql);
    SharedState& s = state();
    s.queryKind = qint16(kind);
    s.gridKind = qint16(kind);
    s.categoryCode = QStringLiteral("TR");
    s.typeCode = QStringLiteral("A");
    s.openedFrom = openedFrom;
    s.searchFilter = filter;
    // An earlier text that the build must replace.
    s.resultSql = QStringLiteral("select something from earlier");
    Module1::BuildResultSql();
    QCOMPARE(ResultSql::compose(s), sql);
    // The results screen loads and appends any filter once more, then its sort order.
    QCOMPARE(s.resultSql, sql + filter + " order by [company]");
}

void BrowseTest::builderIsRepeatableAndLeavesHourglass()
{
    SharedState& s = state();
    s.queryKind = 2;
    s.categoryCode = QStringLiteral("EV");
    s.typeCode = QStringLiteral("S");
    Module1::BuildResultSql();
    // The build leaves the hourglass set; the test expects it to stay after the call returns.
    QCOMPARE(MousePointer::current(), MousePointer::Hourglass);
    // Loaded: shown again without a new load step, so the text stays as composed.
    Module1::BuildResultSql();
    // Taken after the second build, when the results screen is already loaded.
    const QString once = s.resultSql;
    Module1::BuildResultSql();
    QCOMPARE(s.resultSql, once);
    // The repeated text carries no appended order, only the composed head and condition.
    QCOMPARE(once, heads[2] + "where  [CAT] = 'EV'and [TYPE] ='S'");
}

void BrowseTest::resultLayouts_data()
{
    QTest::addColumn<int>("gridKind");
    QTest::addColumn<int>("queryKind");
    QTest::addColumn<QString>("openedFrom");
    QTest::addColumn<QStringList>("captions");  // Label2 Label7 Label6 Label5 Label3; "-" hidden
    QTest::addColumn<QList<int>>("lefts");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QList<int>>("columns");
    // Lefts and widths are the headings' twips; columns are the grid's column widths in twips, of
    // which there may be fewer than the grid has.
    QTest::newRow("1") << 1 << 1 << "" << QStringList{"Firma", "Straße", "Stadt", "Telefon", "Typ"}
                       << QList<int>{720, 3825, 6200, 7920, 10215} << QList<int>{3000, 2280, 1635, 2175, 1200}
                       << QList<int>{3000, 2400, 1750, 800, 1500, 1000};
    QTest::newRow("1 embassies") << 1 << 2 << "frmEmb" << QStringList{"Land", "Straße", "Stadt", "Telefon", "Typ"}
                                 << QList<int>{720, 3825, 6200, 7920, 10215} << QList<int>{3000, 2280, 1635, 2175, 1200}
                                 << QList<int>{3000, 2400, 1750, 800, 1500, 1000};
    QTest::newRow("2") << 2 << 2 << "" << QStringList{"Firma", "Memo", "Stadt", "Telefon", "Typ"}
                       << QList<int>{720, 3825, 6200, 7920, 10215} << QList<int>{3000, 2280, 1635, 2175, 1200}
                       << QList<int>{3000, 2400, 1750, 800, 1500, 1245};
    // Kind 3 hides the city heading (Label6), widens Memo to 4050 and moves the hidden heading to
    // 6360.
    QTest::newRow("3") << 3 << 3 << "" << QStringList{"Firma", "Memo", "-", "Telefon", "Typ"}
                       << QList<int>{720, 3825, 6360, 7920, 10215} << QList<int>{3000, 4050, 1635, 2175, 1200}
                       << QList<int>{3000, 4060, 800, 1550, 1285};
    QTest::newRow("3 with kind 4") << 3 << 4 << "" << QStringList{"Firma", "Memo", "-", "Fax", "Typ"}
                                   << QList<int>{720, 3825, 6360, 7920, 10215} << QList<int>{3000, 4050, 1635, 2175, 1200}
                                   << QList<int>{3000, 4060, 800, 1550, 1285};
    QTest::newRow("4") << 4 << 4 << "" << QStringList{"Firma", "Memo", "-", "Fax", "Typ"}
                       << QList<int>{720, 3825, 6360, 7920, 10215} << QList<int>{3000, 4050, 1635, 2175, 1200}
                       << QList<int>{3000, 4060, 2350, 1550, 800};
    // Kind 5 hides Label6 and Label3 and widens Label5 to 3455 for the internet address.
    QTest::newRow("5") << 5 << 5 << "" << QStringList{"Firma", "Memo", "-", "Internet address", "-"}
                       << QList<int>{720, 3825, 6360, 7920, 10215} << QList<int>{3000, 4050, 1635, 3455, 1200}
                       << QList<int>{3000, 4060, 3900};
    // Grid kind 0 leaves empty captions, the design-time positions (Label7 at 3840) and no column
    // widths to check.
    QTest::newRow("0 applies none") << 0 << 1 << "" << QStringList{"", "", "", "", ""}
                                    << QList<int>{720, 3840, 6360, 7920, 10215} << QList<int>{3000, 2280, 1635, 2175, 1200}
                                    << QList<int>{};
}

void BrowseTest::resultLayouts()
{
    QFETCH(int, gridKind);
    QFETCH(int, queryKind);
    QFETCH(QString, openedFrom);
    QFETCH(QStringList, captions);
    QFETCH(QList<int>, lefts);
    QFETCH(QList<int>, widths);
    QFETCH(QList<int>, columns);
    SharedState& s = state();
    s.gridKind = qint16(gridKind);
    s.queryKind = qint16(queryKind);
    s.openedFrom = openedFrom;
    s.resultTitle = QStringLiteral("Titel");
    // A grid kind outside 1 to 5 still loads rows, through the kind-1 head.
    s.resultSql = (gridKind >= 1 && gridKind <= 5 ? heads[gridKind] : heads[1]) + "where [cat] = 'TR'";
    frmDetails::showList();
    QCOMPARE(results()->windowTitle(), QStringLiteral("Details"));
    QCOMPARE(resultLabel("lblSubSection")->text(), QStringLiteral("Titel"));
    QCOMPARE(s.selectedRowKey, QString());
    const char* names[5] = {"Label2", "Label7", "Label6", "Label5", "Label3"};
    for (int i = 0; i < 5; ++i) {
        QLabel* heading = resultLabel(names[i]);
        // A heading is shown exactly when its caption is not "-".
        QCOMPARE(heading->isVisible(), captions[i] != "-");
        if (captions[i] != "-") {
            QCOMPARE(heading->text(), captions[i]);
            // The caption must fit its label's width in pixels with the label's font.
            QVERIFY(heading->fontMetrics().horizontalAdvance(heading->text()) <= heading->width());
        }
        // Every heading sits at top 2040 with height 375; Twips::rect(720, 2040, 3000, 375) is
        // QRect(48, 136, 200, 25).
        QCOMPARE(heading->geometry(), Twips::rect(lefts[i], 2040, widths[i], 375));
    }
    for (int c = 0; c < columns.size(); ++c)
        QCOMPARE(resultGrid()->columnWidth(c), Twips::toPixels(columns[c]));
    // The layout must come with rows from the test database.
    QVERIFY(resultGrid()->model()->rowCount() > 0);
}

void BrowseTest::lineClickFromAnyCellOpensTheSameEntry()
{
    openCategory(QStringLiteral("TR"), QStringLiteral("Reisen"));
    TestSupport::click(Forms::instance<frmsub>(), QStringLiteral("btn_1"));
    QCOMPARE(resultGrid()->cellText(1, 0), QStringLiteral("Hertz Autovermietung"));
    // Clicks in the first and two later columns must all open the entry with key 27.
    for (int column : {0, 4, 5}) {
        clickLine(1, column);
        QCOMPARE(state().selectedRowKey, QStringLiteral("27"));
        QCOMPARE(state().selectedEntrySql, detailHead12 + "27");
        QVERIFY(!results()->isVisible());
        frmCompany_qry* entry = Forms::instance<frmCompany_qry>();
        QVERIFY(entry && entry->isVisible());
        QCOMPARE(text(entry, "lblCompany"), QStringLiteral("Hertz Autovermietung"));
        // Command1 closes the entry and brings the list back, so the next loop's click can reach
        // the grid.
        TestSupport::click(entry, QStringLiteral("Command1"));
    }
    QCOMPARE(MousePointer::current(), MousePointer::Default);
}

void BrowseTest::lineClickWithoutLayoutOpensNothing()
{
    // Grid kind 0 shows the list with no layout; a line click then selects nothing and opens no
    // entry.
    state().gridKind = 0;
    state().resultSql = heads[1] + "where [cat] = 'TR'";
    frmDetails::showList();
    clickLine(0, 0);
    QCOMPARE(state().selectedRowKey, QString());
    QVERIFY(!Forms::isLoaded<frmCompany_qry>());
    QVERIFY(results()->isVisible());
}

void BrowseTest::returnButton_data()
{
    QTest::addColumn<QString>("typeCode");
    QTest::addColumn<QString>("openedFrom");
    QTest::addColumn<QString>("front");
    // front is the screen expected in front after closing: the category menu for subject and
    // category emergency lists, the main menu or the scenario search for searches.
    QTest::newRow("subject list") << "A" << "" << "frmsub";
    QTest::newRow("category emergencies") << "A" << "frmsubEM" << "frmsub";
    QTest::newRow("index search") << "Search" << "frmsearch" << "frmCont";
    QTest::newRow("scenario search") << "Search" << "frmprobm" << "frmProbm";
}

void BrowseTest::returnButton()
{
    QFETCH(QString, typeCode);
    QFETCH(QString, openedFrom);
    QFETCH(QString, front);
    openCategory(QStringLiteral("TR"), QStringLiteral("Reisen"));
    // With the main menu hidden, the index-search row can only pass if closing the list brings it
    // back to the front.
    Forms::hide(Forms::instance<frmCont>());
    SharedState& s = state();
    s.typeCode = typeCode;
    s.openedFrom = openedFrom;
    s.queryKind = 2;
    s.gridKind = 2;
    s.resultTitle = QStringLiteral("Liste");
    // A search list keeps its condition in the filter, and its text ends in "where " for the
    // filter to follow.
    s.searchFilter = typeCode == "Search" ? QStringLiteral(" ([index1] = 'Auto'  )") : QString();
    s.resultSql = heads[2] + "where " + (typeCode == "Search" ? QString() : QStringLiteral("[cat] = 'TR'"));
    frmDetails::showList();
    TestSupport::click(results(), QStringLiteral("cmdClose"));
    QVERIFY(!Forms::isLoaded<frmDetails>());
    // cmdClose clears the request and the grid kind, but keeps the query kind, type code and
    // category.
    QCOMPARE(s.resultSql, QString());
    QCOMPARE(s.searchFilter, QString());
    QCOMPARE(s.resultTitle, QString());
    QCOMPARE(s.openedFrom, QString());
    QCOMPARE(s.gridKind, qint16(0));
    QCOMPARE(s.queryKind, qint16(2));
    QCOMPARE(s.typeCode, typeCode);
    QCOMPARE(s.categoryCode, QStringLiteral("TR"));
    if (front == "frmProbm") {
        QVERIFY(Forms::isLoaded<frmProbm>());
        QVERIFY(Forms::instance<frmProbm>()->isVisible());
    } else {
        QMdiSubWindow* active = TestSupport::mainWindow()->mdiArea()->activeSubWindow();
        QVERIFY(active);
        QCOMPARE(active->widget()->objectName(), front);
        // Screens other than the scenario search return as maximized child windows of the main
        // window.
        QVERIFY(active->isMaximized());
    }
}

void BrowseTest::closeBoxKeepsTheRequest()
{
    openCategory(QStringLiteral("TR"), QStringLiteral("Reisen"));
    // btn_14 of TR is Taxi, a kind-1 subject.
    TestSupport::click(Forms::instance<frmsub>(), QStringLiteral("btn_14"));
    // A full copy of the shared state, compared field by field after closing.
    const SharedState before = state();
    // The child window's close box, unlike cmdClose, unloads the list but keeps the request
    // fields.
    results()->subWindow()->close();
    QVERIFY(!Forms::isLoaded<frmDetails>());
    QCOMPARE(state().resultSql, before.resultSql);
    QCOMPARE(state().resultTitle, before.resultTitle);
    QCOMPARE(state().gridKind, before.gridKind);
    QCOMPARE(state().openedFrom, before.openedFrom);
    QCOMPARE(TestSupport::mainWindow()->mdiArea()->activeSubWindow()->widget()->objectName(), QStringLiteral("frmsub"));
    // The next list starts from its own condition.
    state().searchFilter = QStringLiteral(" ([index1] = 'Auto'  )");
    state().openedFrom = QStringLiteral("frmsubEM");
    // A leftover filter and "frmsubEM" must not reach the next subject's condition.
    TestSupport::click(Forms::instance<frmsub>(), QStringLiteral("btn_1"));
    QCOMPARE(state().resultSql, subjectSql(1, "TR", "A") + " order by [company]");
    // Three rows: Avis, Hertz and Sixt.
    QCOMPARE(resultRows()->rowCount(), 3);
}

void BrowseTest::newListWhileAnEntryIsOpen()
{
    openCategory(QStringLiteral("TR"), QStringLiteral("Reisen"));
    TestSupport::click(Forms::instance<frmsub>(), QStringLiteral("btn_1"));
    clickLine(0, 0);
    QVERIFY(Forms::isLoaded<frmCompany_qry>());
    QVERIFY(!results()->isVisible());
    // The category menu stays usable beside the detail window.
    TestSupport::click(Forms::instance<frmsub>(), QStringLiteral("btn_3"));
    // A new list unloads the open entry and shows the results again.
    QVERIFY(!Forms::isLoaded<frmCompany_qry>());
    QVERIFY(results()->isVisible());
    QCOMPARE(resultLabel("lblSubSection")->text(), QStringLiteral("Reisen - Auto - Pannendienste"));
    QCOMPARE(resultRows()->recordSource(), subjectSql(2, "TR", "C") + " order by [company]");
}

void BrowseTest::sorting_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("sql");  // empty: no change

    const QString kind1 = subjectSql(1, "TR", "A");
    // A sort replaces the default order instead of appending to it; kind 1 sorts by company
    // without brackets.
    QTest::newRow("kind 1 company") << "kind1" << "Label2" << kind1 + " order by company";
    QTest::newRow("kind 1 address") << "kind1" << "Label7" << kind1 + " order by address";
    QTest::newRow("kind 1 city") << "kind1" << "Label6" << kind1 + " order by cityname";
    QTest::newRow("kind 1 dial code") << "kind1" << "Label5" << kind1 + " order by [citydialcode]";
    QTest::newRow("kind 1 phone class") << "kind1" << "Label3" << kind1 + " order by phoneclass";
    // The memo heading of a kind-2 list does not sort; the text stays as loaded.
    QTest::newRow("kind 2 memo") << "kind2" << "Label7" << "";
    QTest::newRow("kind 2 city") << "kind2" << "Label6" << subjectSql(2, "TR", "C") + " order by cityname";
    // On the internet list the Label5 heading sorts by dial code.
    QTest::newRow("kind 5 internet sorts by dial code") << "kind5" << "Label5" << heads[5] + "where [Internet] <> '' order by [citydialcode]";
    QTest::newRow("kind 5 memo") << "kind5" << "Label7" << "";
    QTest::newRow("category emergencies by fax/phone")
        << "categoryEmergency" << "Label5" << heads[3] + "where [phoneclass] = 'Notfall' and [cat] = 'TR' order by [citydialcode]";

    // The search sort rebuilds the text with one blank before the filter, whereas the loaded list
    // had two, from "where " followed by the filter's leading blank.
    const QString search = "select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]where ([index1] = 'Auto'  )";
    QTest::newRow("search company") << "search" << "Label2" << search + " order by company";
    QTest::newRow("search phone class") << "search" << "Label3" << search + " order by phoneclass";
    QTest::newRow("search dial code") << "search" << "Label5" << search + " order by citydialcode";
    QTest::newRow("search city") << "search" << "Label6" << search + " order by cityname";
    QTest::newRow("search memo") << "search" << "Label7" << "";

    // The emergency list of the main menu: company, dial code and city sort with their own spacing
    // and brackets, while type and memo leave the text unchanged.
    const QString emergencyHead = "select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry] where ";
    QTest::newRow("emergencies company") << "emergency" << "Label2"
        << emergencyHead + "[phoneclass]= 'Notfall' and [cat]<>'sc' order by [company]";
    QTest::newRow("emergencies type") << "emergency" << "Label3" << "";
    QTest::newRow("emergencies dial code") << "emergency" << "Label5"
        << emergencyHead + " [phoneclass] = 'Notfall' and [cat]<>'sc'  order by [Citydialcode]";
    QTest::newRow("emergencies city") << "emergency" << "Label6"
        << emergencyHead + " [phoneclass] = 'Notfall' and [cat]<>'sc' order by [CityName]";
    QTest::newRow("emergencies memo") << "emergency" << "Label7" << "";

    // No heading of the embassy list changes its text.
    for (const char* label : {"Label2", "Label7", "Label6", "Label5", "Label3"})
        QTest::addRow("embassies %s", label) << "embassies" << label << "";
}

void BrowseTest::sorting()
{
    QFETCH(QString, list);
    QFETCH(QString, heading);
    QFETCH(QString, sql);
    SharedState& s = state();
    if (list.startsWith("kind") || list == "categoryEmergency") {
        openCategory(list == "kind5" ? "CM" : "TR", list == "kind5" ? "Kommunikation" : "Reisen");
        // kind5 is the CM Internet/E-Mail list (btn_11), kind2 the TR Pannendienste list, and
        // categoryEmergency the category menu's Command1.
        const QString button = list == "kind1" ? "btn_1" : list == "kind2" ? "btn_3" : list == "kind5" ? "btn_11" : "Command1";
        TestSupport::click(Forms::instance<frmsub>(), button);
    } else if (list == "search") {
        s.typeCode = "Search";
        s.openedFrom = "frmsearch";
        s.gridKind = s.queryKind = 2;
        // The state an index search leaves: an open "where " and the condition in the filter.
        s.resultSql = heads[2] + "where ";
        s.searchFilter = " ([index1] = 'Auto'  )";
        frmDetails::showList();
    } else if (list == "emergency") {
        TestSupport::click(Forms::instance<frmCont>(), "Command1");
    } else {  // the embassy list of the passport screen
        s.typeCode = "T";
        s.categoryCode = "TV";
        s.categoryTitle = "Urlaub";
        s.openedFrom = "frmVisa";
        s.resultTitle = "Embassy - Urlaub";
        s.resultSql = "select  [company],[address],[CityName],[citydialcode], [Phoneno],[phoneclass],[phoneid] from [company_qry] where ([company] like 'Frankreich*'and (([index1] = 'Botschaften') or ([index1] = 'Konsulate')))";
        s.gridKind = 1;
        frmDetails::showList();
        // The list is loaded as opened from the passport screen, then marked "frmEmb" before the
        // heading click.
        s.openedFrom = "frmEmb";
    }
    // A sort may change only the text and order: row count, title and first column width are
    // compared afterwards.
    const QString before = s.resultSql;
    const QString title = resultLabel("lblSubSection")->text();
    const int rows = resultRows()->rowCount();
    const int firstWidth = resultGrid()->columnWidth(0);
    // Shown first so that the click reaches a heading even where the list's layout hides it.
    resultLabel(heading.toLatin1())->setVisible(true);
    QTest::mouseClick(resultLabel(heading.toLatin1()), Qt::LeftButton);
    QCOMPARE(s.resultSql, sql.isEmpty() ? before : sql);
    QCOMPARE(resultRows()->recordSource(), s.resultSql);
    QCOMPARE(resultRows()->rowCount(), rows);
    QCOMPARE(resultLabel("lblSubSection")->text(), title);
    QCOMPARE(resultGrid()->columnWidth(0), firstWidth);
    QCOMPARE(MousePointer::current(), MousePointer::Default);
    // Screen updates must be enabled again after the sort.
    QVERIFY(resultGrid()->updatesEnabled());
    QVERIFY(boxes->shown.isEmpty());
}

void BrowseTest::sortTheEngineRejectsKeepsTheList()
{
    // With "Search" left in the type code, the main menu's emergency list is built, and the test
    // expects the engine to reject its company sort.
    state().typeCode = QStringLiteral("Search");  // left over by an index search
    TestSupport::click(Forms::instance<frmCont>(), QStringLiteral("Command1"));
    const QString before = state().resultSql;
    const int rows = resultRows()->rowCount();
    QVERIFY(rows > 0);
    QTest::mouseClick(resultLabel("Label2"), Qt::LeftButton);
    QCOMPARE(boxes->shown.size(), 1);
    // The rejection shows one box mentioning sorting, and the list keeps its text, rows and
    // visibility.
    QVERIFY(boxes->shown.first().text.contains(QStringLiteral("sortieren")));
    QCOMPARE(state().resultSql, before);
    QCOMPARE(resultRows()->recordSource(), before);
    QCOMPARE(resultRows()->rowCount(), rows);
    QVERIFY(results()->isVisible());
    QCOMPARE(MousePointer::current(), MousePointer::Default);
}

void BrowseTest::phoneAndCityLines_data()
{
    QTest::addColumn<int>("phoneid");
    QTest::addColumn<QString>("phoneLine");
    QTest::addColumn<QString>("cityLine");
    QTest::addColumn<bool>("costShown");
    QTest::addColumn<QString>("cost");
    // Each row gives an entry key and the lines its entry screen shows: phone line, postal code
    // and city, and the cost line.
    QTest::newRow("ordinary dial code") << 26 << "(0 30) 2 30 93 70" << "10787 Berlin" << false << "";
    QTest::newRow("service code") << 28 << "(01 80 5) 25 25 25" << "82049 Pullach" << true
                                  << "0,48 DM / Minute -  Zeittakt 15 Sek. / 0,12 DM";
    QTest::newRow("free call") << 35 << "(01 30) 11 88" << "" << true << "Nulltarif";
    // The cost line can be shown with an empty text, as the expected value of this row is empty
    // but shown.
    QTest::newRow("no dial code") << 30 << "120" << "1010 Wien" << true << "";
    QTest::newRow("no number") << 41 << "" << "" << false << "";
    QTest::newRow("no postal code") << 42 << "(0 40) 12 34" << "Hamburg" << false << "";
    QTest::newRow("most expensive") << 36 << "(01 90 8) 11 64" << "" << true << "3,60 DM / Minute -  Zeittakt 2 Sek. / 0,12 DM";
}

void BrowseTest::phoneAndCityLines()
{
    QFETCH(int, phoneid);
    QFETCH(QString, phoneLine);
    QFETCH(QString, cityLine);
    QFETCH(bool, costShown);
    QFETCH(QString, cost);
    frmCompany_qry* entry = openEntry(phoneid);
    QCOMPARE(entry->windowTitle(), QStringLiteral("Weitergehende Informationen"));
    QCOMPARE(text(entry, "lblPhone"), phoneLine);
    QCOMPARE(text(entry, "lblCodeCity"), cityLine);
    // The cost value and its "Kosten" caption are shown or hidden together.
    QCOMPARE(shown(entry, "lblcost"), costShown);
    QCOMPARE(shown(entry, "Label7"), costShown);
    QCOMPARE(text(entry, "lblcost"), cost);
    QCOMPARE(text(entry, "Label7"), QStringLiteral("Kosten"));
    QCOMPARE(text(entry, "lblCompany1"), QStringLiteral("Firma"));
    QCOMPARE(text(entry, "lblPnone"), QStringLiteral("Rufnummer"));
    QCOMPARE(entry->findChild<QPushButton*>(QStringLiteral("cmbSaveRec"))->text(), QStringLiteral("Zum Drucken speichern"));
    QVERIFY(boxes->shown.isEmpty());
}

void BrowseTest::emergencyBadge_data()
{
    QTest::addColumn<int>("phoneid");
    QTest::addColumn<bool>("badge");
    // Per the row names, only a class written exactly "Notfall" shows the badge; another case does
    // not.
    QTest::newRow("Notfall") << 29 << true;
    QTest::newRow("notfall in other case") << 31 << false;
    QTest::newRow("Buchung") << 26 << false;
}

void BrowseTest::emergencyBadge()
{
    QFETCH(int, phoneid);
    QFETCH(bool, badge);
    frmCompany_qry* entry = openEntry(phoneid);
    QCOMPARE(shown(entry, "Picture5"), badge);
    // Clicking the class label must leave the badge as it was.
    QTest::mouseClick(entry->findChild<QLabel*>(QStringLiteral("lblClass")), Qt::LeftButton);
    QCOMPARE(shown(entry, "Picture5"), badge);
}

void BrowseTest::searchPanel_data()
{
    QTest::addColumn<QString>("openedFrom");
    QTest::addColumn<int>("queryKind");
    QTest::addColumn<bool>("panel");
    // The search panel shows for subject lists, kind 4, visa services and embassies, and hides for
    // the internet, emergency and search lists.
    QTest::newRow("subject list") << "" << 1 << true;
    QTest::newRow("kind 4 list") << "" << 4 << true;
    QTest::newRow("visa services") << "frmVisa" << 2 << true;
    QTest::newRow("embassies") << "frmEmb" << 1 << true;
    QTest::newRow("internet list") << "" << 5 << false;
    QTest::newRow("all emergencies") << "Emergency" << 2 << false;
    QTest::newRow("category emergencies") << "frmsubEM" << 3 << false;
    QTest::newRow("scenario search") << "frmprobm" << 2 << false;
    QTest::newRow("index search") << "frmsearch" << 2 << false;
}

void BrowseTest::searchPanel()
{
    QFETCH(QString, openedFrom);
    QFETCH(int, queryKind);
    QFETCH(bool, panel);
    state().openedFrom = openedFrom;
    state().queryKind = qint16(queryKind);
    state().categoryCode = QStringLiteral("TR");
    state().typeCode = QStringLiteral("A");
    frmCompany_qry* entry = openEntry(26);
    // The combo box, four lines, caption and button share the panel's visibility.
    for (const char* name : {"cmbCompany", "Line1", "Line2", "Line3", "Line4", "Label6", "Command2"})
        QCOMPARE(shown(entry, name), panel);
    if (panel)
        QCOMPARE(entry->findChild<BoundComboBox*>(QStringLiteral("cmbCompany"))->entries(),
                 (QStringList{"Avis Autovermietung", "Hertz Autovermietung", "Sixt Autovermietung"}));
}

void BrowseTest::searchFindsCompaniesWithApostrophe()
{
    state().categoryCode = QStringLiteral("SV");
    // Type J is button 10 of the SV menu, Party Service.
    state().typeCode = QStringLiteral("J");
    state().queryKind = 1;
    frmCompany_qry* entry = openEntry(26);
    auto* bar = entry->findChild<NavigationBar*>(QStringLiteral("datPrimaryRS"));
    // The navigation bar stays hidden until a company search has found records.
    QVERIFY(!bar->isVisible());
    entry->findChild<BoundComboBox*>(QStringLiteral("cmbCompany"))->setText(QStringLiteral("Dino's Party Service"));
    TestSupport::click(entry, QStringLiteral("Command2"));
    QVERIFY(boxes->shown.isEmpty());
    // The apostrophe is doubled inside the SQL literal, so "Dino's" is searched as one value.
    QCOMPARE(state().selectedEntrySql,
             QStringLiteral("select[phoneid],[phonetype],[CityDialCode],[CityCode],[fax],[internet],[comment], [memo], "
                            "[company], [comment],[Quality], [PriceQuality], [type], [cityname],[address], [Phoneno],"
                            "[PhoneClass], [comment], [quality], [pricequality] from [company_qry] where company = "
                            "'Dino''s Party Service'and [cat] = 'SV'and [type] = 'J'"));
    QCOMPARE(text(entry, "lblCompany"), QStringLiteral("Dino's Party Service"));
    QCOMPARE(text(entry, "lblCodeCity"), QStringLiteral("Val d'Isère"));
    QVERIFY(bar->isVisible());
    TestSupport::click(bar, QStringLiteral("moveNext"));
    // Moving to the next found record shows the branch entry, labelled "Filiale".
    QCOMPARE(text(entry, "Label5"), QStringLiteral("Filiale"));
    QCOMPARE(MousePointer::current(), MousePointer::Default);
}

void BrowseTest::searchWithEmptyTextChangesNothing()
{
    state().categoryCode = QStringLiteral("TR");
    state().typeCode = QStringLiteral("A");
    frmCompany_qry* entry = openEntry(26);
    const QString before = state().selectedEntrySql;
    // An empty company box runs no search, so the select and the shown entry stay.
    TestSupport::click(entry, QStringLiteral("Command2"));
    QCOMPARE(state().selectedEntrySql, before);
    QCOMPARE(text(entry, "lblCompany"), QStringLiteral("Avis Autovermietung"));
}

void BrowseTest::savingForPrinting()
{
    frmCompany_qry* entry = openEntry(17);
    TestSupport::click(entry, QStringLiteral("cmbSaveRec"));
    // The first saved entry starts the selection; each later one adds " or {company_qry.phoneid}=
    // N", with no blank before "=".
    QCOMPARE(state().reportSelection, QStringLiteral("{company_qry.phoneid} = 17"));
    QCOMPARE(entry->findChild<QPushButton*>(QStringLiteral("cmbSaveRec"))->text(), QStringLiteral("Zum Drucken speichern"));
    QCOMPARE(MousePointer::current(), MousePointer::Default);
    Forms::unload(entry);
    entry = openEntry(4);
    TestSupport::click(entry, QStringLiteral("cmbSaveRec"));
    QCOMPARE(state().reportSelection, QStringLiteral("{company_qry.phoneid} = 17 or {company_qry.phoneid}= 4"));
    TestSupport::click(entry, QStringLiteral("cmbSaveRec"));
    // Saving the same entry again adds it again; nothing is left out as a duplicate.
    QCOMPARE(state().reportSelection,
             QStringLiteral("{company_qry.phoneid} = 17 or {company_qry.phoneid}= 4 or {company_qry.phoneid}= 4"));
    // An entry select without a row has nothing to collect.
    Forms::unload(entry);
    // Key 99999 has no row: the entry shows no company, and saving it leaves the selection
    // unchanged.
    entry = openEntry(99999);
    QCOMPARE(text(entry, "lblCompany"), QString());
    TestSupport::click(entry, QStringLiteral("cmbSaveRec"));
    QCOMPARE(state().reportSelection,
             QStringLiteral("{company_qry.phoneid} = 17 or {company_qry.phoneid}= 4 or {company_qry.phoneid}= 4"));
}

void BrowseTest::closeReturnsToTheList()
{
    openCategory(QStringLiteral("TR"), QStringLiteral("Reisen"));
    TestSupport::click(Forms::instance<frmsub>(), QStringLiteral("btn_1"));
    const QString sql = state().resultSql;
    // Row 2 of the sorted list is Sixt.
    clickLine(2, 0);
    // Command1 unloads the entry, clears its select and shows the maximized list with its SQL
    // unchanged.
    TestSupport::click(Forms::instance<frmCompany_qry>(), QStringLiteral("Command1"));
    QVERIFY(!Forms::isLoaded<frmCompany_qry>());
    QCOMPARE(state().selectedEntrySql, QString());
    QVERIFY(results()->isVisible());
    QVERIFY(results()->subWindow()->isMaximized());
    QCOMPARE(state().resultSql, sql);
    QCOMPARE(resultGrid()->cellText(2, 0), QStringLiteral("Sixt Autovermietung"));
    // The close box leaves the list hidden.
    clickLine(0, 0);
    QVERIFY(Forms::isLoaded<frmCompany_qry>());
    // The entry's close box keeps the results screen loaded but leaves it hidden.
    Forms::instance<frmCompany_qry>()->close();
    QVERIFY(Forms::isLoaded<frmDetails>());
    QVERIFY(!results()->isVisible());
}

QTEST_MAIN(BrowseTest)
#include "tst_browse.moc"
