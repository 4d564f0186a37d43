// The reference screens of passports, health and visa, the German
// embassies abroad and the trade fairs: opened from their subject buttons,
// the code tables, the country lookup, the embassy and visa-service lists
// and the way back, the record captions, the year check, and the data
// errors that are told while the program keeps running.

#include "testsupport.h"

#include "app/frmmain.h"
#include "base/navigation.h"
#include "base/paths.h"
#include "base/state.h"
#include "data/boundcontrols.h"
#include "data/database.h"
#include "data/navigationbar.h"
#include "data/recordsource.h"
#include "menus/frmsub.h"
#include "reference/frmgerem.h"
#include "reference/frmmesseg.h"
#include "reference/frmmessetermine.h"
#include "reference/frmvisa.h"
#include "reference/referencescreens.h"
#include "reference/visarules.h"
#include "results/frmdetails.h"
#include "toolkit/form.h"
#include "toolkit/pointer.h"
#include "toolkit/twips.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QDir>
#include <QTest>

namespace {

// Start of the box text when a screen's data source fails as the screen opens.
// dataErrorsAreToldAndTheScreenStays checks that the rest of the text names the resolved database
// file.
const QString dataErrorHead = QStringLiteral("Data error event hit err:");
// Start of the box text when a country lookup or a year query fails on a screen that is already
// open, as opposed to a failure on opening.
const QString readErrorHead = QStringLiteral("Die Daten konnten nicht gelesen werden:");
// Box text expected for every year that the fairs screen's year check refuses.
const QString yearMessage = QStringLiteral("Bitte geben Sie einen Wert in das Auswahlfenster ein!");
// Title that every message box in these tests must carry.
const QString programTitle = QStringLiteral("VALDO '97 TRELVIK");

// Finds a named control anywhere below the screen. On a miss it warns with the name and returns
// null, so a failing test shows which control name was wrong.
template <class W = QWidget>
W* control(QWidget* screen, const QString& name)
{
    W* w = screen->findChild<W*>(name);
    if (!w)
        qWarning("no control %s", qPrintable(name));
    return w;
}

// A place in twips as the screen shows it: whole pixels.
int onScreen(int twips)
{
    // Converts to pixels and back, so an expected value goes through the same rounding as a
    // widget's position or a column's width. Comparing raw twips would fail whenever a value is
    // not a whole number of pixels.
    return Twips::fromPixels(Twips::toPixels(twips));
}

// Rounds each of left, top, width and height in turn, keeping their order.
QList<int> onScreen(const QList<int>& place)
{
    QList<int> out;
    for (int twips : place)
        out << onScreen(twips);
    return out;
}

QString labelText(QWidget* screen, const QString& name)
{
    // The name must exist on the screen as a QLabel, because the result of control is used without
    // a check.
    return control<QLabel>(screen, name)->text();
}

RecordSource* source(QWidget* screen, const QString& name)
{
    // Looks only at direct children, so a record source nested inside another widget of the screen
    // is not found and null comes back.
    return screen->findChild<RecordSource*>(name, Qt::FindDirectChildrenOnly);
}

// Stores the category code and title in the shared state before the category menu is shown. The
// results title "Embassy - Urlaub" later ends in this title.
void openCategory(const QString& code, const QString& title)
{
    state().categoryCode = code;
    state().categoryTitle = title;
    frmsub::showFor(code);
}

// The passport screen as the category menu opens it.
frmVisa* openVisa()
{
    // The TV category with the title Urlaub. Its btn_20 opens the passport screen, as the first
    // row of subjectButtonsOpenTheirScreens also checks.
    openCategory(QStringLiteral("TV"), QStringLiteral("Urlaub"));
    TestSupport::click(Forms::instance<frmsub>(), QStringLiteral("btn_20"));
    return Forms::instance<frmVisa>();
}

BoundComboBox* countryList(frmVisa* visa)
{
    return control<BoundComboBox>(visa, QStringLiteral("cmbLand"));
}

// The four decoded lines: passport, visa, malaria, yellow fever.
QStringList codeLines(frmVisa* visa)
{
    // The order is Label3, Label4, Label6, Label5 rather than numeric, because Label6 carries the
    // malaria line and Label5 the yellow-fever line. The expected lists in lookup_data follow this
    // order.
    return {labelText(visa, "Label3"), labelText(visa, "Label4"), labelText(visa, "Label6"), labelText(visa, "Label5")};
}

void chooseCountry(frmVisa* visa, const QString& country)
{
    // Only sets the text. The tests rely on the resulting change signal to run the lookup, which
    // is why lookupRunsOnEveryListEvent blocks signals around its own setText to keep the first
    // country showing.
    countryList(visa)->setText(country);
}

frmDetails* results() { return Forms::instance<frmDetails>(); }

// Reads column 0 of each row the source holds, in the source's own order.
QStringList firstColumn(const RecordSource* rows)
{
    QStringList out;
    for (int r = 0; r < rows->rowCount(); ++r)
        out << rows->rows().text(r, 0);
    return out;
}

// Reads the shown text of one grid column from top to bottom. It is used for the names in column 0
// and for the ID column 5.
QStringList gridColumn(const RecordGrid* grid, int column)
{
    QStringList out;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        out << grid->cellText(r, column);
    return out;
}

// A database file beside the fixture: the schema without rows, a file with
// no tables, or a file that is no database at all.
QString makeDatabase(const QTemporaryDir& dir, const QString& kind)
{
    // Each kind gets its own file name in the temporary directory, so two kinds made in one test
    // do not overwrite each other. failedLookupIsToldOnceAndKeepsTheCountry relies on this.
    const QString file = dir.filePath(kind + QStringLiteral(".mdb"));
    // The missing kind only returns the path and creates no file, so opening it fails.
    if (kind == QLatin1String("missing"))
        return file;
    // 4096 bytes of the letter x: a file that exists but cannot be read as a database.
    if (kind == QLatin1String("garbage")) {
        QFile f(file);
        if (f.open(QIODevice::WriteOnly))
            f.write(QByteArray(4096, 'x'));
        return file;
    }
    // Every other kind, including "without tables", gets a newly created database. Only "empty"
    // then receives the schema, so "without tables" stays a database with no tables.
    const auto db = Database::create(file);
    if (kind == QLatin1String("empty")) {
        // The schema script comes from the source tree named by LUMENO_SOURCE_DIR and gives every
        // table but no rows. The empty-table rows of recordCaption use this file.
        QFile schema(qEnvironmentVariable("LUMENO_SOURCE_DIR") + QStringLiteral("/content/schema.sql"));
        if (schema.open(QIODevice::ReadOnly))
            db.value->execute(QString::fromUtf8(schema.readAll()));
    }
    return file;
}

}  // namespace

