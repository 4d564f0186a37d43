#pragma once

#include <QWidget>

// The splash screen shown while the program starts.
class frmSplash2 : public QWidget {
    Q_OBJECT
public:
    frmSplash2();
    void showAndPaint();
};
