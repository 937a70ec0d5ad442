// The floor of the start-up figure: a bare QWidget window of the client's size that reports its
// first frame on stderr, as the client does under QT_LOGGING_RULES="vorna.nav.debug=true".
#include <QApplication>
#include <QEvent>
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
            std::fputs("first frame\n", stderr);
            std::fflush(stderr);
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
    return app.exec();
}