// Qt Test fixture. Each test starts from a new program with the main menu shown, and message boxes
// are recorded instead of being shown.
class VisaTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // freshProgram returns the scripted presenter that records every message box request.
        // Tests assert on its shown list rather than on a dialog.
        boxes = TestSupport::freshProgram();
        TestSupport::mainWindow()->showMainMenu();
    }
    // Closes every database connection the test left open, including those pointing into a
    // temporary directory.
    void cleanup() { Database::closeAll(); }

    void subjectButtonsOpenTheirScreens_data();
    void subjectButtonsOpenTheirScreens();

    void openingShowsTheFirstCountry();
    void lookup_data();
    void lookup();
    void lookupRunsOnEveryListEvent_data();
    void lookupRunsOnEveryListEvent();
    void embassyList_data();
    void embassyList();
    void embassyButtonWithoutCountryDoesNothing();
    void returnAfterEmbassyList_data();
    void returnAfterEmbassyList();
    void visaServices_data();
    void visaServices();

    void recordCaption_data();
    void recordCaption();

    void fairsOpenOn1998();
    void enterInTheYearBoxShowsTheYear();
    void yearCheck_data();
    void yearCheck();
    void datesAndRemarksReadWhole();

    void dataErrorsAreToldAndTheScreenStays_data();
    void dataErrorsAreToldAndTheScreenStays();
    void failedLookupIsToldOnceAndKeepsTheCountry();
    void failedYearKeepsTheTable();

private:
    // Recorder of message boxes for the current test. init replaces it, so its shown list starts
    // empty in every test.
    ScriptedPresenter* boxes = nullptr;
};

// ------------------------------------------------------------ opening and layout

void VisaTest::subjectButtonsOpenTheirScreens_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("windowTitle");
    QTest::addColumn<QList<int>>("place");  // left, top, client width, client height in twips
    // Each row holds the category code and title, the menu button, the screen's form name, the
    // type code the click stores, the window title, and the expected place.
    QTest::newRow("Visa/Passbestimmungen") << "TV" << "Urlaub" << "btn_20" << "frmVisa" << "T"
                                           << "Paß_Gesundheit_Visum_Strom" << QList<int>{1485, 2100, 9765, 5790};
    QTest::newRow("Deutsche Botschaften im Ausland") << "TV" << "Urlaub" << "btn_21" << "frmGerem" << "U"
                                                     << "Deutsche Botschaften" << QList<int>{2520, 2805, 6525, 4395};
    QTest::newRow("Messetermine") << "EV" << "Ereignisse" << "btn_17" << "frmMessetermine" << "Q"
                                  << "Messetermine" << QList<int>{120, 615, 11640, 8010};
    QTest::newRow("Messegesellschaften") << "EV" << "Ereignisse" << "btn_18" << "frmMesseg" << "R"
                                         << "Messegesellschaften" << QList<int>{1500, 1785, 8475, 4995};
}

void VisaTest::subjectButtonsOpenTheirScreens()
{
    QFETCH(QString, code);
    QFETCH(QString, title);
    QFETCH(QString, button);
    QFETCH(QString, screen);
    QFETCH(QString, type);
    QFETCH(QString, windowTitle);
    QFETCH(QList<int>, place);
    // The screen must be known by name to the reference-screen registry, under the same name that
    // Forms::find uses below.
    QVERIFY(ReferenceScreens::names().contains(screen));
    openCategory(code, title);
    frmsub* menu = Forms::instance<frmsub>();
    TestSupport::click(menu, button);
    // The click records the screen's type code in the shared state.
    QCOMPARE(state().typeCode, type);
    // With the fixture data, opening must not raise any message box.
    QVERIFY(boxes->shown.isEmpty());
    QCOMPARE(MousePointer::current(), MousePointer::Default);
    Form* shown = Forms::find(screen);
    QVERIFY(shown && shown->isVisible());
    QCOMPARE(shown->kind(), Form::Kind::Window);
    QCOMPARE(shown->windowTitle(), windowTitle);
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(shown->minimumSize(), shown->maximumSize());
    // Position and size are read back in twips. Comparing them with onScreen(place) accepts the
    // pixel rounding of the requested place.
    const QList<int> opened{Twips::fromPixels(shown->x()), Twips::fromPixels(shown->y()),
                            Twips::fromPixels(shown->width()), Twips::fromPixels(shown->height())};
    QCOMPARE(opened, onScreen(place));
    // A second click brings the same screen to the front.
    TestSupport::click(menu, button);
    // The same Form pointer comes back, so no second instance was made.
    QCOMPARE(Forms::find(screen), shown);
    // "Zurück" closes it; the category menu stayed open behind it.
    MousePointer::set(MousePointer::Hourglass);
    TestSupport::click(shown, QStringLiteral("cmdClose"));
    QVERIFY(!Forms::find(screen));
    QCOMPARE(MousePointer::current(), MousePointer::Default);
    // Closing the reference screen leaves the category menu loaded and visible.
    QVERIFY(Forms::instance<frmsub>() && Forms::instance<frmsub>()->isVisible());
}

// ------------------------------------------------------------ passport, health and visa

