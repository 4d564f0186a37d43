#pragma once

#include <QMainWindow>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;

// The main window: the frame that holds the main menu, the category menu
// and the results screen.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    frmMain();
    ~frmMain() override;

    // The load step: geometry from the settings, then the main menu.
    void load();
    // Shows the main menu, loading it first if needed.
    void showMainMenu();

    QMdiArea* mdiArea() const { return area_; }
    // True while the window closes its child screens.
    bool isClosing() const { return closing_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void updateMenuBar();
    void updateClock();
    void showQuickSearch();

    QMdiArea* area_;
    QAction* mnuViewTrelvik_;
    QAction* mnuSearch_;
    QLabel* date_;
    QLabel* time_;
    bool closing_ = false;
};
