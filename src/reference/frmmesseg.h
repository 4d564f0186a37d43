#pragma once

#include "toolkit/form.h"

class QLabel;

// The trade-fair organisers, one at a time, stepped through with the
// navigation bar.
class frmMesseg : public Form {
    Q_OBJECT
public:
    static const WindowDescription window;
    frmMesseg();

    void load() override;

private:
    QList<QLabel*> captions_;
};
