#pragma once

#include "toolkit/form.h"

class QLabel;
class RecordGrid;
class RecordSource;

// The dialing codes between Germany and every country, in one direction:
// from Germany abroad for the type code "G", else from abroad to Germany.
class frmVor : public Form {
    Q_OBJECT
public:
    static const WindowDescription window;
    frmVor();

    // Shows the codes in the direction the shared type code asks for; a
    // screen already open for the other direction reloads.
    static void showForRequest();

    void load() override;

private:
    void showDirection(bool fromGermanyAbroad);

    bool fromGermany_ = false;

    RecordSource* datPrimaryRS_;
    QLabel* Label1_;
    RecordGrid* MSFlexGrid1_;
};
