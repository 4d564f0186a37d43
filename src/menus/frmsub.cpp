/*
 * Builds the category menu from a fixed set of labels and buttons plus twenty-five hidden subject
 * buttons. On load, it fills, places and shows them from the CategoryMenus entry for the category
 * code in the shared state. A subject click writes its type letter and caption into the shared
 * state, works out a title, and opens either a result list or a reference screen through
 * Navigation. The emergency button opens a list of the category's emergency numbers. showFor
 * discards a menu built for another category before showing, so load runs again with the new code.
 */
#include "menus/frmsub.h"

#include "base/callertags.h"
#include "base/listrequest.h"
#include "base/names.h"
#include "base/navigation.h"
#include "base/state.h"
#include "data/screentable.h"
#include "menus/categorymenus.h"
#include "toolkit/messagebox.h"
#include "toolkit/pointer.h"
#include "toolkit/twips.h"

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

const WindowDescription frmsub::window = {
    .name = "frmsub", .title = "", .child = true, .width = 11880, .height = 8310, .backColor = 0x80000005,
    .picture = "\\graphics\\background.ppm"};

namespace {

// Shared by the two "Zurück" buttons, which differ only in height placement.
const FontSpec returnFont{.points = 13.5, .bold = true};

// Places are in twips. Command2 and Command3 are two placements of the same return button; load
// shows Command3, and the large-button layout swaps it for the lower Command2.
const ControlRow fixedControls[] = {
    {.kind = Control::Label, .name = "lblTitle", .at = {1680, 1080, 7935, 495}, .font = {.points = 18},
     .align = Qt::AlignHCenter, .hidden = true},
    {.kind = Control::Line, .name = "Line1", .at = {0, 1680, 12000, 1680}},
    {.kind = Control::Label, .name = "lblCat1", .at = {1200, 1680, 1815, 300}, .font = {.points = 12, .bold = true},
     .foreColor = 0x8000000D, .align = Qt::AlignHCenter},
    {.kind = Control::Label, .name = "lblCat2", .at = {3600, 1680, 1815, 300}, .font = {.points = 12, .bold = true},
     .foreColor = 0x8000000D, .align = Qt::AlignHCenter},
    {.kind = Control::Label, .name = "lblCat3", .at = {6120, 1680, 1815, 300}, .font = {.points = 12, .bold = true},
     .foreColor = 0x8000000D, .align = Qt::AlignHCenter},
    {.kind = Control::Label, .name = "lblCat4", .at = {8520, 1680, 1815, 255}, .font = {.points = 12, .bold = true},
     .foreColor = 0x8000000D, .align = Qt::AlignHCenter},
    {.kind = Control::Button, .name = "Command1", .at = {1200, 4560, 9255, 855}, .font = {.points = 12, .bold = true},
     .backColor = 0x00C0C0C0},
    {.kind = Control::Button, .name = "Command3", .at = {1200, 5520, 9255, 495}, .text = "Zurück", .font = returnFont,
     .hidden = true},
    {.kind = Control::Button, .name = "Command2", .at = {1200, 5640, 9255, 495}, .text = "Zurück", .font = returnFont,
     .hidden = true},
    {.kind = Control::Line, .name = "Line2", .at = {-120, 6600, 11760, 6600}},
    // The quick-search strip below the line stays hidden in every category.
    {.kind = Control::Label, .name = "Label4", .at = {480, 6720, 1815, 375}, .text = "Quick Search",
     .font = {.points = 12, .bold = true}, .hidden = true},
    {.kind = Control::Label, .name = "Label7", .at = {2640, 6720, 5655, 375}, .text = "lbl", .hidden = true},
    {.kind = Control::Button, .name = "btnSearch", .at = {8400, 7320, 1935, 375}, .text = "Start Search", .hidden = true},
};

// The sixteen small subject buttons in four columns of four, the nine
// large ones in three columns of three.
const int smallLefts[4] = {1200, 3600, 6120, 8520};
// The two right-hand columns are wider, 1935 twips against 1815.
const int smallWidths[4] = {1815, 1815, 1935, 1935};
const int smallTops[4] = {2040, 2640, 3240, 3840};
const int largeLefts[3] = {1200, 4440, 7680};
const int largeTops[3] = {2040, 3360, 4560};

// Each row's name points into a QByteArray held in names, so the caller keeps names alive until
// the rows are built. Reserving first keeps the vector from reallocating while those pointers are
// taken.
std::vector<ControlRow> subjectButtons(std::vector<QByteArray>* names)
{
    std::vector<ControlRow> rows;
    names->reserve(26);
    for (int n = 1; n <= 25; ++n) {
        names->push_back("btn_" + QByteArray::number(n));
        const bool small = n <= 16;
        // Small buttons fill columns top to bottom. For n = 7, the column is 6 / 4 = 1 and the row
        // is 6 % 4 = 2, giving left 3600, top 3240. For n = 22, the column is 5 / 3 = 1 and the
        // row is 5 % 3 = 2, giving left 4440, top 4560 at 2775 × 855.
        const int column = small ? (n - 1) / 4 : (n - 17) / 3, row = small ? (n - 1) % 4 : (n - 17) % 3;
        const Place at = small ? Place{smallLefts[column], smallTops[row], smallWidths[column], 495}
                               : Place{largeLefts[column], largeTops[row], 2775, 855};
        rows.push_back({.kind = Control::Button, .name = names->back().constData(), .at = at, .hidden = true});
    }
    return rows;
}

}  // namespace

