// The reference tables on the shipped database: the holiday and dialing
// code grids, the dialing codes in both directions, the picture screens,
// and how each reference screen opens from its subject and returns.

#include "testsupport.h"

#include "reports/printedlists.h"

#include "base/navigation.h"
#include "base/paths.h"
#include "base/state.h"
#include "data/boundcontrols.h"
#include "data/collation.h"
#include "data/database.h"
#include "data/recordsource.h"
#include "menus/frmsub.h"
#include "reference/frmarea.h"
#include "reference/frmvor.h"
#include "toolkit/form.h"
#include "toolkit/pointer.h"
#include "toolkit/twips.h"

#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// A subject category's code and title, as openCategory stores them in the shared state.
struct Category {
    const char* code;
    const char* title;
};
// The three categories that the reference screens are opened from.
const Category conversions{"CV", "International Maße"};
const Category communication{"CM", "Kommunikation"};
const Category holidays{"TV", "Urlaub"};

// Stores the category's code and title in the shared state, shows frmsub for that code and returns
// the single frmsub instance Forms keeps.
frmsub* openCategory(const Category& category)
{
    state().categoryCode = QString::fromLatin1(category.code);
    state().categoryTitle = QString::fromUtf8(category.title);
    frmsub::showFor(state().categoryCode);
    return Forms::instance<frmsub>();
}

// Clicks btn_<number> on the category's menu; for example, 17 under CV opens frmConv. Returns the
// form with that object name, or null if the click opened no such form.
Form* openSubject(const Category& category, int number, const QString& screen)
{
    TestSupport::click(openCategory(category), QStringLiteral("btn_%1").arg(number));
    return Forms::find(screen);
}

// Looks a child up by object name, as a QWidget unless another type is given. A missing or
// mistyped control is logged by name before the null comes back.
template <class W = QWidget> W* control(QWidget* screen, const QString& name)
{
    W* w = screen->findChild<W*>(name);
    if (!w)
        qWarning("no control %s", qPrintable(name));
    return w;
}

// The horizontal header's display texts, in column order.
QStringList headings(RecordGrid* grid)
{
    QStringList out;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        out << grid->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    return out;
}

// The rows of a grid once the user has scrolled to its end.
int allRows(RecordGrid* grid)
{
    // Keeps fetching until the model reports nothing more, so the count covers the whole source
    // and not just the first batch a lazily fetching model delivers.
    QAbstractItemModel* model = grid->model();
    while (model->canFetchMore({}))
        model->fetchMore({});
    return model->rowCount();
}

// Every row's text in column c, taken after all rows have been fetched.
QStringList column(RecordGrid* grid, int c)
{
    QStringList out;
    for (int r = 0, rows = allRows(grid); r < rows; ++r)
        out << grid->cellText(r, c);
    return out;
}

// Inclusive at both ends: range("Label", 1, 3) gives Label1, Label2 and Label3. It is empty when
// first > last.
QStringList range(const char* prefix, int first, int last)
{
    QStringList out;
    for (int i = first; i <= last; ++i)
        out << QString::fromLatin1(prefix) + QString::number(i);
    return out;
}

// repeated(3, 2000) gives {2000, 2000, 2000}, which is used for equal column widths in twips.
QList<int> repeated(int count, int twips)
{
    return QList<int>(count, twips);
}

// Where a reader sees a label's text: the middle of its first line, or the
// middle of the label when it centres its text.
int textCentreY(const QLabel* label)
{
    // Coordinates are in the label's parent. A label at top 100 with a 16-pixel font line gives
    // 108 unless it centres vertically.
    const QRect g = label->geometry();
    if (label->alignment() & Qt::AlignVCenter)
        return g.center().y();
    return g.top() + label->fontMetrics().height() / 2;
}

// Counts rows straight from the shipped database, for comparison with what a grid shows. It
// returns -1 if the open or the query fails, and -1 never equals a row count.
int shippedCount(const QString& sql)
{
    auto db = Database::open(Paths::resolve(state().databaseFile));
    if (!db.ok())
        return -1;
    auto rows = db.value->query(sql);
    return rows.ok() ? rows.value.text(0, 0).toInt() : -1;
}

}  // namespace

// Each test starts from a fresh program; boxes records its message boxes and feeds them queued
// answers.
class TablesTest : public QObject {
    Q_OBJECT
private slots:
    void init() { boxes = TestSupport::freshProgram(); }

