#include "toolkit/form.h"

#include "base/names.h"
#include "base/paths.h"
#include "base/state.h"
#include "toolkit/keyboard.h"
#include "toolkit/messagebox.h"
#include "toolkit/picturefile.h"
#include "toolkit/pointer.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>

#include <algorithm>

namespace {

QPointer<QMdiArea> area;
QHash<QString, QPointer<Form>> loaded;
bool ending = false;

}  // namespace

class FormsAccess {
public:
    static void setSubWindow(Form* f, QMdiSubWindow* s) { f->subWindow_ = s; }
    static void setLastFocus(Form* f, QWidget* w) { f->lastFocus_ = w; }
    static QWidget* lastFocus(const Form* f) { return f->lastFocus_; }
    static bool beginUnload(Form* f)
    {
        if (f->unloading_)
            return false;
        f->unloading_ = true;
        return true;
    }
};

Form::Form(const QString& name, Kind kind, int widthTwips, int heightTwips)
    : kind_(kind), designSize_(Twips::size(widthTwips, heightTwips))
{
    setObjectName(name);
    if (kind_ == Kind::Window) {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                       | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        setFixedSize(designSize_);
        setAttribute(Qt::WA_DeleteOnClose);
    } else {
        // Never smaller than designed: in a smaller main window the area scrolls.
        setMinimumSize(designSize_);
        resize(designSize_);
    }
}

Form::Form(const WindowDescription& description)
    : Form(QString::fromLatin1(description.name), description.child ? Kind::Child : Kind::Window, description.width, description.height)
{
    setWindowTitle(QString::fromUtf8(description.title));
    if (description.backColor != Look::noColor)
        Look::setBackColor(this, description.backColor);
    if (description.picture)
        setBackgroundPicture(state().programFolder + QString::fromLatin1(description.picture));
    if (description.placement == WindowDescription::At)
        placeAt(description.left, description.top);
    else if (description.placement == WindowDescription::Centred)
        centre();
}

void Form::placeAt(int leftTwips, int topTwips)
{
    move(Twips::point(leftTwips, topTwips));
}

void Form::centre()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame(QPoint(0, 0), size());
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void Form::setBackgroundPicture(const QString& composedPath)
{
    background_ = Forms::picture(composedPath);
    scaledBackground_ = QImage();
    update();
}

void Form::paintEvent(QPaintEvent* event)
{
    if (background_.isNull()) {
        QWidget::paintEvent(event);
        return;
    }
    // Scaled once per size to the screen's pixels, then only the exposed
    // part is drawn.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (scaledBackground_.size() != pixels) {
        scaledBackground_ = PictureFile::scaled(background_, pixels);
        scaledBackground_.setDevicePixelRatio(ratio);
    }
    const QRectF exposed = event->rect();
    QPainter painter(this);
    painter.drawImage(exposed, scaledBackground_,
                      QRectF(exposed.topLeft() * ratio, exposed.size() * ratio));
}

void Form::closeEvent(QCloseEvent* event)
{
    if (!ending && FormsAccess::beginUnload(this)) {
        unloading();
        loaded.remove(objectName());
    }
    event->accept();
}

bool Form::focusNextPrevChild(bool next)
{
    QWidget* to = Keyboard::neighbour(this, focusWidget(), next);
    if (!to)
        return false;
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void Form::keyPressEvent(QKeyEvent* event)
{
    QAbstractButton* press = nullptr;
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        press = Keyboard::backButton(this);
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        press = qobject_cast<QAbstractButton*>(focusWidget());
        if (!press || !isAncestorOf(press))
            press = Keyboard::defaultButton(this);
    }
    if (!press) {
        QWidget::keyPressEvent(event);
        return;
    }
    press->click();
}

namespace {

// While screens are shown, hidden or closed, the window system moves the
// focus on its own; those moves are not the user's.
int screensMoving = 0;
struct ScreensMoving {
    ScreensMoving() { ++screensMoving; }
    ~ScreensMoving() { --screensMoving; }
    ScreensMoving(const ScreensMoving&) = delete;
    ScreensMoving& operator=(const ScreensMoving&) = delete;
};

// Each screen keeps the control of its own that the user gave the focus last.
void followFocus()
{
    static bool following = false;
    if (following || !qApp)
        return;
    following = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
        if (screensMoving)
            return;
        for (QWidget* w = now; w; w = w->parentWidget()) {
            if (auto* form = qobject_cast<Form*>(w)) {
                FormsAccess::setLastFocus(form, now);
                return;
            }
        }
    });
}

// A screen brought to the front names its controls for screen readers and
// gives the focus back to the control the user left it on, or else to its
// first control.
void readyForKeyboard(Form* form, QWidget* hadFocus)
{
    Keyboard::nameControls(form);
    const QList<QWidget*> order = Keyboard::tabOrder(form);
    const bool canHaveIt = hadFocus && std::any_of(order.cbegin(), order.cend(), [hadFocus](const QWidget* stop) {
        return stop == hadFocus || stop->isAncestorOf(hadFocus);
    });
    QWidget* wanted = canHaveIt ? hadFocus : order.value(0);
    if (wanted)
        wanted->setFocus(Qt::TabFocusReason);
}

}  // namespace