frmsub::frmsub()
    : Form(window)
{
    const ScreenControls c = buildControls(this, fixedControls);
    std::vector<QByteArray> names;
    // names is declared before the call, so the pointers in the rows stay valid while
    // buildControls runs.
    const ScreenControls buttons = buildControls(this, subjectButtons(&names));
    lblTitle_ = c.get<QLabel>(QStringLiteral("lblTitle"));
    // lblCat_ and btn_ are indexed from 1, matching the control names; slot 0 is never set.
    for (int i = 1; i <= 4; ++i)
        lblCat_[i] = c.get<QLabel>(QStringLiteral("lblCat%1").arg(i));
    for (int n = 1; n <= 25; ++n) {
        btn_[n] = buttons.get<QPushButton>(QStringLiteral("btn_%1").arg(n));
        // n is captured by value, so each button reports its own number.
        connect(btn_[n], &QPushButton::clicked, this, [this, n] { subjectClicked(n); });
    }
    Command1_ = c.get<QPushButton>(QStringLiteral("Command1"));
    connect(Command1_, &QPushButton::clicked, this, &frmsub::emergencyClicked);
    Command2_ = c.get<QPushButton>(QStringLiteral("Command2"));
    Command3_ = c.get<QPushButton>(QStringLiteral("Command3"));
    connect(Command2_, &QPushButton::clicked, this, &frmsub::returnToMainMenu);
    connect(Command3_, &QPushButton::clicked, this, &frmsub::returnToMainMenu);

    // A disabled action with blank text; menuActions hands it out as the form's only menu entry.
    mnuclose_ = new QAction(QStringLiteral(" "), this);
    mnuclose_->setObjectName(QStringLiteral("mnuclose"));
    mnuclose_->setEnabled(false);
}

// load reads the category from the shared state, not from this argument. The shared category code
// must therefore already equal categoryCode, or the comparison and the rebuilt menu disagree.
void frmsub::showFor(const QString& categoryCode)
{
    // A menu built for another category gives way to the new one: the main
    // menu does not come back in between.
    if (frmsub* loaded = Forms::instance<frmsub>(); loaded && loaded->builtFor() != categoryCode)
        Forms::discard(loaded);
    Forms::show<frmsub>();
}

void frmsub::unloading()
{
    // However the menu closes, "Zurück" or its close box, the main menu
    // takes its place.
    MousePointer::set(MousePointer::Default);
    Navigation::to().showMainMenu();
}

QList<QAction*> frmsub::menuActions()
{
    return {mnuclose_};
}

// With no table entry for the code, the method returns after setting the emergency caption and
// showing Command3, leaving every subject button hidden.
void frmsub::load()
{
    const SharedState& s = state();
    builtFor_ = s.categoryCode;
    Command1_->setText(QStringLiteral("Notfall ") + s.categoryTitle);
    Command3_->show();
    const CategoryMenu* menu = CategoryMenus::find(s.categoryCode);
    if (!menu)
        return;
    lblTitle_->setText(s.categoryTitle);
    // The layout step runs before the headings, so a heading with its own place overrides the
    // 300-twip height On16Button sets.
    if (menu->layout == CategoryMenu::SmallButtons)
        On16Button();
    else if (menu->layout == CategoryMenu::LargeButtons)
        On9Button();
    for (int i = 1; i <= 4; ++i) {
        const CategoryHeading& heading = menu->headings[i - 1];
        lblCat_[i]->setVisible(menu->headingsShown);
        lblCat_[i]->setText(QString::fromUtf8(heading.caption));
        // A width of zero keeps the heading where it already is.
        if (heading.at.width > 0)
            lblCat_[i]->setGeometry(Twips::rect(heading.at.left, heading.at.top, heading.at.width, heading.at.height));
    }
    for (const SubjectButton& subject : menu->subjects) {
        // subject.number indexes btn_ directly, so table entries must use 1 .. 25.
        QPushButton* button = btn_[subject.number];
        button->setText(QString::fromUtf8(subject.caption));
        button->setEnabled(subject.enabled);
        if (subject.at.width > 0)
            button->setGeometry(Twips::rect(subject.at.left, subject.at.top, subject.at.width, subject.at.height));
        button->show();
    }
    Command1_->setVisible(menu->emergencyButton);
}

