// The main menu and the category menu: layouts, category buttons, quitting.

#include "testsupport.h"

#include "app/frmmain.h"
#include "app/navigator.h"
#include "base/state.h"
#include "data/boundcontrols.h"
#include "menus/frmcont.h"
#include "menus/frmsub.h"
#include "results/frmdetails.h"
#include "toolkit/button.h"
#include "toolkit/form.h"
#include "toolkit/pointer.h"
#include "toolkit/twips.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QMainWindow>
#include <QTest>

// Checks the main menu form and the category menu frmsub as they appear inside the main window's
// MDI area. The layout rows compare every main-menu control's geometry, font, tool tip and
// caption. The click tests press buttons by object name and then read the shared state() record,
// which forms are loaded or visible, and how the subwindow frames sit in the viewport. Message
// boxes are answered from the boxes stub, whose answers must be queued before the click that
// raises them and whose shown list records what appeared. The navigator swap and the main-window
// resize are each undone inside their slot so that later slots see the usual setup.
class MenusTest : public ScreenTest {
    Q_OBJECT
private slots:
    void mainMenuLayout_data();
    void mainMenuLayout();
    void categoryButtons_data();
    void categoryButtons();
    void emergencyIndexKeepsSearchBoxes();
    void allEmergencyNumbers();
    void quitQuestion_data();
    void quitQuestion();

    void returnShowsMainMenu_data();
    void returnShowsMainMenu();
    void screenThatCannotOpenIsTold();
    void closeBoxOfCategoryMenuBringsTheMainMenu();
    void restoredChildKeepsItsDesignSize();
    void smallMainWindowScrolls();

};

// One row per control, tagged with its object name. The placement is written in the form's design
// units, and Twips::rect turns it into the QRect that the widget's geometry must equal. Rows with
// an empty caption are the combo boxes, and an empty tip means the control has no tool tip.
void MenusTest::mainMenuLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("toolTip");
    // Rows follow the screen from left to right and top to bottom, so the btn_Cont numbers are out
    // of order: btn_Cont6 closes the first row, and btn_Cont5 and btn_Cont4 open the second. The
    // columns are left, top, width, height, point size, bold and expected tool tip.
    const struct { const char* name; const char* caption; int l, t, w, h; double pt; bool bold; const char* tip; } rows[] = {
        {"btn_Cont1", "REISEN", 1200, 2040, 2055, 735, 8.25, false, "Auto, Flug, Zug, ..."},
        {"btn_Cont2", "KOMMUNIKATION", 3600, 2040, 2055, 735, 8.25, false, "Mobil, Festnetz, Vorwahlen, ..."},
        {"btn_Cont3", "KREDITKARTEN", 6000, 2040, 2055, 735, 8.25, false, "EUROCARD, VISA, AMERICAN EXPRESS, ..."},
        {"btn_Cont6", "URLAUB", 8400, 2040, 2055, 735, 8.25, false, "Reiseagenturen, Visa-/Passbestimmungen, Ferientermine, ..."},
        {"btn_Cont5", "WETTER", 1200, 3120, 2055, 735, 8.25, false, "City-Wetter, Reisewetter, Fax-Service, ..."},
        {"btn_Cont4", "INTERNATIONALE MAßE", 3600, 3120, 2055, 735, 8.25, false, "Temperatur, Kleidung, Währung, ..."},
        {"btn_Cont7", "EREIGNISSE", 6000, 3120, 2055, 735, 8.25, false, "Theater, Kino, Messen, ..."},
        {"btn_Cont8", "DIENSTLEISTUNGEN", 8400, 3120, 2055, 735, 8.25, false, "Computer, Job-Service, Begleitservice, ..."},
        {"Command3", "NOTFALL - Index !", 1200, 4080, 4455, 375, 9.75, true, "Polizei, Feuer, Arzt, ..."},
        {"Command2", "SZENARIO - Trelvik !", 6000, 4080, 4455, 375, 9.75, true, "Mein Problem hängt zusammen mit ..."},
        {"Command1", "!!! NOTFALL !!!", 1200, 4680, 9255, 855, 12, true, ""},
        {"btnQuit", "ENDE", 1200, 5640, 9255, 495, 13.5, false, ""},
        {"Label4", "INDEX - SUCHE", 1200, 6600, 2535, 375, 12, true, ""},
        {"lblMain", "1. Suchkriterium", 840, 7200, 1455, 255, 8.25, true, ""},
        {"cmbMainSrch", "", 2280, 7200, 1800, 315, 8.25, false, ""},
        {"lblSecond", "2. Suchkriterium", 4200, 7200, 1455, 255, 8.25, true, ""},
        {"cmbSecondSrch", "", 5760, 7200, 1800, 315, 8.25, false, ""},
        {"lblLast", "Stadt", 7800, 7200, 735, 255, 8.25, true, ""},
        {"cmbLastSrch", "", 8640, 7200, 1800, 315, 8.25, false, ""},
        {"btnStartSrch", "Starten", 10560, 7200, 1335, 375, 8.25, false, ""},
        {"cmbClear", "Löschen", 10560, 7680, 1335, 375, 8.25, false, ""},
    };
    // Names are plain ASCII. Captions and tips carry ß, ä and ö, so they are decoded as UTF-8 to
    // compare equal with the widgets' QString texts.
    for (const auto& r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << QString::fromUtf8(r.caption)
                              << Twips::rect(r.l, r.t, r.w, r.h) << r.pt << r.bold << QString::fromUtf8(r.tip);
}

