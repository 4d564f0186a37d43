// Every screen as it is built: each control the code asks for exists, every
// visible control lies inside its window with its caption whole, no two
// visible controls cover each other unless the layout means it, and every
// route of the category table opens its list or screen.

#include "testsupport.h"

#include "base/state.h"
#include "data/screentable.h"
#include "menus/categorymenus.h"
#include "menus/frmcont.h"
#include "menus/frmsub.h"
#include "reference/referencescreens.h"
#include "results/frmdetails.h"
#include "toolkit/button.h"
#include "toolkit/form.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class ScreensTest : public ScreenTest {
    Q_OBJECT
private slots:
    void wrongControlNameIsCaught();
    void everyScreen_data();
    void everyScreen();
    void categoryShowsItsTableOnly_data();
    void categoryShowsItsTableOnly();
    void everyRouteOpens_data();
    void everyRouteOpens();
};

namespace {

// Controls placed outside their window on purpose.
const struct {
    const char* screen;
    const char* control;
} meantOutside[] = {
    // Below the visible area: never seen, but its accelerator closes the screen.
    {"frmConv", "cmdClose"},
    // The currency table is drawn three pixels wider than its window.
    {"frmCurr", "Image1"},
    // The grid and its last heading run past the results screen's design
    // width into its maximised frame.
    {"frmDetails", "MSFlexGrid1"},
    {"frmDetails", "Label3"},
    {"frmDetails", "Label5"},
};

// The overlaps a layout means: a control drawn on purpose over another.
const struct {
    const char* screen;
    const char* upper;
    const char* lower;
} meantOverlaps[] = {
    // The emergency badge sits over the value fields it marks.
    {"frmCompany_qry", "Picture5", "*"},
};

bool meant(const QString& screen, const QString& a, const QString& b)
{
    for (const auto& o : meantOverlaps) {
        if (screen != QLatin1String(o.screen))
            continue;
        const QString upper = QString::fromLatin1(o.upper), lower = QString::fromLatin1(o.lower);
        if ((a == upper && (b == lower || lower == "*")) || (b == upper && (a == lower || lower == "*")))
            return true;
    }
    return false;
}

bool meantToLieOutside(const QString& screen, const QString& control)
{
    for (const auto& o : meantOutside)
        if (screen == QLatin1String(o.screen) && control == QLatin1String(o.control))
            return true;
    return false;
}

// What a control paints, in its parent's coordinates: a frameless label
// only its text (one line, placed by its alignment), or nothing without one;
// any other control its whole box.
QRect paintedPlace(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    if (!label || label->frameShape() != QFrame::NoFrame || !label->pixmap().isNull())
        return w->geometry();
    if (label->text().isEmpty())
        return QRect();
    int flags = int(label->alignment());
    if (!(flags & Qt::AlignVertical_Mask))
        flags |= Qt::AlignVCenter;
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    return label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text()).translated(w->pos());
}

// Neighbours may share one pixel of their edges where twips round.
bool overlap(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.width() > 1 && common.height() > 1;
}

bool isLine(const QWidget* w)
{
    const auto* frame = qobject_cast<const QFrame*>(w);
    return frame && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine);
}

// The controls a screen shows: named, visible, direct children of the
// screen or of a strip on it.
QList<QWidget*> shownControls(QWidget* parent)
{
    QList<QWidget*> out;
    for (QWidget* w : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!w->objectName().isEmpty() && w->isVisible() && !w->isWindow())
            out << w;
    return out;
}

