#include "ui/application_setup.h"
#include "ui/form5.h"
#include "ui/termination_signals.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tavelin::PrepareApplication(app);
    tavelin::Form5 window;
    // A kill, Ctrl+C or a closed terminal closes the window as "閉じる" does,
    // which saves the colours.
    tavelin::TerminationSignals termination([&window] { window.closeall_Click(); });
    window.show();
    return app.exec();
}
