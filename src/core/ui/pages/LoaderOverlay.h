#pragma once

#include <QWidget>

namespace core::ui {

class LoaderController;

// The loader overlay: a transparent area that takes the pointer, with the animated blocks in its
// centre. Hidden, it takes no space and catches nothing.
class LoaderOverlay : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Screen, Menu }; // margin 140 around the image, or 100 for menus and dialogs

    explicit LoaderOverlay(QWidget *parent, Kind kind = Kind::Screen);
    void setLoading(bool loading);
    // Follows the shared loading flag, or the flag of a loader scope.
    void followSharedLoader();
    void follow(LoaderController &controller);

protected:
    void paintEvent(QPaintEvent *) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *) override;

private:
    // The 80 x 80 square of the blocks, in the middle.
    QRect blocks() const;

    Kind m_kind;
    int m_phase = 0;
    int m_timer = 0;
};

// Loader overlays over `parent`.
LoaderOverlay *loaderOver(QWidget *parent);
LoaderOverlay *menuLoaderOver(QWidget *parent);

} // namespace core::ui