    void opensFromSubjectAndReturns_data();
    void opensFromSubjectAndReturns();
    void grids_data();
    void grids();
    void gridRowsBesideTheirLabels_data();
    void gridRowsBesideTheirLabels();
    void schoolPeriodsReadInFull();
    void everyDialingColumnCanBeReached();
    void starredHolidaysNameTheirStates_data();
    void starredHolidaysNameTheirStates();
    void sheetFootnotes();
    void dialingDirections_data();
    void dialingDirections();
    void dialingShownAgainForTheOtherDirection();
    void areaCornerCellCentred();
    void areaPrintQuestion_data();
    void areaPrintQuestion();
    void pictureScreens_data();
    void pictureScreens();
    void pictureScreensAreLoadedOneByOne();
    void brokenPictureIsToldOnce_data();
    void brokenPictureIsToldOnce();

private:
    ScriptedPresenter* boxes = nullptr;
};

// One row per reference screen: its category, the menu button that opens it, its window title and
// the name of its own close button, which differs from screen to screen.
void TablesTest::opensFromSubjectAndReturns_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("closeButton");
    const struct {
        const char* screen;
        Category category;
        int number;
        const char* title;
        const char* close;
    } rows[] = {
        {"frmConv", conversions, 17, "Umrechnungstabellen", "Command2"},
        {"frmShoes", conversions, 19, "Schuhe", "cmdClose"},
        {"frmCurr", conversions, 20, "Umrechnungskurse", "Command1"},
        {"frmCloth", conversions, 24, "Kleidung", "Command1"},
        {"frmArea", communication, 6, "Internationale Vorwahlen", "cmdClose"},
        {"frmVor", communication, 7, "Vorwahlen", "cmdClose"},
        {"frmDialCost", communication, 12, "Telefongebühren Deutsche Telekom", "Command1"},
        {"frmHoliday", holidays, 23, "Feiertage", "cmdClose"},
        {"frmSheet", holidays, 24, "Internationale Feiertage", "cmdClose"},
        {"frmSchool", holidays, 25, "Schulferien", "cmdClose"},
    };
    for (const auto& r : rows)
        QTest::newRow(r.screen) << QString::fromLatin1(r.screen) << QString::fromLatin1(r.category.code) << r.number
                                << QString::fromUtf8(r.title) << QString::fromLatin1(r.close);
}

void TablesTest::opensFromSubjectAndReturns()
{
    QFETCH(QString, screen);
    QFETCH(QString, code);
    QFETCH(int, number);
    QFETCH(QString, title);
    QFETCH(QString, closeButton);
    // The row carries only the code, so the Category is rebuilt from it. Any code other than CV or
    // CM means holidays.
    const Category category = code == QLatin1String("CV") ? conversions
                              : code == QLatin1String("CM") ? communication : holidays;
    frmsub* menu = openCategory(category);
    // The 25 button captions are recorded before opening, so they can be compared after returning
    // to show the menu came back as it was.
    QStringList captions;
    for (int n = 1; n <= 25; ++n)
        captions << control<QPushButton>(menu, QStringLiteral("btn_%1").arg(n))->text();

    Form* opened = openSubject(category, number, screen);
    QVERIFY(opened && opened->isVisible());
    QCOMPARE(opened->objectName(), screen);
    QCOMPARE(opened->windowTitle(), title);
    QCOMPARE(opened->kind(), Form::Kind::Window);
    // Opening a screen leaves the mouse pointer at its default and shows no message box.
    QCOMPARE(MousePointer::current(), MousePointer::Default);
    QVERIFY(boxes->shown.isEmpty());
    QVERIFY(menu->isVisible());

    // The hourglass is set just before closing, so the later check shows that closing itself
    // restores the default pointer.
    MousePointer::set(MousePointer::Hourglass);
    TestSupport::click(opened, closeButton);
    QVERIFY(!Forms::find(screen));
    QCOMPARE(MousePointer::current(), MousePointer::Default);
    // Closing returns to the same frmsub object, still built for this category, rather than to a
    // newly created menu.
    QCOMPARE(Forms::instance<frmsub>(), menu);
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->builtFor(), code);
    for (int n = 1; n <= 25; ++n)
        QCOMPARE(control<QPushButton>(menu, QStringLiteral("btn_%1").arg(n))->text(), captions[n - 1]);
}

