/*
 * With the single argument --check, it runs Module1::check under a plain QCoreApplication and
 * returns that result as the exit code. Otherwise it starts the full application and its event
 * loop.
 */
#include "app/application.h"
#include "app/module1.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    if (argc == 2 && qstrcmp(argv[1], "--check") == 0) {
        QCoreApplication app(argc, argv);
        return Module1::check();
    }
    LumenoApplication app(argc, argv);
    Module1::startup();
    return app.exec();
}