// Opens what a row names: "menu", "category CODE", "subject CODE N",
// "entry CODE N" (the first line of that subject's list), "scenario".
Form* open(const QString& what)
{
    const QStringList words = what.split(QLatin1Char(' '));
    if (words.first() == "menu")
        return Forms::instance<frmCont>();
    if (words.first() == "scenario") {
        TestSupport::click(Forms::instance<frmCont>(), QStringLiteral("Command2"));
        return Forms::find(QStringLiteral("frmProbm"));
    }
    const CategoryMenu* category = CategoryMenus::find(words.at(1));
    const int index = int(category - CategoryMenus::all().data());
    if (category->code == QLatin1String("EM"))
        TestSupport::click(Forms::instance<frmCont>(), QStringLiteral("Command3"));
    else
        TestSupport::click(Forms::instance<frmCont>(), QStringLiteral("btn_Cont%1").arg(index + 1));
    frmsub* sub = Forms::instance<frmsub>();
    if (words.first() == "category")
        return sub;
    TestSupport::click(sub, QStringLiteral("btn_") + words.at(2));
    const SubjectRoute route = CategoryMenus::route(words.at(1), words.at(2).toInt());
    if (!route.isList())
        return Forms::find(route.screen);
    frmDetails* list = Forms::instance<frmDetails>();
    if (words.first() == "subject")
        return list;
    auto* grid = list->findChild<QWidget*>(QStringLiteral("MSFlexGrid1"));
    QTest::mouseClick(grid->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport")), Qt::LeftButton, {},
                      QPoint(5, 5));
    return Forms::find(QStringLiteral("frmCompany_qry"));
}

}  // namespace

void ScreensTest::wrongControlNameIsCaught()
{
#ifndef QT_NO_DEBUG
    QSKIP("A wrong name asserts in a debug build.");
#endif
    QWidget screen;
    const ScreenControls c = buildControls(&screen, {{.kind = Control::Button, .name = "Command1", .at = {0, 0, 100, 100}}});
    const int before = int(ScreenControls::misses().size());
    QVERIFY(c.get<QPushButton>(QStringLiteral("Command1")));
    QCOMPARE(ScreenControls::misses().size(), before);
    QTest::ignoreMessage(QtCriticalMsg, "A screen asked for a control it does not have: Command2 (QPushButton)");
    QVERIFY(!c.get<QPushButton>(QStringLiteral("Command2")));
    QTest::ignoreMessage(QtCriticalMsg, "A screen asked for a control it does not have: Command1 (QLabel)");
    QVERIFY(!c.get<QLabel>(QStringLiteral("Command1")));
    QCOMPARE(ScreenControls::misses().mid(before),
             QStringList({QStringLiteral("Command2 (QPushButton)"), QStringLiteral("Command1 (QLabel)")}));
}

void ScreensTest::everyScreen_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("screen");
    QTest::newRow("main menu") << "menu" << "frmCont";
    QTest::newRow("scenario search") << "scenario" << "frmProbm";
    QSet<int> listKinds;
    for (const CategoryMenu& category : CategoryMenus::all()) {
        const QString code = QString::fromLatin1(category.code);
        QTest::addRow("category %s", category.code) << "category " + code << "frmsub";
        for (const SubjectButton& subject : category.subjects) {
            const SubjectRoute route = CategoryMenus::route(code, subject.number);
            const QString at = code + QLatin1Char(' ') + QString::number(subject.number);
            if (!route.screen.isEmpty()) {
                QTest::addRow("%s btn_%d %s", category.code, subject.number, qPrintable(route.screen))
                    << "subject " + at << route.screen;
            } else if (route.isList() && !listKinds.contains(route.queryKind)) {
                listKinds.insert(route.queryKind);
                QTest::addRow("list of kind %d", route.queryKind) << "subject " + at << "frmDetails";
                QTest::addRow("entry from a list of kind %d", route.queryKind) << "entry " + at << "frmCompany_qry";
            }
        }
    }
}

