#include "menus/frmcont.h"

#include "app/module1.h"
#include "app/names.h"
#include "app/state.h"
#include "data/boundcontrols.h"
#include "data/recordsource.h"
#include "menus/frmprobm.h"
#include "menus/frmsub.h"
#include "results/frmdetails.h"
#include "results/sqltext.h"
#include "toolkit/messagebox.h"
#include "toolkit/pointer.h"
#include "toolkit/screenbuilder.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QApplication>
#include <QLabel>
#include <QPushButton>

const frmCont::Category frmCont::categories[8] = {
    {"btn_Cont1", "REISEN", "Auto, Flug, Zug, ...", "TR", "Reisen"},
    {"btn_Cont2", "KOMMUNIKATION", "Mobil, Festnetz, Vorwahlen, ...", "CM", "Kommunikation"},
    {"btn_Cont3", "KREDITKARTEN", "EUROCARD, VISA, AMERICAN EXPRESS, ...", "CC", "Kreditkarten"},
    {"btn_Cont4", "INTERNATIONALE MAßE", "Temperatur, Kleidung, Währung, ...", "CV", "International Maße"},
    {"btn_Cont5", "WETTER", "City-Wetter, Reisewetter, Fax-Service, ...", "WR", "Wetter"},
    {"btn_Cont6", "URLAUB", "Reiseagenturen, Visa-/Passbestimmungen, Ferientermine, ...", "TV", "Urlaub"},
    {"btn_Cont7", "EREIGNISSE", "Theater, Kino, Messen, ...", "EV", "Ereignisse"},
    {"btn_Cont8", "DIENSTLEISTUNGEN", "Computer, Job-Service, Begleitservice, ...", "SV", "Dienstleistungen"},
};

namespace {

// Places of the category buttons (left, top), in the order of categories[].
const int categoryPlaces[8][2] = {
    {1200, 2040}, {3600, 2040}, {6000, 2040}, {3600, 3120},
    {1200, 3120}, {8400, 2040}, {6000, 3120}, {8400, 3120},
};

const char* const emergencyListSql =
    "select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] "
    "from [company_qry] where [phoneclass]= 'Notfall' and [cat] <>'sc' ";

}  // namespace

