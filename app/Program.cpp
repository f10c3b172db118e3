#include "app/Program.h"
#include <QApplication>
#include <QMainWindow>

namespace Program {
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.show();
    return app.exec();
}
}
