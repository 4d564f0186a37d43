// The main menu and the category menu: layouts, category buttons, quitting.

#include "testsupport.h"

#include "app/frmmain.h"
#include "app/navigator.h"
#include "base/state.h"
#include "data/boundcontrols.h"
#include "menus/frmcont.h"
#include "menus/frmsub.h"
#include "menus/categorymenus.h"
#include "reference/referencescreens.h"
#include "results/frmdetails.h"
#include "toolkit/button.h"
#include "toolkit/form.h"
#include "toolkit/pointer.h"
#include "toolkit/twips.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace {

struct Expected {
    QString name;
    QString caption;
    QRect place;
    bool enabled = true;
};

// The controls of the category menu whose visibility the layouts decide.
QStringList layoutControls()
{
    QStringList names;
    for (int i = 1; i <= 4; ++i)
        names << QStringLiteral("lblCat%1").arg(i);
    for (int n = 1; n <= 25; ++n)
        names << QStringLiteral("btn_%1").arg(n);
    names << QStringLiteral("Command1") << QStringLiteral("Command2") << QStringLiteral("Command3")
          << QStringLiteral("lblTitle") << QStringLiteral("btnSearch");
    return names;
}

QList<Expected> heading(const QStringList& captions, int width, const QList<int>& lefts)
{
    QList<Expected> out;
    for (int i = 0; i < captions.size(); ++i)
        out << Expected{QStringLiteral("lblCat%1").arg(i + 1), captions[i], Twips::rect(lefts[i], 1680, width, 300)};
    return out;
}

QList<Expected> designHeadings()
{
    return {{"lblCat1", "", Twips::rect(1200, 1680, 1815, 300)},
            {"lblCat2", "", Twips::rect(3600, 1680, 1815, 300)},
            {"lblCat3", "", Twips::rect(6120, 1680, 1815, 300)},
            {"lblCat4", "", Twips::rect(8520, 1680, 1815, 255)}};
}

QList<Expected> largeButtons(const QStringList& captions)
{
    QList<Expected> out;
    const int lefts[3] = {1200, 4440, 7680}, tops[3] = {2040, 3360, 4560};
    for (int i = 0; i < 9; ++i)
        out << Expected{QStringLiteral("btn_%1").arg(17 + i), captions.value(i), Twips::rect(lefts[i / 3], tops[i % 3], 2775, 855),
                        !captions.value(i).isEmpty()};
    out << Expected{"Command2", "Zurück", Twips::rect(1200, 5640, 9255, 495)};
    return out;
}

QList<Expected> smallButtons(const QStringList& captions, const int* lefts, const int* widths, const int* tops, int height)
{
    QList<Expected> out;
    for (int i = 0; i < captions.size(); ++i)
        out << Expected{QStringLiteral("btn_%1").arg(i + 1), captions[i],
                        Twips::rect(lefts[i / 4], tops[i % 4], widths[i / 4], height)};
    return out;
}

Expected emergency(const QString& title)
{
    return {"Command1", QStringLiteral("Notfall ") + title, Twips::rect(1200, 4560, 9255, 855)};
}

const Expected smallReturn{"Command3", "Zurück", Twips::rect(1200, 5520, 9255, 495)};

}  // namespace

Q_DECLARE_METATYPE(QList<Expected>)

class MenusTest : public ScreenTest {
    Q_OBJECT
private slots:
    void mainMenuLayout_data();
    void mainMenuLayout();
    void categoryButtons_data();
    void categoryButtons();
    void emergencyIndexKeepsSearchBoxes();
    void allEmergencyNumbers();
    void quitQuestion_data();
    void quitQuestion();

    void categoryLayouts_data();
    void categoryLayouts();
    void returnShowsMainMenu_data();
    void returnShowsMainMenu();
    void screenThatCannotOpenIsTold();
    void everySubjectScreenOpens_data();
    void everySubjectScreenOpens();

};