frmCont::frmCont()
    : Form(QStringLiteral("frmCont"), Kind::Child, 11880, 8310)
{
    setWindowTitle(QStringLiteral("VALDO'98 - Trelvik's Lumeno"));
    setBackgroundPicture(state().programFolder + QStringLiteral("\\graphics\\background.png"));
    ScreenBuilder b(this);

    b.line(QStringLiteral("Line2"), 0, 1680, 12000, 1680);
    for (int i = 0; i < 8; ++i) {
        const Category& c = categories[i];
        QPushButton* button = b.button(QString::fromLatin1(c.button), QString::fromUtf8(c.caption),
                                       categoryPlaces[i][0], categoryPlaces[i][1], 2055, 735);
        button->setToolTip(QString::fromUtf8(c.toolTip));
        connect(button, &QPushButton::clicked, this, [this, c] {
            openCategory(QString::fromLatin1(c.code), QString::fromUtf8(c.title));
        });
    }

    QPushButton* command3 = b.button(QStringLiteral("Command3"), QStringLiteral("NOTFALL - Index !"),
                                     1200, 4080, 4455, 375, {.points = 9.75, .bold = true});
    command3->setToolTip(QStringLiteral("Polizei, Feuer, Arzt, ..."));
    connect(command3, &QPushButton::clicked, this, [this] {
        // The index-search boxes keep their contents here.
        state().categoryCode = QStringLiteral("EM");
        MousePointer::set(MousePointer::Hourglass);
        state().categoryTitle = QStringLiteral("Notfall Index");
        frmsub::showFor(state().categoryCode);
        Forms::hide(this);
        MousePointer::set(MousePointer::Default);
    });

    QPushButton* command2 = b.button(QStringLiteral("Command2"), QStringLiteral("SZENARIO - Trelvik !"),
                                     6000, 4080, 4455, 375, {.points = 9.75, .bold = true});
    command2->setToolTip(QStringLiteral("Mein Problem hängt zusammen mit ..."));
    connect(command2, &QPushButton::clicked, this, [] {
        MousePointer::set(MousePointer::Hourglass);
        Forms::show<frmProbm>();
        MousePointer::set(MousePointer::Default);
    });

    QPushButton* command1 = b.button(QStringLiteral("Command1"), QStringLiteral("!!! NOTFALL !!!"),
                                     1200, 4680, 9255, 855, {.points = 12, .bold = true});
    Look::setBackColor(command1, 0x00C0C0C0);
    connect(command1, &QPushButton::clicked, this, &frmCont::listAllEmergencies);

    QPushButton* quitButton = b.button(QStringLiteral("btnQuit"), QStringLiteral("ENDE"),
                                       1200, 5640, 9255, 495, {.points = 13.5});
    connect(quitButton, &QPushButton::clicked, this, &frmCont::quit);

    b.line(QStringLiteral("Line1"), 0, 6480, 12000, 6480);
    b.label(QStringLiteral("Label4"), QStringLiteral("INDEX - SUCHE"), 1200, 6600, 2535, 375,
            {.points = 12, .bold = true});

    // The index search band.
    b.label(QStringLiteral("lblMain"), QStringLiteral("1. Suchkriterium"), 840, 7200, 1455, 255, {.bold = true});
    cmbMainSrch_ = b.place(new BoundComboBox, QStringLiteral("cmbMainSrch"), 2280, 7200, 1800, 315);
    b.label(QStringLiteral("lblSecond"), QStringLiteral("2. Suchkriterium"), 4200, 7200, 1455, 255,
            {.bold = true}, Qt::AlignRight);
    cmbSecondSrch_ = b.place(new BoundComboBox, QStringLiteral("cmbSecondSrch"), 5760, 7200, 1800, 315);
    b.label(QStringLiteral("lblLast"), QStringLiteral("Stadt"), 7800, 7200, 735, 255, {.bold = true}, Qt::AlignRight);
    cmbLastSrch_ = b.place(new BoundComboBox, QStringLiteral("cmbLastSrch"), 8640, 7200, 1800, 315);
    QPushButton* start = b.button(QStringLiteral("btnStartSrch"), QStringLiteral("Starten"), 10560, 7200, 1335, 375);
    QPushButton* clear = b.button(QStringLiteral("cmbClear"), QStringLiteral("Löschen"), 10560, 7680, 1335, 375);

    DataMainSrch_ = new RecordSource(QStringLiteral("DataMainSrch"), this);
    DataScndSrch_ = new RecordSource(QStringLiteral("DataScndSrch"), this);
    datalastsrch_ = new RecordSource(QStringLiteral("datalastsrch"), this);
    cmbMainSrch_->bindList(DataMainSrch_, QStringLiteral("index1"));
    cmbSecondSrch_->bindList(DataScndSrch_, QStringLiteral("index2"));
    cmbLastSrch_->bindList(datalastsrch_, QStringLiteral("cityname"));
    connect(cmbMainSrch_, &BoundComboBox::clicked, this, &frmCont::narrowMain);
    connect(cmbSecondSrch_, &BoundComboBox::clicked, this, &frmCont::narrowSecond);
    connect(cmbLastSrch_, &BoundComboBox::clicked, this, &frmCont::narrowCity);
    connect(clear, &QPushButton::clicked, this, &frmCont::clearSearchBoxes);
    connect(start, &QPushButton::clicked, this, &frmCont::startSearch);

    mnureportmain_ = new QAction(QStringLiteral("Report"), this);
    mnureportmain_->setObjectName(QStringLiteral("mnureportmain"));
    connect(mnureportmain_, &QAction::triggered, this, &frmCont::report);
}

QList<QAction*> frmCont::menuActions()
{
    return {mnureportmain_};
}

