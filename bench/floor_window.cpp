// The floor of the start-up and memory figures: a bare QWidget window of the client's size. It
// links Qt Widgets only and reports its first frame on stderr, as the client does under
// QT_LOGGING_RULES="vorna.nav.debug=true"; with the argument "resident" it prints its resident
// memory once settled and ends instead (with "--by-mapping" as well, every mapping's share).
#include "ResidentMemory.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class Window : public QWidget
{
protected:
    bool event(QEvent *e) override
    {
        const bool firstPaint = !m_painted && e->type() == QEvent::Paint;
        const bool handled = QWidget::event(e);
        if (firstPaint) {
            m_painted = true;
            // Told once the frame is flushed, as the client tells it.
            QTimer::singleShot(0, this, [] {
                std::fputs("first frame\n", stderr);
                std::fflush(stderr);
            });
        }
        return handled;
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Window w;
    w.setWindowTitle(QStringLiteral("Vorna"));
    w.resize(1024, 700);
    w.show();
    if (app.arguments().value(1) == QLatin1String("resident"))
        bench::printResidentAfterSettling(app.arguments().contains(QLatin1String("--by-mapping")));
    return app.exec();
}
