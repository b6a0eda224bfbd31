#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("KT7 Ladder Editor");
    window.setCentralWidget(new QLabel("KT7 Ladder Editor"));
    window.resize(1000, 700);
    window.show();
    return app.exec();
}
