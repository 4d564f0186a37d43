// Every screen worked with the keyboard alone: Tab in reading order, Esc as
// "Zurück", Enter for the default button and the current line of a list,
// the keys of a list, and a name for every control a screen reader reaches.

#include "testsupport.h"

#include "base/state.h"
#include "data/boundcontrols.h"
#include "menus/frmcont.h"
#include "results/frmcompany_qry.h"
#include "results/frmdetails.h"
#include "toolkit/form.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

QRect boxIn(const QWidget* screen, const QWidget* w)
{
    return QRect(w->mapTo(screen, QPoint(0, 0)), w->size());
}

// The controls a user can reach on a screen: shown, enabled, taking Tab,
// inside the screen's area; a control's own parts do not count.
QList<QWidget*> reachable(const QWidget* screen)
{
    QList<QWidget*> out;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled() || w->focusProxy()
            || !screen->rect().intersects(boxIn(screen, w)))
            continue;
        bool part = false;
        for (QWidget* p = w->parentWidget(); p && p != screen; p = p->parentWidget())
            part = part || (p->focusPolicy() & Qt::TabFocus);
        if (!part)
            out << w;
    }
    return out;
}

// The control that has the focus in a screen, or the control it lies in.
QWidget* focusedIn(Form* screen)
{
    QWidget* f = screen->focusWidget();
    const QList<QWidget*> controls = reachable(screen);
    for (QWidget* c : controls) {
        if (c == f || c->isAncestorOf(f))
            return c;
    }
    return f;
}

