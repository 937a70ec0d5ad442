#pragma once

#include <QWidget>

namespace core::ui {
class LoaderOverlay;
} // namespace core::ui

namespace core {

class Navigator;

// The one window of the client: the navigator's routes and, above them, the shared loader.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    Navigator *navigator() const { return m_navigator; }

Q_SIGNALS:
    // The window's first frame is painted whole (its paint has returned to the event loop).
    void firstFrameShown();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_painted = false;
    Navigator *m_navigator;
    ui::LoaderOverlay *m_loader;
};

} // namespace core
