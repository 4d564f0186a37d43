// Every screen at the scale of the environment's QT_SCALE_FACTOR (CTest runs
// this program at 1, 1.25, 1.5 and 2): the screen is scaled as a whole, no
// caption, heading, title or cell text is cut, and every picture comes from
// a source with pixels enough for the screen's pixels.

#include "testsupport.h"

#include "app/frmmain.h"
#include "app/frmsplash2.h"
#include "data/boundcontrols.h"
#include "toolkit/button.h"
#include "toolkit/form.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTextDocument>

namespace {

double scaleFactor()
{
    const QByteArray f = qgetenv("QT_SCALE_FACTOR");
    return f.isEmpty() ? 1.0 : f.toDouble();
}

// The part of a widget its window shows, in the window's coordinates.
QRect shownPart(const QWidget* w)
{
    const QWidget* top = w->window();
    QRect box(w->mapTo(top, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        box &= QRect(p->mapTo(top, QPoint(0, 0)), p->size());
    return box;
}

bool shown(const QWidget* w)
{
    return w->isVisible() && !shownPart(w).isEmpty();
}

// Where a label draws its text, as QLabel lays it out.
QRect labelTextBox(const QLabel* label)
{
    const int m = label->margin();
    QRect box = label->contentsRect().adjusted(m, m, -m, -m);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - m;
    if (indent > 0) {
        const Qt::Alignment a = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (a & Qt::AlignLeft)
            box.setLeft(box.left() + indent);
        if (a & Qt::AlignRight)
            box.setRight(box.right() - indent);
        if (a & Qt::AlignTop)
            box.setTop(box.top() + indent);
        if (a & Qt::AlignBottom)
            box.setBottom(box.bottom() - indent);
    }
    return box;
}

QStringList cutLabel(const QLabel* label)
{
    if (label->text().trimmed().isEmpty() || Qt::mightBeRichText(label->text()))
        return {};
    const QRect box = labelTextBox(label);
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    QRect needed = label->fontMetrics().boundingRect(box, flags, label->text());
    const bool oneLine = !label->text().contains(QLatin1Char('\n'))
                         && label->fontMetrics().horizontalAdvance(label->text()) <= box.width();
    if (oneLine) {
        // One line: what must fit from top to bottom is the ink of its
        // letters, not the room the font keeps above and below them.
        const QRect ink = label->fontMetrics().tightBoundingRect(label->text());
        const int baseline = needed.top() + label->fontMetrics().ascent();
        needed.setTop(baseline + ink.top());
        needed.setBottom(baseline + ink.bottom());
    }
    const QWidget* top = label->window();
    const QRect neededOnScreen(label->mapTo(top, needed.topLeft()), needed.size());
    if (box.contains(needed) && shownPart(label).contains(neededOnScreen))
        return {};
    return {QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                .arg(label->objectName(), label->text())
                .arg(needed.width()).arg(needed.height()).arg(box.width()).arg(box.height())};
}

QStringList cutButton(const Button* button)
{
    if (button->captionFitsIn(button->captionFont()))
        return {};
    return {button->objectName() + QStringLiteral(" \"") + button->text() + QStringLiteral("\"")};
}

QStringList cutDropDown(const QComboBox* box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    for (int i = 0; i < box->count(); ++i) {
        const QString entry = box->itemText(i);
        if (box->fontMetrics().horizontalAdvance(entry) > field.width() - 2)
            return {QStringLiteral("%1 entry \"%2\"").arg(box->objectName(), entry)};
    }
    return {};
}

// The cells and headings a grid shows: each fits its column.
QStringList cutGrid(const RecordGrid* grid)
{
    QStringList cut;
    const QAbstractItemModel* model = grid->model();
    if (!model)
        return cut;
    const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    for (int c = 0; c < model->columnCount(); ++c) {
        if (grid->isColumnHidden(c) || grid->columnWidth(c) == 0)
            continue;
        const int room = grid->columnWidth(c) - margin;
        if (grid->horizontalHeader()->isVisible()) {
            const QString heading = model->headerData(c, Qt::Horizontal).toString();
            const int headingMargin = 2 * grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid);
            const int needs = QFontMetrics(grid->headingFont(c)).horizontalAdvance(heading) + headingMargin;
            if (needs > grid->columnWidth(c))
                cut << QStringLiteral("%1 heading \"%2\" needs %3, has %4")
                           .arg(grid->objectName(), heading).arg(needs).arg(grid->columnWidth(c));
        }
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex cell = model->index(r, c);
            if (!grid->viewport()->rect().intersects(grid->visualRect(cell)))
                continue;
            // A value longer than its column (a column of a set width) ends
            // in "…", and the cell's tip shows it whole.
            const QString text = cell.data().toString();
            const bool marked = grid->textElideMode() != Qt::ElideNone && cell.data(Qt::ToolTipRole).toString() == text;
            if (grid->fontMetrics().horizontalAdvance(text) > room && !marked)
                cut << QStringLiteral("%1 cell %2,%3 \"%4\"").arg(grid->objectName()).arg(r).arg(c).arg(text);
        }
    }
    return cut;
}

QStringList cutTexts(const QWidget* screen)
{
    QStringList cut;
    for (const QWidget* w : screen->findChildren<QWidget*>()) {
        if (!shown(w))
            continue;
        if (auto* b = qobject_cast<const Button*>(w))
            cut << cutButton(b);
        else if (auto* l = qobject_cast<const QLabel*>(w); l && l->pixmap().isNull())
            cut << cutLabel(l);
        else if (auto* d = qobject_cast<const QComboBox*>(w))
            cut << cutDropDown(d);
        else if (auto* g = qobject_cast<const RecordGrid*>(w))
            cut << cutGrid(g);
    }
    // A window's title fits its width beside the title bar's three buttons.
    if (screen->isWindow() && !screen->windowTitle().isEmpty()) {
        const int buttons = 3 * screen->style()->pixelMetric(QStyle::PM_TitleBarHeight);
        if (QFontMetrics(QApplication::font()).horizontalAdvance(screen->windowTitle()) > screen->width() - buttons)
            cut << QStringLiteral("title \"%1\"").arg(screen->windowTitle());
    }
    return cut;
}

// Pictures with fewer pixels than they cover on the screen.
QStringList blurredPictures(const QWidget* screen)
{
    QStringList blurred;
    const double dpr = screen->devicePixelRatioF();
    auto tooSmall = [dpr](QSize source, QSize shownSize) {
        return source.width() + 1 < shownSize.width() * dpr || source.height() + 1 < shownSize.height() * dpr;
    };
    // A background is laid out for the screen's design size; a child screen
    // maximised in a larger main window stretches it at any scale.
    if (auto* form = qobject_cast<const Form*>(screen); form && !form->backgroundPicture().isNull()) {
        if (tooSmall(form->backgroundPicture().size(), form->designSize()))
            blurred << QStringLiteral("the background");
    }
    for (const QLabel* l : screen->findChildren<QLabel*>()) {
        if (!shown(l) || l->pixmap().isNull())
            continue;
        const QSize covers = l->hasScaledContents() ? l->contentsRect().size()
                                                    : l->pixmap().deviceIndependentSize().toSize();
        if (tooSmall(l->pixmap().size(), covers))
            blurred << QStringLiteral("%1 (%2x%3 pixels for %4x%5)")
                           .arg(l->objectName())
                           .arg(l->pixmap().width()).arg(l->pixmap().height())
                           .arg(covers.width()).arg(covers.height());
    }
    return blurred;
}

}  // namespace