// The controls the focus visits, pressing the key until it comes back.
QList<QWidget*> cycle(Form* screen, bool forward)
{
    QList<QWidget*> visited;
    QWidget* start = focusedIn(screen);
    if (!start)
        return visited;
    QWidget* at = start;
    do {
        visited << at;
        QTest::keyClick(screen->focusWidget(), Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        at = focusedIn(screen);
    } while (at && at != start && visited.size() <= 200);
    return visited;
}

// Whether b is read after a: to its right on its line (the two overlap from
// top to bottom), or further down.
bool readAfter(const QRect& a, const QRect& b)
{
    const bool sameLine = a.top() < b.bottom() && b.top() < a.bottom();
    return sameLine ? b.left() > a.left() : b.top() > a.top();
}

void openScreen(const QString& name)
{
    Form* screen = TestSupport::openScreen(name);
    QVERIFY2(screen && screen->isVisible(), qPrintable(name + QStringLiteral(" did not open")));
}

// Which screens are loaded, which of them shown, and the front child.
QStringList screensNow()
{
    QStringList out;
    for (const QString& name : TestSupport::screenNames()) {
        if (Form* f = Forms::find(name))
            out << name + (f->isVisible() ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
    }
    return out;
}

void screenRows()
{
    QTest::addColumn<QString>("screen");
    for (const QString& name : TestSupport::screenNames())
        QTest::newRow(qPrintable(name)) << name;
}

}  // namespace

class KeyboardTest : public ScreenTest {
    Q_OBJECT
private slots:
    void tabFollowsReadingOrder_data() { screenRows(); }
    void tabFollowsReadingOrder();
    void escapeDoesWhatZurueckDoes_data();
    void escapeDoesWhatZurueckDoes();
    void escapeOnTheMainMenuDoesNothing();
    void focusReturnsWhereItWas();
    void enterPressesTheFocusedButton_data() { screenRows(); }
    void enterPressesTheFocusedButton();
    void enterOpensTheCurrentLine();
    void listKeysMoveAsInAnyList_data();
    void listKeysMoveAsInAnyList();
    void headingsSortByKeyboard();
    void everyControlHasAName_data() { screenRows(); }
    void everyControlHasAName();
};

void KeyboardTest::tabFollowsReadingOrder()
{
    QFETCH(QString, screen);
    openScreen(screen);
    Form* form = Forms::find(screen);
    QVERIFY2(focusedIn(form), "the screen opens with the focus nowhere");
    const QList<QWidget*> forward = cycle(form, true);
    QList<QWidget*> expected = reachable(form);
    QCOMPARE(forward.size(), expected.size());
    for (QWidget* w : expected)
        QVERIFY2(forward.contains(w), qPrintable(w->objectName() + QStringLiteral(" is never reached")));
    // From the first control in reading order, every step reads on.
    qsizetype first = 0;
    for (qsizetype i = 1; i < forward.size(); ++i) {
        if (!readAfter(boxIn(form, forward[i - 1]), boxIn(form, forward[i])))
            first = i;
    }
    for (qsizetype i = 1; i < forward.size(); ++i) {
        QWidget* a = forward[(first + i - 1) % forward.size()];
        QWidget* b = forward[(first + i) % forward.size()];
        QVERIFY2(readAfter(boxIn(form, a), boxIn(form, b)),
                 qPrintable(b->objectName() + QStringLiteral(" comes after ") + a->objectName()));
    }
    // Shift+Tab goes back the same way.
    QList<QWidget*> backward = cycle(form, false);
    QCOMPARE(backward.size(), forward.size());
    std::reverse(backward.begin() + 1, backward.end());
    QCOMPARE(backward, forward);
}

void KeyboardTest::escapeDoesWhatZurueckDoes_data()
{
    // Every screen but the main menu has a way back: "Zurück", or on the
    // entry detail screen "Schließen" and on the scenario search "Abbrechen".
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("back");
    for (const QString& name : TestSupport::screenNames()) {
        const QString back = name == QLatin1String("frmCompany_qry") ? QStringLiteral("Schließen")
                             : name == QLatin1String("frmProbm")     ? QStringLiteral("Abbrechen")
                                                                     : QStringLiteral("Zurück");
        if (name != QLatin1String("frmCont"))
            QTest::newRow(qPrintable(name)) << name << back;
    }
}

void KeyboardTest::escapeDoesWhatZurueckDoes()
{
    QFETCH(QString, screen);
    QFETCH(QString, back);
    openScreen(screen);
    QAbstractButton* button = nullptr;
    for (QAbstractButton* b : Forms::find(screen)->findChildren<QAbstractButton*>()) {
        if (b->text() == back && b->isVisible())
            button = b;
    }
    QVERIFY2(button, qPrintable(QStringLiteral("no button ") + back));
    button->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QStringList afterClick = screensNow();

    init();
    openScreen(screen);
    Form* form = Forms::find(screen);
    QTest::keyClick(form->focusWidget(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(screensNow(), afterClick);
    QVERIFY(!Forms::find(screen) || !Forms::find(screen)->isVisible());
}

void KeyboardTest::escapeOnTheMainMenuDoesNothing()
{
    const QStringList before = screensNow();
    QTest::keyClick(menu->focusWidget(), Qt::Key_Escape);
    QCOMPARE(screensNow(), before);
    QVERIFY(menu->isVisible());
    QVERIFY(boxes->shown.isEmpty());
}

void KeyboardTest::focusReturnsWhereItWas()
{
    // Space on the second category, then Esc on the category menu: the main
    // menu comes back with the focus on that category.
    QWidget* first = focusedIn(menu);
    QTest::keyClick(first, Qt::Key_Tab);
    QWidget* second = focusedIn(menu);
    QVERIFY(second && second != first);
    QTest::keyClick(second, Qt::Key_Space);
    Form* category = Forms::find(QStringLiteral("frmsub"));
    QVERIFY(category && category->isVisible());
    QVERIFY(!menu->isVisible());
    QTest::keyClick(category->focusWidget(), Qt::Key_Escape);
    QVERIFY(menu->isVisible());
    QCOMPARE(focusedIn(menu), second);
}

// What a press of a screen's first button leads to: the screens then loaded
// and shown. (The printing button is left out: it would print.)
QStringList afterFirstButton(const QString& screen, bool byEnter)
{
    QPushButton* button = nullptr;
    for (QWidget* w : reachable(Forms::find(screen))) {
        auto* b = qobject_cast<QPushButton*>(w);
        if (b && b->text() != QLatin1String("Drucken")) {
            button = b;
            break;
        }
    }
    if (!button)
        return {};
    const QStringList out{button->objectName()};
    if (byEnter) {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
    } else {
        button->click();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return out + screensNow();
}

void KeyboardTest::enterPressesTheFocusedButton()
{
    QFETCH(QString, screen);
    openScreen(screen);
    const QStringList clicked = afterFirstButton(screen, false);
    QVERIFY2(!clicked.isEmpty(), "the screen has no button");
    const qsizetype clickBoxes = boxes->shown.size();
    init();
    openScreen(screen);
    QCOMPARE(afterFirstButton(screen, true), clicked);
    QCOMPARE(boxes->shown.size(), clickBoxes);
}

void KeyboardTest::enterOpensTheCurrentLine()
{
    openScreen(QStringLiteral("frmDetails"));
    auto* grid = Forms::instance<frmDetails>()->findChild<RecordGrid*>(QStringLiteral("MSFlexGrid1"));
    const QRect cell = grid->visualRect(grid->model()->index(1, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    const QString clicked = state().selectedEntrySql;
    QVERIFY(!clicked.isEmpty());
    TestSupport::click(Forms::instance<frmCompany_qry>(), QStringLiteral("Command1"));

    init();
    openScreen(QStringLiteral("frmDetails"));
    grid = Forms::instance<frmDetails>()->findChild<RecordGrid*>(QStringLiteral("MSFlexGrid1"));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Home);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(state().selectedEntrySql, clicked);
    QVERIFY(!Forms::instance<frmDetails>()->isVisible());
    QVERIFY(Forms::instance<frmCompany_qry>() && Forms::instance<frmCompany_qry>()->isVisible());
}

void KeyboardTest::listKeysMoveAsInAnyList_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("row");  // "last", "page" (one page on) or a row number
    QTest::newRow("down twice") << QList<int>{Qt::Key_Down, Qt::Key_Down} << "2";
    QTest::newRow("down and up") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << "1";
    QTest::newRow("end") << QList<int>{Qt::Key_End} << "last";
    QTest::newRow("end then home") << QList<int>{Qt::Key_End, Qt::Key_Home} << "0";
    QTest::newRow("page down") << QList<int>{Qt::Key_PageDown} << "page";
    QTest::newRow("page down and up") << QList<int>{Qt::Key_PageDown, Qt::Key_PageUp} << "0";
}

void KeyboardTest::listKeysMoveAsInAnyList()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, row);
    state().gridKind = 1;
    state().queryKind = 1;
    state().resultTitle = QStringLiteral("Alle");
    state().resultSql = QStringLiteral("select  [company], [address],[CityName], [CityDialCode], [Phoneno],"
                                       "[PhoneClass],[phoneid] from [company_qry] where [phoneid] > 0");
    frmDetails::showList();
    auto* grid = Forms::instance<frmDetails>()->findChild<RecordGrid*>(QStringLiteral("MSFlexGrid1"));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Home);
    QCOMPARE(grid->currentIndex().row(), 0);
    for (int key : keys)
        QTest::keyClick(grid, Qt::Key(key));
    const int now = grid->currentIndex().row();
    if (row == QLatin1String("page")) {
        // One page on: the rows one view holds, give or take the row cut at its foot.
        const int perPage = grid->viewport()->height() / grid->rowHeight(0);
        QVERIFY2(perPage > 2, "the list shows too few rows to page");
        QVERIFY2(now >= perPage - 1 && now <= perPage + 1, qPrintable(QString::number(now)));
        return;
    }
    int expected = row.toInt();
    if (row == QLatin1String("last")) {
        while (grid->model()->canFetchMore({}))
            grid->model()->fetchMore({});
        expected = grid->model()->rowCount() - 1;
        QVERIFY(expected > 0);
    }
    QCOMPARE(now, expected);
}

void KeyboardTest::headingsSortByKeyboard()
{
    // Space on a heading sorts the list as a click on it does.
    QStringList afterClick;
    for (bool keyboard : {false, true}) {
        init();
        openScreen(QStringLiteral("frmDetails"));
        frmDetails* list = Forms::instance<frmDetails>();
        auto* heading = list->findChild<QLabel*>(QStringLiteral("Label6"));
        const QString before = state().resultSql;
        if (keyboard) {
            QVERIFY(heading->focusPolicy() & Qt::TabFocus);
            heading->setFocus();
            QTest::keyClick(heading, Qt::Key_Space);
        } else {
            QTest::mouseClick(heading, Qt::LeftButton);
        }
        QVERIFY(state().resultSql != before);
        auto* grid = list->findChild<RecordGrid*>(QStringLiteral("MSFlexGrid1"));
        QStringList now{state().resultSql};
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            now << grid->cellText(r, 0);
        if (keyboard)
            QCOMPARE(now, afterClick);
        afterClick = now;
    }
}

void KeyboardTest::everyControlHasAName()
{
    QFETCH(QString, screen);
    openScreen(screen);
    Form* form = Forms::find(screen);
    for (QWidget* w : reachable(form)) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        QVERIFY(a);
        QVERIFY2(!a->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(w->objectName() + QStringLiteral(" has no accessible name")));
    }
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
