// The index search of the main menu and the scenario search.

#include "testsupport.h"

#include "app/frmmain.h"
#include "base/state.h"
#include "data/boundcontrols.h"
#include "data/recordsource.h"
#include "menus/frmcont.h"
#include "menus/frmprobm.h"
#include "results/frmcompany_qry.h"
#include "results/frmdetails.h"
#include "toolkit/form.h"
#include "toolkit/pointer.h"
#include "toolkit/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>

namespace {

// Tests for the index search of the main menu (`menu`, three bound combo boxes) and for the
// scenario search window (frmProbm, two boxes). Each test sets box texts, clicks a box, a text
// field or a button, and then checks four things: the query the box's record source received, the
// entries the box lists, the fields the search writes into the shared `state()`, and the results
// screen frmDetails. Slots ending in `_data` fill the row table for the slot of the same name.
// `boxes->shown` records message box requests and stays empty on every successful path. A main
// menu search stores `searchSelect + filter + " order by [company]"` as its result SQL.
const QString searchSelect =
    "select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]where ";

// Looks the box up by object name among all descendants of the screen; findChild returns null when
// no such box exists, so a misspelt name fails at the first dereference.
BoundComboBox* box(QWidget* screen, const QString& name)
{
    return screen->findChild<BoundComboBox*>(name);
}

// A click on a box, as the user opens its list.
void clickBox(BoundComboBox* combo)
{
    // Clicking the combo itself opens its list, which runs the narrowing query for that box.
    QTest::mouseClick(combo, Qt::LeftButton);
    // Closes the list again so that later key presses and clicks reach the screen instead of the
    // open popup.
    combo->hidePopup();
}

// Takes the list by value and sorts that copy; used for queries without "order by", where the
// database gives no fixed row order.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

}  // namespace

// The fixture base supplies `menu` and `boxes`, and QtTest runs each private slot in turn.
class SearchTest : public ScreenTest {
    Q_OBJECT
private slots:
    void narrowing_data();
    void narrowing();
    void search_data();
    void search();
    void enterInABoxStartsTheSearch_data();
    void enterInABoxStartsTheSearch();
    void nothingChosen_data();
    void nothingChosen();
    void unreadableDatabaseIsTold();
    void clearKeepsTheLists();
    void clickOnTextFieldNarrows_data();
    void clickOnTextFieldNarrows();
    void typingKeepsWhatWasTyped_data();
    void typingKeepsWhatWasTyped();
    void cityWildcards_data();
    void cityWildcards();
    void typedTextIsCleaned_data();
    void typedTextIsCleaned();

    // The scenario search starts here; it opens frmProbm from the main menu's Command2 button or
    // through Forms::show.
    void scenarioWindow();
    void scenarioBoxes();
    void scenarioTextFieldClicks();
    void scenarioNeedsBothCriteria_data();
    void scenarioNeedsBothCriteria();
    void scenarioSearch_data();
    void scenarioSearch();
    void scenarioCancel();
    void scenarioAfterTheMainWindowClosed();
    void aNewSearchReplacesTheShownList();
    void entryAfterTheMainWindowClosed();
    void entryAfterTheMainWindowClosedKeepsTheProgram();

};

