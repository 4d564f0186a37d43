#include "menus/frmsub.h"

#include "app/module1.h"
#include "app/state.h"
#include "menus/frmcont.h"
#include "menus/subjects.h"
#include "reference/referencescreens.h"
#include "results/frmdetails.h"
#include "toolkit/look.h"
#include "toolkit/pointer.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/twips.h"

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

const int smallTops[4] = {2040, 2640, 3240, 3840};
const int largeTops[3] = {2040, 3360, 4560};

}  // namespace

frmsub::frmsub()
    : Form(QStringLiteral("frmsub"), Kind::Child, 11880, 8310)
{
    setWindowTitle(QString());
    Look::setBackColor(this, 0x80000005);
    setBackgroundPicture(state().programFolder + QStringLiteral("\\graphics\\background.png"));
    ScreenBuilder b(this);

    lblTitle_ = b.label(QStringLiteral("lblTitle"), QString(), 1680, 1080, 7935, 495, {.points = 18}, Qt::AlignHCenter);
    lblTitle_->hide();
    b.line(QStringLiteral("Line1"), 0, 1680, 12000, 1680);

    const int catLefts[5] = {0, 1200, 3600, 6120, 8520};
    for (int i = 1; i <= 4; ++i) {
        lblCat_[i] = b.label(QStringLiteral("lblCat%1").arg(i), QString(), catLefts[i], 1680, 1815, i == 4 ? 255 : 300,
                             {.points = 12, .bold = true}, Qt::AlignHCenter);
        Look::setForeColor(lblCat_[i], 0x8000000D);
    }

    const int smallLefts[4] = {1200, 3600, 6120, 8520};
    const int smallWidths[4] = {1815, 1815, 1935, 1935};
    for (int n = 1; n <= 16; ++n) {
        const int column = (n - 1) / 4, row = (n - 1) % 4;
        btn_[n] = b.button(QStringLiteral("btn_%1").arg(n), QString(), smallLefts[column], smallTops[row],
                           smallWidths[column], 495);
    }
    const int largeLefts[3] = {1200, 4440, 7680};
    for (int n = 17; n <= 25; ++n) {
        const int column = (n - 17) / 3, row = (n - 17) % 3;
        btn_[n] = b.button(QStringLiteral("btn_%1").arg(n), QString(), largeLefts[column], largeTops[row], 2775, 855);
    }
    for (int n = 1; n <= 25; ++n) {
        btn_[n]->hide();
        connect(btn_[n], &QPushButton::clicked, this, [this, n] { subjectClicked(n); });
    }

    Command1_ = b.button(QStringLiteral("Command1"), QString(), 1200, 4560, 9255, 855, {.points = 12, .bold = true});
    Look::setBackColor(Command1_, 0x00C0C0C0);
    connect(Command1_, &QPushButton::clicked, this, &frmsub::emergencyClicked);
    Command3_ = b.button(QStringLiteral("Command3"), QStringLiteral("Zurück"), 1200, 5520, 9255, 495,
                         {.points = 13.5, .bold = true});
    Command3_->hide();
    Command2_ = b.button(QStringLiteral("Command2"), QStringLiteral("Zurück"), 1200, 5640, 9255, 495,
                         {.points = 13.5, .bold = true});
    Command2_->hide();
    connect(Command2_, &QPushButton::clicked, this, &frmsub::returnToMainMenu);
    connect(Command3_, &QPushButton::clicked, this, &frmsub::returnToMainMenu);
    b.line(QStringLiteral("Line2"), -120, 6600, 11760, 6600);

    // The quick-search strip below the line stays hidden in every category.
    b.label(QStringLiteral("Label4"), QStringLiteral("Quick Search"), 480, 6720, 1815, 375, {.points = 12, .bold = true})->hide();
    b.label(QStringLiteral("Label7"), QStringLiteral("lbl"), 2640, 6720, 5655, 375)->hide();
    b.button(QStringLiteral("btnSearch"), QStringLiteral("Start Search"), 8400, 7320, 1935, 375)->hide();

    mnuclose_ = new QAction(QStringLiteral(" "), this);
    mnuclose_->setObjectName(QStringLiteral("mnuclose"));
    mnuclose_->setEnabled(false);
}

void frmsub::showFor(const QString& categoryCode)
{
    if (frmsub* loaded = Forms::instance<frmsub>(); loaded && loaded->builtFor() != categoryCode)
        Forms::unload(loaded);
    Forms::show<frmsub>();
}

