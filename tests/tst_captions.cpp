// Every screen on the shipped database, as a user opens it: no caption,
// heading or title is cut. A label's, button's or grid heading's text fits
// its box, a grid shows all its columns or says by its scroll bar that
// more lie beside them, and each window and message box is wide enough for
// its title under a window manager.

#include "testsupport.h"

#include "base/navigation.h"
#include "base/state.h"
#include "data/boundcontrols.h"
#include "menus/frmcont.h"
#include "menus/frmprobm.h"
#include "menus/frmsub.h"
#include "reference/referencescreens.h"
#include "results/frmcompany_qry.h"
#include "results/frmdetails.h"
#include "results/resultsql.h"
#include "toolkit/button.h"
#include "toolkit/form.h"
#include "toolkit/look.h"
#include "toolkit/messagebox.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

QString where(const QWidget* w)
{
    return w->window()->objectName() + QLatin1Char('.') + w->objectName();
}

// The top-level window a screen lives in (a child screen's is the main window).
QWidget* topLevel(QWidget* screen)
{
    return screen->window();
}

// Whether a widget and all its parents up to its window are shown.
bool seen(const QWidget* w)
{
    return w->isVisibleTo(w->window()) && w->window()->isVisible();
}

// A label's text that does not fit its box; empty when it fits.
QString cutLabel(const QLabel* label)
{
    if (!seen(label) || label->text().isEmpty() || label->textFormat() == Qt::RichText)
        return QString();
    const QRect box = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const QFontMetrics metrics(label->font());
    if (label->wordWrap()) {
        const QRect needed = metrics.boundingRect(box, int(label->alignment()) | Qt::TextWordWrap, label->text());
        return needed.height() <= box.height() ? QString() : where(label) + QStringLiteral(" \"") + label->text() + QLatin1Char('"');
    }
    return metrics.horizontalAdvance(label->text()) <= box.width() ? QString()
                                                                   : where(label) + QStringLiteral(" \"") + label->text() + QLatin1Char('"');
}

QString cutButton(const Button* button)
{
    if (!seen(button) || button->text().isEmpty() || button->captionFitsIn(button->captionFont()))
        return QString();
    return where(button) + QStringLiteral(" \"") + button->text() + QLatin1Char('"');
}

// The width a column's texts take: its heading and the cells of the rows read so far.
int textWidth(RecordGrid* grid, int column)
{
    QHeaderView* header = grid->horizontalHeader();
    int widest = 0;
    if (header->isVisible())
        widest = QFontMetrics(header->viewport()->font()).horizontalAdvance(
                     grid->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString())
                 + 2;
    const QFontMetrics metrics(grid->font());
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        widest = std::max(widest, metrics.horizontalAdvance(grid->cellText(r, column)) + 4);
    return widest;
}

// Headings wider than their column, and texts beyond the grid's right edge
// with no scroll bar to reach them.
QStringList cutGrid(RecordGrid* grid)
{
    QStringList faults;
    if (!seen(grid))
        return faults;
    // Headings are painted on the header's viewport, in its font.
    QHeaderView* header = grid->horizontalHeader();
    // A centred heading may use its section but for the grid line; another
    // starts after the style's margin.
    const int margin = header->defaultAlignment() & Qt::AlignHCenter
                           ? 2
                           : header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 2;
    const bool scrolls = grid->horizontalScrollBar()->isVisible() && grid->horizontalScrollBar()->maximum() > 0;
    for (int c = 0; c < header->count(); ++c) {
        const QString heading = grid->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        if (header->isVisible() && QFontMetrics(header->viewport()->font()).horizontalAdvance(heading) + margin > header->sectionSize(c))
            faults << where(grid) + QStringLiteral(" heading \"") + heading + QStringLiteral("\" (%1 pixels in %2)").arg(QFontMetrics(header->viewport()->font()).horizontalAdvance(heading)).arg(header->sectionSize(c));
        if (!scrolls && header->sectionViewportPosition(c) + textWidth(grid, c) > grid->viewport()->width())
            faults << where(grid) + QStringLiteral(": column %1 out of sight and no scroll bar").arg(c);
    }
    return faults;
}

// Whatever is cut on one window.
QStringList cutCaptions(QWidget* window)
{
    QStringList faults;
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (const QString fault = cutLabel(label); !fault.isEmpty())
            faults << fault;
    for (const Button* button : window->findChildren<Button*>())
        if (const QString fault = cutButton(button); !fault.isEmpty())
            faults << fault;
    for (RecordGrid* grid : window->findChildren<RecordGrid*>())
        faults << cutGrid(grid);
    if (window->isWindow() && window->frameGeometry().width() < Look::titleBarWidth(window->windowTitle()))
        faults << window->objectName() + QStringLiteral(" title \"") + window->windowTitle() + QLatin1Char('"');
    return faults;
}

struct Category {
    const char* code;
    const char* title;
};

const Category categories[] = {
    {"TR", "Reisen"}, {"CM", "Kommunikation"}, {"CC", "Kreditkarten"}, {"TV", "Urlaub"}, {"WR", "Wetter"},
    {"CV", "International Maße"}, {"EV", "Ereignisse"}, {"SV", "Dienstleistungen"}, {"EM", "Notfall"},
};

}  // namespace

class CaptionsTest : public ScreenTest {
    Q_OBJECT
private slots:
    void mainMenu();
    void categoryMenus_data();
    void categoryMenus();
    void referenceScreens_data();
    void referenceScreens();
    void resultsAndEntry();
    void messageBoxes_data();
    void messageBoxes();
    void checkFindsACutCaption();
};

