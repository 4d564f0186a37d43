#include "testsupport.h"

#include "app/frmmain.h"
#include "app/module1.h"
#include "app/navigator.h"
#include "menus/frmcont.h"
#include "base/state.h"
#include "data/database.h"
#include "toolkit/form.h"
#include "toolkit/pointer.h"
#include "toolkit/twips.h"

#include <QAbstractButton>
#include <QTest>
#include <QWidget>

namespace TestSupport {

frmMain* mainWindow()
{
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    resetState();
    Module1::composePaths();
    mainWindow();
    Navigation::install(&ProgramNavigator::instance());
    MousePointer::set(MousePointer::Default);
    auto presenter = std::make_unique<ScriptedPresenter>();
    ScriptedPresenter* raw = presenter.get();
    MessageBoxes& boxes = MessageBoxes::instance();
    boxes.setPresenter(std::move(presenter));
    boxes.text.clear();
    boxes.style = Msg::OKOnly;
    boxes.title = QStringLiteral("VALDO '97 TRELVIK");
    boxes.answer = 0;
    return raw;
}

void click(QObject* parent, const QString& name)
{
    QWidget* w = parent->findChild<QWidget*>(name);
    QVERIFY2(w, qPrintable(QStringLiteral("no control ") + name));
    QVERIFY2(w->isVisible() && w->isEnabled(), qPrintable(name + QStringLiteral(" cannot be clicked")));
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->click();
    else
        QTest::mouseClick(w, Qt::LeftButton);
}

QList<int> twipsOf(const QWidget* widget)
{
    const QRect g = widget->geometry();
    return {Twips::fromPixels(g.x()), Twips::fromPixels(g.y()), Twips::fromPixels(g.width()),
            Twips::fromPixels(g.height())};
}

}  // namespace TestSupport

void ScreenTest::init()
{
    boxes = TestSupport::freshProgram();
    TestSupport::mainWindow()->showMainMenu();
    menu = Forms::instance<frmCont>();
}