void VisaTest::openingShowsTheFirstCountry()
{
    // A leftover caller name is planted to show that opening the passport screen clears it.
    state().openedFrom = QStringLiteral("frmsubEM");
    frmVisa* visa = openVisa();
    QVERIFY(visa);
    QCOMPARE(state().openedFrom, QString());
    // German dictionary order: Ägypten before Albanien.
    QCOMPARE(countryList(visa)->entries().value(0), QStringLiteral("Ägypten"));
    QCOMPARE(countryList(visa)->entries().size(), 11);
    // The labels show the first country while the list's own text is empty, and the embassy button
    // stays hidden at this point.
    QCOMPARE(countryList(visa)->text(), QString());
    QCOMPARE(labelText(visa, "lblLand"), QStringLiteral("Ägypten"));
    // The first country has its passport and visa lines filled and both health lines empty.
    QCOMPARE(codeLines(visa), (QStringList{"mindestens 6 Monate über das Reisedatum gültigen Pass", "obligatorisch", "", ""}));
    QVERIFY(!control(visa, "cmdEmbassies")->isVisible());
    // The code fields and the record sources stay out of sight.
    for (const char* hidden : {"txtfields(0)", "txtfields(1)", "txtfields(2)", "txtfields(3)", "txtfields(4)",
                               "txtfields(5)", "lblPass(0)", "lblVisum", "lblMal", "lblGelb"})
        QVERIFY2(!control(visa, QString::fromLatin1(hidden))->isVisible(), hidden);
    // The hidden sixth code field still holds the current record's value.
    QCOMPARE(control<QLineEdit>(visa, "txtfields(5)")->text(), QStringLiteral("220 V"));
    QVERIFY(!source(visa, "Data1")->isVisible());
    QVERIFY(!source(visa, "datPrimaryRS")->isVisible());
    // The country list's source is read-only; the primary record source is not.
    QVERIFY(source(visa, "Data1")->readOnly());
    QVERIFY(!source(visa, "datPrimaryRS")->readOnly());
}

void VisaTest::lookup_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("land");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("embassyButton");
    // Every lookup SQL is this prefix plus the typed text quoted as a string literal.
    const QString head = QStringLiteral("select * from [Paß_Gesundheit_Visum_Strom] where land = ");
    // Each row holds the typed text, the expected SQL, the country label, the four lines in
    // codeLines order, and whether the embassy button shows.
    QTest::newRow("P3, T/V, E*, E") << "Mexiko" << head + "'Mexiko'" << "Mexiko"
        << QStringList{"mindestens 3 Monate über das Reisedatum gültigen Pass", "Touristenkarte / Visumpflicht ab 3 Monaten",
                       "empfohlen für Aufenthalte in tropischen Gebieten / Landesinnern", "empfohlen"}
        << true;
    QTest::newRow("O* without health codes") << "Syrien" << head + "'Syrien'" << "Syrien"
        << QStringList{"mindestens 6 Monate über das Reisedatum gültigen Pass", "Pass darf keinen Stempel von Israel enthalten", "", ""}
        << true;
    QTest::newRow("E** and no visa") << "Senegal" << head + "'Senegal'" << "Senegal"
        << QStringList{"mindestens 6 Monate über das Reisedatum gültigen Pass", "",
                       "empfohlen für Teilnehmer der Senegal/Gambia-Rundreise",
                       "empfohlen für Teilnehmer der Senegal/Gambia-Rundreise"}
        << true;
    // The SQL keeps the typed lower-case text while the label shows the stored name, so the match
    // ignores letter case.
    QTest::newRow("letter case of the name aside") << "niger" << head + "'niger'" << "Niger"
        << QStringList{"mindestens 6 Monate über das Reisedatum gültigen Pass", "obligatorisch", "empfohlen", "empfohlen"}
        << true;
    // A single quote in the name is doubled inside the SQL literal, so the quote cannot end the
    // string early.
    QTest::newRow("apostrophe") << "Côte d'Ivoire" << head + "'Côte d''Ivoire'" << "Côte d'Ivoire"
        << QStringList{"mindestens 6 Monate über das Reisedatum gültigen Pass", "obligatorisch", "empfohlen", "empfohlen"}
        << true;
    // Codes that differ from the recognised ones only by letter case or a trailing blank decode to
    // empty lines.
    QTest::newRow("lower-case codes") << "Testland klein" << head + "'Testland klein'" << "Testland klein"
        << QStringList{"", "", "", ""} << true;
    QTest::newRow("codes with a trailing blank") << "Testland Blank" << head + "'Testland Blank'" << "Testland Blank"
        << QStringList{"", "", "", ""} << true;
    // An unknown country leaves the label and lines empty but still shows the embassy button,
    // which follows the typed text rather than a found record.
    QTest::newRow("no such country") << "Atlantis" << head + "'Atlantis'" << ""
        << QStringList{"", "", "", ""} << true;
    // Empty text still runs a query with an empty literal. This is the only row where the embassy
    // button is hidden.
    QTest::newRow("empty text") << "" << head + "''" << "" << QStringList{"", "", "", ""} << false;
}

void VisaTest::lookup()
{
    QFETCH(QString, country);
    QFETCH(QString, sql);
    QFETCH(QString, land);
    QFETCH(QStringList, lines);
    QFETCH(bool, embassyButton);
    frmVisa* visa = openVisa();
    chooseCountry(visa, country);
    // The End key sends a key event, which runs the lookup. This matters in the empty-text row,
    // where setText changes nothing and so emits no change.
    QTest::keyClick(countryList(visa), Qt::Key_End);
    // The lookup stores its SQL in the shared state and also sets it as the record source of
    // datPrimaryRS.
    QCOMPARE(state().resultSql, sql);
    QCOMPARE(source(visa, "datPrimaryRS")->recordSource(), sql);
    QCOMPARE(labelText(visa, "lblLand"), land);
    QCOMPARE(codeLines(visa), lines);
    QCOMPARE(control(visa, "cmdEmbassies")->isVisible(), embassyButton);
    QVERIFY(boxes->shown.isEmpty());
}

void VisaTest::lookupRunsOnEveryListEvent_data()
{
    QTest::addColumn<QString>("event");
    // One row for each list event that must start a lookup.
    for (const char* e : {"typing", "key down", "key up", "Enter", "mouse down on the text", "click on the list",
                          "pick in the list"})
        QTest::newRow(e) << QString::fromLatin1(e);
}