void TablesTest::grids_data()
{
    // Per grid: its data source and exact SQL, the source's caption, the grid's name, its headings
    // and column widths in twips, and its overall width.
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QStringList>("headings");  // empty: no heading row
    QTest::addColumn<QList<int>>("widths");     // twips per column; empty: not fixed
    QTest::addColumn<int>("gridWidth");

    // SQL is compared verbatim, spacing included, e.g. "[1999]from" with no space.
    QTest::newRow("frmHoliday") << "frmHoliday" << "Data1" << "Select [1997], [1998], [1999]from redletterdays" << " "
                                << "DBGrid2" << QStringList{"1997", "1998", "1999"} << repeated(3, 2000) << 6000;
    QTest::newRow("frmSchool")
        << "frmSchool" << "Data1"
        << "SELECT [Weihnachten 97/98], [Frühjahr 98], [Ostern 98], [Pfingsten 98], [Sommer 98], [Herbst 98], "
           "[Weihnachten 98/99] from [schulferien Deutschland]"
        << " " << "DBGrid1"
        << QStringList{"Weihnachten 97/98", "Frühjahr 98", "Ostern 98", "Pfingsten 98", "Sommer 98", "Herbst 98",
                       "Weihnachten 98/99"}
        << QList<int>() << 7260;
    QTest::newRow("frmSheet")
        << "frmSheet" << "datPrimaryRS"
        << "select [Datum], [Feiertag],[A],[B],[CH],[DK],[E],[F],[FIN],[GB*],[GB**],[GR],[I],[IRL],[IS],[L],[NL],[N],"
           "[P],[S],[TR] from [Sheet1] order by [ID]"
        << "Record: 1" << "MSFlexGrid1"
        << QStringList{"Datum", "Feiertag", "A", "B", "CH", "DK", "E", "F", "FIN", "GB*", "GB**",
                       "GR", "I", "IRL", "IS", "L", "NL", "N", "P", "S", "TR"}
        << QList<int>{670, 2730} + repeated(19, 420) << 11725;
    // 16 columns of 720 twips plus three of 1200 make 15120 twips, wider than the 10335-twip grid;
    // everyDialingColumnCanBeReached relies on that.
    QList<int> area = repeated(19, 720);
    area[4] = area[8] = area[9] = 1200;
    QTest::newRow("frmArea") << "frmArea" << "datPrimaryRS"
                             << "select [1],[2],[3],[4],[5],[6],[7],[8],[9],[10],[11],[12],[13],[14],[15],[16],[17],"
                                "[18],[19] from [Area code Inter]"
                             << "Record: 1" << "MSFlexGrid1" << QStringList() << area << 10335;
    QTest::newRow("frmVor") << "frmVor" << "datPrimaryRS"
                            << "select [Land2],[Ausland/Deutschland] from [Vorwahlen]where [land2]<> '' Order by [Land2]"
                            << " " << "MSFlexGrid1" << QStringList() << QList<int>{3500, 1000} << 4850;
}

void TablesTest::grids()
{
    QFETCH(QString, screen);
    QFETCH(QString, source);
    QFETCH(QString, sql);
    QFETCH(QString, caption);
    QFETCH(QString, grid);
    QFETCH(QStringList, headings);
    QFETCH(QList<int>, widths);
    QFETCH(int, gridWidth);
    // The data source's database name is the composed, unresolved path held in the shared state.
    QVERIFY(Navigation::to().openReferenceScreen(screen));
    Form* opened = Forms::find(screen);
    QVERIFY(opened);
    auto* rows = control<RecordSource>(opened, source);
    QCOMPARE(rows->recordSource(), sql);
    QCOMPARE(rows->databaseName(), state().databaseFile);
    QCOMPARE(rows->caption(), caption);
    QVERIFY(rows->rowCount() > 0);
    QVERIFY(boxes->shown.isEmpty());

    auto* table = control<RecordGrid>(opened, grid);
    // Compared before anything fetches more, so the grid and its source agree on the rows loaded
    // at opening.
    QCOMPARE(table->model()->rowCount(), rows->rowCount());
    QCOMPARE(table->width(), Twips::toPixels(gridWidth));
    // The heading row is shown exactly when the data row lists headings.
    QCOMPARE(table->horizontalHeader()->isVisible(), !headings.isEmpty());
    if (!headings.isEmpty())
        QCOMPARE(::headings(table), headings);
    // Widths are checked only where listed; frmSchool's columns are checked for fit by
    // schoolPeriodsReadInFull instead.
    if (!widths.isEmpty()) {
        QCOMPARE(table->model()->columnCount(), widths.size());
        for (int c = 0; c < widths.size(); ++c)
            QVERIFY2(table->columnWidth(c) == Twips::toPixels(widths[c]), qPrintable(QStringLiteral("column %1").arg(c)));
    }
}