// The control is looked up by object name, so renaming a widget fails at the null check before any
// layout check runs. The window title is checked again on every row.
void MenusTest::mainMenuLayout()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, place);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QString, toolTip);
    QCOMPARE(menu->windowTitle(), QStringLiteral("VALDO'98 - Trelvik's Lumeno"));
    QWidget* w = menu->findChild<QWidget*>(name);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QCOMPARE(w->geometry(), place);
    // The expected sizes are all quarter points (8.25, 9.75, 12, 13.5), which a double holds
    // exactly, so an exact comparison works.
    QCOMPARE(w->font().pointSizeF(), points);
    QCOMPARE(w->font().bold(), bold);
    QCOMPARE(w->toolTip(), toolTip);
    // Only push buttons and labels give a text. Any other widget, such as a combo box, leaves it
    // empty, and that matches the rows with no caption.
    QString text;
    if (auto* b = qobject_cast<QPushButton*>(w))
        text = b->text();
    else if (auto* l = qobject_cast<QLabel*>(w))
        text = l->text();
    QCOMPARE(text, caption);
    // A toolkit Button is asked through captionFits whether its caption fits. Any other widget
    // with text is measured with its own font metrics against its width. Widgets with empty text
    // skip the width check.
    if (auto* b = qobject_cast<Button*>(w))
        QVERIFY2(b->captionFits(), "caption must fit its box");
    else if (!text.isEmpty())
        QVERIFY2(w->fontMetrics().horizontalAdvance(text) <= w->width(), "caption must fit its box");
}

// Each category button stores a two-letter code and a title in state(). The order of the rows
// follows the btn_Cont numbers, not their place on screen.
void MenusTest::categoryButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::newRow("REISEN") << "btn_Cont1" << "TR" << "Reisen";
    QTest::newRow("KOMMUNIKATION") << "btn_Cont2" << "CM" << "Kommunikation";
    QTest::newRow("KREDITKARTEN") << "btn_Cont3" << "CC" << "Kreditkarten";
    QTest::newRow("INTERNATIONALE MAßE") << "btn_Cont4" << "CV" << "International Maße";
    QTest::newRow("WETTER") << "btn_Cont5" << "WR" << "Wetter";
    QTest::newRow("URLAUB") << "btn_Cont6" << "TV" << "Urlaub";
    QTest::newRow("EREIGNISSE") << "btn_Cont7" << "EV" << "Ereignisse";
    QTest::newRow("DIENSTLEISTUNGEN") << "btn_Cont8" << "SV" << "Dienstleistungen";
}

