#include "results/frmcompany_qry.h"

#include "app/names.h"
#include "app/paths.h"
#include "app/state.h"
#include "data/boundcontrols.h"
#include "data/navigationbar.h"
#include "data/recordsource.h"
#include "data/recordview.h"
#include "results/frmdetails.h"
#include "results/sqltext.h"
#include "toolkit/messagebox.h"
#include "toolkit/pointer.h"
#include "toolkit/screenbuilder.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

const char* const searchSelect =
    "select[phoneid],[phonetype],[CityDialCode],[CityCode],[fax],[internet],[comment], [memo], [company], "
    "[comment],[Quality], [PriceQuality], [type], [cityname],[address], [Phoneno],[PhoneClass], [comment], "
    "[quality], [pricequality] from [company_qry] where company = '";

const FontSpec headingFont{.points = 9.75, .bold = true};
const FontSpec valueFont{.points = 9.75};
constexpr quint32 valueBack = 0x8000000E;

}  // namespace

QString frmCompany_qry::costLine(const QString& dialCode)
{
    static const QHash<QString, QString> charges = {
        {QStringLiteral("(01 30)"), QStringLiteral("Nulltarif")},
        {QStringLiteral("(01 80 2)"), QStringLiteral("0,12 DM / Gespräch")},
        {QStringLiteral("(01 80 3)"), QStringLiteral("0,24 DM / Minute -  Zeittakt 30 Sek. / 0,12 DM")},
        {QStringLiteral("(01 80 5)"), QStringLiteral("0,48 DM / Minute -  Zeittakt 15 Sek. / 0,12 DM")},
        {QStringLiteral("(01 90 4)"), QStringLiteral("0,84 DM / Minute -  Zeittakt 9 Sek. / 0,12 DM")},
        {QStringLiteral("(01 90 6)"), QStringLiteral("0,84 DM / Minute -  Zeittakt 9 Sek. / 0,12 DM")},
        {QStringLiteral("(01 90 1)"), QStringLiteral("1,20 DM / Minute -  Zeittakt 6 Sek. / 0,12 DM")},
        {QStringLiteral("(01 90 2)"), QStringLiteral("1,20 DM / Minute -  Zeittakt 6 Sek. / 0,12 DM")},
        {QStringLiteral("(01 90 3)"), QStringLiteral("1,20 DM / Minute -  Zeittakt 6 Sek. / 0,12 DM")},
        {QStringLiteral("(01 90 5)"), QStringLiteral("1,20 DM / Minute -  Zeittakt 6 Sek. / 0,12 DM")},
        {QStringLiteral("(01 90 7)"), QStringLiteral("2,40 DM / Minute -  Zeittakt 3 Sek. / 0,12 DM")},
        {QStringLiteral("(01 90 9)"), QStringLiteral("2,40 DM / Minute -  Zeittakt 3 Sek. / 0,12 DM")},
        {QStringLiteral("(01 90 8)"), QStringLiteral("3,60 DM / Minute -  Zeittakt 2 Sek. / 0,12 DM")},
    };
    return charges.value(dialCode);
}