namespace Forms {

QImage readPicture(const QString& composedPath)
{
    const QString file = Paths::resolve(composedPath);
    QImage image = PictureFile::readForScreens(file);
    static QSet<QString> told;
    if (image.isNull() && !told.contains(file)) {
        told.insert(file);
        MousePointer::set(MousePointer::Default);
        MessageBoxes::instance().own(
            {QStringLiteral("Das Bild „%1“ lässt sich nicht lesen; es fehlt oder ist beschädigt. "
                            "Die Angaben erscheinen ohne das Bild.")
                 .arg(QDir::toNativeSeparators(file)),
             Msg::OKOnly | Msg::Exclamation, QString::fromLatin1(Names::applicationTitle)});
    }
    return image;
}

QImage picture(const QString& composedPath)
{
    static QHash<QString, QImage> decoded;
    const QString file = Paths::resolve(composedPath);
    auto it = decoded.find(file);
    if (it == decoded.end())
        it = decoded.insert(file, readPicture(composedPath));
    return *it;
}

void setMdiArea(QMdiArea* a)
{
    area = a;
}

QMdiArea* mdiArea()
{
    return area;
}

Form* find(const QString& name)
{
    auto it = loaded.find(name);
    if (it == loaded.end())
        return nullptr;
    if (it->isNull() || (*it)->isUnloading()) {
        loaded.erase(it);
        return nullptr;
    }
    return *it;
}

void loadAndShow(Form* form)
{
    const ScreensMoving moving;
    loaded.insert(form->objectName(), form);
    if (form->kind() == Form::Kind::Child && area) {
        // The frame is added to the area before it holds the screen and has
        // its title: the area lays out an untitled frame cheaply, where a
        // titled one measures its title again and again.
        auto* sub = new QMdiSubWindow;
        sub->setAttribute(Qt::WA_DeleteOnClose);
        area->addSubWindow(sub);
        sub->setWidget(form);
        // Restored from maximised, the frame shows the screen at its design
        // size, in the area's top left corner.
        sub->setGeometry(QRect(QPoint(0, 0), sub->sizeHint()));
        sub->setWindowTitle(form->windowTitle());
        QObject::connect(form, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
        FormsAccess::setSubWindow(form, sub);
    }
    form->load();
    if (loaded.value(form->objectName()) == form)
        show(form);
    emit form->loadFinished();
}

void show(Form* form)
{
    followFocus();
    const ScreensMoving moving;
    // Showing moves the focus on its own; the control to come back to is
    // the one that had it before.
    const QPointer<QWidget> hadFocus = FormsAccess::lastFocus(form);
    if (QMdiSubWindow* sub = form->subWindow()) {
        // Showing a child shows the frame that holds it, in front of the
        // separate windows.
        QWidget* frame = area ? area->window() : nullptr;
        if (frame && !frame->isVisible())
            frame->showMaximized();
        form->show();
        sub->showMaximized();
        if (area)
            area->setActiveSubWindow(sub);
        if (frame) {
            frame->raise();
            frame->activateWindow();
        }
    } else {
        form->show();
        form->raise();
        form->activateWindow();
    }
    readyForKeyboard(form, hadFocus);
}

namespace {

// Child screens live maximised: the one that comes to the front stays so.
void maximiseFrontChild()
{
    if (!area)
        return;
    const QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
        if ((*it)->isVisible()) {
            (*it)->showMaximized();
            area->setActiveSubWindow(*it);
            return;
        }
    }
}

}  // namespace

void hide(Form* form)
{
    const ScreensMoving moving;
    if (QMdiSubWindow* sub = form->subWindow()) {
        sub->hide();
        maximiseFrontChild();
    } else {
        form->hide();
    }
}

void unload(Form* form)
{
    if (!form)
        return;
    const ScreensMoving moving;
    if (QMdiSubWindow* sub = form->subWindow()) {
        sub->close();
        maximiseFrontChild();
    } else {
        form->close();
    }
}

void discard(Form* form)
{
    if (!form)
        return;
    FormsAccess::beginUnload(form);
    loaded.remove(form->objectName());
    if (QMdiSubWindow* sub = form->subWindow()) {
        sub->hide();
        sub->deleteLater();
    } else {
        form->hide();
        form->deleteLater();
    }
}

void endProgram()
{
    ending = true;
    QCoreApplication::exit(0);
}

bool isEnding()
{
    return ending;
}

void unloadAllSilently()
{
    ending = false;
    const auto forms = loaded.values();
    loaded.clear();
    for (const QPointer<Form>& f : forms) {
        if (!f)
            continue;
        if (QMdiSubWindow* sub = f->subWindow())
            delete sub;
        else
            delete f.data();
    }
}

}  // namespace Forms