// Columns: the box clicked, the texts of the three boxes, the exact query expected on the clicked
// box's record source, and its entries. Another box's text narrows the list: a city becomes a
// prefix pattern ("Ber" gives like 'Ber*') and an index text becomes an equality test. The SQL
// strings are compared literally, including their spacing.
void SearchTest::narrowing_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("main");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("entries");

    // With the other two boxes empty, the clicked box's own text ("Party") does not narrow it; it
    // lists every non-empty value, ordered.
    QTest::newRow("first, nothing else") << "cmbMainSrch" << "Party" << "" << ""
        << "select distinct [index1] from indexes where [index1] <> '' order by [index1]"
        << QStringList{"Auto", "Notfall", "Party", "Telefon"};
    QTest::newRow("first by city") << "cmbMainSrch" << "" << "" << "Ber"
        << "select distinct [index1] from indexes where [cityname]like 'Ber*'" << QStringList{"Auto", "Notfall"};
    QTest::newRow("first by second") << "cmbMainSrch" << "" << "Pannenhilfe" << ""
        << "select distinct [index1] from indexes where [index2]= 'Pannenhilfe'" << QStringList{"Auto"};
    QTest::newRow("first by both") << "cmbMainSrch" << "" << "Autovermietung" << "Mü"
        << "select distinct [index1] from indexes where [index2]= 'Autovermietung' and [cityname] like 'Mü*'"
        << QStringList{"Auto"};
    // An apostrophe is doubled inside the quoted literal: "Children's Party" becomes 'Children''s
    // Party'.
    QTest::newRow("first by apostrophe") << "cmbMainSrch" << "" << "Children's Party" << ""
        << "select distinct [index1] from indexes where [index2]= 'Children''s Party'" << QStringList{"Party"};

    QTest::newRow("second, nothing else") << "cmbSecondSrch" << "" << "Polizei" << ""
        << "select distinct [index2] from indexes where [index2] <> '' order by [index2]"
        << QStringList{"Auskunft", "Autovermietung", "Children's Party", "Feuer", "Mobil", "Pannenhilfe", "Polizei"};
    QTest::newRow("second by city") << "cmbSecondSrch" << "" << "" << "Hamb"
        << "select distinct [index2] from indexes where [cityname] like'Hamb*'" << QStringList{"Mobil"};
    QTest::newRow("second by first") << "cmbSecondSrch" << "Notfall" << "" << ""
        << "select distinct [index2] from indexes where [index1] ='Notfall'" << QStringList{"Feuer", "Polizei"};
    QTest::newRow("second by both") << "cmbSecondSrch" << "Auto" << "" << "Wi"
        << "select distinct [index2] from indexes where [index1] ='Auto' and [cityname] like 'Wi*'"
        << QStringList{"Pannenhilfe"};
    QTest::newRow("second by apostrophe city") << "cmbSecondSrch" << "" << "" << "Val d'I"
        << "select distinct [index2] from indexes where [cityname] like'Val d''I*'" << QStringList{"Children's Party"};

    // The city list contains "Alle" next to the real city names; the box's own "Wien" narrows
    // nothing.
    QTest::newRow("city, nothing else") << "cmbLastSrch" << "" << "" << "Wien"
        << "select distinct [cityname] from indexes where [cityname] <> '' order by [cityname]"
        << QStringList{"Alle", "Berlin", "Hamburg", "München", "Val d'Isère", "Wien"};
    // The city query keeps its "[cityname] <> ''" test and adds each chosen index with "and".
    QTest::newRow("city by second") << "cmbLastSrch" << "" << "Autovermietung" << ""
        << "select distinct [cityname] from indexes where [cityname] <> '' and [index2] = 'Autovermietung'"
        << QStringList{"Alle", "Berlin", "München"};
    QTest::newRow("city by first") << "cmbLastSrch" << "Notfall" << "" << ""
        << "select distinct [cityname] from indexes where [cityname] <> '' and [index1] = 'Notfall'"
        << QStringList{"Alle", "Berlin"};
    QTest::newRow("city by both") << "cmbLastSrch" << "Auto" << "Pannenhilfe" << ""
        << "select distinct [cityname] from indexes where [cityname] <> '' and [index1] = 'Auto'and [index2]= 'Pannenhilfe'"
        << QStringList{"München", "Wien"};
}

// Sets all three texts, clicks one box, then reads back the query held by the record source bound
// to that box.
void SearchTest::narrowing()
{
    QFETCH(QString, clicked);
    QFETCH(QString, main);
    QFETCH(QString, second);
    QFETCH(QString, city);
    QFETCH(QString, sql);
    QFETCH(QStringList, entries);
    box(menu, "cmbMainSrch")->setText(main);
    box(menu, "cmbSecondSrch")->setText(second);
    box(menu, "cmbLastSrch")->setText(city);
    BoundComboBox* target = box(menu, clicked);
    clickBox(target);
    // Maps each box to its record source by object name; note the lower-case "datalastsrch".
    const QHash<QString, QString> sources = {{"cmbMainSrch", "DataMainSrch"}, {"cmbSecondSrch", "DataScndSrch"},
                                             {"cmbLastSrch", "datalastsrch"}};
    QCOMPARE(menu->findChild<RecordSource*>(sources.value(clicked))->recordSource(), sql);
    // Only an ordered query has a fixed order to compare; unordered results are compared after
    // sorting both sides.
    if (sql.contains("order by"))
        QCOMPARE(target->entries(), entries);
    else
        QCOMPARE(sorted(target->entries()), sorted(entries));
    // The clicked box keeps its own text.
    const QString own = clicked == "cmbMainSrch" ? main : clicked == "cmbSecondSrch" ? second : city;
    QCOMPARE(target->text(), own);
    // Narrowing never shows a message box, including the apostrophe cases.
    QVERIFY(boxes->shown.isEmpty());
}

// The title joins the non-empty criteria with ", ". The filter writes each term in a fixed slot,
// so a missing term leaves its blanks behind: "Auto" alone gives " ([index1] = 'Auto'  )". Rows
// are the counts in the test data.
void SearchTest::search_data()
{
    QTest::addColumn<QString>("main");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("rows");
    QTest::newRow("first only") << "Auto" << "" << "" << " ([index1] = 'Auto'  )" << "Auto" << 6;
    QTest::newRow("second only") << "" << "Polizei" << "" << " ([index2] = 'Polizei' )" << "Polizei" << 1;
    QTest::newRow("city only") << "" << "" << "Berlin" << "  ([cityname] like 'Berlin*')" << "Berlin" << 29;
    QTest::newRow("first and second") << "Auto" << "Autovermietung" << ""
                                      << " ([index1] = 'Auto' and [index2] = 'Autovermietung' )" << "Auto, Autovermietung" << 3;
    QTest::newRow("first and city") << "Auto" << "" << "Mü" << " ([index1] = 'Auto'  and [cityname] like 'Mü*')"
                                    << "Auto, Mü" << 2;
    QTest::newRow("second and city") << "" << "Feuer" << "Ber" << " ([index2] = 'Feuer' and [cityname] like 'Ber*')"
                                     << "Feuer, Ber" << 1;
    QTest::newRow("all three") << "Auto" << "Pannenhilfe" << "Wien"
                               << " ([index1] = 'Auto' and [index2] = 'Pannenhilfe' and [cityname] like 'Wien*')"
                               << "Auto, Pannenhilfe, Wien" << 1;
    // "Alle" as the city adds no city term: the filter and title are those of "Notfall" alone, 3
    // rows.
    QTest::newRow("city Alle restricts nothing") << "Notfall" << "" << "Alle" << " ([index1] = 'Notfall'  )" << "Notfall" << 3;
    QTest::newRow("apostrophes") << "Party" << "Children's Party" << "Val d'Is"
                                 << " ([index1] = 'Party' and [index2] = 'Children''s Party' and [cityname] like 'Val d''Is*')"
                                 << "Party, Children's Party, Val d'Is" << 2;
}