void frmsub::On16Button()
{
    for (int i = 1; i <= 4; ++i) {
        QRect g = lblCat_[i]->geometry();
        // Only the height changes: lblCat4 starts at 255 twips, the others at 300, and all four
        // end at 300.
        g.setHeight(Twips::toPixels(300));
        lblCat_[i]->setGeometry(g);
    }
}

void frmsub::On9Button()
{
    Command2_->show();
    Command3_->hide();
}

// The title depends on the button. For small buttons, the heading of the button's column is
// inserted; number 10 takes lblCat3, since (10 − 1) / 4 + 1 = 3. A large button with a list route
// gets the route's suffix. Button 24 without a list gets the short title. Any other large button
// leaves the title empty, and resultTitle keeps its earlier value.
void frmsub::subjectClicked(int number)
{
    SharedState& s = state();
    const QString code = s.categoryCode;
    s.typeCode = CategoryMenus::typeLetter(number);
    s.subjectCaption = btn_[number]->text();
    const QString shortTitle = s.categoryTitle + QStringLiteral(" - ") + s.subjectCaption;
    const SubjectRoute route = CategoryMenus::route(code, number);
    // A small button's title names its column heading, but on the credit-card menu.
    QString title;
    if (number <= 16) {
        const bool ccShort = code == QLatin1String("CC") && (number == 1 || number == 3 || number == 9 || number == 11);
        title = ccShort ? shortTitle
                        : s.categoryTitle + QStringLiteral(" - ") + lblCat_[(number - 1) / 4 + 1]->text()
                              + QStringLiteral(" - ") + s.subjectCaption;
    } else if (route.isList()) {
        title = shortTitle + route.titleSuffix;
    } else if (number == 24) {
        title = shortTitle;
    }
    // Held for the rest of the method, across the opening of the list or screen.
    const HourglassGuard hourglass;
    if (route.isList()) {
        ListRequest request;
        // The list is both queried and shown as the route's kind.
        request.queryKind = request.gridKind = qint16(route.queryKind);
        request.title = title;
        Navigation::to().showList(request);
        return;
    }
    // A subject that opens a screen keeps its title too.
    if (!title.isEmpty())
        s.resultTitle = title;
    // A route with neither a list kind nor a screen opens nothing. A screen that cannot be opened
    // resets the pointer before the message box appears.
    if (!route.screen.isEmpty() && !Navigation::to().openReferenceScreen(route.screen)) {
        MousePointer::set(MousePointer::Default);
        MessageBoxes::instance().own({QStringLiteral("„%1“ lässt sich in dieser Ausgabe nicht öffnen.").arg(s.subjectCaption),
                                      Msg::OKOnly | Msg::Information, QString::fromLatin1(Names::applicationTitle)});
    }
}

// A category flagged for a composed emergency list asks for list kind 3. Any other category gets a
// select of its entries whose phone class is 'Notfall' and whose cat equals the category code.
void frmsub::emergencyClicked()
{
    SharedState& s = state();
    s.subjectCaption = QStringLiteral("Notfall");
    ListRequest request;
    request.title = s.categoryTitle + QStringLiteral(" - ") + s.subjectCaption;
    request.openedFrom = CallerTag::categoryEmergencies;
    if (const CategoryMenu* menu = CategoryMenus::find(s.categoryCode); menu && menu->emergencyListComposed)
        request.queryKind = request.gridKind = 3;
    else
        request.select = QStringLiteral("select  [company], [address],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry] where ")
                         + QStringLiteral("[phoneclass] = 'Notfall' and [cat] = '") + s.categoryCode + QStringLiteral("'");
    const HourglassGuard hourglass;
    Navigation::to().showList(request);
}

void frmsub::returnToMainMenu()
{
    Forms::unload(this);
}