class ScaleTest : public ScreenTest {
    Q_OBJECT
private slots:
    // The main window as on a desktop: maximised on the screen.
    void init()
    {
        ScreenTest::init();
        TestSupport::mainWindow()->showMaximized();
    }
    void screenScalesAsAWhole_data();
    void screenScalesAsAWhole();
    void textsFit_data();
    void textsFit();
    void picturesAreSharp_data();
    void picturesAreSharp();
    void splashAndMainWindow();
};

namespace {

void screenRows()
{
    QTest::addColumn<QString>("screen");
    for (const QString& name : TestSupport::screenNames())
        QTest::newRow(qPrintable(name)) << name;
}

}  // namespace

void ScaleTest::screenScalesAsAWhole_data() { screenRows(); }
void ScaleTest::textsFit_data() { screenRows(); }
void ScaleTest::picturesAreSharp_data() { screenRows(); }

void ScaleTest::screenScalesAsAWhole()
{
    QFETCH(QString, screen);
    Form* form = TestSupport::openScreen(screen);
    QVERIFY(form && form->isVisible());
    // Qt scales the screen's device-independent pixels, laid out from
    // twips, by the factor: positions, sizes and fonts alike.
    QCOMPARE(form->devicePixelRatioF(), scaleFactor());
    QVERIFY(form->window()->windowHandle());
    QCOMPARE(form->window()->windowHandle()->devicePixelRatio(), scaleFactor());
}

void ScaleTest::textsFit()
{
    QFETCH(QString, screen);
    Form* form = TestSupport::openScreen(screen);
    QVERIFY(form && form->isVisible());
    const QStringList cut = cutTexts(form);
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("cut at %1: ").arg(scaleFactor()) + cut.join(QStringLiteral("; "))));
}

void ScaleTest::picturesAreSharp()
{
    QFETCH(QString, screen);
    Form* form = TestSupport::openScreen(screen);
    QVERIFY(form && form->isVisible());
    const QStringList blurred = blurredPictures(form);
    QVERIFY2(blurred.isEmpty(), qPrintable(QStringLiteral("at %1: ").arg(scaleFactor()) + blurred.join(QStringLiteral("; "))));
}

void ScaleTest::splashAndMainWindow()
{
    frmSplash2 splash;
    splash.show();
    QStringList problems = cutTexts(&splash) + blurredPictures(&splash);
    for (const QLabel* l : TestSupport::mainWindow()->statusBar()->findChildren<QLabel*>()) {
        if (shown(l))
            problems << cutLabel(l);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

QTEST_MAIN(ScaleTest)
#include "tst_scale.moc"