// Runs a full main menu search and checks everything it leaves behind: state, results screen,
// emptied boxes and pointer.
void SearchTest::search()
{
    QFETCH(QString, main);
    QFETCH(QString, second);
    QFETCH(QString, city);
    QFETCH(QString, filter);
    QFETCH(QString, title);
    QFETCH(int, rows);
    box(menu, "cmbMainSrch")->setText(main);
    box(menu, "cmbSecondSrch")->setText(second);
    box(menu, "cmbLastSrch")->setText(city);
    // Presets a title so the comparison below proves the search wrote a new one.
    state().resultTitle = QStringLiteral("vorher");
    TestSupport::click(menu, QStringLiteral("btnStartSrch"));
    const SharedState& s = state();
    QVERIFY(boxes->shown.isEmpty());
    QCOMPARE(s.searchFilter, filter);
    QCOMPARE(s.resultTitle, title);
    // The literals are qint16 because QCOMPARE needs both sides of the same type.
    QCOMPARE(s.gridKind, qint16(2));
    QCOMPARE(s.queryKind, qint16(2));
    QCOMPARE(s.openedFrom, QStringLiteral("frmsearch"));
    QCOMPARE(s.typeCode, QStringLiteral("Search"));
    QCOMPARE(s.resultSql, searchSelect + filter + " order by [company]");
    frmDetails* list = Forms::instance<frmDetails>();
    QVERIFY(list && list->isVisible());
    QCOMPARE(list->findChild<QLabel*>(QStringLiteral("lblSubSection"))->text(), title);
    QCOMPARE(list->findChild<RecordSource*>(QStringLiteral("EmergencyData"))->rowCount(), rows);
    // After a search all three boxes are emptied, ready for the next one.
    for (const char* name : {"cmbMainSrch", "cmbSecondSrch", "cmbLastSrch"})
        QCOMPARE(box(menu, name)->text(), QString());
    // The search leaves no busy pointer behind.
    QCOMPARE(MousePointer::current(), MousePointer::Default);
    // Back to the main menu, maximised.
    TestSupport::click(list, QStringLiteral("cmdClose"));
    QVERIFY(menu->isVisible());
    QCOMPARE(state().typeCode, QStringLiteral("Search"));
}

// Columns: which search screen, the box Return is pressed in, and the openedFrom value that screen
// must record.
void SearchTest::enterInABoxStartsTheSearch_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("pressedIn");
    QTest::addColumn<QString>("openedFrom");
    QTest::newRow("index search, first box") << "frmCont" << "cmbMainSrch" << "frmsearch";
    QTest::newRow("index search, second box") << "frmCont" << "cmbSecondSrch" << "frmsearch";
    QTest::newRow("index search, city box") << "frmCont" << "cmbLastSrch" << "frmsearch";
    QTest::newRow("scenario search, first box") << "frmProbm" << "cmbMainSrch" << "frmprobm";
    QTest::newRow("scenario search, second box") << "frmProbm" << "cmbSecondSrch" << "frmprobm";
}

// Return in the text field of any box starts the same search as the start button.
void SearchTest::enterInABoxStartsTheSearch()
{
    QFETCH(QString, screen);
    QFETCH(QString, pressedIn);
    QFETCH(QString, openedFrom);
    QWidget* searchScreen = menu;
    // The scenario search needs both criteria, so both of its boxes are filled before Return is
    // pressed.
    if (screen == "frmProbm") {
        searchScreen = Forms::show<frmProbm>();
        box(searchScreen, "cmbMainSrch")->setText(QStringLiteral("Auto"));
        box(searchScreen, "cmbSecondSrch")->setText(QStringLiteral("Pannenhilfe"));
    } else {
        // On the main menu only the pressed box is filled, with a city for the city box and an
        // index term otherwise.
        box(searchScreen, pressedIn)->setText(pressedIn == "cmbLastSrch" ? QStringLiteral("Berlin") : QStringLiteral("Auto"));
    }
    QTest::keyClick(box(searchScreen, pressedIn)->lineEdit(), Qt::Key_Return);
    // On failure, prints the first message text so the cause is visible.
    QVERIFY2(boxes->shown.isEmpty(), qPrintable(boxes->shown.isEmpty() ? QString() : boxes->shown.first().text));
    frmDetails* list = Forms::instance<frmDetails>();
    QVERIFY(list && list->isVisible());
    QCOMPARE(state().openedFrom, openedFrom);
}

