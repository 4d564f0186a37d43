#include "app/application.h"
#include "app/module1.h"

int main(int argc, char** argv)
{
    LumenoApplication app(argc, argv);
    Module1::startup();
    return app.exec();
}
