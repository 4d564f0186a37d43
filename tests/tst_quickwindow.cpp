// The "Schnellsuche" window: its menu item on every screen, the hits of
// what is typed grouped by kind, what each kind of hit opens by keyboard,
// the keys, calm answers to odd input, and a database without the index.

#include "testsupport.h"

#include "app/frmmain.h"
#include "base/callertags.h"
#include "base/state.h"
#include "data/boundcontrols.h"
#include "data/recordsource.h"
#include "menus/frmsub.h"
#include "reference/frmmesseg.h"
#include "reference/frmmessetermine.h"
#include "reference/frmvisa.h"
#include "results/frmcompany_qry.h"
#include "results/frmdetails.h"
#include "search/quicksearchwindow.h"
#include "toolkit/form.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

// Opens the real main window through ScreenTest. Every test checks that the inherited boxes
// recorder shows no message box.
class QuickWindowTest : public ScreenTest {
    Q_OBJECT
private slots:
    void menuItemIsOnEveryScreen();
    void hitsAreGroupedUnderHeadingsWithCounts();
    void eachKindOfHitOpensItsScreen_data();
    void eachKindOfHitOpensItsScreen();
    void keys();
    void onlyTheLatestKeystrokeIsShown();
    void oddInputIsAnsweredCalmly_data();
    void oddInputIsAnsweredCalmly();
    void aDatabaseWithoutTheIndexIsTold();
};

namespace {

// Triggers the menu action the way a user would and returns the window Forms then holds. Returns
// null when the action is missing.
QuickSearchWindow* openQuickSearch()
{
    QAction* item = TestSupport::mainWindow()->findChild<QAction*>(QStringLiteral("mnuSearch"));
    if (!item)
        return nullptr;
    item->trigger();
    return Forms::instance<QuickSearchWindow>();
}

// Looked up by object name, so renaming the field in the window breaks these tests.
QLineEdit* field(QuickSearchWindow* window)
{
    return window->findChild<QLineEdit*>(QStringLiteral("txtSearch"));
}

QListWidget* hits(QuickSearchWindow* window)
{
    return window->findChild<QListWidget*>(QStringLiteral("lstHits"));
}

// Types the text into the field and waits for its hits.
bool typeAndWait(QuickSearchWindow* window, const QString& text)
{
    // The spy is set up before typing, so a hitsShown emitted during keyClicks is still counted. A
    // timed-out wait then passes on the recorded signal. selectAll makes the typed text replace
    // any earlier text.
    QSignalSpy shown(window, &QuickSearchWindow::hitsShown);
    field(window)->setFocus();
    field(window)->selectAll();
    QTest::keyClicks(field(window), text);
    return shown.wait(5000) || !shown.isEmpty();
}

// Returns the accessible text of every row, headings included, which is what a screen reader
// announces. The tests compare against these strings.
QStringList spoken(QListWidget* list)
{
    QStringList out;
    for (int row = 0; row < list->count(); ++row)
        out << list->item(row)->data(Qt::AccessibleTextRole).toString();
    return out;
}

}  // namespace

void QuickWindowTest::menuItemIsOnEveryScreen()
{
    frmMain* main = TestSupport::mainWindow();
    QAction* item = main->findChild<QAction*>(QStringLiteral("mnuSearch"));
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("&Suchen…"));
    QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
    // The search item sits directly in the menu bar, not inside a submenu.
    QVERIFY(main->menuBar()->actions().contains(item));
    // A category menu brings its own menu items; the search stays beside them.
    state().categoryCode = QStringLiteral("TR");
    // Showing the category screen for code "TR" adds that screen's own menus to the bar.
    frmsub::showFor(state().categoryCode);
    QVERIFY(Forms::isLoaded<frmsub>());
    QVERIFY(main->menuBar()->actions().size() > 1);
    // After those menus arrive, the search item is still the last one.
    QCOMPARE(main->menuBar()->actions().last(), item);

    QuickSearchWindow* window = openQuickSearch();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Schnellsuche"));
}