void SearchTest::nothingChosen_data()
{
    QTest::addColumn<QString>("city");
    QTest::newRow("all boxes empty") << "";
    QTest::newRow("only the city Alle") << "Alle";
}

// An empty search, or one whose only criterion is the city "Alle", is refused with a message. No
// results screen is loaded and typeCode stays empty. The city box is still emptied, "Alle"
// included.
void SearchTest::nothingChosen()
{
    QFETCH(QString, city);
    box(menu, "cmbLastSrch")->setText(city);
    TestSupport::click(menu, QStringLiteral("btnStartSrch"));
    QCOMPARE(boxes->shown.size(), 1);
    QCOMPARE(boxes->shown.first().text,
             QStringLiteral("Bitte wählen Sie ein Suchkriterium aus und klicken Sie danach auf 'Starten'."));
    QCOMPARE(boxes->shown.first().title, QStringLiteral("Kein Quick Search Kriterium augewählt"));
    QVERIFY(!Forms::isLoaded<frmDetails>());
    QCOMPARE(state().typeCode, QString());
    QCOMPARE(box(menu, "cmbLastSrch")->text(), QString());
    QCOMPARE(MousePointer::current(), MousePointer::Default);
}

// Points the first box's record source at a database that does not exist; opening the box must
// report that and stay on the menu.
void SearchTest::unreadableDatabaseIsTold()
{
    menu->findChild<RecordSource*>(QStringLiteral("DataMainSrch"))->setDatabaseName(QStringLiteral("c:\\fehlt\\mandata.mdb"));
    clickBox(box(menu, "cmbMainSrch"));
    QCOMPARE(boxes->shown.size(), 1);
    QVERIFY(boxes->shown.first().text.startsWith(QStringLiteral("Die Daten konnten nicht gelesen werden")));
    // The message carries the path, so the "fehlt" part of the name appears in its text.
    QVERIFY(boxes->shown.first().text.contains(QStringLiteral("fehlt")));
    // A failed read leaves the list empty rather than filled with stale or partial entries.
    QCOMPARE(box(menu, "cmbMainSrch")->entries(), QStringList());
    QVERIFY(menu->isVisible());
}

// The list is loaded first, since the clear button must empty the texts but leave the loaded
// entries (4) in place.
void SearchTest::clearKeepsTheLists()
{
    clickBox(box(menu, "cmbMainSrch"));
    box(menu, "cmbMainSrch")->setText(QStringLiteral("Auto"));
    box(menu, "cmbLastSrch")->setText(QStringLiteral("Berlin"));
    TestSupport::click(menu, QStringLiteral("cmbClear"));
    QCOMPARE(box(menu, "cmbMainSrch")->text(), QString());
    QCOMPARE(box(menu, "cmbLastSrch")->text(), QString());
    QCOMPARE(box(menu, "cmbMainSrch")->entries().size(), 4);
}

// Columns: the box, the name of its record source, and its full list with no other box set.
void SearchTest::clickOnTextFieldNarrows_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("first") << "cmbMainSrch" << "DataMainSrch" << QStringList{"Auto", "Notfall", "Party", "Telefon"};
    QTest::newRow("second") << "cmbSecondSrch" << "DataScndSrch"
        << QStringList{"Auskunft", "Autovermietung", "Children's Party", "Feuer", "Mobil", "Pannenhilfe", "Polizei"};
    QTest::newRow("city") << "cmbLastSrch" << "datalastsrch"
        << QStringList{"Alle", "Berlin", "Hamburg", "München", "Val d'Isère", "Wien"};
}

// A click into the text field narrows as a click on the arrow does.
void SearchTest::clickOnTextFieldNarrows()
{
    QFETCH(QString, clicked);
    QFETCH(QString, source);
    QFETCH(QStringList, entries);
    BoundComboBox* target = box(menu, clicked);
    // The click targets the line edit, not the arrow part of the combo.
    QTest::mouseClick(target->lineEdit(), Qt::LeftButton);
    // A non-empty query shows the click reached the record source and ran the narrowing.
    QVERIFY(!menu->findChild<RecordSource*>(source)->recordSource().isEmpty());
    QCOMPARE(target->entries(), entries);
}

// The city is matched with like plus "*", so "Ber" finds the same 29 rows as "Berlin". The first
// term is matched with "=", so "Au" finds 0 rows.
void SearchTest::typingKeepsWhatWasTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("rows");
    QTest::newRow("city, the start of two") << "cmbLastSrch" << "Ber" << "  ([cityname] like 'Ber*')" << 29;
    QTest::newRow("city, the start of one") << "cmbLastSrch" << "Ham" << "  ([cityname] like 'Ham*')" << 2;
    QTest::newRow("first term, a part") << "cmbMainSrch" << "Au" << " ([index1] = 'Au'  )" << 0;
}

