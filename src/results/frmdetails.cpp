#include "results/frmdetails.h"

#include "app/module1.h"
#include "app/names.h"
#include "app/state.h"
#include "data/boundcontrols.h"
#include "data/recordsource.h"
#include "menus/frmcont.h"
#include "menus/frmprobm.h"
#include "reference/referencescreens.h"
#include "results/frmcompany_qry.h"
#include "results/resultsql.h"
#include "toolkit/clicklabel.h"
#include "toolkit/messagebox.h"
#include "toolkit/pointer.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/twips.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

const char* const detailHead12 =
    "select[phoneid],[CityDialCode],[CityCode],[phonetype],[fax],[internet],[comment], [memo], [company], "
    "[comment],[Quality], [PriceQuality], [type], [cityname],[address], [Phoneno],[PhoneClass], [comment], "
    "[quality], [pricequality], [phoneclass] from [company_qry] where [phoneid] = ";
const char* const detailHead34 =
    "select[phoneid],[CityDialCode],[CityCode],[fax],[phonetype],[internet],[comment], [memo], [company], "
    "[comment],[Quality], [PriceQuality], [type], [cityname],[address], [Phoneno],[PhoneClass], [comment], "
    "[quality], [pricequality], [phoneclass] from [company_qry] where [phoneid] = ";
const char* const detailHead5 =
    "select[phoneid],[CityDialCode],[CityCode],[fax],[internet],[phonetype],[comment], [memo], [company], "
    "[comment],[Quality], [PriceQuality], [type], [cityname],[address], [Phoneno],[PhoneClass], [comment], "
    "[quality], [pricequality], [phoneclass] from [company_qry] where [phoneid] = ";

const char* const searchHead =
    "select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]where";
const char* const emergencyByCompany =
    "select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry] "
    "where [phoneclass]= 'Notfall' and [cat]<>'sc' order by [company]";
const char* const emergencyHeadA =
    "select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry] "
    "where  [phoneclass] = 'Notfall' and [cat]<>'sc' ";
const char* const emergencyHeadB =
    "select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry] "
    "where  [phoneclass] = 'Notfall' and [cat]<>'sc'";

struct Layout {
    const char* captions[5];  // Label2, Label7, Label6, Label5, Label3; nullptr hides
    int widths[6];
};

const Layout layouts[6] = {
    {},
    {{"Firma", "Straße", "Stadt", "Telefon", "Typ"}, {3000, 2400, 1750, 800, 1500, 1000}},
    {{"Firma", "Memo", "Stadt", "Telefon", "Typ"}, {3000, 2400, 1750, 800, 1500, 1245}},
    {{"Firma", "Memo", nullptr, "Telefon", "Typ"}, {3000, 4060, 800, 1550, 1285}},
    {{"Firma", "Memo", nullptr, "Fax", "Typ"}, {3000, 4060, 2350, 1550, 800}},
    {{"Firma", "Memo", nullptr, "Internet address", nullptr}, {3000, 4060, 3900}},
};

void setLeft(QWidget* w, int left)
{
    w->move(Twips::toPixels(left), w->y());
}

void setWidth(QWidget* w, int width)
{
    w->resize(Twips::toPixels(width), w->height());
}

}  // namespace