void VisaTest::lookupRunsOnEveryListEvent()
{
    QFETCH(QString, event);
    frmVisa* visa = openVisa();
    BoundComboBox* list = countryList(visa);
    if (event == QLatin1String("typing")) {
        // Typing sends a key press, a key release and a text change for each letter.
        QTest::keyClicks(list, QStringLiteral("Mexiko"));
    } else if (event == QLatin1String("pick in the list")) {
        list->setFocus();
        const int mexico = list->entries().indexOf(QStringLiteral("Mexiko"));
        // Mexiko must be found and must not be the first entry, so that the pick really changes
        // the country.
        QVERIFY(mexico > 0);
        // Selecting the entry and then emitting activated copies what a pick from the open list
        // does.
        list->setCurrentIndex(mexico);
        emit list->activated(mexico);
    } else {
        {
            // The text is set with the list's signals blocked so that setting it does not run the
            // lookup. The check below proves the labels still show the first country, so only the
            // event that follows can change them.
            const QSignalBlocker quiet(list);
            list->setText(QStringLiteral("Mexiko"));
        }
        QCOMPARE(labelText(visa, "lblLand"), QStringLiteral("Ägypten"));
        if (event == QLatin1String("key down"))
            QTest::keyPress(list, Qt::Key_Shift);
        else if (event == QLatin1String("key up"))
            QTest::keyRelease(list, Qt::Key_Shift);
        else if (event == QLatin1String("Enter"))
            QTest::keyClick(list, Qt::Key_Return);
        else if (event == QLatin1String("mouse down on the text"))
            QTest::mousePress(list->lineEdit(), Qt::LeftButton);
        else if (event == QLatin1String("click on the list")) {
            // A click near the right edge, where the drop-down arrow sits, opens the popup. The
            // popup is closed again before the checks.
            QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(list->width() - 5, list->height() / 2));
            list->hidePopup();
        }
    }
    // Whatever the event, Mexiko's record must now be shown, with its visa line and the embassy
    // button.
    QCOMPARE(labelText(visa, "lblLand"), QStringLiteral("Mexiko"));
    QCOMPARE(labelText(visa, "Label4"), QStringLiteral("Touristenkarte / Visumpflicht ab 3 Monaten"));
    QVERIFY(control(visa, "cmdEmbassies")->isVisible());
}

void VisaTest::embassyList_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("companies");
    // The embassy SQL matches company names that start with the typed text and are filed under
    // Botschaften or Konsulate. It then keeps only entries whose index2 equals the text.
    const QString head = QStringLiteral(
        "select  [company],[address],[CityName],[citydialcode], [Phoneno],[phoneclass],[phoneid] from [company_qry] "
        "where ([company] like '");
    const QString missions = QStringLiteral("*'and (([index1] = 'Botschaften') or ([index1] = 'Konsulate')))");
    // The name match alone would also take the Nigeria entries. The index2 = 'Niger' clause is
    // what keeps this list to one row.
    QTest::newRow("Niger, not Nigeria") << "Niger" << head + "Niger" + missions + " and [index2] = 'Niger'"
                                        << QStringList{"Niger, Botschaft"};
    QTest::newRow("embassy and consulate") << "Nigeria" << head + "Nigeria" + missions + " and [index2] = 'Nigeria'"
                                           << QStringList{"Nigeria, Botschaft", "Nigeria, Generalkonsulat"};
    QTest::newRow("apostrophe") << "Côte d'Ivoire"
                                << head + "Côte d''Ivoire" + missions + " and [index2] = 'Côte d''Ivoire'"
                                << QStringList{"Côte d'Ivoire, Botschaft"};
    // The SQL keeps the typed letter case and both rows still come back, so the match ignores
    // case.
    QTest::newRow("typed in another letter case") << "frankreich"
                                                  << head + "frankreich" + missions + " and [index2] = 'frankreich'"
                                                  << QStringList{"Frankreich, Botschaft", "Frankreich, Generalkonsulat"};
}

void VisaTest::embassyList()
{
    QFETCH(QString, country);
    QFETCH(QString, sql);
    QFETCH(QStringList, companies);
    frmVisa* visa = openVisa();
    chooseCountry(visa, country);
    // The hourglass set before the click must be gone afterwards.
    MousePointer::set(MousePointer::Hourglass);
    TestSupport::click(visa, QStringLiteral("cmdEmbassies"));
    const SharedState& s = state();
    // embassySql builds the same SQL on its own. The click adds only the order by clause to it.
    QCOMPARE(VisaRules::embassySql(country), sql);
    QCOMPARE(s.resultSql, sql + " order by [company]");
    QCOMPARE(s.subjectCaption, QStringLiteral("Embassy"));
    QCOMPARE(s.resultTitle, QStringLiteral("Embassy - Urlaub"));
    // Embassy lists set gridKind to 1; visa services set it to 2.
    QCOMPARE(s.gridKind, qint16(1));
    // Records where the list came from. returnAfterEmbassyList checks the way back and that this
    // value is cleared afterwards.
    QCOMPARE(s.openedFrom, QStringLiteral("frmEmb"));
    QCOMPARE(MousePointer::current(), MousePointer::Default);
    QVERIFY(results() && results()->isVisible());
    QCOMPARE(labelText(results(), "lblSubSection"), QStringLiteral("Embassy - Urlaub"));
    QCOMPARE(firstColumn(source(results(), "EmergencyData")), companies);
    QVERIFY(boxes->shown.isEmpty());
    // The visa screen stays open behind the list.
    QVERIFY(Forms::instance<frmVisa>() == visa && visa->isVisible());
}

void VisaTest::embassyButtonWithoutCountryDoesNothing()
{
    frmVisa* visa = openVisa();
    // Niger is chosen first so that the button shows. Clearing the text afterwards leaves the
    // button visible, yet the click must do nothing.
    chooseCountry(visa, QStringLiteral("Niger"));
    chooseCountry(visa, QString());
    QVERIFY(control(visa, "cmdEmbassies")->isVisible());
    // A marker value proves that the click leaves the results title untouched.
    state().resultTitle = QStringLiteral("unverändert");
    TestSupport::click(visa, QStringLiteral("cmdEmbassies"));
    QVERIFY(!results());
    QCOMPARE(state().resultTitle, QStringLiteral("unverändert"));
    QCOMPARE(state().openedFrom, QString());
    QCOMPARE(MousePointer::current(), MousePointer::Default);
}

void VisaTest::returnAfterEmbassyList_data()
{
    QTest::addColumn<bool>("closedMeanwhile");
    QTest::newRow("visa screen still open") << false;
    QTest::newRow("visa screen closed meanwhile") << true;
}