frmCompany_qry::frmCompany_qry()
    : Form(QStringLiteral("frmCompany_qry"), Kind::Window, 10665, 7710)
{
    setWindowTitle(QStringLiteral("Weitergehende Informationen"));
    Look::setBackColor(this, 0x80000004);
    setBackgroundPicture(state().programFolder + QStringLiteral("\\graphics\\background.png"));
    placeAt(555, 915);
    ScreenBuilder b(this);

    datPrimaryRS_ = new RecordSource(QStringLiteral("datPrimaryRS"), this);
    datPrimaryRS_->setReadOnly(true);
    datPrimaryRS_->setVisible(false);
    Data1_ = new RecordSource(QStringLiteral("Data1"), this);
    Data1_->setReadOnly(true);
    Data1_->setVisible(false);
    RecordView::adopt(datPrimaryRS_, {.positionCaption = false, .dataErrorBox = false});

    struct Row { const char* heading; int top; int headingHeight; const char* field; int width; int height; const char* column; };
    const Row rows[] = {
        {"lblCompany1", 120, 375, "lblCompany", 8055, 375, "Company"},
        {"lblPnone", 600, 360, "lblPhone", 4815, 375, nullptr},
        {"Label4", 1080, 375, "Label12", 4815, 375, "fax"},
        {"Label7", 1560, 375, "lblcost", 4815, 375, nullptr},
        {"lblAdd1", 2040, 360, "lblAdd", 4815, 375, "Address"},
        {"lblCity", 2520, 360, "lblCodeCity", 4815, 375, nullptr},
        {"Internet", 3000, 255, "lblInternet(0)", 4815, 375, "Internet"},
        {"lblPhoneT", 3480, 360, "lblPhoneType", 4815, 375, "PhoneType"},
        {"lblPhoneC", 3960, 360, "lblClass", 4815, 375, "PhoneClass"},
        {"lblMemo", 4440, 255, "Label5", 8055, 1215, "memo"},
    };
    for (const Row& r : rows) {
        headings_ << b.label(QString::fromLatin1(r.heading), QString(), 360, r.top,
                             r.heading == QLatin1String("lblCompany1") ? 1935 : 1695, r.headingHeight, headingFont);
        QLabel* value;
        if (r.column) {
            auto* label = new BoundLabel;
            label->bind(datPrimaryRS_, QString::fromLatin1(r.column));
            value = b.place(label, QString::fromLatin1(r.field), 2280, r.top, r.width, r.height);
        } else {
            value = b.place(new QLabel, QString::fromLatin1(r.field), 2280, r.top, r.width, r.height);
        }
        value->setFont(Look::font(valueFont));
        value->setFrameShape(QFrame::Box);
        value->setIndent(3);
        value->setAlignment(Qt::AlignLeft | (r.height > 375 ? Qt::AlignTop : Qt::AlignVCenter));
        value->setWordWrap(r.height > 375);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        Look::setBackColor(value, valueBack);
    }
    lblPhone_ = findChild<QLabel*>(QStringLiteral("lblPhone"));
    Label7_ = findChild<QLabel*>(QStringLiteral("Label7"));
    lblcost_ = findChild<QLabel*>(QStringLiteral("lblcost"));
    lblCodeCity_ = findChild<QLabel*>(QStringLiteral("lblCodeCity"));
    lblClass_ = findChild<BoundLabel*>(QStringLiteral("lblClass"));
    lblClass_->setTextInteractionFlags(Qt::NoTextInteraction);
    connect(lblClass_, &BoundLabel::clicked, this, [this] { applyBadge(lblClass_->text()); });

    Picture5_ = b.place(new QLabel, QStringLiteral("Picture5"), 7200, 1080, 2340, 3345);
    Picture5_->hide();

    searchLines_ << b.line(QStringLiteral("Line1"), 360, 5880, 10200, 5880)
                 << b.line(QStringLiteral("Line2"), 10200, 5880, 10200, 6840)
                 << b.line(QStringLiteral("Line3"), 360, 6840, 10200, 6840)
                 << b.line(QStringLiteral("Line4"), 360, 5880, 360, 6840);
    Label6_ = b.label(QStringLiteral("Label6"),
                      QStringLiteral("Wenn Sie nach weiteren Firmen suchen möchten, wählen Sie bitte:"),
                      480, 6000, 9495, 375, headingFont);
    cmbCompany_ = b.place(new BoundComboBox, QStringLiteral("cmbCompany"), 3480, 6360, 3735, 315);
    cmbCompany_->bindList(Data1_, QStringLiteral("company"));
    cmbCompany_->hide();
    Command2_ = b.button(QStringLiteral("Command2"), QStringLiteral("Suchen"), 7920, 6360, 1455, 375);
    connect(Command2_, &QPushButton::clicked, this, &frmCompany_qry::searchCompany);
    cmbSaveRec_ = b.button(QStringLiteral("cmbSaveRec"), QString(), 2520, 6960, 2415, 375);
    connect(cmbSaveRec_, &QPushButton::clicked, this, &frmCompany_qry::saveForPrinting);
    QPushButton* close = b.button(QStringLiteral("Command1"), QStringLiteral("Schließen"), 6240, 6960, 1575, 375);
    connect(close, &QPushButton::clicked, this, &frmCompany_qry::closeClicked);

    auto* bar = b.place(new NavigationBar(datPrimaryRS_, this), QStringLiteral("datPrimaryRS"), 0, 7365, 10665, 345);
    bar->setVisible(false);

    connect(datPrimaryRS_, &RecordSource::repositioned, this, &frmCompany_qry::showCurrentEntry);
}