void MenusTest::mainMenuLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("toolTip");
    const struct { const char* name; const char* caption; int l, t, w, h; double pt; bool bold; const char* tip; } rows[] = {
        {"btn_Cont1", "REISEN", 1200, 2040, 2055, 735, 8.25, false, "Auto, Flug, Zug, ..."},
        {"btn_Cont2", "KOMMUNIKATION", 3600, 2040, 2055, 735, 8.25, false, "Mobil, Festnetz, Vorwahlen, ..."},
        {"btn_Cont3", "KREDITKARTEN", 6000, 2040, 2055, 735, 8.25, false, "EUROCARD, VISA, AMERICAN EXPRESS, ..."},
        {"btn_Cont6", "URLAUB", 8400, 2040, 2055, 735, 8.25, false, "Reiseagenturen, Visa-/Passbestimmungen, Ferientermine, ..."},
        {"btn_Cont5", "WETTER", 1200, 3120, 2055, 735, 8.25, false, "City-Wetter, Reisewetter, Fax-Service, ..."},
        {"btn_Cont4", "INTERNATIONALE MAßE", 3600, 3120, 2055, 735, 8.25, false, "Temperatur, Kleidung, Währung, ..."},
        {"btn_Cont7", "EREIGNISSE", 6000, 3120, 2055, 735, 8.25, false, "Theater, Kino, Messen, ..."},
        {"btn_Cont8", "DIENSTLEISTUNGEN", 8400, 3120, 2055, 735, 8.25, false, "Computer, Job-Service, Begleitservice, ..."},
        {"Command3", "NOTFALL - Index !", 1200, 4080, 4455, 375, 9.75, true, "Polizei, Feuer, Arzt, ..."},
        {"Command2", "SZENARIO - Trelvik !", 6000, 4080, 4455, 375, 9.75, true, "Mein Problem hängt zusammen mit ..."},
        {"Command1", "!!! NOTFALL !!!", 1200, 4680, 9255, 855, 12, true, ""},
        {"btnQuit", "ENDE", 1200, 5640, 9255, 495, 13.5, false, ""},
        {"Label4", "INDEX - SUCHE", 1200, 6600, 2535, 375, 12, true, ""},
        {"lblMain", "1. Suchkriterium", 840, 7200, 1455, 255, 8.25, true, ""},
        {"cmbMainSrch", "", 2280, 7200, 1800, 315, 8.25, false, ""},
        {"lblSecond", "2. Suchkriterium", 4200, 7200, 1455, 255, 8.25, true, ""},
        {"cmbSecondSrch", "", 5760, 7200, 1800, 315, 8.25, false, ""},
        {"lblLast", "Stadt", 7800, 7200, 735, 255, 8.25, true, ""},
        {"cmbLastSrch", "", 8640, 7200, 1800, 315, 8.25, false, ""},
        {"btnStartSrch", "Starten", 10560, 7200, 1335, 375, 8.25, false, ""},
        {"cmbClear", "Löschen", 10560, 7680, 1335, 375, 8.25, false, ""},
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << QString::fromUtf8(r.caption)
                              << Twips::rect(r.l, r.t, r.w, r.h) << r.pt << r.bold << QString::fromUtf8(r.tip);
}

void MenusTest::mainMenuLayout()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, place);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QString, toolTip);
    QCOMPARE(menu->windowTitle(), QStringLiteral("VALDO'98 - Trelvik's Lumeno"));
    QWidget* w = menu->findChild<QWidget*>(name);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QCOMPARE(w->geometry(), place);
    QCOMPARE(w->font().pointSizeF(), points);
    QCOMPARE(w->font().bold(), bold);
    QCOMPARE(w->toolTip(), toolTip);
    QString text;
    if (auto* b = qobject_cast<QPushButton*>(w))
        text = b->text();
    else if (auto* l = qobject_cast<QLabel*>(w))
        text = l->text();
    QCOMPARE(text, caption);
    if (auto* b = qobject_cast<Button*>(w))
        QVERIFY2(b->captionFits(), "caption must fit its box");
    else if (!text.isEmpty())
        QVERIFY2(w->fontMetrics().horizontalAdvance(text) <= w->width(), "caption must fit its box");
}