void TablesTest::gridRowsBesideTheirLabels_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("grid");
    // The i-th label must sit beside grid row firstRow + i. The names are listed in screen order,
    // not numeric order.
    QTest::addColumn<QStringList>("labels");  // top to bottom
    QTest::addColumn<int>("firstRow");

    QTest::newRow("frmHoliday") << "frmHoliday" << "DBGrid2"
                                << QStringList{"Label11", "Label12", "Label1", "Label13", "Label2", "Label14", "Label15",
                                               "Label3", "Label16", "Label4", "Label5", "Label18", "Label19", "Label20",
                                               "Label21", "Label7", "Label22", "Label10", "Label23", "Label24"}
                                << 0;
    QTest::newRow("frmSchool") << "frmSchool" << "DBGrid1" << range("Label", 1, 16) << 0;
    QTest::newRow("frmArea") << "frmArea" << "MSFlexGrid1"
                             << QStringList{"Label21"} + range("Label", 1, 9) + QStringList{"Label18", "Label17", "Label16",
                                    "Label15", "Label14", "Label13", "Label12", "Label11", "Label10", "Label19"}
                             << 0;
}

void TablesTest::gridRowsBesideTheirLabels()
{
    QFETCH(QString, screen);
    QFETCH(QString, grid);
    QFETCH(QStringList, labels);
    QFETCH(int, firstRow);
    QVERIFY(Navigation::to().openReferenceScreen(screen));
    Form* opened = Forms::find(screen);
    // Waits for exposure so layout and row heights are final before positions are mapped.
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    auto* table = control<RecordGrid>(opened, grid);
    // The grid needs at least one row for each label.
    QVERIFY(table->model()->rowCount() >= firstRow + labels.size());
    for (int i = 0; i < labels.size(); ++i) {
        auto* label = control<QLabel>(opened, labels[i]);
        QVERIFY(label->geometry().right() < table->geometry().left());
        // The label's text centre, at its left edge, is mapped from the form into the viewport,
        // and rowAt gives the row at that height.
        const QPoint centre = table->viewport()->mapFrom(opened, QPoint(label->geometry().left(), textCentreY(label)));
        const int row = table->rowAt(centre.y());
        QVERIFY2(row == firstRow + i, qPrintable(QStringLiteral("%1 beside row %2").arg(label->text()).arg(row)));
        // Its text sits in the middle half of the row, not on a row line.
        const int rowTop = table->rowViewportPosition(row), height = table->rowHeight(row);
        // With row top 40 and height 20, the centre must lie between 45 and 55.
        QVERIFY2(centre.y() >= rowTop + height / 4 && centre.y() <= rowTop + 3 * height / 4, qPrintable(label->text()));
    }
}

void TablesTest::schoolPeriodsReadInFull()
{
    // Every cell and the heading of each column must be narrower than that column in the grid's
    // font.
    QVERIFY(Navigation::to().openReferenceScreen(QStringLiteral("frmSchool")));
    Form* screen = Forms::find(QStringLiteral("frmSchool"));
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    auto* table = control<RecordGrid>(screen, QStringLiteral("DBGrid1"));
    const QFontMetrics metrics(table->font());
    int width = 0;
    for (int c = 0; c < table->model()->columnCount(); ++c) {
        // The column's cells with its heading appended.
        const QStringList texts = column(table, c) << ::headings(table).at(c);
        for (const QString& text : texts)
            QVERIFY2(metrics.horizontalAdvance(text) < table->columnWidth(c), qPrintable(text));
        width += table->columnWidth(c);
    }
    // All seven periods side by side, with no scrolling, inside the window.
    QCOMPARE(table->model()->columnCount(), 7);
    QVERIFY2(width <= table->viewport()->width(), qPrintable(QStringLiteral("%1 > %2").arg(width).arg(table->viewport()->width())));
    QVERIFY(!table->horizontalScrollBar()->isVisible());
    QVERIFY(table->geometry().right() < screen->width());
}