void VisaTest::returnAfterEmbassyList()
{
    QFETCH(bool, closedMeanwhile);
    frmVisa* visa = openVisa();
    chooseCountry(visa, QStringLiteral("Mexiko"));
    TestSupport::click(visa, QStringLiteral("cmdEmbassies"));
    // In the closed case the passport screen is unloaded before the results screen closes, so the
    // way back has to load it anew.
    if (closedMeanwhile) {
        TestSupport::click(visa, QStringLiteral("cmdClose"));
        QVERIFY(!Forms::isLoaded<frmVisa>());
    }
    TestSupport::click(results(), QStringLiteral("cmdClose"));
    QVERIFY(!results());
    // In both cases, closing the results screen brings back a visible passport screen and clears
    // the caller, the title and the grid kind.
    frmVisa* back = Forms::instance<frmVisa>();
    QVERIFY(back && back->isVisible());
    const SharedState& s = state();
    QCOMPARE(s.openedFrom, QString());
    QCOMPARE(s.resultTitle, QString());
    QCOMPARE(s.gridKind, qint16(0));
    if (closedMeanwhile) {
        // A reloaded screen starts as on first opening: empty text, the first country, and the
        // hidden button.
        QCOMPARE(countryList(back)->text(), QString());
        QCOMPARE(labelText(back, "lblLand"), QStringLiteral("Ägypten"));
        QVERIFY(!control(back, "cmdEmbassies")->isVisible());
    } else {
        // A screen that stayed open is the same instance and keeps its country and lines.
        QCOMPARE(back, visa);
        QCOMPARE(countryList(back)->text(), QStringLiteral("Mexiko"));
        QCOMPARE(labelText(back, "lblLand"), QStringLiteral("Mexiko"));
        QCOMPARE(labelText(back, "Label3"), QStringLiteral("mindestens 3 Monate über das Reisedatum gültigen Pass"));
    }
    // A second round trip works the same way.
    chooseCountry(back, QStringLiteral("Niger"));
    TestSupport::click(back, QStringLiteral("cmdEmbassies"));
    QCOMPARE(firstColumn(source(results(), "EmergencyData")), QStringList{"Niger, Botschaft"});
    TestSupport::click(results(), QStringLiteral("cmdClose"));
    QCOMPARE(labelText(Forms::instance<frmVisa>(), "lblLand"), QStringLiteral("Niger"));
}

void VisaTest::visaServices_data()
{
    // A search filter left behind by another list. The visa-service SQL must come out the same
    // with or without it.
    QTest::addColumn<QString>("leftoverFilter");
    QTest::newRow("plain") << QString();
    QTest::newRow("after a list closed by its close box") << " ([index1] = 'Auto'  )";
}

void VisaTest::visaServices()
{
    QFETCH(QString, leftoverFilter);
    frmVisa* visa = openVisa();
    chooseCountry(visa, QStringLiteral("Niger"));
    // Planted just before the click; the expected SQL below carries no trace of it.
    state().searchFilter = leftoverFilter;
    TestSupport::click(visa, QStringLiteral("VisaServices"));
    const SharedState& s = state();
    // Unlike the embassy list, opening visa services unloads the passport screen.
    QVERIFY(!Forms::isLoaded<frmVisa>());
    QCOMPARE(s.resultTitle, QStringLiteral("Reisen - Regulations - Bezeichnung/Services"));
    QCOMPARE(s.openedFrom, QStringLiteral("frmVisa"));
    QCOMPARE(s.gridKind, qint16(2));
    QCOMPARE(s.queryKind, qint16(2));
    // The services query selects by the category code and the stored type code, not by the chosen
    // country, so Niger does not appear in it.
    QCOMPARE(s.resultSql, QStringLiteral("select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],"
                                         "[phoneid] from [company_qry]where  [CAT] = 'TV'and [TYPE] ='T' order by [company]"));
    QVERIFY(results() && results()->isVisible());
    QCOMPARE(labelText(results(), "lblSubSection"), s.resultTitle);
    QCOMPARE(firstColumn(source(results(), "EmergencyData")), QStringList{"Visum-Dienst Bonn"});
    QCOMPARE(MousePointer::current(), MousePointer::Default);
    QVERIFY(boxes->shown.isEmpty());
    // Closing this list does not bring the visa screen back.
    TestSupport::click(results(), QStringLiteral("cmdClose"));
    QVERIFY(!Forms::isLoaded<frmVisa>());
    // Closing the list leaves the passport screen unloaded and the category menu visible.
    QVERIFY(Forms::instance<frmsub>()->isVisible());
}

// ------------------------------------------------------------ German embassies and fair organisers

void VisaTest::recordCaption_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("emptyTables");
    QTest::addColumn<QStringList>("arrows");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("fields");  // name=value
    // Each row holds the screen, whether to use the schema-only database, the navigation buttons
    // to click in order, the expected caption, and the label texts.
    QTest::newRow("embassies: first") << "frmGerem" << false << QStringList{} << "Record: 1"
        << QStringList{"Label6=Ägypten", "Label5=Kairo", "Label4=00 20 2 3 41 00 00",
                       "Label2=Außerhalb der Dienstzeit Bereitschaftsdienst über die Zentrale"};
    QTest::newRow("embassies: next") << "frmGerem" << false << QStringList{"moveNext"} << "Record: 2"
        << QStringList{"Label6=Frankreich", "Label5=Paris"};
    QTest::newRow("embassies: last, no remarks") << "frmGerem" << false << QStringList{"moveLast"} << "Record: 3"
        << QStringList{"Label6=Niger", "Label5=Niamey", "Label4=00 227 72 35 10", "Label2="};
    // Moving past the last record keeps both the caption and the record at the last one.
    QTest::newRow("embassies: beyond the last") << "frmGerem" << false << QStringList{"moveLast", "moveNext"} << "Record: 3"
        << QStringList{"Label6=Niger"};
    QTest::newRow("embassies: back to the first") << "frmGerem" << false << QStringList{"moveLast", "moveFirst"}
        << "Record: 1" << QStringList{"Label6=Ägypten"};
    // With no rows the caption reads Record: 0 and every bound label is empty; moving does not
    // change that.
    QTest::newRow("embassies: empty table") << "frmGerem" << true << QStringList{"moveNext"} << "Record: 0"
        << QStringList{"Label6=", "Label5=", "Label4=", "Label2="};
    QTest::newRow("organisers: first") << "frmMesseg" << false << QStringList{} << "Record: 1"
        << QStringList{"Label1=Messe Frankfurt GmbH", "Label5=60327", "Label3=Frankfurt", "Label6=(0 69) 75 75-0",
                       "Label8=(0 69) 75 75-64 33", "Label7=4 11 558 messe d", "Label4=Ludwig-Erhard-Anlage 1",
                       "Label9=Ambiente, Heimtextil"};
    QTest::newRow("organisers: last") << "frmMesseg" << false << QStringList{"moveLast"} << "Record: 3"
        << QStringList{"Label1=Messe Berlin GmbH", "Label9="};
    QTest::newRow("organisers: previous") << "frmMesseg" << false << QStringList{"moveLast", "movePrevious"}
        << "Record: 2" << QStringList{"Label1=Deutsche Messe AG"};
    QTest::newRow("organisers: empty table") << "frmMesseg" << true << QStringList{"moveLast"} << "Record: 0"
        << QStringList{"Label1=", "Label5=", "Label3=", "Label9="};
}