QList<QAction*> frmsub::menuActions()
{
    return {mnuclose_};
}

void frmsub::load()
{
    const SharedState& s = state();
    builtFor_ = s.categoryCode;
    Command1_->setText(QStringLiteral("Notfall ") + s.categoryTitle);
    Command3_->show();
    const QString& code = s.categoryCode;
    if (code == QLatin1String("TR"))
        FillTrans();
    else if (code == QLatin1String("CM"))
        FillComm();
    else if (code == QLatin1String("CC"))
        FillCC();
    else if (code == QLatin1String("CV"))
        FillConversion();
    else if (code == QLatin1String("WR"))
        FillWeather();
    else if (code == QLatin1String("TV"))
        FillTravel();
    else if (code == QLatin1String("EV"))
        FillEvents();
    else if (code == QLatin1String("SV"))
        FillServices();
    else if (code == QLatin1String("EM"))
        FillEmergency();
}

void frmsub::On16Button()
{
    for (int i = 1; i <= 4; ++i) {
        QRect g = lblCat_[i]->geometry();
        g.setHeight(Twips::toPixels(300));
        lblCat_[i]->setGeometry(g);
        lblCat_[i]->show();
    }
    for (int n = 1; n <= 16; ++n)
        btn_[n]->show();
}

void frmsub::On9Button()
{
    Command2_->show();
    Command3_->hide();
    for (int n = 17; n <= 25; ++n)
        btn_[n]->show();
}

void frmsub::setCaptions(int first, const QStringList& captions)
{
    for (int i = 0; i < captions.size(); ++i)
        btn_[first + i]->setText(captions.at(i));
}

namespace {

void setLeftWidth(QWidget* w, int left, int width)
{
    const QRect g = w->geometry();
    w->setGeometry(Twips::toPixels(left), g.y(), Twips::toPixels(width), g.height());
}

void setTopHeightWidth(QWidget* w, int top, int height, int width)
{
    const QRect g = w->geometry();
    w->setGeometry(g.x(), Twips::toPixels(top), Twips::toPixels(width), Twips::toPixels(height));
}

}  // namespace

void frmsub::FillTrans()
{
    On16Button();
    lblTitle_->setText(state().categoryTitle);
    lblCat_[1]->setText(QStringLiteral("Auto"));
    lblCat_[2]->setText(QStringLiteral("Flug"));
    lblCat_[3]->setText(QStringLiteral("Zug"));
    lblCat_[4]->setText(QStringLiteral("Andere"));
    setCaptions(1, {QStringLiteral("Autovermietung"), QStringLiteral("Automobilclub"), QStringLiteral("Pannendienste"),
                    QStringLiteral("Weitere"), QStringLiteral("Reservierung"), QStringLiteral("Gepäck"),
                    QStringLiteral("Information"), QStringLiteral("Weitere"), QStringLiteral("Reservierung"),
                    QStringLiteral("Gepäck"), QStringLiteral("Information"), QStringLiteral("Weitere"),
                    QStringLiteral("Fähren"), QStringLiteral("Taxi"), QStringLiteral("Limousinen"),
                    QStringLiteral("Weitere")});
}

void frmsub::FillComm()
{
    On16Button();
    for (int n = 13; n <= 16; ++n)
        btn_[n]->hide();
    lblTitle_->setText(state().categoryTitle);
    lblCat_[1]->setText(QStringLiteral("Mobil"));
    setLeftWidth(lblCat_[1], 1200, 2775);
    setLeftWidth(lblCat_[2], 4440, 2775);
    lblCat_[2]->setText(QStringLiteral("Festnetz"));
    lblCat_[3]->setText(QStringLiteral("Andere"));
    setLeftWidth(lblCat_[3], 7680, 2775);
    setCaptions(1, {QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("E-Plus"), QStringLiteral("Weitere"),
                    QStringLiteral("Telekom-Dienste"), QStringLiteral("Internationale Vorwahlen"),
                    QStringLiteral("Vorwahlen Deutschland-Ausland"), QStringLiteral("Vorwahlen Ausland-Deutschland"),
                    QStringLiteral("Auskunft"), QStringLiteral("Fax-Service"), QStringLiteral("Internet/E-Mail"),
                    QStringLiteral("Telefongebühren")});
    const int lefts[3] = {1200, 4440, 7680};
    for (int n = 1; n <= 12; ++n)
        setLeftWidth(btn_[n], lefts[(n - 1) / 4], 2775);
}

