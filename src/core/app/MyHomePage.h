#pragma once

#include <QPixmap>
#include <QSize>
#include <QWidget>

namespace core {

// The splash screen: records the machine's identity, then after 3 seconds replaces itself with
// the screen the stored session calls for.
class MyHomePage : public QWidget
{
    Q_OBJECT
public:
    explicit MyHomePage(QWidget *parent = nullptr);
    ~MyHomePage() override;

    enum class Route { Login, UpdateInfo, Unit, Dashboard };
    // Decides the route from the store (clearing what the rules say) without navigating.
    static Route decideRoute();
    static bool verifyTokenValidity(const QString &token);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void checkFirstRun();
    void startTimer();
    void getDeviceID();
    void getAppVersion();
    void checkIfAppWasTerminated();
    void navigate(Route route);

    // The logo decoded at the size it is drawn, for the box it was decoded for.
    QPixmap m_logo;
    QSize m_logoBox;
    bool m_routed = false;
};

} // namespace core