void MenusTest::categoryButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::newRow("REISEN") << "btn_Cont1" << "TR" << "Reisen";
    QTest::newRow("KOMMUNIKATION") << "btn_Cont2" << "CM" << "Kommunikation";
    QTest::newRow("KREDITKARTEN") << "btn_Cont3" << "CC" << "Kreditkarten";
    QTest::newRow("INTERNATIONALE MAßE") << "btn_Cont4" << "CV" << "International Maße";
    QTest::newRow("WETTER") << "btn_Cont5" << "WR" << "Wetter";
    QTest::newRow("URLAUB") << "btn_Cont6" << "TV" << "Urlaub";
    QTest::newRow("EREIGNISSE") << "btn_Cont7" << "EV" << "Ereignisse";
    QTest::newRow("DIENSTLEISTUNGEN") << "btn_Cont8" << "SV" << "Dienstleistungen";
}

void MenusTest::categoryButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, code);
    QFETCH(QString, title);
    for (const char* box : {"cmbMainSrch", "cmbSecondSrch", "cmbLastSrch"})
        menu->findChild<BoundComboBox*>(QString::fromLatin1(box))->setText(QStringLiteral("Auto"));
    TestSupport::click(menu, button);
    QCOMPARE(state().categoryCode, code);
    QCOMPARE(state().categoryTitle, title);
    QVERIFY(Forms::isLoaded<frmsub>());
    QVERIFY(Forms::instance<frmsub>()->isVisible());
    QVERIFY(!menu->isVisible());
    // Maximised: the category menu fills the main window's area.
    const QMdiSubWindow* frame = Forms::instance<frmsub>()->subWindow();
    QVERIFY(frame->isMaximized());
    QCOMPARE(frame->geometry(), Forms::mdiArea()->viewport()->rect());
    QCOMPARE(Forms::instance<frmsub>()->geometry(), frame->contentsRect());
    for (const char* box : {"cmbMainSrch", "cmbSecondSrch", "cmbLastSrch"})
        QCOMPARE(menu->findChild<BoundComboBox*>(QString::fromLatin1(box))->text(), QString());
}

void MenusTest::emergencyIndexKeepsSearchBoxes()
{
    menu->findChild<BoundComboBox*>(QStringLiteral("cmbMainSrch"))->setText(QStringLiteral("Auto"));
    TestSupport::click(menu, QStringLiteral("Command3"));
    QCOMPARE(state().categoryCode, QStringLiteral("EM"));
    QCOMPARE(state().categoryTitle, QStringLiteral("Notfall Index"));
    QVERIFY(Forms::instance<frmsub>()->isVisible());
    QCOMPARE(menu->findChild<BoundComboBox*>(QStringLiteral("cmbMainSrch"))->text(), QStringLiteral("Auto"));
}

void MenusTest::allEmergencyNumbers()
{
    state().queryKind = 4;
    state().typeCode = QStringLiteral("B");
    state().searchFilter = QStringLiteral(" ([index1] = 'Auto'  )");  // left over by a closed search list
    TestSupport::click(menu, QStringLiteral("Command1"));
    QCOMPARE(state().gridKind, qint16(2));
    QCOMPARE(state().resultTitle, QStringLiteral("Alle Notfall Nummern"));
    QCOMPARE(state().openedFrom, QStringLiteral("Emergency"));
    QCOMPARE(state().resultSql,
             QStringLiteral("select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] "
                            "from [company_qry] where [phoneclass]= 'Notfall' and [cat] <>'sc'  order by [company]"));
    QCOMPARE(state().queryKind, qint16(4));
    QCOMPARE(state().typeCode, QStringLiteral("B"));
    QVERIFY(Forms::instance<frmDetails>()->isVisible());
    QVERIFY(menu->isVisible());  // stays underneath
    QVERIFY(boxes->shown.isEmpty());
}

void MenusTest::quitQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("No keeps everything") << int(Msg::No);
    QTest::newRow("Yes ends the program") << int(Msg::Yes);
}

