/*
 * Prepares the test process and resets the running program between test functions, and offers
 * helpers that drive the screens as a user would. useTestEnvironment runs once per test program,
 * from an initializer in the header, before the test application exists. freshProgram unloads
 * every screen and resets the shared state, paths, navigator, mouse pointer and message boxes,
 * then hands back the scripted presenter. The main window is created once and kept across tests.
 * openScreen assumes freshProgram has run and the main menu is open, and reaches deeper screens by
 * clicking through the category menu and the results list.
 */
#include "testsupport.h"

#include "app/frmmain.h"
#include "app/module1.h"
#include "app/navigator.h"
#include "menus/frmcont.h"
#include "menus/frmprobm.h"
#include "menus/frmsub.h"
#include "reference/referencescreens.h"
#include "results/frmcompany_qry.h"
#include "results/frmdetails.h"
#include "base/state.h"
#include "data/database.h"
#include "toolkit/form.h"
#include "toolkit/pointer.h"
#include "toolkit/twips.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace TestSupport {

namespace {

// qEnvironmentVariableIsEmpty is true both for an unset variable and for one set to an empty
// value, so either of those gets the default.
void setDefault(const char* name, const QByteArray& value)
{
    if (qEnvironmentVariableIsEmpty(name))
        qputenv(name, value);
}

}  // namespace

bool useTestEnvironment(const char* driveRoot)
{
    // LUMENO_DRIVE_ROOT gets its default before it is read below, so the database path uses the
    // caller's root if one was given and driveRoot otherwise.
    setDefault("QT_QPA_PLATFORM", "offscreen");
    setDefault("LUMENO_DRIVE_ROOT", driveRoot);
    setDefault("LUMENO_SETTINGS_DIR", LUMENO_TEST_SETTINGS_DIR);
    setDefault("LUMENO_SOURCE_DIR", LUMENO_TEST_SOURCE_DIR);
    setDefault("LUMENO_SHIPPED_ROOT", LUMENO_TEST_SHIPPED_ROOT);
    const QString root = qEnvironmentVariable("LUMENO_DRIVE_ROOT");
    const QString database = root + QStringLiteral("/drive_c/trelvik/database/mandata.mdb");
    // Exit code 2 stops the program before any test runs, because this call happens during static
    // initialization, before main.
    if (!QFileInfo(database).isFile()) {
        std::fprintf(stderr,
                     "The test database %s is missing.\n"
                     "Build it first (cmake --build %s), or set LUMENO_DRIVE_ROOT to a folder that holds "
                     "drive_c/trelvik/database/mandata.mdb.\n",
                     qPrintable(QDir::toNativeSeparators(database)), LUMENO_TEST_BUILD_DIR);
        std::exit(2);
    }
    // Returns a value only so the call can initialize a namespace-scope constant in the header.
    return true;
}

frmMain* mainWindow()
{
    // The window is kept in a function-local static, so every test of the program shares the one
    // window shown on the first call.
    static frmMain* window = nullptr;
    if (!window) {
        window = new frmMain;
        window->show();
    }
    return window;
}

ScriptedPresenter* freshProgram()
{
    Forms::unloadAllSilently();
    // Delivers pending deferred deletions now, so widgets scheduled for deletion by the unload are
    // destroyed before state is reset and the next test looks controls up by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    resetState();
    // Paths are composed after the reset, so they are built from the start values and not from an
    // earlier test's state.
    Module1::composePaths();
    mainWindow();
    Navigation::install(&ProgramNavigator::instance());
    MousePointer::set(MousePointer::Default);
    auto presenter = std::make_unique<ScriptedPresenter>();
    // The raw pointer is taken before the move, because the unique_ptr is empty afterwards; the
    // test keeps it to read which boxes were shown.
    ScriptedPresenter* raw = presenter.get();
    MessageBoxes& boxes = MessageBoxes::instance();
    boxes.setPresenter(std::move(presenter));
    // Text, style, title and answer go back to fixed start values, so a box prepared by one test
    // does not carry into the next.
    boxes.text.clear();
    boxes.style = Msg::OKOnly;
    boxes.title = QStringLiteral("VALDO '97 TRELVIK");
    boxes.answer = 0;
    return raw;
}

void click(QObject* parent, const QString& name)
{
    QWidget* w = parent->findChild<QWidget*>(name);
    // On failure these macros record the failure and return from click itself; the calling test
    // carries on.
    QVERIFY2(w, qPrintable(QStringLiteral("no control ") + name));
    QVERIFY2(w->isVisible() && w->isEnabled(), qPrintable(name + QStringLiteral(" cannot be clicked")));
    // A button is clicked through its own click(), which fires its signals without a mouse event;
    // any other widget gets a left click at its centre.
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->click();
    else
        QTest::mouseClick(w, Qt::LeftButton);
}

QList<int> twipsOf(const QWidget* widget)
{
    // Pixels are multiplied by 15, so a 48-pixel left edge becomes 720 twips; values placed in
    // twips come back rounded to a multiple of 15.
    const QRect g = widget->geometry();
    return {Twips::fromPixels(g.x()), Twips::fromPixels(g.y()), Twips::fromPixels(g.width()),
            Twips::fromPixels(g.height())};
}

QStringList screenNames()
{
    // The five fixed screens come first, then the reference screens in the order
    // ReferenceScreens::names() gives.
    return QStringList{QStringLiteral("frmCont"), QStringLiteral("frmsub"), QStringLiteral("frmDetails"),
                       QStringLiteral("frmCompany_qry"), QStringLiteral("frmProbm")}
           + ReferenceScreens::names();
}

Form* openScreen(const QString& name)
{
    if (name == QLatin1String("frmCont"))
        return Forms::instance<frmCont>();
    if (name == QLatin1String("frmProbm"))
        return Forms::show<frmProbm>();
    // These three screens share one path: the "Reisen" category menu, then its first subject, then
    // the first line of that list.
    if (name == QLatin1String("frmsub") || name == QLatin1String("frmDetails")
        || name == QLatin1String("frmCompany_qry")) {
        state().categoryCode = QStringLiteral("TR");
        state().categoryTitle = QStringLiteral("Reisen");
        frmsub::showFor(state().categoryCode);
        if (name == QLatin1String("frmsub"))
            return Forms::instance<frmsub>();
        // The button's objectName is the row name of the design table; btn_1 of TR is the
        // Autovermietung subject, which opens the results list.
        click(Forms::instance<frmsub>(), QStringLiteral("btn_1"));  // Autovermietung
        if (name == QLatin1String("frmDetails"))
            return Forms::instance<frmDetails>();
        // A click on the list's first line opens its entry.
        auto* grid = Forms::instance<frmDetails>()->findChild<QAbstractItemView*>(QStringLiteral("MSFlexGrid1"));
        // The click goes to the viewport, at the centre of the first cell given in viewport
        // coordinates.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 0)).center());
        return Forms::instance<frmCompany_qry>();
    }
    // Any other name is passed to ReferenceScreens::open and the screen is then looked up by that
    // same name.
    ReferenceScreens::open(name);
    return Forms::find(name);
}

}  // namespace TestSupport

void ScreenTest::init()
{
    // Qt Test calls init before each test function, so every test starts from a fresh program with
    // its main menu shown.
    boxes = TestSupport::freshProgram();
    TestSupport::mainWindow()->showMainMenu();
    menu = Forms::instance<frmCont>();
}