// What the user types is what is searched: the box completes nothing from
// its list ("Ber" stays a beginning, it does not become "Berlin").
void SearchTest::typingKeepsWhatWasTyped()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(int, rows);
    BoundComboBox* target = box(menu, name);
    // The list is loaded first so that any completion would have entries to complete from; the
    // next line makes sure it does.
    clickBox(target);
    QVERIFY(!target->entries().isEmpty());
    // Types key by key into the line edit, as a user does, rather than setting the text directly.
    QTest::keyClicks(target->lineEdit(), typed);
    QCOMPARE(target->text(), typed);
    TestSupport::click(menu, QStringLiteral("btnStartSrch"));
    QVERIFY(boxes->shown.isEmpty());
    QCOMPARE(state().searchFilter, filter);
    QCOMPARE(Forms::instance<frmDetails>()->findChild<RecordSource*>(QStringLiteral("EmergencyData"))->rowCount(), rows);
}

// Wildcards typed in the city box reach the like pattern unchanged, and "*" is still appended:
// "*en" gives like '*en*'. firstTerms is the first box's list under that city; an empty list means
// nothing matched.
void SearchTest::cityWildcards_data()
{
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("firstTerms");  // the first box's list narrowed by the city
    QTest::newRow("any run") << "*en" << "  ([cityname] like '*en*')" << 3 << QStringList{"Auto"};
    QTest::newRow("one character") << "?ien" << "  ([cityname] like '?ien*')" << 1 << QStringList{"Auto"};
    QTest::newRow("a set") << "[KP]" << "  ([cityname] like '[KP]*')" << 2 << QStringList{};
    QTest::newRow("a digit") << "#" << "  ([cityname] like '#*')" << 0 << QStringList{};
    // "[" and "B[er" cannot be read as patterns; they give 0 rows, an empty first list and no
    // message.
    QTest::newRow("a lone bracket") << "[" << "  ([cityname] like '[*')" << 0 << QStringList{};
    QTest::newRow("an unclosed set") << "B[er" << "  ([cityname] like 'B[er*')" << 0 << QStringList{};
    // Doubling the apostrophe and appending "*" both still apply when the text carries a wildcard.
    QTest::newRow("apostrophe and wildcard") << "*d'I" << "  ([cityname] like '*d''I*')" << 2 << QStringList{"Party"};
}

// Typed wildcards in the city box work as wildcards; a pattern the
// matcher cannot read finds nothing and says nothing.
void SearchTest::cityWildcards()
{
    QFETCH(QString, city);
    QFETCH(QString, filter);
    QFETCH(int, rows);
    QFETCH(QStringList, firstTerms);
    // The city is set before the first box is clicked, so the first box's narrowing query uses the
    // pattern.
    box(menu, "cmbLastSrch")->setText(city);
    clickBox(box(menu, "cmbMainSrch"));
    QCOMPARE(sorted(box(menu, "cmbMainSrch")->entries()), firstTerms);
    TestSupport::click(menu, QStringLiteral("btnStartSrch"));
    QVERIFY(boxes->shown.isEmpty());
    QCOMPARE(state().searchFilter, filter);
    // The title is the city text exactly as typed, wildcards included.
    QCOMPARE(state().resultTitle, city);
    QCOMPARE(Forms::instance<frmDetails>()->findChild<RecordSource*>(QStringLiteral("EmergencyData"))->rowCount(), rows);
}

// Columns: the raw text set into the first box, a city, what the box then shows (also the start of
// the title), the filter and the row count.
void SearchTest::typedTextIsCleaned_data()
{
    QTest::addColumn<QString>("main");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("shown");  // what the first box shows, and the title
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("rows");
    // A NUL is built from QChar(0) because a C string literal would end at the NUL.
    const QString nul(QChar(0));
    QTest::newRow("a pasted NUL") << "Auto" + nul + "x" << "" << "Autox" << " ([index1] = 'Autox'  )" << 0;
    QTest::newRow("a NUL at the end") << "Auto" + nul << "" << "Auto" << " ([index1] = 'Auto'  )" << 6;
    // The literal is split so that the hex escape \x01 does not swallow the following "A", which
    // is a hex digit.
    QTest::newRow("control characters") << "\x01" "Au\x1b" "to\x7f" << "" << "Auto" << " ([index1] = 'Auto'  )" << 6;
    // The two-character "\r\n" turns into one blank, giving "Au to", not two blanks.
    QTest::newRow("a line break inside") << "Au\r\nto" << "" << "Au to" << " ([index1] = 'Au to'  )" << 0;
    QTest::newRow("a line break at the end") << "Auto\n" << "" << "Auto" << " ([index1] = 'Auto'  )" << 6;
    QTest::newRow("a tab") << "Au\tto" << "" << "Au to" << " ([index1] = 'Au to'  )" << 0;
    // "u" plus a combining diaeresis is composed to "ü": the city becomes 'Mün*' and finds the
    // same 2 rows as "Mü".
    QTest::newRow("a combining diaeresis") << "Auto" << "Mu\u0308n" << "Auto"
        << " ([index1] = 'Auto'  and [cityname] like 'Mün*')" << 2;
}