void CaptionsTest::mainMenu()
{
    QVERIFY(QTest::qWaitForWindowExposed(topLevel(menu)));
    QStringList faults = cutCaptions(menu);
    // The scenario search, from "SZENARIO - Trelvik !".
    TestSupport::click(menu, QStringLiteral("Command2"));
    frmProbm* scenario = Forms::instance<frmProbm>();
    QVERIFY(scenario);
    QVERIFY(QTest::qWaitForWindowExposed(scenario));
    faults << cutCaptions(scenario);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void CaptionsTest::categoryMenus_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    for (const Category& c : categories)
        QTest::newRow(c.code) << QString::fromLatin1(c.code) << QString::fromUtf8(c.title);
}

void CaptionsTest::categoryMenus()
{
    QFETCH(QString, code);
    QFETCH(QString, title);
    state().categoryCode = code;
    state().categoryTitle = title;
    frmsub::showFor(code);
    frmsub* screen = Forms::instance<frmsub>();
    QVERIFY(screen);
    QVERIFY(QTest::qWaitForWindowExposed(topLevel(screen)));
    const QStringList faults = cutCaptions(screen);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void CaptionsTest::referenceScreens_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("typeCode");
    for (const QString& name : ReferenceScreens::names())
        QTest::newRow(qPrintable(name)) << name << QStringLiteral("G");
    // The converter and the dialing codes label themselves by the subject.
    for (const char* type : {"Q", "R", "U", "V", "W"})
        QTest::addRow("frmConv %s", type) << QStringLiteral("frmConv") << QString::fromLatin1(type);
    QTest::newRow("frmVor H") << QStringLiteral("frmVor") << QStringLiteral("H");
}

void CaptionsTest::referenceScreens()
{
    QFETCH(QString, screen);
    QFETCH(QString, typeCode);
    state().typeCode = typeCode;
    QVERIFY(Navigation::to().openReferenceScreen(screen));
    Form* opened = Forms::find(screen);
    QVERIFY(opened);
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    const QStringList faults = cutCaptions(opened);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void CaptionsTest::resultsAndEntry()
{
    // A list of the first subject and the entry of its first line.
    state().categoryCode = QStringLiteral("TR");
    state().categoryTitle = QStringLiteral("Reisen");
    frmsub::showFor(state().categoryCode);
    TestSupport::click(Forms::instance<frmsub>(), QStringLiteral("btn_1"));
    frmDetails* list = Forms::instance<frmDetails>();
    QVERIFY(list);
    QVERIFY(QTest::qWaitForWindowExposed(topLevel(list)));
    QStringList faults = cutCaptions(list);
    auto* grid = list->findChild<RecordGrid*>(QStringLiteral("MSFlexGrid1"));
    QVERIFY(grid && grid->model()->rowCount() > 0);
    state().selectedEntrySql = ResultSql::detailSelectHead(state().gridKind) + grid->cellText(0, ResultSql::keyColumn(state().gridKind));
    frmCompany_qry* entry = Forms::show<frmCompany_qry>();
    QVERIFY(QTest::qWaitForWindowExposed(entry));
    faults << cutCaptions(entry);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void CaptionsTest::messageBoxes_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("style");
    // The boxes of the program with their titles, the longest first.
    QTest::newRow("quit") << QStringLiteral("Beenden VALDO'98 Trelvik's Lumeno") << int(Msg::YesNo | Msg::Question);
    QTest::newRow("print on closing") << QStringLiteral("Ausgewählte Datensätze drucken") << int(Msg::YesNo | Msg::Information);
    QTest::newRow("default title") << QStringLiteral("VALDO '97 TRELVIK") << int(Msg::OKOnly);
    QTest::newRow("telephone list") << QStringLiteral("Telefonliste") << int(Msg::YesNo | Msg::Information);
    QTest::newRow("dialing codes") << QStringLiteral("Vorwahl Druck") << int(Msg::OKCancel | Msg::Information);
    QTest::newRow("no input") << QStringLiteral("Keine Eingabe") << int(Msg::OKOnly | Msg::Information);
}

void CaptionsTest::messageBoxes()
{
    QFETCH(QString, title);
    QFETCH(int, style);
    const std::unique_ptr<QMessageBox> dialog = makeMessageDialog({QStringLiteral("Ja?"), style, title});
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QVERIFY2(dialog->width() >= Look::titleBarWidth(title) - 8, qPrintable(QString::number(dialog->width())));
    QCOMPARE(dialog->windowTitle(), title);
    QCOMPARE(dialog->buttons().size(), Msg::answersOf(style).size());
}

void CaptionsTest::checkFindsACutCaption()
{
    // The check itself: a caption, a heading and a title that do not fit.
    QWidget window;
    window.setObjectName(QStringLiteral("frmProbe"));
    window.setWindowTitle(QStringLiteral("Ein Fenstertitel, der länger ist als das ganze Fenster breit"));
    window.resize(200, 100);
    auto* label = new QLabel(QStringLiteral("Mecklenburg-Vorpommern"), &window);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(0, 0, 40, 20);
    auto* button = new Button(QStringLiteral("Umrechnungstabellen"), &window);
    button->setObjectName(QStringLiteral("Command1"));
    button->setGeometry(0, 30, 30, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList faults = cutCaptions(&window);
    QCOMPARE(faults.size(), 3);
    QVERIFY(faults.at(0).contains(QLatin1String("Mecklenburg")));
    QVERIFY(faults.at(1).contains(QLatin1String("Umrechnungstabellen")));
    QVERIFY(faults.at(2).contains(QLatin1String("title")));
}

QTEST_MAIN(CaptionsTest)
#include "tst_captions.moc"