frmDetails::frmDetails()
    : Form(QStringLiteral("frmDetails"), Kind::Child, 10860, 7815)
{
    setWindowTitle(QStringLiteral("Details"));
    Look::setBackColor(this, 0x80000000);
    setBackgroundPicture(state().programFolder + QStringLiteral("\\graphics\\background.png"));
    ScreenBuilder b(this);

    lblSubSection_ = b.label(QStringLiteral("lblSubSection"), QString(), 720, 1500, 10695, 450,
                             {.points = 18, .bold = true, .italic = true}, Qt::AlignHCenter);
    Look::setForeColor(lblSubSection_, 0x8000000D);

    auto heading = [&](const char* name, int left, int width) {
        auto* l = b.place(new ClickLabel, QString::fromLatin1(name), left, 2040, width, 375);
        l->setFont(Look::font({.family = "Arial", .points = 9.75, .bold = true}));
        l->setFrameShape(QFrame::Box);
        l->setAlignment(Qt::AlignCenter);
        l->setCursor(Qt::PointingHandCursor);
        Look::setForeColor(l, 0x8000000D);
        connect(l, &ClickLabel::clicked, this, [this, l] { sortBy(l); });
        return l;
    };
    Label2_ = heading("Label2", 720, 3000);
    Label7_ = heading("Label7", 3840, 2280);
    Label6_ = heading("Label6", 6360, 1635);
    Label5_ = heading("Label5", 7920, 2175);
    Label3_ = heading("Label3", 10215, 1200);

    EmergencyData_ = new RecordSource(QStringLiteral("EmergencyData"), this);
    MSFlexGrid1_ = b.place(new RecordGrid, QStringLiteral("MSFlexGrid1"), 720, 2400, 10695, 3975);
    MSFlexGrid1_->bind(EmergencyData_, RecordGrid::NoHeading);
    connect(MSFlexGrid1_, &RecordGrid::cellClicked, this, [this](int row, int) { lineClicked(row); });

    Label4_ = b.label(QStringLiteral("Label4"), QString(), 720, 6480, 9015, 375, {.family = "Arial", .points = 9.75, .bold = true});
    Label9_ = b.label(QStringLiteral("Label9"), QString(), 720, 6720, 9255, 375, {.family = "Arial", .points = 9.75, .bold = true});
    cmdClose_ = b.button(QStringLiteral("cmdClose"), QStringLiteral("Zurück"), 5040, 7200, 1335, 375);
    connect(cmdClose_, &QPushButton::clicked, this, &frmDetails::returnClicked);
}

void frmDetails::showList()
{
    Forms::show<frmDetails>();
}

void frmDetails::discardForNewList()
{
    if (!Forms::isLoaded<frmDetails>())
        return;
    if (frmCompany_qry* entry = Forms::instance<frmCompany_qry>())
        Forms::discard(entry);
    Forms::discard(Forms::instance<frmDetails>());
}

int frmDetails::keyColumn(int gridKind)
{
    switch (gridKind) {
    case 1:
    case 2: return 6;
    case 3: return 5;
    case 4: return 4;
    case 5: return 3;
    }
    return -1;
}

QString frmDetails::detailSelectHead(int gridKind)
{
    switch (gridKind) {
    case 1:
    case 2: return QString::fromLatin1(detailHead12);
    case 3:
    case 4: return QString::fromLatin1(detailHead34);
    case 5: return QString::fromLatin1(detailHead5);
    }
    return QString();
}

void frmDetails::load()
{
    SharedState& s = state();
    Label4_->setText(QStringLiteral("Für weitergehende Informationen klicken Sie auf einen Eintrag!"));
    Label9_->setText(QStringLiteral("Zum Sortieren klicken Sie auf die jeweilige Kategorien (außer Memo)!"));
    MSFlexGrid1_->setRedraw(false);
    lblSubSection_->setText(s.resultTitle);
    EmergencyData_->setDatabaseName(s.databaseFile);
    if (s.resultSql.isEmpty())
        s.resultSql = ResultSql::head(1);
    if (!s.searchFilter.isEmpty())
        s.resultSql += s.searchFilter;
    s.resultSql += QStringLiteral(" order by [company]");
    applyLayout(s.gridKind);
    EmergencyData_->setRecordSource(s.resultSql);
    MSFlexGrid1_->setRedraw(true);
    s.selectedRowKey = MSFlexGrid1_->cellText(0, 1);
}

void frmDetails::applyLayout(int gridKind)
{
    if (gridKind < 1 || gridKind > 5)
        return;
    const Layout& layout = layouts[gridKind];
    ClickLabel* headings[5] = {Label2_, Label7_, Label6_, Label5_, Label3_};
    for (int i = 0; i < 5; ++i) {
        headings[i]->setVisible(layout.captions[i] != nullptr);
        headings[i]->setText(layout.captions[i] ? QString::fromUtf8(layout.captions[i]) : QString());
    }
    if (gridKind == 1 && state().openedFrom == QLatin1String("frmEmb"))
        Label2_->setText(QStringLiteral("Land"));
    if (gridKind == 3 && state().queryKind == 4)
        Label5_->setText(QStringLiteral("Fax"));
    if (gridKind >= 3) {
        setWidth(Label7_, 4050);
        if (gridKind == 5)
            setWidth(Label5_, 3455);
    }
    setLeft(Label2_, 720);
    setLeft(Label7_, 3825);
    if (gridKind <= 2)
        setLeft(Label6_, 6200);
    setLeft(Label5_, 7920);
    setLeft(Label3_, 10215);
    for (int c = 0; c < 6 && layout.widths[c] > 0; ++c)
        MSFlexGrid1_->setColumnWidthTwips(c, layout.widths[c]);
}