// Typed or pasted text is cleaned before it is used: control characters
// go, a line break becomes a blank, and letters are compared composed.
void SearchTest::typedTextIsCleaned()
{
    QFETCH(QString, main);
    QFETCH(QString, city);
    QFETCH(QString, shown);
    QFETCH(QString, filter);
    QFETCH(int, rows);
    box(menu, "cmbMainSrch")->setText(main);
    box(menu, "cmbLastSrch")->setText(city);
    // The cleaning already shows in the line edit right after setText, before any search runs.
    QCOMPARE(box(menu, "cmbMainSrch")->lineEdit()->text(), shown);
    TestSupport::click(menu, QStringLiteral("btnStartSrch"));
    QVERIFY2(boxes->shown.isEmpty(), qPrintable(boxes->shown.value(0).text));
    QCOMPARE(state().searchFilter, filter);
    // startsWith, because with a city set the title goes on with ", " and the city.
    QVERIFY(state().resultTitle.startsWith(shown));
    QCOMPARE(Forms::instance<frmDetails>()->findChild<RecordSource*>(QStringLiteral("EmergencyData"))->rowCount(), rows);
}

// Checks the scenario window opened by Command2: a top-level window with a fixed title, a size
// given in twips, no maximise button, fixed label texts, and a first list of three areas.
void SearchTest::scenarioWindow()
{
    TestSupport::click(menu, QStringLiteral("Command2"));
    frmProbm* scenario = Forms::instance<frmProbm>();
    QVERIFY(scenario && scenario->isVisible());
    QVERIFY(scenario->isWindow());
    QCOMPARE(scenario->windowTitle(), QStringLiteral("Szenario - Trelvik"));
    // Twips::size turns the size from twips into the pixel size the window must have.
    QCOMPARE(scenario->size(), Twips::size(9810, 4095));
    QVERIFY(!(scenario->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(scenario->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
             QStringLiteral("1.)  Mein Problem hängt zusammen mit ..."));
    QCOMPARE(scenario->findChild<QLabel*>(QStringLiteral("Label2"))->text(),
             QStringLiteral("2.)  ... und zwar ganz genau mit:"));
    QCOMPARE(scenario->findChild<QLabel*>(QStringLiteral("Label3"))->text(), QString());
    QCOMPARE(box(scenario, "cmbMainSrch")->entries(), (QStringList{"Auto", "Notfall", "Party"}));
    // Each label's text must fit within its width in the label's own font, so no label is cut off.
    for (const char* name : {"Label1", "Label2", "Label5"}) {
        QLabel* l = scenario->findChild<QLabel*>(QString::fromLatin1(name));
        QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(), name);
    }
    // Opening the scenario leaves the main menu shown.
    QVERIFY(menu->isVisible());
}

// The scenario's second list depends on the first box. Choosing another area empties the chosen
// problem.
void SearchTest::scenarioBoxes()
{
    frmProbm* scenario = Forms::show<frmProbm>();
    BoundComboBox* first = box(scenario, "cmbMainSrch");
    BoundComboBox* second = box(scenario, "cmbSecondSrch");
    // Before any area was chosen the second list stays empty.
    clickBox(second);
    // With no area chosen, the second list stays empty rather than listing every problem.
    QCOMPARE(second->entries(), QStringList());
    first->setText(QStringLiteral("Notfall"));
    clickBox(second);
    QCOMPARE(sorted(second->entries()), (QStringList{"Feuer", "Polizei"}));
    second->setText(QStringLiteral("Feuer"));
    // Clicking the first box empties the second box's text, since a problem chosen for one area
    // may not fit another.
    clickBox(first);
    QCOMPARE(second->text(), QString());
    // With the first box empty again, the last query runs once more.
    first->setText(QString());
    clickBox(second);
    QCOMPARE(sorted(second->entries()), (QStringList{"Feuer", "Polizei"}));
    QVERIFY(boxes->shown.isEmpty());
}

// The text fields of the scenario boxes answer a click as their arrows do.
void SearchTest::scenarioTextFieldClicks()
{
    // The same rules as in scenarioBoxes, but through clicks into the text fields.
    frmProbm* scenario = Forms::show<frmProbm>();
    BoundComboBox* first = box(scenario, "cmbMainSrch");
    BoundComboBox* second = box(scenario, "cmbSecondSrch");
    first->setText(QStringLiteral("Notfall"));
    QTest::mouseClick(second->lineEdit(), Qt::LeftButton);
    QCOMPARE(sorted(second->entries()), (QStringList{"Feuer", "Polizei"}));
    second->setText(QStringLiteral("Feuer"));
    QTest::mouseClick(first->lineEdit(), Qt::LeftButton);
    QCOMPARE(second->text(), QString());
    // The click into the first box's field keeps that box's own text.
    QCOMPARE(first->text(), QStringLiteral("Notfall"));
}

void SearchTest::scenarioNeedsBothCriteria_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("problem");
    QTest::newRow("none") << "" << "";
    QTest::newRow("area only") << "Auto" << "";
    QTest::newRow("problem only") << "" << "Feuer";
}