void VisaTest::recordCaption()
{
    QFETCH(QString, screen);
    QFETCH(bool, emptyTables);
    QFETCH(QStringList, arrows);
    QFETCH(QString, caption);
    QFETCH(QStringList, fields);
    QTemporaryDir dir;
    // Only the empty-table rows point the shared database path at a new schema-only file; the
    // other rows read the program's own data.
    if (emptyTables)
        state().databaseFile = makeDatabase(dir, QStringLiteral("empty"));
    // The screen is opened directly through the registry by form name, without the category menu.
    QVERIFY(ReferenceScreens::open(screen));
    Form* form = Forms::find(screen);
    auto* bar = control<NavigationBar>(form, QStringLiteral("datPrimaryRS"));
    QVERIFY(bar->isVisible());
    for (const QString& arrow : arrows)
        TestSupport::click(bar, arrow);
    QCOMPARE(bar->caption(), caption);
    for (const QString& field : fields) {
        // The part before the first = is the label name. section(..., 1) returns everything after
        // that =, so a value that itself contains = stays whole.
        const QString name = field.section(QLatin1Char('='), 0, 0);
        QCOMPARE(labelText(form, name), field.section(QLatin1Char('='), 1));
    }
    QCOMPARE(MousePointer::current(), MousePointer::Default);
    QVERIFY(boxes->shown.isEmpty());
}

// ------------------------------------------------------------ trade fairs

void VisaTest::fairsOpenOn1998()
{
    QVERIFY(ReferenceScreens::open(QStringLiteral("frmMessetermine")));
    auto* fairs = Forms::instance<frmMessetermine>();
    auto* years = control<BoundComboBox>(fairs, QStringLiteral("cmbMainSrch"));
    // The year box starts on the first year of its list, and the grid shows that year's fairs.
    QCOMPARE(years->text(), QStringLiteral("1998"));
    QCOMPARE(years->entries(), (QStringList{"1998", "1999", "2000", "2002"}));
    // The year entries come from a distinct query over the fairs table, so they are the years
    // present in the data.
    QCOMPARE(source(fairs, "DataMainSrch")->recordSource(), QStringLiteral("select distinct jahr from [Messetermine] "));
    // The opening query also selects [ID], which gives the grid a sixth column. The query run by
    // Command1 leaves it out, so after an accepted year the grid has five columns.
    QCOMPARE(source(fairs, "datSecondaryRS")->recordSource(),
             QStringLiteral("select [Company],[Anfang],[Ende],[CityName],[Memo], [ID] from [Messetermine] "
                            "where [Jahr]='1998' order by [Company]"));
    auto* grid = control<RecordGrid>(fairs, QStringLiteral("MSFlexGrid1"));
    QVERIFY(grid->isVisible());
    QCOMPARE(gridColumn(grid, 0), (QStringList{"Ambiente", "CeBIT", "Heimtextil"}));
    // Column 5 holds the IDs. They follow the company order rather than the ID order.
    QCOMPARE(gridColumn(grid, 5), (QStringList{"2", "3", "1"}));
    QCOMPARE(grid->model()->columnCount(), 6);
    QStringList headings;
    for (const char* name : {"Label2", "Label3", "Label4", "Label5", "Label6"})
        headings << labelText(fairs, QString::fromLatin1(name));
    QCOMPARE(headings, (QStringList{"Messe", "Anfang", "Ende", "Stadt", "Memo"}));
}

void VisaTest::yearCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("fairs");  // empty with a refused text: the 1998 table stays
    QTest::addColumn<bool>("accepted");
    // Each row holds the text typed into the year box, the fair names expected after Command1, and
    // whether isAcceptedYear takes the text.
    QTest::newRow("1998") << "1998" << QStringList{"Ambiente", "CeBIT", "Heimtextil"} << true;
    QTest::newRow("1999") << "1999" << QStringList{"boot"} << true;
    QTest::newRow("2000") << "2000" << QStringList{"EXPO 2000 - Weltausstellung", "Hannover Messe"} << true;
    // Acceptance does not follow the list entries: a year missing from the list is accepted and
    // shows an empty grid, while one the list holds is refused.
    QTest::newRow("2001 without fairs") << "2001" << QStringList{} << true;
    QTest::newRow("2002 held by the table") << "2002" << QStringList{} << false;
    QTest::newRow("1997") << "1997" << QStringList{} << false;
    QTest::newRow("typed text") << "Messe" << QStringList{} << false;
    // Text with a trailing blank or a quote is refused, so it never changes the record source.
    QTest::newRow("trailing blank") << "2000 " << QStringList{} << false;
    QTest::newRow("empty") << "" << QStringList{} << false;
    QTest::newRow("apostrophe") << "2000'" << QStringList{} << false;
}

