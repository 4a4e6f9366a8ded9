#include "ui/application_setup.h"
#include "ui/form5.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tavelin::PrepareApplication(app);
    tavelin::Form5 window;
    window.show();
    return app.exec();
}
