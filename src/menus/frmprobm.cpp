#include "menus/frmprobm.h"

#include "app/paths.h"
#include "app/state.h"
#include "data/boundcontrols.h"
#include "data/recordsource.h"
#include "results/frmdetails.h"
#include "results/sqltext.h"
#include "toolkit/messagebox.h"
#include "toolkit/pointer.h"
#include "toolkit/screenbuilder.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

frmProbm::frmProbm()
    : Form(QStringLiteral("frmProbm"), Kind::Window, 9810, 4095)
{
    setWindowTitle(QStringLiteral("Szenario - Trelvik"));
    setBackgroundPicture(state().programFolder + QStringLiteral("\\graphics\\background.png"));
    placeAt(1065, 2805);
    ScreenBuilder b(this);

    QLabel* title = b.label(QStringLiteral("Label5"), QStringLiteral("Szenario - Trelvik"), 1080, 120, 4455, 615,
                            {.points = 18, .bold = true}, Qt::AlignHCenter);
    Look::setForeColor(title, 0x8000000D);
    Label1_ = b.label(QStringLiteral("Label1"), QString(), 720, 1080, 5535, 375, {.family = "Arial", .points = 12, .bold = true});
    cmbMainSrch_ = b.place(new BoundComboBox, QStringLiteral("cmbMainSrch"), 720, 1680, 5520, 360);
    cmbMainSrch_->setFont(Look::font({.points = 9.75}));
    Label2_ = b.label(QStringLiteral("Label2"), QString(), 720, 2280, 5295, 360, {.family = "Arial", .points = 12, .bold = true});
    cmbSecondSrch_ = b.place(new BoundComboBox, QStringLiteral("cmbSecondSrch"), 720, 2760, 5520, 360);
    cmbSecondSrch_->setFont(Look::font({.points = 9.75}));
    QPushButton* start = b.button(QStringLiteral("cmdStart"), QStringLiteral("Suchen"), 3000, 3240, 1455, 375);
    QPushButton* stop = b.button(QStringLiteral("cmbstop"), QStringLiteral("Abbrechen"), 4800, 3240, 1455, 375);
    Label3_ = b.label(QStringLiteral("Label3"), QString(), 120, 3720, 2655, 375, {.points = 9.75, .bold = true, .italic = true});
    Label4_ = b.label(QStringLiteral("Label4"), QString(), 3000, 3720, 6975, 375, {.points = 9.75, .bold = true, .italic = true});
    auto* picture = b.place(new QLabel, QStringLiteral("Picture1"), 6720, 240, 2775, 3375);
    picture->setScaledContents(true);
    picture->setFrameShape(QFrame::Box);
    picture->setPixmap(QPixmap(Paths::resolve(state().programFolder + QStringLiteral("\\graphics\\scenario.png"))));

    DataMainSrch_ = new RecordSource(QStringLiteral("DataMainSrch"), this);
    DataScndSrch_ = new RecordSource(QStringLiteral("DataScndSrch"), this);
    for (RecordSource* source : {DataMainSrch_, DataScndSrch_})
        source->setReadOnly(true);
    cmbMainSrch_->bindList(DataMainSrch_, QStringLiteral("Problemfälle"));
    cmbSecondSrch_->bindList(DataScndSrch_, QStringLiteral("Problemfälle2"));

    connect(cmbMainSrch_, &BoundComboBox::clicked, this, [this] { cmbSecondSrch_->setText(QString()); });
    connect(cmbMainSrch_, &QComboBox::editTextChanged, this, [this] { cmbSecondSrch_->setText(QString()); });
    connect(cmbSecondSrch_, &BoundComboBox::clicked, this, &frmProbm::secondBoxClicked);
    connect(start, &QPushButton::clicked, this, &frmProbm::search);
    connect(stop, &QPushButton::clicked, this, [this] {
        MousePointer::set(MousePointer::Default);
        Forms::unload(this);
    });
}

void frmProbm::load()
{
    Label1_->setText(QStringLiteral("1.)  Mein Problem hängt zusammen mit ..."));
    Label2_->setText(QStringLiteral("2.)  ... und zwar ganz genau mit:"));
    Label3_->clear();
    Label4_->clear();
    DataMainSrch_->setDatabaseName(state().databaseFile);
    DataScndSrch_->setDatabaseName(state().databaseFile);
    DataMainSrch_->setRecordSource(QStringLiteral("select distinct[Problemfälle] from [Problems] order by [Problemfälle]"));
}

void frmProbm::secondBoxClicked()
{
    const QString m = cmbMainSrch_->text();
    if (!m.isEmpty())
        DataScndSrch_->setRecordSource(QStringLiteral("select distinct [Problemfälle2] from [Problems] where [Problemfälle] ='")
                                       + SqlText::value(m) + QStringLiteral("'"));
    // Before any area was chosen there is no query to re-run: the list stays empty.
    if (!DataScndSrch_->recordSource().isEmpty())
        DataScndSrch_->refreshOrTell();
}

void frmProbm::search()
{
    SharedState& s = state();
    const QString m = cmbMainSrch_->text(), sec = cmbSecondSrch_->text();
    s.gridKind = 2;
    s.queryKind = 2;
    s.openedFrom = QStringLiteral("frmprobm");
    s.typeCode = QStringLiteral("Search");
    s.resultSql = QStringLiteral("select  [company], [memo],[CityName],[CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]")
                  + QStringLiteral("where ");
    s.searchMainClause.clear();
    s.searchSecondClause.clear();
    if (m.isEmpty() || sec.isEmpty()) {
        MessageBoxes::instance().shared(
            QStringLiteral("Sie haben nur ein oder gar kein Kriterium eingegeben! Bitte geben Sie beide Kriterien ein, um Ihre Suche zu starten!"),
            Msg::OKOnly | Msg::Information, QStringLiteral("Such-Kriterien"));
        return;
    }
    s.searchMainClause = QStringLiteral(" ([index1] = '") + SqlText::value(m) + QStringLiteral("'");
    s.searchSecondClause = QStringLiteral("and [index2] = '") + SqlText::value(sec) + QStringLiteral("'");
    s.searchFilter = s.searchMainClause + QStringLiteral(" ") + s.searchSecondClause + QStringLiteral(")");
    MousePointer::set(MousePointer::Hourglass);
    volatile int counter = 0;
    for (int i = 1; i <= 4000; ++i)
        counter = i;
    Label3_->show();
    Label4_->show();
    Label3_->setText(QStringLiteral("Einen Augenblick bitte!"));
    Label4_->setText(QStringLiteral("VALDO'98 sucht die richtigen Telefonnummern für Ihr Problem!"));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    frmDetails::discardForNewList();
    frmDetails::showList();
    Label3_->hide();
    Label4_->hide();
    cmbMainSrch_->setText(QString());
    cmbSecondSrch_->setText(QString());
    MousePointer::set(MousePointer::Default);
}