void VisaTest::enterInTheYearBoxShowsTheYear()
{
    QVERIFY(ReferenceScreens::open(QStringLiteral("frmMessetermine")));
    auto* screen = Forms::instance<frmMessetermine>();
    auto* years = control<BoundComboBox>(screen, QStringLiteral("cmbMainSrch"));
    // Return in the box's line edit applies the typed year with no message and keeps the screen
    // open.
    years->setText(QStringLiteral("1999"));
    QTest::keyClick(years->lineEdit(), Qt::Key_Return);
    QVERIFY(boxes->shown.isEmpty());
    QVERIFY(source(screen, "datSecondaryRS")->recordSource().contains(QStringLiteral("[Jahr]='1999'")));
    QVERIFY(screen->isVisible());
}

void VisaTest::yearCheck()
{
    QFETCH(QString, text);
    QFETCH(QStringList, fairs);
    QFETCH(bool, accepted);
    QVERIFY(ReferenceScreens::open(QStringLiteral("frmMessetermine")));
    auto* screen = Forms::instance<frmMessetermine>();
    auto* grid = control<RecordGrid>(screen, QStringLiteral("MSFlexGrid1"));
    RecordSource* rows = source(screen, "datSecondaryRS");
    // The record source before the check is kept, to show that a refused year leaves it unchanged.
    const QString before = rows->recordSource();
    auto* years = control<BoundComboBox>(screen, QStringLiteral("cmbMainSrch"));
    // Clearing first makes the typed text the box's whole text.
    years->setText(QString());
    QTest::keyClicks(years, text);
    TestSupport::click(screen, QStringLiteral("Command1"));
    // Checking isAcceptedYear as well shows that the rule and the button agree.
    QCOMPARE(frmMessetermine::isAcceptedYear(text), accepted);
    if (!accepted) {
        // A refused year raises exactly one OK-only box with the year message, and leaves the
        // shared message-box style at Information.
        QCOMPARE(boxes->shown.size(), 1);
        QCOMPARE(boxes->shown.first().text, yearMessage);
        QCOMPARE(boxes->shown.first().style, int(Msg::OKOnly));
        QCOMPARE(boxes->shown.first().title, programTitle);
        QCOMPARE(MessageBoxes::instance().style, int(Msg::Information));
        QCOMPARE(rows->recordSource(), before);
        // The grid still shows the opening year's rows with the ID column, so nothing was queried
        // again.
        QCOMPARE(gridColumn(grid, 0), (QStringList{"Ambiente", "CeBIT", "Heimtextil"}));
        QCOMPARE(grid->model()->columnCount(), 6);
        return;
    }
    QVERIFY(boxes->shown.isEmpty());
    // The accepted query has no [ID], and the year text goes into the literal unchanged.
    QCOMPARE(rows->recordSource(),
             QStringLiteral("select [Company],[Anfang],[Ende],[CityName],[Memo] from [Messetermine] where [Jahr]='")
                 + text + QStringLiteral("' order by [Company]"));
    QCOMPARE(gridColumn(grid, 0), fairs);
    QCOMPARE(grid->model()->columnCount(), 5);
    // After an accepted year the name column is 3600 twips wide and the city column 1100, both
    // compared after pixel rounding.
    QCOMPARE(grid->columnWidthTwips(0), onScreen(3600));
    QCOMPARE(grid->columnWidthTwips(3), onScreen(1100));
}

void VisaTest::datesAndRemarksReadWhole()
{
    QVERIFY(ReferenceScreens::open(QStringLiteral("frmMessetermine")));
    auto* screen = Forms::instance<frmMessetermine>();
    auto* grid = control<RecordGrid>(screen, QStringLiteral("MSFlexGrid1"));
    const QFontMetrics metrics(grid->font());
    // A date must have a two-digit day and month and a four-digit year, separated by dots.
    static const QRegularExpression germanDate(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}$"));
    // Columns 1 and 2 hold the start and end dates.
    for (int column : {1, 2}) {
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            const QString date = grid->cellText(row, column);
            QVERIFY2(germanDate.match(date).hasMatch(), qPrintable(date));
            // The whole date fits its column.
            QVERIFY2(metrics.horizontalAdvance(date) + 4 <= grid->columnWidth(column), qPrintable(date));
        }
    }
    // The five columns keep the width the table was laid out for, and the
    // headings stand over their columns.
    int total = 0;
    for (int column = 0; column < 5; ++column)
        total += grid->columnWidthTwips(column);
    // The widths should add up to 3600 + 600 + 600 + 1100 + 5073 = 10973 twips. The tolerance of
    // five pixels allows one pixel of rounding per column.
    QVERIFY2(qAbs(total - (3600 + 600 + 600 + 1100 + 5073)) < 5 * Twips::perPixel, qPrintable(QString::number(total)));
    // Starting at 120 twips, each heading's left edge must fall inside its column's span. The span
    // then moves right by that column's width.
    int left = 120;
    const char* headings[] = {"Label2", "Label3", "Label4", "Label5", "Label6"};
    for (int column = 0; column < 5; ++column) {
        // Element 0 of twipsOf is the control's left edge in twips.
        const int heading = TestSupport::twipsOf(control(screen, QString::fromLatin1(headings[column])))[0];
        QVERIFY2(heading >= left && heading < left + grid->columnWidthTwips(column), headings[column]);
        left += grid->columnWidthTwips(column);
    }
    // A long remark is cut at its column and read whole in its tool-tip.
    const int ambiente = gridColumn(grid, 0).indexOf(QStringLiteral("Ambiente"));
    const QModelIndex remark = grid->model()->index(ambiente, 4);
    const QString whole = grid->cellText(ambiente, 4);
    QVERIFY(whole.endsWith(QStringLiteral("aus aller Welt")));
    // The remark is wider than its column. The grid must cut it at the right without wrapping, and
    // the model's tool-tip must return the full text.
    QVERIFY(metrics.horizontalAdvance(whole) > grid->columnWidth(4));
    QCOMPARE(grid->textElideMode(), Qt::ElideRight);
    QVERIFY(!grid->wordWrap());
    QCOMPARE(grid->model()->data(remark, Qt::ToolTipRole).toString(), whole);
}

// ------------------------------------------------------------ data errors

void VisaTest::dataErrorsAreToldAndTheScreenStays_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("database");
    // Every reference screen is opened against each of the three broken database kinds, twelve
    // rows in all.
    for (const char* screen : {"frmVisa", "frmGerem", "frmMessetermine", "frmMesseg"})
        for (const char* database : {"missing", "garbage", "without tables"})
            QTest::addRow("%s, %s", screen, database) << QString::fromLatin1(screen) << QString::fromLatin1(database);
}