// frmArea has more columns than fit, so a scroll bar must appear and the last cell must be
// reachable by scrolling.
void TablesTest::everyDialingColumnCanBeReached()
{
    QVERIFY(Navigation::to().openReferenceScreen(QStringLiteral("frmArea")));
    Form* screen = Forms::find(QStringLiteral("frmArea"));
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    auto* table = control<RecordGrid>(screen, QStringLiteral("MSFlexGrid1"));
    QCOMPARE(table->model()->columnCount(), 19);
    // More columns than the window holds, and the scroll bar that says so.
    QVERIFY(table->horizontalHeader()->length() > table->viewport()->width());
    QVERIFY(table->horizontalScrollBar()->isVisible());
    // Every code reads in full in its column, the widest ("011 353") too.
    const QFontMetrics metrics(table->font());
    QStringList widest;
    for (int c = 0; c < 19; ++c)
        for (const QString& code : column(table, c)) {
            QVERIFY2(metrics.horizontalAdvance(code) < table->columnWidth(c), qPrintable(code));
            // Codes longer than six characters are gathered to show that "011 353" was among the
            // codes measured.
            if (code.size() > 6)
                widest << code;
        }
    QVERIFY(widest.contains(QStringLiteral("011 353")));
    // The last column, scrolled to, lies inside the grid; so does the last row.
    const QModelIndex last = table->model()->index(table->model()->rowCount() - 1, 18);
    table->scrollTo(last);
    QVERIFY(table->viewport()->rect().contains(table->visualRect(last)));
}

void TablesTest::starredHolidaysNameTheirStates_data()
{
    // A holiday whose caption ends in " *" names its states or note in a tooltip; unstarred
    // holidays have no tooltip.
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("Neujahr") << "Label11" << "Neujahr" << "";
    QTest::newRow("Heilige Drei Könige") << "Label12" << "Heilige Drei Könige *"
                                          << "Baden-Württemberg, Bayern, Sachsen - Anhalt";
    QTest::newRow("Fronleichnam") << "Label5" << "Fronleichnam *"
                                   << "Baden-Württemberg, Bayern, Hessen, Nordrhein - Westfalen, Rheinland - Pfalz, "
                                      "Saarland, Sachsen, Thüringen";
    QTest::newRow("Tag der Deutschen Einheit") << "Label18" << "Tag der Deutschen Einheit" << "";
    QTest::newRow("Reformationstag") << "Label19" << "Reformationstag *"
                                      << "Brandenburg, Mecklenburg=Vorpommern, Sachsen, Sacjsem-Anhalt, Thüringen";
    QTest::newRow("Allerheiligen") << "Label20" << "Allerheiligen *"
                                    << "Brandenburg, Bayern, Nordrhein - Westfalen, Rheinland - Pfalz, Saarland, Thüringen";
    QTest::newRow("Heiligabend") << "Label22" << "Heiligabend *" << "1/2 Tag";
    QTest::newRow("Silvester") << "Label24" << "Silvester *" << "1/2 Tag";
}

