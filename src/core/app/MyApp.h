#pragma once

#include <QObject>

namespace core {

class MainWindow;

// The application object: the window's set-up, the global keyboard handling and the home screen.
class MyApp : public QObject
{
    Q_OBJECT
public:
    explicit MyApp(QObject *parent = nullptr);
    ~MyApp() override;

    MainWindow *window() const { return m_window; }
    // Opens the window with the splash screen as its home.
    void start();
    // The process-wide key handling of a run (Escape goes back, the global shortcuts); start()
    // installs it, and the end of the run removes it.
    void listenToKeys();

private:
    void setWindowFrame();

    MainWindow *m_window;
};

} // namespace core