void MenusTest::quitQuestion()
{
    QFETCH(int, answer);
    state().reportSelection = QStringLiteral("{company_qry.phoneid} = 17");
    boxes->answers << answer;
    boxes->answers << int(Msg::No);  // to the print offer on closing
    TestSupport::click(menu, QStringLiteral("btnQuit"));
    // With numbers collected, Yes brings the print offer before the end.
    QCOMPARE(boxes->shown.size(), answer == Msg::Yes ? 2 : 1);
    const MessageBoxRequest box = boxes->shown.first();
    QCOMPARE(box.text, QStringLiteral("Möchten Sie VALDO'98 wirklich beenden ?"));
    QCOMPARE(box.style, 4 + 64 + 256);
    QCOMPARE(box.title, QStringLiteral("Beenden VALDO'98 Trelvik's Lumeno"));
    QCOMPARE(Msg::defaultAnswer(box.style), int(Msg::No));
    QCOMPARE(state().reportSelection, QStringLiteral("{company_qry.phoneid} = 17"));
    if (answer == Msg::No) {
        QVERIFY(Forms::isLoaded<frmCont>());
        QVERIFY(menu->isVisible());
        QVERIFY(!Forms::isEnding());
    } else {
        QCOMPARE(boxes->shown.at(1).text, QStringLiteral("Möchten Sie die ausgewählten Datensätze jetzt drucken ?"));
        QVERIFY(!Forms::isLoaded<frmCont>());
        QVERIFY(Forms::isEnding());
    }
}