void TablesTest::starredHolidaysNameTheirStates()
{
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    QVERIFY(Navigation::to().openReferenceScreen(QStringLiteral("frmHoliday")));
    auto* l = control<QLabel>(Forms::find(QStringLiteral("frmHoliday")), label);
    QCOMPARE(l->text(), caption);
    QCOMPARE(l->toolTip(), toolTip);
    // Only the horizontal bits are compared, so a vertical alignment flag does not affect the
    // result.
    QCOMPARE(l->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

void TablesTest::sheetFootnotes()
{
    QVERIFY(Navigation::to().openReferenceScreen(QStringLiteral("frmSheet")));
    Form* sheet = Forms::find(QStringLiteral("frmSheet"));
    QCOMPARE(control<QLabel>(sheet, QStringLiteral("Label1"))->text(), QStringLiteral("Europäische Feiertage 1998"));
    QCOMPARE(control<QLabel>(sheet, QStringLiteral("Label2"))->text(), QStringLiteral("GB* = England und Wales"));
    QCOMPARE(control<QLabel>(sheet, QStringLiteral("Label3"))->text(), QStringLiteral("GB**= Schottland"));
    QCOMPARE(control<QLabel>(sheet, QStringLiteral("Label4"))->text(),
             QStringLiteral("Alle Angaben ohne Gewähr. Einige Feiertage nur in einzelnen Landesteilen."));
    auto* grid = control<RecordGrid>(sheet, QStringLiteral("MSFlexGrid1"));
    // All of Sheet1 is shown, and with rows ordered by ID the first holiday is "Neujahr" in the
    // Feiertag column.
    QCOMPARE(allRows(grid), shippedCount(QStringLiteral("select count(*) from Sheet1")));
    QCOMPARE(grid->cellText(0, 1), QStringLiteral("Neujahr"));
}

void TablesTest::dialingDirections_data()
{
    // Type code G selects dialing from Germany; H and any other code select dialing to Germany, as
    // the "X" row shows.
    QTest::addColumn<QString>("typeCode");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("countryColumn");
    const QString fromGermany =
        "select [Land],[Deutschland/Ausland] from [Vorwahlen]where [land]<> '' Order by [Land]";
    const QString toGermany =
        "select [Land2],[Ausland/Deutschland] from [Vorwahlen]where [land2]<> '' Order by [Land2]";
    QTest::newRow("G: from Germany") << "G" << fromGermany << "Vorwahlen Deutschland-Ausland" << "Land";
    QTest::newRow("H: to Germany") << "H" << toGermany << "Vorwahlen Ausland-Deutschland" << "Land2";
    QTest::newRow("other: to Germany") << "X" << toGermany << "Vorwahlen Ausland-Deutschland" << "Land2";
}

void TablesTest::dialingDirections()
{
    QFETCH(QString, typeCode);
    QFETCH(QString, sql);
    QFETCH(QString, heading);
    QFETCH(QString, countryColumn);
    // The type code is set before opening, because the screen chooses its query then.
    state().typeCode = typeCode;
    QVERIFY(Navigation::to().openReferenceScreen(QStringLiteral("frmVor")));
    frmVor* screen = Forms::instance<frmVor>();
    QCOMPARE(control<RecordSource>(screen, QStringLiteral("datPrimaryRS"))->recordSource(), sql);
    QCOMPARE(control<QLabel>(screen, QStringLiteral("Label1"))->text(), heading);
    auto* grid = control<RecordGrid>(screen, QStringLiteral("MSFlexGrid1"));
    QCOMPARE(grid->model()->columnCount(), 2);
    // Every country with a name, none without, in German dictionary order.
    const QStringList countries = column(grid, 0);
    // The grid must show exactly the rows with a non-empty country name. Adjacent names must never
    // fall in TextRules::compare order.
    QCOMPARE(countries.size(),
             shippedCount(QStringLiteral("select count(*) from Vorwahlen where [%1] <> ''").arg(countryColumn)));
    for (int i = 0; i < countries.size(); ++i) {
        QVERIFY(!countries[i].isEmpty());
        if (i > 0)
            QVERIFY2(TextRules::compare(countries[i - 1], countries[i]) <= 0, qPrintable(countries[i]));
    }
}

void TablesTest::dialingShownAgainForTheOtherDirection()
{
    state().typeCode = QStringLiteral("G");
    QVERIFY(Navigation::to().openReferenceScreen(QStringLiteral("frmVor")));
    frmVor* first = Forms::instance<frmVor>();
    auto* grid = control<RecordGrid>(first, QStringLiteral("MSFlexGrid1"));
    // The first row's code is captured before the direction changes. The grid pointer is reused
    // because the same screen object is expected back.
    const QString codeFromGermany = grid->cellText(0, 1);
    state().typeCode = QStringLiteral("H");
    // Reopening an already open frmVor with another type code reuses that instance and reruns its
    // query for the new direction.
    QVERIFY(Navigation::to().openReferenceScreen(QStringLiteral("frmVor")));
    QCOMPARE(Forms::instance<frmVor>(), first);
    QCOMPARE(control<QLabel>(first, QStringLiteral("Label1"))->text(), QStringLiteral("Vorwahlen Ausland-Deutschland"));
    QVERIFY(control<RecordSource>(first, QStringLiteral("datPrimaryRS"))->recordSource().contains("[Land2]"));
    QVERIFY(grid->cellText(0, 1) != codeFromGermany);
    QCOMPARE(MousePointer::current(), MousePointer::Default);
    QVERIFY(boxes->shown.isEmpty());
}

void TablesTest::areaCornerCellCentred()
{
    QVERIFY(Navigation::to().openReferenceScreen(QStringLiteral("frmArea")));
    auto* grid = control<RecordGrid>(Forms::find(QStringLiteral("frmArea")), QStringLiteral("MSFlexGrid1"));
    // Reads each cell's TextAlignmentRole. A cell with no alignment set gives 0, which never
    // equals AlignCenter.
    const auto alignment = [grid](int row, int column) {
        return grid->model()->index(row, column).data(Qt::TextAlignmentRole).toInt();
    };
    // Only the top-left corner is centred; its neighbours to the right and below are not.
    QCOMPARE(alignment(0, 0), int(Qt::AlignCenter));
    QVERIFY(alignment(0, 1) != int(Qt::AlignCenter));
    QVERIFY(alignment(1, 0) != int(Qt::AlignCenter));
}

void TablesTest::areaPrintQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("printCount");
    QTest::newRow("no") << int(Msg::No) << 0;
    QTest::newRow("yes") << int(Msg::Yes) << 1;
}

// Printing goes to a lambda that records each report's title and template file. The first queued
// answer replies to the question, and OK closes the notice that follows a Yes.
void TablesTest::areaPrintQuestion()
{
    QFETCH(int, answer);
    QFETCH(int, printCount);
    QList<QString> printed, templates;
    PrintedLists::setOutput([&](const ReportTemplate& t, const ReportContent& c, ReportDestination) {
        printed << c.title;
        templates << t.fileName;
        return QString();
    });
    QVERIFY(Navigation::to().openReferenceScreen(QStringLiteral("frmArea")));
    frmArea* area = Forms::instance<frmArea>();
    boxes->answers = {answer, Msg::OK};
    TestSupport::click(area, QStringLiteral("cmdPrint"));
    // The hook is cleared right after the click, so no later call reaches a lambda whose captured
    // locals are gone.
    PrintedLists::setOutput({});
    QCOMPARE(boxes->shown.size(), 1 + printCount);
    QCOMPARE(boxes->shown[0].text, QStringLiteral("Möchten Sie die Tabelle ausdrucken?"));
    QCOMPARE(boxes->shown[0].title, QStringLiteral("Vorwahl Druck"));
    QCOMPARE(boxes->shown[0].style, Msg::YesNo | Msg::Exclamation | Msg::DefaultButton2);
    QCOMPARE(printed, printCount ? QList<QString>{QStringLiteral("Internationale Vorwahlen")} : QList<QString>{});
    // The template is programFolder + "\Reports\dialcod.rpt", resolved. The loop body never runs
    // for the "no" row.
    for (const QString& file : std::as_const(templates))
        QCOMPARE(file, Paths::resolve(state().programFolder + QStringLiteral("\\Reports\\dialcod.rpt")));
    if (printCount) {
        QCOMPARE(boxes->shown[1].text, QStringLiteral("Ihre Liste wird gedruckt!"));
        QCOMPARE(boxes->shown[1].title, QStringLiteral("Vorwahl Druck"));
        QCOMPARE(boxes->shown[1].style, Msg::OKCancel | Msg::Information | Msg::DefaultButton2);
    }
    // Whichever answer is given, frmArea stays loaded.
    QVERIFY(Forms::isLoaded<frmArea>());
}

void TablesTest::pictureScreens_data()
{
    // Per picture screen: the picture's file under graphics, the picture label's place and the
    // window's client size, both in twips, and an optional heading label.
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("headingLabel");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QSize>("clientArea");

    QTest::newRow("frmCurr") << "frmCurr" << "CV" << 20 << "Label2" << "Umrechnungskurse" << "waehrungen.png"
                             << Twips::rect(0, 720, 11925, 6480) << Twips::size(11880, 8535);
    QTest::newRow("frmDialCost") << "frmDialCost" << "CM" << 12 << "Label1" << "Telefongebühren Deutsche Telekom"
                                 << "telefongebuehren.png" << Twips::rect(120, 600, 9240, 5880)
                                 << Twips::size(9495, 7125);
    // frmCloth has no heading, so its only QLabel is the picture.
    QTest::newRow("frmCloth") << "frmCloth" << "CV" << 24 << "" << "" << "kleidung.png"
                              << Twips::rect(480, 240, 6975, 7410) << Twips::size(7905, 8595);
    QTest::newRow("frmShoes") << "frmShoes" << "CV" << 19 << "Schuhe" << "Schuhe" << "schuhe.png"
                              << Twips::rect(240, 600, 10575, 5700) << Twips::size(10980, 7005);
}

void TablesTest::pictureScreens()
{
    QFETCH(QString, screen);
    QFETCH(QString, code);
    QFETCH(int, number);
    QFETCH(QString, headingLabel);
    QFETCH(QString, heading);
    QFETCH(QString, picture);
    QFETCH(QRect, place);
    QFETCH(QSize, clientArea);
    Form* opened = openSubject(code == QLatin1String("CV") ? conversions : communication, number, screen);
    QVERIFY(opened && opened->isVisible());
    QCOMPARE(opened->size(), clientArea);
    auto* image = control<QLabel>(opened, QStringLiteral("Image1"));
    QCOMPARE(image->geometry(), place);
    // The expected picture is read straight from the resolved program folder. Both images are
    // converted to RGB32, so only pixels are compared, not storage format.
    const QImage file(Paths::resolve(state().programFolder + QStringLiteral("\\graphics\\") + picture));
    QVERIFY(!file.isNull());
    QCOMPARE(image->pixmap().toImage().convertToFormat(QImage::Format_RGB32), file.convertToFormat(QImage::Format_RGB32));
    if (!headingLabel.isEmpty())
        QCOMPARE(control<QLabel>(opened, headingLabel)->text(), heading);
    else
        QCOMPARE(opened->findChildren<QLabel*>().size(), 1);  // the picture only
}

// Each of the four picture screens is its own form. Closing frmCloth with its Command1 unloads it
// alone and leaves the other three visible.
void TablesTest::pictureScreensAreLoadedOneByOne()
{
    const QStringList names = {"frmCurr", "frmDialCost", "frmCloth", "frmShoes"};
    QSet<Form*> screens;
    for (const QString& name : names) {
        QVERIFY(Navigation::to().openReferenceScreen(name));
        screens.insert(Forms::find(name));
    }
    // Four distinct entries mean no two names resolved to the same form.
    QCOMPARE(screens.size(), 4);
    for (const QString& name : names)
        QCOMPARE(Forms::find(name)->objectName(), name);
    const QString note = control<QLabel>(Forms::find("frmCurr"), QStringLiteral("Label1"))->text();
    QVERIFY(note.startsWith(QStringLiteral("Bitte beachten Sie: Bei den Währungskursen")));
    TestSupport::click(Forms::find("frmCloth"), QStringLiteral("Command1"));
    QVERIFY(!Forms::find("frmCloth"));
    for (const QString& name : {"frmCurr", "frmDialCost", "frmShoes"})
        QVERIFY(Forms::find(name) && Forms::find(name)->isVisible());
}

void TablesTest::brokenPictureIsToldOnce_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("picture");
    // "-" removes the picture, and dataLabel must still show its text whatever happened to the
    // picture.
    QTest::addColumn<QByteArray>("bytes");  // "-": the file is missing
    QTest::addColumn<QString>("dataLabel");  // a control that still shows its text
    QTest::newRow("a picture screen's table, broken") << "frmCurr" << "waehrungen.png" << QByteArray("\x89PNG kaputt")
                                                      << "Label1";
    QTest::newRow("a picture screen's table, missing") << "frmShoes" << "schuhe.png" << QByteArray("-") << "Schuhe";
    // A PPM header with no pixel data after it.
    QTest::newRow("the background of a table") << "frmHoliday" << "background.ppm" << QByteArray("P6\n800 600\n255\n")
                                               << "Label17";
}

