#pragma once

#include "toolkit/form.h"

class QLabel;
class RecordSource;

// The German embassies abroad, one at a time, stepped through with the
// navigation bar.
class frmGerem : public Form {
    Q_OBJECT
public:
    static const WindowDescription window;
    frmGerem();

    void load() override;

private:
    RecordSource* datPrimaryRS_;
    QList<QLabel*> captions_;
};