void frmsub::FillCC()
{
    btn_[1]->show();
    setTopHeightWidth(btn_[1], 2040, 900, 4000);
    btn_[3]->show();
    setTopHeightWidth(btn_[3], 3440, 900, 4000);
    btn_[9]->show();
    setLeftWidth(btn_[9], 6400, 4000);
    setTopHeightWidth(btn_[9], 2040, 900, 4000);
    btn_[11]->show();
    setLeftWidth(btn_[11], 6400, 4000);
    setTopHeightWidth(btn_[11], 3440, 900, 4000);
    lblTitle_->setText(state().categoryTitle);
    btn_[1]->setText(QStringLiteral("EUROCARD"));
    btn_[3]->setText(QStringLiteral("VISA"));
    btn_[9]->setText(QStringLiteral("AMERICAN EXPRESS"));
    btn_[11]->setText(QStringLiteral("Weitere"));
}

void frmsub::FillConversion()
{
    On9Button();
    lblTitle_->setText(state().categoryTitle);
    setCaptions(17, {QStringLiteral("Kilometer/Meilen"), QStringLiteral("Temperaturen"), QStringLiteral("Schuhe"),
                     QStringLiteral("Währungen"), QStringLiteral("Meter/Feet (intern.)"),
                     QStringLiteral("Kilogramm/Pounds (intern.)"), QStringLiteral("Liter/Gallon"),
                     QStringLiteral("Kleidung")});
    btn_[25]->setEnabled(false);
    Command1_->hide();
}

void frmsub::FillWeather()
{
    On9Button();
    lblTitle_->setText(state().categoryTitle);
    setCaptions(17, {QStringLiteral("City-Wetter"), QStringLiteral("Reisewetter"), QStringLiteral("Wochenwetter"),
                     QStringLiteral("Flugwetter"), QStringLiteral("Wettervorhersage für Wetterfühlige"),
                     QStringLiteral("Wetter-Fax-Service"), QStringLiteral("Schneehöhen"),
                     QStringLiteral("Bundesländer-Wetter"), QStringLiteral("Weitere")});
    Command1_->hide();
}

void frmsub::FillTravel()
{
    On9Button();
    lblTitle_->setText(state().categoryTitle);
    for (int i = 1; i <= 4; ++i)
        lblCat_[i]->hide();
    setCaptions(17, {QStringLiteral("Hotel"), QStringLiteral("Reisebüros/-agenturen"),
                     QStringLiteral("Last Minute Agenturen"), QStringLiteral("Visa/Passbestimmungen"),
                     QStringLiteral("Deutsche Botschaften im Ausland"),
                     QStringLiteral("Botschaften/Konsulate in Deutschland"), QStringLiteral("Nationale Feiertage"),
                     QStringLiteral("Internationale Feiertage"), QStringLiteral("Nationale Schulferien")});
    Command1_->hide();
}

void frmsub::FillEvents()
{
    On9Button();
    lblTitle_->setText(state().categoryTitle);
    for (int i = 1; i <= 4; ++i)
        lblCat_[i]->hide();
    setCaptions(17, {QStringLiteral("Messetermine"), QStringLiteral("Messegesellschaften"),
                     QStringLiteral("Veranstaltungshinweise"), QStringLiteral("Theaterprogrammansagen"),
                     QStringLiteral("Theateranschriften"), QStringLiteral("Kartenvorverkauf"),
                     QStringLiteral("Kinoprogrammansagen"), QStringLiteral("Kinoanschriften"),
                     QStringLiteral("Sportinformationen")});
    Command1_->hide();
}

