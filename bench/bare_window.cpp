// The yardstick for the idle cost of the main window: a bare Qt window of the
// same size with a menu bar, a label, a text box and an empty 10 ms timer.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.menuBar()->addMenu(QStringLiteral("OPTION"))->addAction(QStringLiteral("item"));
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    auto* label = new QLabel(QStringLiteral("label"), client);
    label->setGeometry(48, 0, 153, 57);
    auto* text = new QPlainTextEdit(QStringLiteral("<body>"), client);
    text->setGeometry(0, 160, 345, 41);
    window.setFixedSize(348, window.menuBar()->sizeHint().height() + 217);

    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [] {});
    timer.start(10);

    window.show();
    return app.exec();
}