// Each row leaves at least one criterion empty, and the start must be refused with an information
// box.
void SearchTest::scenarioNeedsBothCriteria()
{
    QFETCH(QString, area);
    QFETCH(QString, problem);
    frmProbm* scenario = Forms::show<frmProbm>();
    box(scenario, "cmbMainSrch")->setText(area);
    box(scenario, "cmbSecondSrch")->setText(problem);
    TestSupport::click(scenario, QStringLiteral("cmdStart"));
    QCOMPARE(boxes->shown.size(), 1);
    const MessageBoxRequest b = boxes->shown.first();
    QCOMPARE(b.text, QStringLiteral("Sie haben nur ein oder gar kein Kriterium eingegeben! Bitte geben Sie beide "
                                    "Kriterien ein, um Ihre Suche zu starten!"));
    // The style is compared as a combined flag value: an OK button only, with the information
    // icon.
    QCOMPARE(b.style, Msg::OKOnly | Msg::Information);
    QCOMPARE(b.title, QStringLiteral("Such-Kriterien"));
    QVERIFY(!Forms::isLoaded<frmDetails>());
    // The shared state is still written before the refusal: typeCode, openedFrom, gridKind, and
    // resultSql as the bare select without filter.
    QCOMPARE(state().typeCode, QStringLiteral("Search"));
    QCOMPARE(state().openedFrom, QStringLiteral("frmprobm"));
    QCOMPARE(state().gridKind, qint16(2));
    QCOMPARE(state().resultSql, QStringLiteral("select  [company], [memo],[CityName],[CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]where "));
    // The refusal keeps the area the user chose.
    QCOMPARE(box(scenario, "cmbMainSrch")->text(), area);
}

// The scenario filter has no blank before the closing parenthesis, unlike the main menu filter.
void SearchTest::scenarioSearch_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("rows");
    QTest::newRow("breakdown") << "Auto" << "Pannenhilfe" << " ([index1] = 'Auto' and [index2] = 'Pannenhilfe')" << 3;
    QTest::newRow("apostrophe") << "Party" << "Children's Party"
                                << " ([index1] = 'Party' and [index2] = 'Children''s Party')" << 2;
}

// Runs a scenario search opened from the main menu and checks the state, the list, and what
// happens to the scenario window afterwards.
void SearchTest::scenarioSearch()
{
    QFETCH(QString, area);
    QFETCH(QString, problem);
    QFETCH(QString, filter);
    QFETCH(int, rows);
    TestSupport::click(menu, QStringLiteral("Command2"));
    frmProbm* scenario = Forms::instance<frmProbm>();
    box(scenario, "cmbMainSrch")->setText(area);
    box(scenario, "cmbSecondSrch")->setText(problem);
    // Presets a title so the check below shows the search replaced it.
    state().resultTitle = QStringLiteral("Titel der letzten Liste");
    TestSupport::click(scenario, QStringLiteral("cmdStart"));
    // The list is titled with what was searched, never with an earlier list's title.
    const QString title = area + QStringLiteral(", ") + problem;
    QVERIFY(boxes->shown.isEmpty());
    const SharedState& s = state();
    QCOMPARE(s.searchFilter, filter);
    QCOMPARE(s.resultSql, QStringLiteral("select  [company], [memo],[CityName],[CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]where ")
                              + filter + " order by [company]");
    QCOMPARE(s.resultTitle, title);
    frmDetails* list = Forms::instance<frmDetails>();
    QVERIFY(list && list->isVisible());
    QCOMPARE(list->findChild<QLabel*>(QStringLiteral("lblSubSection"))->text(), title);
    QCOMPARE(list->findChild<RecordSource*>(QStringLiteral("EmergencyData"))->rowCount(), rows);
    // The scenario window stays loaded after its search, with Label3 and Label4 hidden and both
    // boxes emptied.
    QVERIFY(Forms::isLoaded<frmProbm>());
    QVERIFY(!scenario->findChild<QLabel*>(QStringLiteral("Label3"))->isVisible());
    QVERIFY(!scenario->findChild<QLabel*>(QStringLiteral("Label4"))->isVisible());
    QCOMPARE(box(scenario, "cmbMainSrch")->text(), QString());
    QCOMPARE(box(scenario, "cmbSecondSrch")->text(), QString());
    QCOMPARE(MousePointer::current(), MousePointer::Default);
    // Closing the list shows the scenario and the main menu again.
    TestSupport::click(list, QStringLiteral("cmdClose"));
    QVERIFY(scenario->isVisible());
    QVERIFY(menu->isVisible());
}

// The hourglass is set first so the check proves the stop button resets the pointer when it
// unloads the window.
void SearchTest::scenarioCancel()
{
    frmProbm* scenario = Forms::show<frmProbm>();
    MousePointer::set(MousePointer::Hourglass);
    TestSupport::click(scenario, QStringLiteral("cmbstop"));
    QVERIFY(!Forms::isLoaded<frmProbm>());
    QCOMPARE(MousePointer::current(), MousePointer::Default);
}

namespace {

// The program stays sound when the main window is gone: it is back with
// its main menu, and the list shows the rows its request asks for.
void checkMainWindowIsBack(ScriptedPresenter* boxes, int rows)
{
    QVERIFY2(boxes->shown.isEmpty(), qPrintable(boxes->shown.value(0).text));
    QVERIFY(TestSupport::mainWindow()->isVisible());
    frmCont* menu = Forms::instance<frmCont>();
    QVERIFY(menu);
    QVERIFY(menu->subWindow()->isVisible());
    QCOMPARE(TestSupport::mainWindow()->mdiArea()->subWindowList().size(), 2);
    frmDetails* list = Forms::instance<frmDetails>();
    QVERIFY(list && list->isVisible());
    QCOMPARE(TestSupport::mainWindow()->mdiArea()->activeSubWindow(), list->subWindow());
    QCOMPARE(list->findChild<RecordSource*>(QStringLiteral("EmergencyData"))->rowCount(), rows);
}

}  // namespace