void MenusTest::categoryLayouts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QList<Expected>>("shown");

    const int smallLefts[4] = {1200, 3600, 6120, 8520}, smallWidths[4] = {1815, 1815, 1935, 1935};
    const int wideLefts[3] = {1200, 4440, 7680}, wideWidths[3] = {2775, 2775, 2775};
    const int smallTops[4] = {2040, 2640, 3240, 3840}, svTops[4] = {2040, 2880, 3720, 4560};

    QList<Expected> tr = heading({"Auto", "Flug", "Zug", "Andere"}, 1815, {1200, 3600, 6120, 8520});
    tr << smallButtons({"Autovermietung", "Automobilclub", "Pannendienste", "Weitere", "Reservierung", "Gepäck",
                        "Information", "Weitere", "Reservierung", "Gepäck", "Information", "Weitere", "Fähren",
                        "Taxi", "Limousinen", "Weitere"},
                       smallLefts, smallWidths, smallTops, 495)
       << emergency("Reisen") << smallReturn;
    QTest::newRow("TR") << "TR" << "Reisen" << tr;

    QList<Expected> cm = heading({"Mobil", "Festnetz", "Andere"}, 2775, {1200, 4440, 7680});
    cm << Expected{"lblCat4", "", Twips::rect(8520, 1680, 1815, 300)}
       << smallButtons({"D1", "D2", "E-Plus", "Weitere", "Telekom-Dienste", "Internationale Vorwahlen",
                        "Vorwahlen Deutschland-Ausland", "Vorwahlen Ausland-Deutschland", "Auskunft", "Fax-Service",
                        "Internet/E-Mail", "Telefongebühren"},
                       wideLefts, wideWidths, smallTops, 495)
       << emergency("Kommunikation") << smallReturn;
    QTest::newRow("CM") << "CM" << "Kommunikation" << cm;

    QList<Expected> cc = designHeadings();
    cc << Expected{"btn_1", "EUROCARD", Twips::rect(1200, 2040, 4000, 900)}
       << Expected{"btn_3", "VISA", Twips::rect(1200, 3440, 4000, 900)}
       << Expected{"btn_9", "AMERICAN EXPRESS", Twips::rect(6400, 2040, 4000, 900)}
       << Expected{"btn_11", "Weitere", Twips::rect(6400, 3440, 4000, 900)} << emergency("Kreditkarten") << smallReturn;
    QTest::newRow("CC") << "CC" << "Kreditkarten" << cc;

    QList<Expected> cv = designHeadings();
    cv << largeButtons({"Kilometer/Meilen", "Temperaturen", "Schuhe", "Währungen", "Meter/Feet (intern.)",
                        "Kilogramm/Pounds (intern.)", "Liter/Gallon", "Kleidung", ""});
    QTest::newRow("CV") << "CV" << "International Maße" << cv;

    QList<Expected> wr = designHeadings();
    wr << largeButtons({"City-Wetter", "Reisewetter", "Wochenwetter", "Flugwetter", "Wettervorhersage für Wetterfühlige",
                        "Wetter-Fax-Service", "Schneehöhen", "Bundesländer-Wetter", "Weitere"});
    QTest::newRow("WR") << "WR" << "Wetter" << wr;

    QTest::newRow("TV") << "TV" << "Urlaub"
                        << largeButtons({"Hotel", "Reisebüros/-agenturen", "Last Minute Agenturen", "Visa/Passbestimmungen",
                                         "Deutsche Botschaften im Ausland", "Botschaften/Konsulate in Deutschland",
                                         "Nationale Feiertage", "Internationale Feiertage", "Nationale Schulferien"});
    QTest::newRow("EV") << "EV" << "Ereignisse"
                        << largeButtons({"Messetermine", "Messegesellschaften", "Veranstaltungshinweise",
                                         "Theaterprogrammansagen", "Theateranschriften", "Kartenvorverkauf",
                                         "Kinoprogrammansagen", "Kinoanschriften", "Sportinformationen"});
    QTest::newRow("EM") << "EM" << "Notfall Index"
                        << largeButtons({"Polizei", "Feuer", "Vergiftung", "Apotheke", "Arzt", "Krankenhaus",
                                         "Rettungsdienste", "Tropische Krankheiten", "Weitere"});

    QList<Expected> sv = heading({"Wohnung", "Büro", "Andere"}, 2775, {1200, 4440, 7680});
    sv << Expected{"lblCat4", "", Twips::rect(8520, 1680, 1815, 300)}
       << smallButtons({"Rohbruch", "Schlüsseldienste", "Schädlings-Bekämpfung", "Umzüge", "Kurierdienste",
                        "Arbeitsamt/Zeitarbeit", "Computer-Hardware", "Computer-Software", "Begleitservice",
                        "Party Service", "Blumen Service", "Fundbüro"},
                       wideLefts, wideWidths, svTops, 735)
       << smallReturn;
    QTest::newRow("SV") << "SV" << "Dienstleistungen" << sv;

    QList<Expected> unknown = designHeadings();
    unknown << emergency("Irgendwas") << smallReturn;
    QTest::newRow("unknown code") << "XY" << "Irgendwas" << unknown;
    QTest::newRow("lower-case code") << "tr" << "Reisen" << (designHeadings() << emergency("Reisen") << smallReturn);
    QTest::newRow("empty code") << "" << "" << (designHeadings() << emergency("") << smallReturn);
}

void MenusTest::categoryLayouts()
{
    QFETCH(QString, code);
    QFETCH(QString, title);
    QFETCH(QList<Expected>, shown);

    // A category visited before leaves no trace.
    state().categoryCode = QStringLiteral("TR");
    state().categoryTitle = QStringLiteral("Reisen");
    frmsub::showFor(QStringLiteral("TR"));
    TestSupport::click(Forms::instance<frmsub>(), QStringLiteral("Command3"));
    QVERIFY(!Forms::isLoaded<frmsub>());

    state().categoryCode = code;
    state().categoryTitle = title;
    frmsub* screen = Forms::show<frmsub>();
    QCOMPARE(screen->windowTitle(), QString());
    QStringList visible;
    for (const QString& name : layoutControls()) {
        QWidget* w = screen->findChild<QWidget*>(name);
        QVERIFY2(w, qPrintable(name));
        if (w->isVisible())
            visible << name;
    }
    QStringList expectedNames;
    for (const Expected& e : shown)
        expectedNames << e.name;
    visible.sort();
    expectedNames.sort();
    QCOMPARE(visible, expectedNames);

    for (const Expected& e : shown) {
        QWidget* w = screen->findChild<QWidget*>(e.name);
        const QString text = qobject_cast<QPushButton*>(w) ? qobject_cast<QPushButton*>(w)->text()
                                                           : qobject_cast<QLabel*>(w)->text();
        QCOMPARE(text, e.caption);
        QVERIFY2(w->geometry() == e.place, qPrintable(e.name));
        QCOMPARE(w->isEnabled(), e.enabled);
        if (auto* b = qobject_cast<Button*>(w))
            QVERIFY2(b->captionFits(), qPrintable(e.name + " caption clipped"));
        else if (!text.isEmpty())
            QVERIFY2(w->fontMetrics().horizontalAdvance(text) <= w->width(), qPrintable(e.name + " caption clipped"));
    }
    QCOMPARE(screen->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(),
             QStringList({"TR", "CM", "CC", "CV", "WR", "TV", "EV", "SV", "EM"}).contains(code) ? title : QString());
}