void frmCompany_qry::load()
{
    SharedState& s = state();
    cmbSaveRec_->setText(QStringLiteral("Zum Drucken speichern"));
    datPrimaryRS_->setDatabaseName(s.databaseFile);
    Data1_->setDatabaseName(s.databaseFile);
    applyBadge(lblClass_->text());
    const char* captions[] = {"Firma", "Rufnummer", "Faxnummer", "Kosten", "Adresse", "Stadt",
                              "Internet Adresse", "Nummern Typ", "Kategorie", "Memo"};
    for (int i = 0; i < headings_.size(); ++i)
        headings_.at(i)->setText(QString::fromUtf8(captions[i]));

    static const QStringList noPanel = {QStringLiteral("Emergency"), QStringLiteral("frmsubEM"),
                                        QStringLiteral("frmprobm"), QStringLiteral("frmsearch")};
    if (!noPanel.contains(s.openedFrom) && s.queryKind != 5) {
        Data1_->setRecordSource(QStringLiteral("select distinct[company] from [company_qry] where [cat] = '")
                                + s.categoryCode + QStringLiteral("'and [type] = '") + s.typeCode
                                + QStringLiteral("'"));
        cmbCompany_->show();
    } else {
        cmbCompany_->hide();
        for (QFrame* line : std::as_const(searchLines_))
            line->hide();
        Label6_->hide();
        Command2_->hide();
    }
    datPrimaryRS_->setRecordSource(s.selectedEntrySql);
    setWindowState(Qt::WindowNoState);
}

void frmCompany_qry::showCurrentEntry()
{
    const QString number = datPrimaryRS_->fieldText(QStringLiteral("Phoneno"));
    const QString dialCode = datPrimaryRS_->fieldText(QStringLiteral("CityDialCode"));
    const QString cityCode = datPrimaryRS_->fieldText(QStringLiteral("CityCode"));
    const QString cityName = datPrimaryRS_->fieldText(QStringLiteral("CityName"));

    if (number.isEmpty())
        lblPhone_->clear();
    else
        lblPhone_->setText(dialCode.isEmpty() ? number : dialCode + QLatin1Char(' ') + number);
    lblCodeCity_->setText(cityCode.isEmpty() ? cityName : cityCode + QLatin1Char(' ') + cityName);

    // The cost rule runs when the dial code differs from the one held before.
    if (dialCode != heldDialCode_) {
        heldDialCode_ = dialCode;
        const QString cost = costLine(dialCode);
        lblcost_->setText(cost);
        lblcost_->setVisible(!cost.isEmpty());
        Label7_->setVisible(!cost.isEmpty());
    }

    MousePointer::set(MousePointer::Default);
    applyBadge(datPrimaryRS_->fieldText(QStringLiteral("PhoneClass")));
}

void frmCompany_qry::applyBadge(const QString& phoneClass)
{
    if (phoneClass != QLatin1String("Notfall")) {
        Picture5_->hide();
        return;
    }
    Picture5_->show();
    // A picture that cannot be loaded leaves the badge as it was.
    const QPixmap picture(Paths::resolve(state().testedPicturePath));
    if (picture.isNull())
        return;
    Picture5_->setPixmap(picture);
    Picture5_->resize(picture.size());
}

void frmCompany_qry::searchCompany()
{
    const QString company = cmbCompany_->text();
    if (company.isEmpty())
        return;
    SharedState& s = state();
    s.selectedEntrySql = QString::fromLatin1(searchSelect) + SqlText::value(company) + QStringLiteral("'and ")
                         + QStringLiteral("[cat] = '") + s.categoryCode + QStringLiteral("'and [type] = '")
                         + s.typeCode + QStringLiteral("'");
    datPrimaryRS_->setRecordSource(s.selectedEntrySql);
    if (datPrimaryRS_->refreshOrTell())
        datPrimaryRS_->setVisible(true);
}

void frmCompany_qry::saveForPrinting()
{
    SharedState& s = state();
    cmbSaveRec_->setText(QStringLiteral("Speichern"));
    MousePointer::set(MousePointer::Hourglass);
    // Without an entry on show there is no key, and a selection without one
    // would spoil the whole list.
    const QString key = datPrimaryRS_->fieldText(QStringLiteral("phoneid"));
    if (key.isEmpty())
        ;
    else if (s.reportSelection.isEmpty())
        s.reportSelection = QStringLiteral("{company_qry.phoneid} = ") + key;
    else
        s.reportSelection += QStringLiteral(" or {company_qry.phoneid}= ") + key;
    // A short pause that keeps "Speichern" on the button; clicks wait until it ends.
    for (int i = 0; i < 10000; ++i)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    cmbSaveRec_->setText(QStringLiteral("Zum Drucken speichern"));
    MousePointer::set(MousePointer::Default);
}

void frmCompany_qry::closeClicked()
{
    MousePointer::set(MousePointer::Default);
    Forms::unload(this);
    state().selectedEntrySql.clear();
    frmDetails::showList();
}

void frmCompany_qry::unloading()
{
    MousePointer::set(MousePointer::Default);
    if (frmDetails* list = Forms::instance<frmDetails>()) {
        if (list->subWindow())
            list->subWindow()->setWindowState(Qt::WindowMaximized);
        Forms::hide(list);
    }
}
