#pragma once

#include "toolkit/form.h"

// The four screens that show a reference table as a picture. They share
// one class and differ only in their row of the picture-screen table;
// each is a screen of its own name, loaded and closed on its own.
class PictureScreen : public Form {
    Q_OBJECT
protected:
    // name: the screen's row in the table.
    explicit PictureScreen(const char* name);
};

// Currency rates.
class frmCurr : public PictureScreen {
    Q_OBJECT
public:
    frmCurr() : PictureScreen("frmCurr") {}
};

// Telephone charges.
class frmDialCost : public PictureScreen {
    Q_OBJECT
public:
    frmDialCost() : PictureScreen("frmDialCost") {}
};

// Clothing sizes.
class frmCloth : public PictureScreen {
    Q_OBJECT
public:
    frmCloth() : PictureScreen("frmCloth") {}
};

// Shoe sizes.
class frmShoes : public PictureScreen {
    Q_OBJECT
public:
    frmShoes() : PictureScreen("frmShoes") {}
};