// All three search boxes are filled before the click, so the closing loop proves that opening a
// category empties them. emergencyIndexKeepsSearchBoxes expects the opposite for the emergency
// index.
void MenusTest::categoryButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, code);
    QFETCH(QString, title);
    for (const char* box : {"cmbMainSrch", "cmbSecondSrch", "cmbLastSrch"})
        menu->findChild<BoundComboBox*>(QString::fromLatin1(box))->setText(QStringLiteral("Auto"));
    TestSupport::click(menu, button);
    QCOMPARE(state().categoryCode, code);
    QCOMPARE(state().categoryTitle, title);
    QVERIFY(Forms::isLoaded<frmsub>());
    QVERIFY(Forms::instance<frmsub>()->isVisible());
    QVERIFY(!menu->isVisible());
    // Maximised: the category menu fills the main window's area, and where
    // the area is smaller than the menu it scrolls.
    const QMdiSubWindow* frame = Forms::instance<frmsub>()->subWindow();
    QVERIFY(frame->isMaximized());
    // The frame is maximised, so it starts at the viewport's corner. Its size is the larger of
    // viewport and design size in each direction. With a viewport of 800x500 and a design size of
    // 900x400, the frame is 900x500 and only the horizontal direction scrolls.
    const QRect viewport = Forms::mdiArea()->viewport()->rect();
    QCOMPARE(frame->geometry().topLeft(), viewport.topLeft());
    const QSize designed = Forms::instance<frmsub>()->designSize();
    QCOMPARE(frame->size(), viewport.size().expandedTo(designed));
    // The form fills the frame's contents rectangle, both taken in the frame's coordinates.
    QCOMPARE(Forms::instance<frmsub>()->geometry(), frame->contentsRect());
    for (const char* box : {"cmbMainSrch", "cmbSecondSrch", "cmbLastSrch"})
        QCOMPARE(menu->findChild<BoundComboBox*>(QString::fromLatin1(box))->text(), QString());
}

// Command3 opens the category menu under code EM, as the category buttons do, but it leaves the
// main search box text untouched.
void MenusTest::emergencyIndexKeepsSearchBoxes()
{
    menu->findChild<BoundComboBox*>(QStringLiteral("cmbMainSrch"))->setText(QStringLiteral("Auto"));
    TestSupport::click(menu, QStringLiteral("Command3"));
    QCOMPARE(state().categoryCode, QStringLiteral("EM"));
    QCOMPARE(state().categoryTitle, QStringLiteral("Notfall Index"));
    QVERIFY(Forms::instance<frmsub>()->isVisible());
    QCOMPARE(menu->findChild<BoundComboBox*>(QStringLiteral("cmbMainSrch"))->text(), QStringLiteral("Auto"));
}

// queryKind, typeCode and searchFilter are given values before the click. The checks then prove
// that Command1 leaves queryKind and typeCode as they were, and that the leftover filter does not
// reach resultSql, whose where clause has no index1 term.
void MenusTest::allEmergencyNumbers()
{
    state().queryKind = 4;
    state().typeCode = QStringLiteral("B");
    state().searchFilter = QStringLiteral(" ([index1] = 'Auto'  )");  // left over by a closed search list
    TestSupport::click(menu, QStringLiteral("Command1"));
    QCOMPARE(state().gridKind, qint16(2));
    QCOMPARE(state().resultTitle, QStringLiteral("Alle Notfall Nummern"));
    QCOMPARE(state().openedFrom, QStringLiteral("Emergency"));
    // The query is compared character for character, double blanks included, so any change in
    // whitespace in the built SQL fails here.
    QCOMPARE(state().resultSql,
             QStringLiteral("select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] "
                            "from [company_qry] where [phoneclass]= 'Notfall' and [cat] <>'sc'  order by [company]"));
    QCOMPARE(state().queryKind, qint16(4));
    QCOMPARE(state().typeCode, QStringLiteral("B"));
    QVERIFY(Forms::instance<frmDetails>()->isVisible());
    // The details form opens above the main menu without a message box, so boxes->shown stays
    // empty.
    QVERIFY(menu->isVisible());  // stays underneath
    QVERIFY(boxes->shown.isEmpty());
}

