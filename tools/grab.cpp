// Saves a picture of the whole X display: the screenshot target runs the real
// program under Xvfb and then this.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        QTextStream(stderr) << "usage: qovinfc-grab FILE.png\n";
        return 64;
    }
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(0);
    return picture.save(app.arguments().at(1), "PNG") ? 0 : 1;
}
