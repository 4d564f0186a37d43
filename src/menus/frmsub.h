#pragma once

#include "toolkit/form.h"

class QAction;
class QLabel;
class QPushButton;

// The category menu: lays out and labels the subject buttons of the
// category named by categoryCode when it loads, as the table of category
// menus gives them.
class frmsub : public Form {
    Q_OBJECT
public:
    static const WindowDescription window;
    frmsub();

    // Shows the category menu for a category; a menu still loaded for
    // another category is built afresh.
    static void showFor(const QString& categoryCode);

    void load() override;
    void unloading() override;
    QList<QAction*> menuActions() override;

    // The small-button layout: the four headings at one height; the
    // large-button layout: "Zurück" below the large buttons.
    void On16Button();
    void On9Button();

    QString builtFor() const { return builtFor_; }

private:
    void subjectClicked(int number);
    void emergencyClicked();
    void returnToMainMenu();

    QPushButton* btn_[26] = {};  // btn_1 .. btn_25
    QLabel* lblCat_[5] = {};     // lblCat1 .. lblCat4
    QLabel* lblTitle_;
    QPushButton* Command1_;
    QPushButton* Command2_;
    QPushButton* Command3_;
    QAction* mnuclose_;
    QString builtFor_;
};