void QuickWindowTest::hitsAreGroupedUnderHeadingsWithCounts()
{
    QuickSearchWindow* window = openQuickSearch();
    QVERIFY(typeAndWait(window, QStringLiteral("Berlin")));
    const QStringList lines = spoken(hits(window));
    // Headings are spoken as kind plus count: one city and one fair match "Berlin".
    QVERIFY2(lines.contains(QStringLiteral("Städte (1)")), qPrintable(lines.join('\n')));
    QVERIFY(lines.contains(QStringLiteral("Stadt: Berlin")));
    QVERIFY(lines.contains(QStringLiteral("Messen (1)")));
    QVERIFY(lines.contains(QStringLiteral("Messegesellschaft: Messe Berlin GmbH, Berlin")));
    // Entries come first, and the row right after their heading is an entry.
    QVERIFY(lines.first().startsWith(QStringLiteral("Einträge (")));
    QVERIFY(lines.at(1).startsWith(QStringLiteral("Eintrag: ")));
    // Headings are not hits: the keys pass them by.
    QCOMPARE(hits(window)->item(0)->flags() & Qt::ItemIsSelectable, Qt::ItemFlags());
}

// hit is the spoken text of the row to walk down to. The data tag then selects which screen checks
// apply.
void QuickWindowTest::eachKindOfHitOpensItsScreen_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("hit");
    QTest::newRow("entry") << "sparkasse" << "Eintrag: Kreissparkasse, Siegburg";
    QTest::newRow("term") << "autoverm" << "Begriff: Autovermietung";
    QTest::newRow("city") << "koeln" << "Stadt: Köln";
    QTest::newRow("country") << "Nigeria" << "Land: Nigeria";
    QTest::newRow("scenario") << "Pannenhilfe" << "Szenario: Auto – Pannenhilfe";
    QTest::newRow("fair") << "cebit" << "Messe: CeBIT, Hannover, 1998";
    QTest::newRow("organiser") << "messe berlin" << "Messegesellschaft: Messe Berlin GmbH, Berlin";
}