void frmCont::load()
{
    if (subWindow())
        subWindow()->setWindowState(Qt::WindowMaximized);
    for (BoundComboBox* box : {cmbMainSrch_, cmbSecondSrch_, cmbLastSrch_})
        box->hide();
    // Painted before the boxes appear.
    Forms::show(this);
    QApplication::processEvents();
    for (BoundComboBox* box : {cmbMainSrch_, cmbSecondSrch_, cmbLastSrch_})
        box->show();
    for (RecordSource* source : {DataMainSrch_, DataScndSrch_, datalastsrch_}) {
        source->setConnect(state().connectString);
        source->setDatabaseName(state().databaseFile);
        source->setExclusive(true);
        source->setReadOnly(true);
    }
}

void frmCont::openCategory(const QString& code, const QString& title)
{
    clearSearchBoxes();
    MousePointer::set(MousePointer::Hourglass);
    state().categoryCode = code;
    state().categoryTitle = title;
    frmsub::showFor(code);
    Forms::hide(this);
    MousePointer::set(MousePointer::Default);
}

void frmCont::listAllEmergencies()
{
    MousePointer::set(MousePointer::Hourglass);
    // A filter left over from a search closed by its close box would spoil
    // this list; it needs none.
    state().searchFilter.clear();
    state().gridKind = 2;
    state().resultSql = QString::fromLatin1(emergencyListSql);
    state().resultTitle = QStringLiteral("Alle Notfall Nummern");
    state().openedFrom = QStringLiteral("Emergency");
    frmDetails::discardForNewList();
    frmDetails::showList();
    MousePointer::set(MousePointer::Default);
}

void frmCont::quit()
{
    MousePointer::set(MousePointer::Default);
    const int answer = MessageBoxes::instance().shared(
        QStringLiteral("Möchten Sie VALDO'98 wirklich beenden ?"),
        Msg::YesNo | Msg::Information | Msg::DefaultButton2,
        QStringLiteral("Beenden VALDO'98 Trelvik's Lumeno"));
    if (answer != Msg::Yes)
        return;
    Forms::unload(this);
    Forms::endProgram();
}

void frmCont::report()
{
    if (state().reportSelection.isEmpty()) {
        MessageBoxes::instance().shared(
            QStringLiteral("Bitte wählen Sie vor dem Drucken die gewünschten Nummern aus!"),
            Msg::OKOnly | Msg::Information, QStringLiteral("Druckliste"));
        return;
    }
}

// --- index search -----------------------------------------------------------

void frmCont::narrow(RecordSource* source, const QString& sql)
{
    source->setRecordSource(sql);
    source->refreshOrTell();
}

void frmCont::narrowMain()
{
    const QString s = cmbSecondSrch_->text(), c = cmbLastSrch_->text();
    QString sql;
    if (s.isEmpty() && c.isEmpty())
        sql = QStringLiteral("select distinct [index1] from indexes where [index1] <> '' order by [index1]");
    else if (s.isEmpty())
        sql = QStringLiteral("select distinct [index1] from indexes where [cityname]like '") + SqlText::likeValue(c) + QStringLiteral("*'");
    else if (c.isEmpty())
        sql = QStringLiteral("select distinct [index1] from indexes where [index2]= '") + SqlText::value(s) + QStringLiteral("'");
    else
        sql = QStringLiteral("select distinct [index1] from indexes where [index2]= '") + SqlText::value(s)
              + QStringLiteral("' and [cityname] like '") + SqlText::likeValue(c) + QStringLiteral("*'");
    narrow(DataMainSrch_, sql);
}

void frmCont::narrowSecond()
{
    const QString m = cmbMainSrch_->text(), c = cmbLastSrch_->text();
    QString sql;
    if (m.isEmpty() && c.isEmpty())
        sql = QStringLiteral("select distinct [index2] from indexes where [index2] <> '' order by [index2]");
    else if (m.isEmpty())
        sql = QStringLiteral("select distinct [index2] from indexes where [cityname] like'") + SqlText::likeValue(c) + QStringLiteral("*'");
    else if (c.isEmpty())
        sql = QStringLiteral("select distinct [index2] from indexes where [index1] ='") + SqlText::value(m) + QStringLiteral("'");
    else
        sql = QStringLiteral("select distinct [index2] from indexes where [index1] ='") + SqlText::value(m)
              + QStringLiteral("' and [cityname] like '") + SqlText::likeValue(c) + QStringLiteral("*'");
    narrow(DataScndSrch_, sql);
}

