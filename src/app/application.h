#pragma once

#include <QApplication>

// The program's application object: its name, the classic default font and
// the program icon.
class LumenoApplication : public QApplication {
public:
    LumenoApplication(int& argc, char** argv);
};