void VisaTest::dataErrorsAreToldAndTheScreenStays()
{
    QFETCH(QString, screen);
    QFETCH(QString, database);
    QTemporaryDir dir;
    // The shared database path points into the temporary directory, and the screen must open
    // anyway.
    state().databaseFile = makeDatabase(dir, database);
    // The screen is opened through the navigation layer, which must still report success and leave
    // the screen visible.
    QVERIFY(Navigation::to().openReferenceScreen(screen));
    Form* form = Forms::find(screen);
    QVERIFY(form && form->isVisible());
    // One box, however many of the screen's sources met the fault: in
    // German, naming the file.
    QCOMPARE(boxes->shown.size(), 1);
    const MessageBoxRequest box = boxes->shown.first();
    // The text must hold more than its head and must name the database file with native
    // separators, as the resolved path gives it.
    QVERIFY2(box.text.startsWith(dataErrorHead) && box.text.size() > dataErrorHead.size(), qPrintable(box.text));
    QVERIFY2(box.text.contains(QDir::toNativeSeparators(Paths::resolve(state().databaseFile))), qPrintable(box.text));
    // Removing the head and the file name leaves only the message's own words for the check below.
    const QString words = box.text.mid(dataErrorHead.size()).remove(QDir::toNativeSeparators(Paths::resolve(state().databaseFile)));
    for (const char* english : {"database", "file", "table", "such", "malformed", "error"})
        QVERIFY2(!words.contains(QLatin1String(english)), qPrintable(box.text));
    QCOMPARE(box.style, int(Msg::OKOnly));
    QCOMPARE(box.title, programTitle);
    // Only screens with a datPrimaryRS navigation bar check its caption, which must read Record:
    // 0.
    if (auto* bar = form->findChild<NavigationBar*>(QStringLiteral("datPrimaryRS")))
        QCOMPARE(bar->caption(), QStringLiteral("Record: 0"));
    QCOMPARE(MousePointer::current(), MousePointer::Default);
    // The screen stays usable and closes as always.
    if (screen == QLatin1String("frmVisa")) {
        // A lookup on the broken data still runs without closing the screen and leaves the country
        // label empty.
        chooseCountry(qobject_cast<frmVisa*>(form), QStringLiteral("Niger"));
        QCOMPARE(labelText(form, "lblLand"), QString());
    }
    // Closing returns to the main window, which is still visible.
    TestSupport::click(form, QStringLiteral("cmdClose"));
    QVERIFY(!Forms::find(screen));
    QVERIFY(TestSupport::mainWindow()->isVisible());
}

void VisaTest::failedLookupIsToldOnceAndKeepsTheCountry()
{
    frmVisa* visa = openVisa();
    chooseCountry(visa, QStringLiteral("Mexiko"));
    // Only this screen's primary source is pointed at the missing file. The list keeps its
    // entries, so only the lookup fails.
    RecordSource* country = source(visa, "datPrimaryRS");
    // The working path is kept so it can be restored below.
    const QString good = country->databaseName();
    QTemporaryDir dir;
    country->setDatabaseName(makeDatabase(dir, QStringLiteral("missing")));
    // Typing runs the lookup for every key going down and up and every changed text.
    countryList(visa)->setText(QString());
    QTest::keyClicks(countryList(visa), QStringLiteral("Niger"));
    // Many failed lookups in a row raise only one box, and the labels keep Mexiko.
    QCOMPARE(boxes->shown.size(), 1);
    QVERIFY2(boxes->shown.first().text.startsWith(readErrorHead), qPrintable(boxes->shown.first().text));
    QCOMPARE(boxes->shown.first().title, programTitle);
    QCOMPARE(labelText(visa, "lblLand"), QStringLiteral("Mexiko"));
    QCOMPARE(labelText(visa, "Label4"), QStringLiteral("Touristenkarte / Visumpflicht ab 3 Monaten"));
    // Once the data can be read again the lookup works, and a new failure is told again.
    country->setDatabaseName(good);
    // Return runs the lookup on the unchanged text Niger, and this time it succeeds.
    QTest::keyClick(countryList(visa), Qt::Key_Return);
    QCOMPARE(labelText(visa, "lblLand"), QStringLiteral("Niger"));
    // The second failure uses a garbage file, made in the same temporary directory under its own
    // name.
    country->setDatabaseName(makeDatabase(dir, QStringLiteral("garbage")));
    QTest::keyClick(countryList(visa), Qt::Key_Return);
    // The count rises from one to two: after a successful read, the next failure is told again.
    QCOMPARE(boxes->shown.size(), 2);
    QCOMPARE(labelText(visa, "lblLand"), QStringLiteral("Niger"));
    QVERIFY(visa->isVisible());
}

void VisaTest::failedYearKeepsTheTable()
{
    QVERIFY(ReferenceScreens::open(QStringLiteral("frmMessetermine")));
    auto* screen = Forms::instance<frmMessetermine>();
    QTemporaryDir dir;
    // Only the fairs source is broken; the year box keeps its entries.
    source(screen, "datSecondaryRS")->setDatabaseName(makeDatabase(dir, QStringLiteral("missing")));
    // 2000 is an accepted year, so the query runs and fails on reading rather than on the year
    // check.
    control<BoundComboBox>(screen, QStringLiteral("cmbMainSrch"))->setText(QStringLiteral("2000"));
    TestSupport::click(screen, QStringLiteral("Command1"));
    QCOMPARE(boxes->shown.size(), 1);
    QVERIFY2(boxes->shown.first().text.startsWith(readErrorHead), qPrintable(boxes->shown.first().text));
    auto* grid = control<RecordGrid>(screen, QStringLiteral("MSFlexGrid1"));
    // The grid keeps the opening year's rows.
    QCOMPARE(gridColumn(grid, 0), (QStringList{"Ambiente", "CeBIT", "Heimtextil"}));
    QVERIFY(screen->isVisible());
}

// QTEST_MAIN creates the application object and runs each private slot as a test, with init before
// and cleanup after each one.
QTEST_MAIN(VisaTest)
#include "tst_visa.moc"
