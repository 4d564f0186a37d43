#pragma once

#include <QApplication>
#include <QIcon>

// The program's application object: the classic default font, and no
// failure of a handler ever ends the program: it is shown and the program
// carries on.
class LumenoApplication : public QApplication {
public:
    LumenoApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
    static QIcon programIcon();
};
