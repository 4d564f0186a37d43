#pragma once

#include "toolkit/form.h"

class QLabel;

// The German embassies abroad, one at a time, stepped through with the
// navigation bar.
class frmGerem : public Form {
    Q_OBJECT
public:
    static const WindowDescription window;
    frmGerem();

    void load() override;

private:
    QList<QLabel*> captions_;
};