void MenusTest::quitQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("No keeps everything") << int(Msg::No);
    QTest::newRow("Yes ends the program") << int(Msg::Yes);
}

// A non-empty reportSelection means numbers have been collected. The answers are consumed in
// order: the first answers the quit question, and the queued No answers the print offer, which
// appears only after Yes.
void MenusTest::quitQuestion()
{
    QFETCH(int, answer);
    state().reportSelection = QStringLiteral("{company_qry.phoneid} = 17");
    boxes->answers << answer;
    boxes->answers << int(Msg::No);  // to the print offer on closing
    TestSupport::click(menu, QStringLiteral("btnQuit"));
    // With numbers collected, Yes brings the print offer before the end.
    QCOMPARE(boxes->shown.size(), answer == Msg::Yes ? 2 : 1);
    const MessageBoxRequest box = boxes->shown.first();
    QCOMPARE(box.text, QStringLiteral("Möchten Sie VALDO'98 wirklich beenden ?"));
    // The style is compared as the sum of its flags, and Msg::defaultAnswer reads No out of that
    // same value.
    QCOMPARE(box.style, 4 + 64 + 256);
    QCOMPARE(box.title, QStringLiteral("Beenden VALDO'98 Trelvik's Lumeno"));
    QCOMPARE(Msg::defaultAnswer(box.style), int(Msg::No));
    // In both branches the selection survives: No keeps everything, and Yes is followed by a No to
    // the print offer.
    QCOMPARE(state().reportSelection, QStringLiteral("{company_qry.phoneid} = 17"));
    if (answer == Msg::No) {
        QVERIFY(Forms::isLoaded<frmCont>());
        QVERIFY(menu->isVisible());
        QVERIFY(!Forms::isEnding());
    } else {
        QCOMPARE(boxes->shown.at(1).text, QStringLiteral("Möchten Sie die ausgewählten Datensätze jetzt drucken ?"));
        QVERIFY(!Forms::isLoaded<frmCont>());
        QVERIFY(Forms::isEnding());
    }
}

// The two categories build different layouts of the category menu, and their return buttons carry
// different object names: Command3 for CM, Command2 for WR.
void MenusTest::returnShowsMainMenu_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("button");
    QTest::newRow("small layout") << "CM" << "Command3";
    QTest::newRow("large layout") << "WR" << "Command2";
}

void MenusTest::returnShowsMainMenu()
{
    QFETCH(QString, code);
    QFETCH(QString, button);
    // The list is in btn_Cont order, so the index plus one names the button. CM has index 1 and
    // opens btn_Cont2, and WR has index 4 and opens btn_Cont5.
    const int index = QStringList{"TR", "CM", "CC", "CV", "WR", "TV", "EV", "SV"}.indexOf(code);
    TestSupport::click(menu, QStringLiteral("btn_Cont%1").arg(index + 1));
    QVERIFY(!menu->isVisible());
    TestSupport::click(Forms::instance<frmsub>(), button);
    // Returning unloads the category menu rather than only hiding it, and the main menu comes back
    // maximised.
    QVERIFY(!Forms::isLoaded<frmsub>());
    QVERIFY(menu->isVisible());
    QVERIFY(menu->subWindow()->isMaximized());
}

namespace {

// The program's navigation, but without any reference screen.
class NoReferenceScreens : public ProgramNavigator {
public:
    // Every request for a reference screen reports failure, whatever name is asked for.
    bool openReferenceScreen(const QString&) override { return false; }
};

}  // namespace