void TablesTest::brokenPictureIsToldOnce()
{
    QFETCH(QString, screen);
    QFETCH(QString, picture);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, dataLabel);
    // A program folder of the test's own, its pictures copied, one broken.
    QTemporaryDir folder;
    // The shipped graphics are resolved from the program folder before it is replaced further
    // down.
    const QString shipped = Paths::resolve(state().programFolder + QStringLiteral("\\graphics"));
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("graphics"))));
    for (const QString& name : QDir(shipped).entryList(QDir::Files))
        QVERIFY(QFile::copy(shipped + QLatin1Char('/') + name, folder.filePath(QStringLiteral("graphics/") + name)));
    QFile broken(folder.filePath(QStringLiteral("graphics/") + picture));
    if (bytes == "-") {
        QVERIFY(broken.remove());
    } else {
        QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write(bytes);
        // Closing writes the bytes to disk before the screen reads the file.
        broken.close();
    }
    // A plain local path, which Paths::resolve keeps unchanged.
    state().programFolder = folder.path();
    // One OK is queued for the single message box expected.
    boxes->answers = {Msg::OK};
    // The screen is opened and unloaded twice, so the broken picture must be reported only once
    // even across reloads.
    for (int opening = 0; opening < 2; ++opening) {
        QVERIFY(Navigation::to().openReferenceScreen(screen));
        Form* shown = Forms::find(screen);
        QVERIFY(shown && shown->isVisible());
        QVERIFY(!control<QLabel>(shown, dataLabel)->text().isEmpty());
        Forms::unload(shown);
    }
    QCOMPARE(boxes->shown.size(), 1);
    // The message names the broken file using the platform's native separators.
    QVERIFY2(boxes->shown.first().text.contains(QDir::toNativeSeparators(broken.fileName())),
             qPrintable(boxes->shown.first().text));
    QCOMPARE(MousePointer::current(), MousePointer::Default);
}

QTEST_MAIN(TablesTest)
#include "tst_tables.moc"