void QuickWindowTest::eachKindOfHitOpensItsScreen()
{
    QFETCH(QString, typed);
    QFETCH(QString, hit);
    QuickSearchWindow* window = openQuickSearch();
    QVERIFY(typeAndWait(window, typed));
    QListWidget* list = hits(window);
    // Down into the hits, down to the hit, Enter.
    QTest::keyClick(field(window), Qt::Key_Down);
    // Down in the field hands focus to the list.
    QCOMPARE(QApplication::focusWidget(), list);
    const int row = int(spoken(list).indexOf(hit));
    // Row 0 is always a heading, so a found hit must lie below it.
    QVERIFY2(row > 0, qPrintable(spoken(list).join('\n')));
    // Each press must move the current row forward. A list that stopped moving would fail here
    // instead of looping forever.
    while (list->currentRow() < row) {
        const int before = list->currentRow();
        QTest::keyClick(list, Qt::Key_Down);
        QVERIFY(list->currentRow() > before);
    }
    QTest::keyClick(list, Qt::Key_Return);
    // Enter opens the hit's screen and closes the search window.
    QTRY_VERIFY(!Forms::isLoaded<QuickSearchWindow>());

    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    SharedState& s = state();
    if (tag == QLatin1String("entry")) {
        QVERIFY(Forms::isLoaded<frmCompany_qry>());
        QVERIFY(Forms::instance<frmCompany_qry>()->isVisible());
        // The entry's key travels as the end of the SQL the company screen reads.
        QVERIFY(s.selectedEntrySql.endsWith(QLatin1String("where [phoneid] = 49")));
        QCOMPARE(s.resultTitle, QStringLiteral("Kreissparkasse, Siegburg"));
    } else if (tag == QLatin1String("term")) {
        QVERIFY(Forms::isLoaded<frmDetails>());
        QCOMPARE(s.resultTitle, QStringLiteral("Autovermietung"));
        // The caller tag tells the details screen that an index search opened it.
        QCOMPARE(s.openedFrom, QString(CallerTag::indexSearch));
        QVERIFY(s.resultSql.contains(QLatin1String("[index2] = 'Autovermietung'")));
    } else if (tag == QLatin1String("city")) {
        QVERIFY(Forms::isLoaded<frmDetails>());
        QCOMPARE(s.resultTitle, QStringLiteral("Köln"));
        // The city is selected with a like pattern that ends in '*'.
        QVERIFY2(s.resultSql.contains(QStringLiteral("[cityname] like 'Köln*'")), qPrintable(s.resultSql));
    } else if (tag == QLatin1String("country")) {
        auto* visa = Forms::instance<frmVisa>();
        QVERIFY(visa && visa->isVisible());
        QCOMPARE(visa->findChild<BoundComboBox*>(QStringLiteral("cmbLand"))->text(), QStringLiteral("Nigeria"));
        QCOMPARE(visa->findChild<RecordSource*>(QStringLiteral("datPrimaryRS"))->fieldText(QStringLiteral("Land")),
                 QStringLiteral("Nigeria"));
    } else if (tag == QLatin1String("scenario")) {
        QVERIFY(Forms::isLoaded<frmDetails>());
        // The scenario label shows a dash, while the title joins the same two parts with a comma.
        QCOMPARE(s.resultTitle, QStringLiteral("Auto, Pannenhilfe"));
        QCOMPARE(s.openedFrom, QString(CallerTag::scenarioSearch));
    } else if (tag == QLatin1String("fair")) {
        auto* fairs = Forms::instance<frmMessetermine>();
        QVERIFY(fairs && fairs->isVisible());
        // The fair opens on its year: the combo shows 1998, and the secondary record source
        // filters on [Jahr].
        QCOMPARE(fairs->findChild<BoundComboBox*>(QStringLiteral("cmbMainSrch"))->text(), QStringLiteral("1998"));
        QVERIFY(fairs->findChild<RecordSource*>(QStringLiteral("datSecondaryRS"))->recordSource().contains(
            QLatin1String("[Jahr]='1998'")));
    } else if (tag == QLatin1String("organiser")) {
        auto* organisers = Forms::instance<frmMesseg>();
        QVERIFY(organisers && organisers->isVisible());
        QCOMPARE(organisers->findChild<RecordSource*>(QStringLiteral("datPrimaryRS"))
                     ->fieldText(QStringLiteral("Company")),
                 QStringLiteral("Messe Berlin GmbH"));
    }
    // No kind of hit may open a message box on the way.
    QVERIFY(boxes->shown.isEmpty());
}

void QuickWindowTest::keys()
{
    QuickSearchWindow* window = openQuickSearch();
    // The field has the focus as soon as the window opens.
    QCOMPARE(window->focusWidget(), field(window));
    QCOMPARE(field(window)->accessibleName(), QStringLiteral("Suchen"));
    QCOMPARE(hits(window)->accessibleName(), QStringLiteral("Treffer"));
    QVERIFY(typeAndWait(window, QStringLiteral("Frankreich Botschaft")));
    QTest::keyClick(field(window), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), hits(window));
    QCOMPARE(hits(window)->currentItem()->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Eintrag: Frankreich, Botschaft, Bonn"));
    // Up from the first hit goes back to the field, because the heading above it is not
    // selectable.
    QTest::keyClick(hits(window), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), field(window));
    // Escape in the field closes the window.
    QTest::keyClick(field(window), Qt::Key_Escape);
    QTRY_VERIFY(!Forms::isLoaded<QuickSearchWindow>());
}