// The stub lives on the stack, so the program's navigator is installed again straight after the
// clicks. This comes before any QCOMPARE, because a failing check returns early and would leave a
// dangling navigator for later slots. btn_Cont4 opens category CV, and btn_17 in it asks for the
// screen named in the expected message.
void MenusTest::screenThatCannotOpenIsTold()
{
    NoReferenceScreens navigator;
    Navigation::install(&navigator);
    TestSupport::click(menu, QStringLiteral("btn_Cont4"));
    TestSupport::click(Forms::instance<frmsub>(), QStringLiteral("btn_17"));
    Navigation::install(&ProgramNavigator::instance());
    QCOMPARE(boxes->shown.size(), 1);
    QCOMPARE(boxes->shown.first().text, QStringLiteral("„Kilometer/Meilen“ lässt sich in dieser Ausgabe nicht öffnen."));
    // After the failure the mouse pointer is back to the default, and the category menu stays
    // open.
    QCOMPARE(MousePointer::current(), MousePointer::Default);
    QVERIFY(Forms::instance<frmsub>()->isVisible());
}

// Closing the subwindow frame has the same effect as a return button: the form is unloaded and the
// main menu is shown maximised.
void MenusTest::closeBoxOfCategoryMenuBringsTheMainMenu()
{
    TestSupport::click(menu, QStringLiteral("btn_Cont1"));
    QVERIFY(!menu->isVisible());
    // The close button of the child in the main window's menu bar.
    Forms::instance<frmsub>()->subWindow()->close();
    QVERIFY(!Forms::isLoaded<frmsub>());
    QVERIFY(menu->isVisible());
    QVERIFY(menu->subWindow()->isMaximized());
    // Another category after the first does not bring the main menu up.
    TestSupport::click(menu, QStringLiteral("btn_Cont2"));
    // frmsub::showFor is called with the code already in state(), while a category menu is still
    // open. builtFor reports the code the form was rebuilt for.
    state().categoryCode = QStringLiteral("CC");
    frmsub::showFor(QStringLiteral("CC"));
    QVERIFY(!menu->isVisible());
    QCOMPARE(Forms::instance<frmsub>()->builtFor(), QStringLiteral("CC"));
}

// Restored from maximised, the form takes its design size at the area's origin. Maximising again
// brings back the rule of the larger of viewport and design size.
void MenusTest::restoredChildKeepsItsDesignSize()
{
    TestSupport::click(menu, QStringLiteral("btn_Cont1"));
    frmsub* sub = Forms::instance<frmsub>();
    sub->subWindow()->showNormal();
    QVERIFY(!sub->subWindow()->isMaximized());
    QCOMPARE(sub->size(), sub->designSize());
    QCOMPARE(sub->subWindow()->pos(), QPoint(0, 0));
    sub->subWindow()->showMaximized();
    QVERIFY(sub->subWindow()->isMaximized());
    QCOMPARE(sub->subWindow()->size(), sub->subWindow()->mdiArea()->viewport()->size().expandedTo(sub->designSize()));
}

// 640x480 is narrower than the main menu's design width, so both scroll bars must appear.
// processEvents lets the resize and the scroll-bar updates happen before anything is measured.
void MenusTest::smallMainWindowScrolls()
{
    QMainWindow* main = TestSupport::mainWindow();
    main->showNormal();
    main->resize(640, 480);
    QCoreApplication::processEvents();
    QMdiArea* area = Forms::mdiArea();
    QVERIFY(area->viewport()->width() < menu->designSize().width());
    QVERIFY(area->horizontalScrollBar()->isVisible());
    QVERIFY(area->verticalScrollBar()->isVisible());
    // Scrolled to its end, the last button of the main menu is in view.
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    auto* last = menu->findChild<QWidget*>(QStringLiteral("cmbClear"));
    // cmbClear is the control furthest right and furthest down, and its rectangle is mapped into
    // viewport coordinates after scrolling to both ends.
    const QRect shown(last->mapTo(area->viewport(), QPoint()), last->size());
    // Its place runs one pixel past the menu's design width.
    QVERIFY(area->viewport()->rect().adjusted(0, 0, 1, 1).contains(shown));
    // The main window is maximised again so that it is not left at the small size.
    main->showMaximized();
}

QTEST_MAIN(MenusTest)
#include "tst_menus.moc"