void frmsub::FillServices()
{
    On16Button();
    for (int n = 13; n <= 16; ++n)
        btn_[n]->hide();
    lblTitle_->setText(state().categoryTitle);
    lblCat_[1]->setText(QStringLiteral("Wohnung"));
    setLeftWidth(lblCat_[1], 1200, 2775);
    lblCat_[2]->setText(QStringLiteral("Büro"));
    setLeftWidth(lblCat_[2], 4440, 2775);
    lblCat_[3]->setText(QStringLiteral("Andere"));
    setLeftWidth(lblCat_[3], 7680, 2775);
    setCaptions(1, {QStringLiteral("Rohbruch"), QStringLiteral("Schlüsseldienste"),
                    QStringLiteral("Schädlings-Bekämpfung"), QStringLiteral("Umzüge"), QStringLiteral("Kurierdienste"),
                    QStringLiteral("Arbeitsamt/Zeitarbeit"), QStringLiteral("Computer-Hardware"),
                    QStringLiteral("Computer-Software"), QStringLiteral("Begleitservice"),
                    QStringLiteral("Party Service"), QStringLiteral("Blumen Service"), QStringLiteral("Fundbüro")});
    const int lefts[3] = {1200, 4440, 7680};
    const int tops[4] = {2040, 2880, 3720, 4560};
    for (int n = 1; n <= 12; ++n) {
        btn_[n]->setGeometry(Twips::rect(lefts[(n - 1) / 4], tops[(n - 1) % 4], 2775, 735));
    }
    Command1_->hide();
}

void frmsub::FillEmergency()
{
    Command1_->hide();
    On9Button();
    for (int i = 1; i <= 4; ++i)
        lblCat_[i]->hide();
    lblTitle_->setText(state().categoryTitle);
    setCaptions(17, {QStringLiteral("Polizei"), QStringLiteral("Feuer"), QStringLiteral("Vergiftung"),
                     QStringLiteral("Apotheke"), QStringLiteral("Arzt"), QStringLiteral("Krankenhaus"),
                     QStringLiteral("Rettungsdienste"), QStringLiteral("Tropische Krankheiten"),
                     QStringLiteral("Weitere")});
}

void frmsub::subjectClicked(int number)
{
    SharedState& s = state();
    const QString code = s.categoryCode;
    s.typeCode = Subjects::typeLetter(number);
    s.subjectCaption = btn_[number]->text();
    const QString shortTitle = s.categoryTitle + QStringLiteral(" - ") + s.subjectCaption;
    if (number <= 16) {
        const bool ccShort = code == QLatin1String("CC") && (number == 1 || number == 3 || number == 9 || number == 11);
        s.resultTitle = ccShort ? shortTitle
                                : s.categoryTitle + QStringLiteral(" - ") + lblCat_[(number - 1) / 4 + 1]->text()
                                      + QStringLiteral(" - ") + s.subjectCaption;
    } else if (number == 24) {
        s.resultTitle = shortTitle;
    }
    MousePointer::set(MousePointer::Hourglass);
    const SubjectRoute route = Subjects::route(code, number);
    if (route.isList()) {
        s.queryKind = s.gridKind = qint16(route.queryKind);
        if (number >= 17)
            s.resultTitle = shortTitle + route.titleSuffix;
        // A subject list has the category and type condition: no filter or
        // emergency tag left over from an earlier list may take its place.
        s.searchFilter.clear();
        s.openedFrom.clear();
        frmDetails::discardForNewList();
        Module1::BuildResultSql();
    } else if (!route.screen.isEmpty()) {
        ReferenceScreens::open(route.screen);
    }
    MousePointer::set(MousePointer::Default);
}

void frmsub::emergencyClicked()
{
    SharedState& s = state();
    s.resultSql = QStringLiteral("select  [company], [address],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry] where ")
                  + QStringLiteral("[phoneclass] = 'Notfall' and [cat] = '") + s.categoryCode + QStringLiteral("'");
    s.subjectCaption = QStringLiteral("Notfall");
    s.openedFrom = QStringLiteral("frmsubEM");
    s.resultTitle = s.categoryTitle + QStringLiteral(" - ") + s.subjectCaption;
    MousePointer::set(MousePointer::Hourglass);
    s.searchFilter.clear();
    frmDetails::discardForNewList();
    static const QStringList builderCategories = {QStringLiteral("TR"), QStringLiteral("CM"), QStringLiteral("CC"),
                                                  QStringLiteral("WR"), QStringLiteral("EV"), QStringLiteral("SV")};
    if (builderCategories.contains(s.categoryCode)) {
        s.queryKind = s.gridKind = 3;
        Module1::BuildResultSql();
    }
    frmDetails::showList();
    MousePointer::set(MousePointer::Default);
}

void frmsub::returnToMainMenu()
{
    MousePointer::set(MousePointer::Default);
    Forms::unload(this);
    if (frmCont* menu = Forms::show<frmCont>())
        if (menu->subWindow())
            menu->subWindow()->showMaximized();
}