void QuickWindowTest::onlyTheLatestKeystrokeIsShown()
{
    QuickSearchWindow* window = openQuickSearch();
    QSignalSpy shown(window, &QuickSearchWindow::hitsShown);
    // Two texts are set back to back, and only the answer to the last one may appear.
    field(window)->setText(QStringLiteral("Berlin"));
    field(window)->setText(QStringLiteral("Hannover"));
    QVERIFY(shown.wait(5000));
    // The extra 200 ms gives a late answer for "Berlin" time to arrive and be counted.
    QTest::qWait(200);
    QCOMPARE(shown.size(), 1);
    for (const QString& line : spoken(hits(window)))
        QVERIFY2(!line.contains(QLatin1String("Berlin")), qPrintable(line));
}

// hits says whether the list shows. Without hits, only the status label shows.
void QuickWindowTest::oddInputIsAnsweredCalmly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("hits");
    QTest::newRow("quotes and apostrophes") << "\"Côte d'Ivoire\"" << true;
    QTest::newRow("SQL") << "'); DELETE FROM entries; --" << false;
    QTest::newRow("wildcards") << "* ? % _ [" << false;
    QTest::newRow("search syntax") << "NEAR(\"a\" b) -c:d ^e" << false;
    // An emoji alone folds to nothing, so there is nothing to find.
    QTest::newRow("emoji") << QString::fromUtf8("\xF0\x9F\x8D\xBA") << false;
    QTest::newRow("only blanks") << "    " << false;
    QTest::newRow("long") << QString(5000, QLatin1Char('q')) << false;
}

void QuickWindowTest::oddInputIsAnsweredCalmly()
{
    QFETCH(QString, typed);
    QFETCH(bool, hits);
    QuickSearchWindow* window = openQuickSearch();
    QSignalSpy shown(window, &QuickSearchWindow::hitsShown);
    field(window)->setText(typed);
    // The window answers even input with no hits by emitting hitsShown.
    QVERIFY(shown.wait(5000));
    auto* status = window->findChild<QLabel*>(QStringLiteral("lblStatus"));
    QCOMPARE(status->isVisibleTo(window), !hits);
    if (!hits)
        QCOMPARE(status->text(), QStringLiteral("Keine Treffer"));
    // The leading :: picks the helper function, since the local bool is also named hits.
    QCOMPARE(::hits(window)->isVisibleTo(window), hits);
    QVERIFY(boxes->shown.isEmpty());
}

// Copies the test drive's database, drops both index tables and points state().databaseFile at the
// copy. The window must be opened afterwards to see it.
void QuickWindowTest::aDatabaseWithoutTheIndexIsTold()
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("mandata.mdb"));
    QVERIFY(QFile::copy(QStringLiteral(LUMENO_TEST_DRIVE_ROOT "/drive_c/trelvik/database/mandata.mdb"), copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(copy.toUtf8().constData(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db, "DROP TABLE quicksearch; DROP TABLE quicksearch_words", nullptr, nullptr, nullptr),
             SQLITE_OK);
    sqlite3_close(db);
    // Set before openQuickSearch, since the window picks up the database when it opens.
    state().databaseFile = copy;

    QuickSearchWindow* window = openQuickSearch();
    QVERIFY(window);
    auto* status = window->findChild<QLabel*>(QStringLiteral("lblStatus"));
    QVERIFY(status->isVisibleTo(window));
    // The status label explains that the database has no search index.
    QVERIFY2(status->text().contains(QLatin1String("keinen Suchindex")), qPrintable(status->text()));
    field(window)->setText(QStringLiteral("Berlin"));
    // There is no hitsShown to wait for here, so a short pause has to do.
    QTest::qWait(100);
    // Typing in a database without the index never shows the hit list.
    QVERIFY(!hits(window)->isVisibleTo(window));
    QVERIFY(boxes->shown.isEmpty());
}

// A full application, since the main window and its forms are widgets.
QTEST_MAIN(QuickWindowTest)
#include "tst_quickwindow.moc"