void ScreensTest::everyScreen()
{
    QFETCH(QString, what);
    QFETCH(QString, screen);
    const int missesBefore = int(ScreenControls::misses().size());
    Form* form = open(what);
    QVERIFY2(form, qPrintable(what));
    QCOMPARE(form->objectName(), screen);
    QVERIFY(form->isVisible());
    QCOMPARE(ScreenControls::misses().mid(missesBefore), QStringList());

    QList<QWidget*> parents{form};
    for (QWidget* w : shownControls(form))
        if (!shownControls(w).isEmpty() && w->metaObject()->className() == QByteArray("QWidget"))
            parents << w;  // a strip
    for (QWidget* parent : std::as_const(parents)) {
        const QList<QWidget*> controls = shownControls(parent);
        // A child screen has its design size at least, and the room of its
        // maximised frame where that is more.
        const QRect room = parent == form ? QRect(QPoint(), form->designSize().expandedTo(form->size())) : parent->rect();
        for (QWidget* w : controls) {
            const QRect painted = paintedPlace(w);
            if (isLine(w) || painted.isNull() || meantToLieOutside(screen, w->objectName()))
                continue;
            if (const auto* button = qobject_cast<const Button*>(w))
                QVERIFY2(button->captionFitsIn(button->captionFont()),
                         qPrintable(w->objectName() + QStringLiteral(" caption clipped")));
            // Twips round to pixels: the last pixel may fall on the edge.
            QVERIFY2(room.adjusted(0, 0, 1, 1).contains(painted),
                     qPrintable(QStringLiteral("%1 lies outside %2").arg(w->objectName(), parent->objectName())));
        }
        for (int i = 0; i < controls.size(); ++i) {
            for (int j = i + 1; j < controls.size(); ++j) {
                QWidget *a = controls[i], *b = controls[j];
                if (isLine(a) || isLine(b) || !overlap(paintedPlace(a), paintedPlace(b)))
                    continue;
                // Strips hold controls; a control sitting on a strip's place is the strip's.
                if (parents.contains(a) || parents.contains(b))
                    continue;
                QVERIFY2(meant(screen, a->objectName(), b->objectName()),
                         qPrintable(QStringLiteral("%1 covers %2").arg(a->objectName(), b->objectName())));
            }
        }
    }
}

void ScreensTest::categoryShowsItsTableOnly_data()
{
    QTest::addColumn<QString>("code");
    for (const CategoryMenu& category : CategoryMenus::all())
        QTest::newRow(category.code) << QString::fromLatin1(category.code);
}

void ScreensTest::categoryShowsItsTableOnly()
{
    QFETCH(QString, code);
    // Another category first: it leaves no button behind.
    open(QStringLiteral("category TR"));
    TestSupport::click(Forms::instance<frmsub>(), QStringLiteral("Command3"));
    frmsub* sub = qobject_cast<frmsub*>(open(QStringLiteral("category ") + code));
    QVERIFY(sub);
    const CategoryMenu* category = CategoryMenus::find(code);
    for (int n = 1; n <= 25; ++n) {
        auto* button = sub->findChild<QPushButton*>(QStringLiteral("btn_%1").arg(n));
        const SubjectButton* subject = category->subject(n);
        QCOMPARE(button->isVisible(), subject != nullptr);
        if (!subject)
            continue;
        QCOMPARE(button->text(), QString::fromUtf8(subject->caption));
        QCOMPARE(button->isEnabled(), subject->enabled);
        // Subject captions read in the buttons' own size.
        QVERIFY2(qobject_cast<Button*>(button)->captionFits(), qPrintable(button->objectName()));
    }
    QCOMPARE(sub->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(), state().categoryTitle);
    QCOMPARE(sub->findChild<QPushButton*>(QStringLiteral("Command1"))->isVisible(), category->emergencyButton);
}

void ScreensTest::everyRouteOpens_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("number");
    for (const CategoryMenu& category : CategoryMenus::all())
        for (const SubjectButton& subject : category.subjects)
            if (subject.enabled)
                QTest::addRow("%s btn_%d %s", category.code, subject.number, subject.route)
                    << QString::fromLatin1(category.code) << subject.number;
}

void ScreensTest::everyRouteOpens()
{
    QFETCH(QString, code);
    QFETCH(int, number);
    const SubjectRoute route = CategoryMenus::route(code, number);
    QVERIFY(route.isList() || ReferenceScreens::names().contains(route.screen));
    Form* opened = open(QStringLiteral("subject %1 %2").arg(code).arg(number));
    QVERIFY2(boxes->shown.isEmpty(), qPrintable(boxes->shown.isEmpty() ? QString() : boxes->shown.first().text));
    QVERIFY(opened && opened->isVisible());
    if (route.isList()) {
        QCOMPARE(state().queryKind, qint16(route.queryKind));
        QCOMPARE(state().gridKind, qint16(route.queryKind));
    } else {
        QCOMPARE(opened->objectName(), route.screen);
        QCOMPARE(opened->kind(), Form::Kind::Window);
    }
}

QTEST_MAIN(ScreensTest)
#include "tst_screens.moc"