void frmCont::narrowCity()
{
    const QString m = cmbMainSrch_->text(), s = cmbSecondSrch_->text();
    QString sql;
    if (m.isEmpty() && s.isEmpty())
        sql = QStringLiteral("select distinct [cityname] from indexes where [cityname] <> '' order by [cityname]");
    else if (m.isEmpty())
        sql = QStringLiteral("select distinct [cityname] from indexes where [cityname] <> '' and [index2] = '") + SqlText::value(s) + QStringLiteral("'");
    else if (s.isEmpty())
        sql = QStringLiteral("select distinct [cityname] from indexes where [cityname] <> '' and [index1] = '") + SqlText::value(m) + QStringLiteral("'");
    else
        sql = QStringLiteral("select distinct [cityname] from indexes where [cityname] <> '' and [index1] = '") + SqlText::value(m)
              + QStringLiteral("'and [index2]= '") + SqlText::value(s) + QStringLiteral("'");
    narrow(datalastsrch_, sql);
}

void frmCont::clearSearchBoxes()
{
    for (BoundComboBox* box : {cmbMainSrch_, cmbSecondSrch_, cmbLastSrch_})
        box->setText(QString());
}

void frmCont::startSearch()
{
    MousePointer::set(MousePointer::Hourglass);
    const QString m = cmbMainSrch_->text(), s = cmbSecondSrch_->text(), c = cmbLastSrch_->text();
    // The city "Alle" alone restricts nothing: it asks for a criterion like no choice at all.
    const bool anyCriterion = !m.isEmpty() || !s.isEmpty() || (!c.isEmpty() && c != QLatin1String("Alle"));
    if (anyCriterion) {
        SharedState& st = state();
        st.gridKind = 2;
        st.queryKind = 2;
        st.openedFrom = QStringLiteral("frmsearch");
        st.typeCode = QStringLiteral("Search");
        st.resultSql = QStringLiteral("select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]")
                       + QStringLiteral("where ");
        st.searchMainClause.clear();
        st.searchSecondClause.clear();
        st.searchCityClause.clear();
        if (!m.isEmpty()) {
            st.searchMainClause = QStringLiteral(" ([index1] = '") + SqlText::value(m) + QStringLiteral("'");
            st.resultTitle = m;
        }
        if (!s.isEmpty()) {
            if (!st.searchMainClause.isEmpty()) {
                st.searchSecondClause = QStringLiteral("and [index2] = '") + SqlText::value(s) + QStringLiteral("'");
                st.resultTitle += QStringLiteral(", ") + s;
            } else {
                st.searchSecondClause = QStringLiteral("([index2] = '") + SqlText::value(s) + QStringLiteral("'");
                st.resultTitle = s;
            }
        }
        if (!c.isEmpty() && c != QLatin1String("Alle")) {
            if (!st.searchMainClause.isEmpty() || !st.searchSecondClause.isEmpty()) {
                st.searchCityClause = QStringLiteral("and [cityname] like '") + SqlText::likeValue(c) + QStringLiteral("*'");
                st.resultTitle += QStringLiteral(", ") + c;
            } else {
                st.searchCityClause = QStringLiteral("([cityname] like '") + SqlText::likeValue(c) + QStringLiteral("*'");
                st.resultTitle = c;
            }
        }
        st.searchFilter = st.searchMainClause + QStringLiteral(" ") + st.searchSecondClause + QStringLiteral(" ")
                          + st.searchCityClause + QStringLiteral(")");
        frmDetails::discardForNewList();
        frmDetails::showList();
    } else {
        MessageBoxes::instance().shared(
            QStringLiteral("Bitte wählen Sie ein Suchkriterium aus und klicken Sie danach auf 'Starten'."),
            Msg::OKOnly | Msg::Information, QStringLiteral("Kein Quick Search Kriterium augewählt"));
    }
    clearSearchBoxes();
    MousePointer::set(MousePointer::Default);
}