void frmDetails::lineClicked(int row)
{
    SharedState& s = state();
    MousePointer::set(MousePointer::Hourglass);
    if (s.gridKind >= 1 && s.gridKind <= 5) {
        s.selectedRowKey = MSFlexGrid1_->cellText(row, keyColumn(s.gridKind));
        s.selectedEntrySql = detailSelectHead(s.gridKind) + s.selectedRowKey;
    }
    if (!s.selectedRowKey.isEmpty()) {
        Forms::hide(this);
        Forms::show<frmCompany_qry>();
    }
    MousePointer::set(MousePointer::Default);
}

void frmDetails::returnClicked()
{
    SharedState& s = state();
    s.resultSql.clear();
    s.searchFilter.clear();
    lblSubSection_->clear();
    s.resultTitle.clear();
    s.gridKind = 0;
    MousePointer::set(MousePointer::Default);
    Forms::unload(this);
    if (s.openedFrom == QLatin1String("frmEmb"))
        ReferenceScreens::open(QStringLiteral("frmVisa"));
    else if (s.openedFrom == QLatin1String("frmprobm"))
        Forms::show<frmProbm>();
    s.openedFrom.clear();
}

void frmDetails::unloading()
{
    if (state().typeCode == QLatin1String("Search")) {
        if (frmCont* menu = Forms::instance<frmCont>()) {
            Forms::show(menu);
            if (menu->subWindow())
                menu->subWindow()->showMaximized();
        }
    } else {
        Forms::hide(this);
    }
}

QString frmDetails::sortedSql(ClickLabel* heading, bool* changed) const
{
    const SharedState& s = state();
    const bool search = s.typeCode == QLatin1String("Search");
    const bool embassies = s.openedFrom == QLatin1String("frmEmb");
    const bool emergency = s.openedFrom == QLatin1String("Emergency");
    const QString searchSql = QString::fromLatin1(searchHead) + s.searchFilter;
    auto builder = [](const char* suffix) {
        Module1::BuildResultSql();
        return state().resultSql + QString::fromLatin1(suffix);
    };
    *changed = true;
    if (heading == Label2_) {
        if (search) return searchSql + QStringLiteral(" order by company");
        if (embassies) return *changed = false, QString();
        if (emergency) return QString::fromLatin1(emergencyByCompany);
        return builder(" order by company");
    }
    if (heading == Label3_) {
        if (emergency) return *changed = false, QString();
        if (search) return searchSql + QStringLiteral(" order by phoneclass");
        if (embassies) return *changed = false, QString();
        return builder(" order by phoneclass");
    }
    if (heading == Label5_) {
        if (search) return searchSql + QStringLiteral(" order by citydialcode");
        if (embassies) return *changed = false, QString();
        if (emergency) return QString::fromLatin1(emergencyHeadA) + QStringLiteral(" order by [Citydialcode]");
        return builder(" order by [citydialcode]");
    }
    if (heading == Label6_) {
        if (search) return searchSql + QStringLiteral(" order by cityname");
        if (embassies) return *changed = false, QString();
        if (emergency) return QString::fromLatin1(emergencyHeadB) + QStringLiteral(" order by [CityName]");
        return builder(" order by cityname");
    }
    // Label7
    if (heading->text() == QLatin1String("Memo") || embassies)
        return *changed = false, QString();
    return builder(" order by address");
}

void frmDetails::sortBy(ClickLabel* heading)
{
    MSFlexGrid1_->setRedraw(false);
    const QString before = state().resultSql;
    bool changed = false;
    const QString sql = sortedSql(heading, &changed);
    if (changed) {
        state().resultSql = sql;
        EmergencyData_->setRecordSource(sql);
        try {
            EmergencyData_->refresh();
        } catch (const DataAccessError& e) {
            state().resultSql = before;
            EmergencyData_->setRecordSource(before);
            MousePointer::set(MousePointer::Default);
            MessageBoxes::instance().own(
                {QStringLiteral("Diese Liste lässt sich nicht nach „%1“ sortieren; sie bleibt, wie sie war.\n\n%2")
                     .arg(heading->text(), e.error.message),
                 Msg::OKOnly | Msg::Exclamation, QString::fromLatin1(Names::applicationTitle)});
        }
    }
    MousePointer::set(MousePointer::Default);
    MSFlexGrid1_->setRedraw(true);
}
