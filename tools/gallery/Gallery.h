#pragma once

#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace testsupport {
class AppFixture;
}

namespace gallery {

// One run of the client for one picture: a fresh environment with a signed-in session (user
// "77", company "12", unit "1"), the window at the gallery's size, and a FakeService that answers
// every operation from the sample replies (tools/sample-service/data), as the sample service does.
class Stage
{
public:
    // `revise`, when given, changes each sample reply before it is scripted.
    using Revise = std::function<QJsonObject(const QJsonObject &)>;
    explicit Stage(const Revise &revise = {});
    ~Stage();

    testsupport::AppFixture &fixture() { return *m_fixture; }

    // Opens `page` as the only route.
    void page(QWidget *page);
    // Opens a placeholder dashboard and pushes `page` over it, as a screen opened from the shell.
    void pushed(QWidget *page);
    // Opens `opener` as the only route and then `dialog` over it as a pop-up route.
    void dialog(QWidget *opener, QWidget *dialog, bool barrierDismissible = true);
    // Opens the window from the splash screen, as a run does.
    void start();
    // The top route once it is named `objectName` (waits for it); null when it does not come.
    QWidget *waitForTop(const QString &objectName);

    // Taps the shown widget `objectName` of the top route in its middle, as a user does, and lets
    // the screen settle (a form's "Add More", a list's row); nothing when none is shown.
    void tap(const QString &objectName);

    // Lets the screen settle: its requests answered, the loader down, animations ended.
    void settle();
    // The window as it shows now.
    QImage grab();

private:
    std::unique_ptr<testsupport::AppFixture> m_fixture;
};

// One picture of the gallery: `open` brings the screen or dialog up on the stage.
struct Shot
{
    QString area;
    QString name; // the screen's class, with a state after a space where one class has several pictures
    std::function<void(Stage &)> open;
};

// An area's table of shots (tools/gallery/<area>.cpp): a static `gallery::Area` adds them.
struct Area
{
    Area(const char *area, std::initializer_list<std::pair<const char *, std::function<void(Stage &)>>> shots);
};

// Every shot, area by area in the order of the areas' files, each table in its own order.
const QList<Shot> &shots();

// Runs a shot on a fresh stage and returns its picture (null when the screen did not come up);
// `inspect`, when given, then looks at the stage before it goes.
QImage take(const Shot &shot, const std::function<void(Stage &)> &inspect = {});

// Row `index` of the "arrData" of a sample reply (e.g. "users/getUsersListing.json"), for the
// screens that open on a row of a listing.
QJsonObject sampleRow(const QString &file, int index = 0);

// The window size of the pictures.
constexpr int kWidth = 1280;
constexpr int kHeight = 800;

} // namespace gallery