// The scenario window outlives a closed main window; its search brings the
// main window back with its main menu under the list.
void SearchTest::scenarioAfterTheMainWindowClosed()
{
    TestSupport::click(menu, QStringLiteral("Command2"));
    frmProbm* scenario = Forms::instance<frmProbm>();
    QVERIFY(TestSupport::mainWindow()->close());
    QVERIFY(!TestSupport::mainWindow()->isVisible());
    QVERIFY(scenario->isVisible());
    box(scenario, "cmbMainSrch")->setText(QStringLiteral("Auto"));
    box(scenario, "cmbSecondSrch")->setText(QStringLiteral("Pannenhilfe"));
    TestSupport::click(scenario, QStringLiteral("cmdStart"));
    checkMainWindowIsBack(boxes, 3);
    TestSupport::click(Forms::instance<frmDetails>(), QStringLiteral("cmdClose"));
    QVERIFY(Forms::instance<frmCont>()->isVisible());
    QVERIFY(scenario->isVisible());
}

// A results screen still shown with an earlier list is built afresh for a
// new search rather than only brought to the front with the old rows.
void SearchTest::aNewSearchReplacesTheShownList()
{
    box(menu, "cmbMainSrch")->setText(QStringLiteral("Auto"));
    TestSupport::click(menu, QStringLiteral("btnStartSrch"));
    QVERIFY(Forms::instance<frmDetails>()->isVisible());
    TestSupport::mainWindow()->showMainMenu();
    box(menu, "cmbMainSrch")->setText(QStringLiteral("Notfall"));
    TestSupport::click(menu, QStringLiteral("btnStartSrch"));
    frmDetails* list = Forms::instance<frmDetails>();
    QVERIFY(list && list->isVisible());
    QCOMPARE(TestSupport::mainWindow()->mdiArea()->activeSubWindow(), list->subWindow());
    QCOMPARE(list->findChild<QLabel*>(QStringLiteral("lblSubSection"))->text(), QStringLiteral("Notfall"));
    QCOMPARE(list->findChild<RecordSource*>(QStringLiteral("EmergencyData"))->rowCount(), 3);
    // A single "order by" shows the new SQL was built afresh and not appended to the previous one.
    QCOMPARE(state().resultSql.count(QStringLiteral("order by")), 1);
}

// An entry window outlives a closed main window; its "Schließen" brings the
// list back once, with its filter once.
void SearchTest::entryAfterTheMainWindowClosed()
{
    box(menu, "cmbMainSrch")->setText(QStringLiteral("Auto"));
    TestSupport::click(menu, QStringLiteral("btnStartSrch"));
    RecordGrid* grid = Forms::instance<frmDetails>()->findChild<RecordGrid*>(QStringLiteral("MSFlexGrid1"));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 0)).center());
    frmCompany_qry* entry = Forms::instance<frmCompany_qry>();
    QVERIFY(entry && entry->isVisible());
    QVERIFY(TestSupport::mainWindow()->close());
    QVERIFY(entry->isVisible());
    TestSupport::click(entry, QStringLiteral("Command1"));
    // "Auto" gives 6 rows; the filter term appearing once shows it was not added a second time.
    checkMainWindowIsBack(boxes, 6);
    QCOMPARE(state().resultSql.count(QStringLiteral("[index1] = 'Auto'")), 1);
}

// With the main window closed, the entry window is the last one open; its
// "Schließen" brings the list back, so the program does not end.
void SearchTest::entryAfterTheMainWindowClosedKeepsTheProgram()
{
    box(menu, "cmbMainSrch")->setText(QStringLiteral("Auto"));
    TestSupport::click(menu, QStringLiteral("btnStartSrch"));
    RecordGrid* grid = Forms::instance<frmDetails>()->findChild<RecordGrid*>(QStringLiteral("MSFlexGrid1"));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 0)).center());
    QVERIFY(Forms::isLoaded<frmCompany_qry>());
    bool stillRunning = false;
    // `stillRunning` lives on the stack and is captured by reference; it stays valid because exec
    // returns before this function goes on.
    QTimer::singleShot(0, this, [this, &stillRunning] {
        TestSupport::mainWindow()->close();
        TestSupport::click(Forms::instance<frmCompany_qry>(), QStringLiteral("Command1"));
        // If closing the last window ended the event loop, exec returns before this 200 ms timer
        // fires and `stillRunning` stays false.
        QTimer::singleShot(200, this, [&stillRunning] {
            stillRunning = true;
            QCoreApplication::exit(0);
        });
    });
    QCoreApplication::exec();
    QVERIFY(stillRunning);
    QVERIFY(TestSupport::mainWindow()->isVisible());
    QVERIFY(Forms::instance<frmDetails>()->isVisible());
}

// QTEST_MAIN creates the application object and runs every test slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(SearchTest)
#include "tst_search.moc"
