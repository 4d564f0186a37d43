#include "app/frmmain.h"

#include "base/names.h"
#include "base/settings.h"
#include "menus/frmcont.h"
#include "search/quicksearchwindow.h"
#include "toolkit/form.h"
#include "toolkit/look.h"
#include "toolkit/twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>

namespace {

int geometrySetting(const char* key, int fallback)
{
    const QString text = Settings::read(QString::fromLatin1(Names::applicationTitle), QStringLiteral("Settings"),
                                        QString::fromLatin1(key), QString::number(fallback));
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

// The stored bounds, kept on the screen they point at (else the primary
// one) and within its size: a size that is not positive becomes the default.
QRect onScreen(QRect bounds)
{
    const QScreen* screen = QGuiApplication::screenAt(bounds.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return bounds;
    const QRect available = screen->availableGeometry();
    const QSize fallback = Twips::size(6500, 6500);
    const int width = std::min(bounds.width() > 0 ? bounds.width() : fallback.width(), available.width());
    const int height = std::min(bounds.height() > 0 ? bounds.height() : fallback.height(), available.height());
    const int left = std::clamp(bounds.left(), available.left(), available.left() + available.width() - width);
    const int top = std::clamp(bounds.top(), available.top(), available.top() + available.height() - height);
    return QRect(left, top, width, height);
}

}  // namespace

frmMain::frmMain()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromUtf8(Names::mainCaption));

    area_ = new QMdiArea(this);
    area_->setObjectName(QStringLiteral("MDIArea"));
    area_->setBackground(Look::color(0x8000000C));
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    Forms::setMdiArea(area_);

    mnuViewTrelvik_ = new QAction(QStringLiteral("&VALDO'98"), this);
    mnuViewTrelvik_->setObjectName(QStringLiteral("mnuViewTrelvik"));
    connect(mnuViewTrelvik_, &QAction::triggered, this, &frmMain::showMainMenu);
    menuBar()->addAction(mnuViewTrelvik_);
    // The quick search, beside every screen's own menu items; its shortcut
    // works in the separate windows too.
    mnuSearch_ = new QAction(QStringLiteral("&Suchen…"), this);
    mnuSearch_->setObjectName(QStringLiteral("mnuSearch"));
    mnuSearch_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    mnuSearch_->setShortcutContext(Qt::ApplicationShortcut);
    connect(mnuSearch_, &QAction::triggered, this, &frmMain::showQuickSearch);
    menuBar()->addAction(mnuSearch_);
    connect(area_, &QMdiArea::subWindowActivated, this, &frmMain::updateMenuBar);

    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("sbStatusBar"));
    bar->setFixedHeight(Twips::toPixels(270));
    bar->setSizeGripEnabled(false);
    auto* status = new QLabel(QStringLiteral("Status"));
    status->setObjectName(QStringLiteral("Panel1"));
    date_ = new QLabel;
    date_->setObjectName(QStringLiteral("Panel2"));
    time_ = new QLabel;
    time_->setObjectName(QStringLiteral("Panel3"));
    for (QLabel* panel : {status, date_, time_})
        panel->setFrameShape(QFrame::Panel), panel->setFrameShadow(QFrame::Sunken);
    bar->addWidget(status, 1);
    bar->addPermanentWidget(date_);
    bar->addPermanentWidget(time_);
    setStatusBar(bar);
    auto* clock = new QTimer(bar);
    connect(clock, &QTimer::timeout, this, &frmMain::updateClock);
    clock->start(1000);
    updateClock();
}

frmMain::~frmMain()
{
    // The child screens close while this window is taken down; the menu bar
    // they would update is gone by then.
    disconnect(area_, nullptr, this, nullptr);
}

void frmMain::load()
{
    const QRect bounds = onScreen(Twips::rect(geometrySetting("MainLeft", 1000), geometrySetting("MainTop", 1000),
                                              geometrySetting("MainWidth", 6500), geometrySetting("MainHeight", 6500)));
    // The place is the frame's, so the title bar stays on the screen too.
    resize(bounds.size());
    move(bounds.topLeft());
    setWindowState(Qt::WindowMaximized);
    showMainMenu();
}

void frmMain::showMainMenu()
{
    Forms::show<frmCont>();
}

void frmMain::updateClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale german(QLocale::German, QLocale::Germany);
    date_->setText(german.toString(now.date(), QStringLiteral("dd.MM.yyyy")));
    time_->setText(german.toString(now.time(), QStringLiteral("HH:mm")));
}

void frmMain::showQuickSearch()
{
    Forms::show<QuickSearchWindow>()->focusSearchField();
}

void frmMain::updateMenuBar()
{
    QList<QAction*> wanted;
    if (QMdiSubWindow* sub = area_->activeSubWindow())
        if (auto* form = qobject_cast<Form*>(sub->widget()))
            wanted = form->menuActions();
    if (wanted.isEmpty())
        wanted = {mnuViewTrelvik_};
    wanted.append(mnuSearch_);
    if (menuBar()->actions() == wanted)
        return;
    menuBar()->clear();
    menuBar()->addActions(wanted);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // The child screens close first, each with its own closing step; none
    // of them brings another one back meanwhile.
    closing_ = true;
    area_->closeAllSubWindows();
    closing_ = false;
    event->accept();
}

void frmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A separate window that outlived the closed main window may bring it
    // back with a list: the main menu comes back with it, underneath.
    if (!Forms::isLoaded<frmCont>() && !Forms::isEnding())
        showMainMenu();
}
