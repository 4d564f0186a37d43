#pragma once

#include "toolkit/messagebox.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QObject;
class QWidget;

class Form;
class frmCont;
class frmMain;

// What every screen test starts from: no screen loaded, the shared state
// at its start values with the paths composed from no settings (so they
// point at the fixture database), and message boxes that never block.
namespace TestSupport {

// A test program run directly (not through CTest) gets the environment
// CTest would give it: the offscreen platform, the drive root of its test
// database, an empty settings folder and the source folder. A variable
// that is set keeps its value. Stops the program with a message when the
// database is missing.
bool useTestEnvironment(const char* driveRoot);

// Resets screens, shared state and boxes; returns the scripted presenter.
ScriptedPresenter* freshProgram();
// The one main window of the test program, created on first use.
frmMain* mainWindow();
// Clicks a button (or any widget) by its objectName inside a parent.
void click(QObject* parent, const QString& name);
// The geometry of a widget in twips: left, top, width, height.
QList<int> twipsOf(const QWidget* widget);

// Every screen of the program by its class name: the main menu, the
// category menu, the results screen, the entry detail screen, the scenario
// search and the reference screens.
QStringList screenNames();
// Opens a screen as the user would reach it (the main menu is open after
// freshProgram) and returns it.
Form* openScreen(const QString& name);

}  // namespace TestSupport

// Each test program is built with the drive root of its database.
#ifdef LUMENO_TEST_DRIVE_ROOT
namespace {
[[maybe_unused]] const bool testEnvironmentReady = TestSupport::useTestEnvironment(LUMENO_TEST_DRIVE_ROOT);
}
#endif

// The fixture of the screen tests: before every test function a fresh
// program with its main menu shown and boxes that never block.
class ScreenTest : public QObject {
    Q_OBJECT
protected slots:
    void init();

protected:
    ScriptedPresenter* boxes = nullptr;
    frmCont* menu = nullptr;
};
