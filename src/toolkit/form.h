#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "toolkit/look.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;

// How a screen's window looks: its name (the class name), title, size in
// twips (the design size of a child, the client area of a window), where a
// window opens, its colour and background picture.
struct WindowDescription {
    enum Placement { SystemPlaced, At, Centred };
    const char* name;
    const char* title = "";
    bool child = false;  // a child lives maximised in the main window
    int width = 0;
    int height = 0;
    Placement placement = SystemPlaced;
    int left = 0;  // with At
    int top = 0;
    quint32 backColor = Look::noColor;
    // A file under the program folder, e.g. "\\graphics\\background.ppm".
    const char* picture = nullptr;
};

// One screen of the program. A screen is either not loaded, or loaded and
// visible or hidden. Child screens live maximised in the main window's MDI
// area; every other screen is a fixed-size window of its own.
class Form : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Child, Window };

    // name: the screen's class name (its objectName); size: the design size
    // (a child) or the client area (a window), in twips.
    Form(const QString& name, Kind kind, int widthTwips, int heightTwips);
    explicit Form(const WindowDescription& description);

    Kind kind() const { return kind_; }
    // The size the screen is laid out for, in pixels (a child may be shown
    // larger); a restored child's frame holds it at this size.
    QSize designSize() const { return designSize_; }
    QSize sizeHint() const override { return designSize_; }

    // The load step: runs once when the screen is shown while not loaded.
    virtual void load() {}
    // The closing step: runs once when the screen is unloaded, whichever way.
    virtual void unloading() {}
    // The menu bar of a child screen; empty when it has none of its own.
    virtual QList<QAction*> menuActions() { return {}; }

    // Places a window screen on the desktop (twips), or centres it.
    void placeAt(int leftTwips, int topTwips);
    void centre();
    void setBackgroundPicture(const QString& composedPath);

    // The background picture as read, before it is fitted to the screen.
    const QImage& backgroundPicture() const { return background_; }
    QMdiSubWindow* subWindow() const { return subWindow_; }
    bool isUnloading() const { return unloading_; }

signals:
    // Emitted after the load step: record sources open now.
    void loadFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The keyboard: Tab and Shift+Tab in reading order, Enter presses the
    // focused or the default button, Esc the way back (Keyboard::backButton).
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class FormsAccess;
    Kind kind_;
    QSize designSize_;
    QImage background_;
    QImage scaledBackground_;  // background_ at the screen's size
    QMdiSubWindow* subWindow_ = nullptr;
    // The control of the screen that had the focus last; it has it again
    // when the screen comes to the front.
    QPointer<QWidget> lastFocus_;
    bool unloading_ = false;
};

// The lifecycle of all screens: one loaded instance per screen class.
namespace Forms {

// A picture file of the program folder, read and decoded once per run: the
// screens share one copy.
QImage picture(const QString& composedPath);
// A picture file of the program folder, read afresh. One that is missing
// or broken gives a null image and is told once per run, naming the file.
QImage readPicture(const QString& composedPath);

void setMdiArea(QMdiArea* area);
QMdiArea* mdiArea();

Form* find(const QString& name);
void show(Form* form);
void hide(Form* form);
void unload(Form* form);
// Puts a loaded screen away without its closing step.
void discard(Form* form);
// Ends the program at once: no further closing step runs.
void endProgram();
bool isEnding();
// Destroys every loaded screen without their closing steps (tests).
void unloadAllSilently();

// Loads the screen if needed (its load step runs once), then shows it.
void loadAndShow(Form* fresh);

template <class T> T* instance()
{
    return qobject_cast<T*>(find(QString::fromLatin1(T::staticMetaObject.className())));
}

template <class T> bool isLoaded()
{
    return instance<T>() != nullptr;
}

template <class T> T* show()
{
    if (T* loaded = instance<T>()) {
        show(loaded);
        return loaded;
    }
    T* fresh = new T;
    loadAndShow(fresh);
    return fresh;
}

}  // namespace Forms