void MenusTest::returnShowsMainMenu_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("button");
    QTest::newRow("small layout") << "CM" << "Command3";
    QTest::newRow("large layout") << "WR" << "Command2";
}

void MenusTest::returnShowsMainMenu()
{
    QFETCH(QString, code);
    QFETCH(QString, button);
    const int index = QStringList{"TR", "CM", "CC", "CV", "WR", "TV", "EV", "SV"}.indexOf(code);
    TestSupport::click(menu, QStringLiteral("btn_Cont%1").arg(index + 1));
    QVERIFY(!menu->isVisible());
    TestSupport::click(Forms::instance<frmsub>(), button);
    QVERIFY(!Forms::isLoaded<frmsub>());
    QVERIFY(menu->isVisible());
    QVERIFY(menu->subWindow()->isMaximized());
}

namespace {

// The program's navigation, but without any reference screen.
class NoReferenceScreens : public ProgramNavigator {
public:
    bool openReferenceScreen(const QString&) override { return false; }
};

}  // namespace

void MenusTest::screenThatCannotOpenIsTold()
{
    NoReferenceScreens navigator;
    Navigation::install(&navigator);
    TestSupport::click(menu, QStringLiteral("btn_Cont4"));
    TestSupport::click(Forms::instance<frmsub>(), QStringLiteral("btn_17"));
    Navigation::install(&ProgramNavigator::instance());
    QCOMPARE(boxes->shown.size(), 1);
    QCOMPARE(boxes->shown.first().text, QStringLiteral("„Kilometer/Meilen“ lässt sich in dieser Ausgabe nicht öffnen."));
    QCOMPARE(MousePointer::current(), MousePointer::Default);
    QVERIFY(Forms::instance<frmsub>()->isVisible());
}

void MenusTest::everySubjectScreenOpens_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("screen");
    for (const char* code : {"TR", "CM", "CC", "CV", "WR", "TV", "EV", "SV", "EM"})
        for (int n = 1; n <= 25; ++n)
            if (const SubjectRoute r = CategoryMenus::route(QString::fromLatin1(code), n); !r.screen.isEmpty())
                QTest::addRow("%s btn_%d %s", code, n, qPrintable(r.screen)) << QString::fromLatin1(code) << n << r.screen;
}

void MenusTest::everySubjectScreenOpens()
{
    QFETCH(QString, code);
    QFETCH(int, number);
    QFETCH(QString, screen);
    state().categoryCode = code;
    state().categoryTitle = QStringLiteral("Kategorie");
    frmsub::showFor(code);
    TestSupport::click(Forms::instance<frmsub>(), QStringLiteral("btn_%1").arg(number));
    QVERIFY2(boxes->shown.isEmpty(), qPrintable(boxes->shown.isEmpty() ? QString() : boxes->shown.first().text));
    Form* opened = Forms::find(screen);
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), screen);
    QVERIFY(opened->isVisible());
    QCOMPARE(opened->kind(), Form::Kind::Window);
    QVERIFY(ReferenceScreens::names().contains(screen));
}

QTEST_MAIN(MenusTest)
#include "tst_menus.moc"
