#include "Gallery.h"

#include "app/Routes.h"
#include "core/app/MainWindow.h"
#include "core/app/MyApp.h"
#include "core/nav/Navigator.h"
#include "core/net/Http.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/pages/PlaceholderPage.h"
#include "support/AppFixture.h"
#include "support/SampleReply.h"
#include "support/SignedIn.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QPointer>
#include <QScrollArea>
#include <QTest>
#include <QWidget>

namespace gallery {

namespace {

QList<Shot> &table()
{
    static QList<Shot> all;
    return all;
}

// Every sample reply scripted on the fake: <endpoint>/<option>.json answers that operation
// ("_.json": the form without an option); later pages of a listing keep to its first page.
void scriptSampleReplies(testsupport::FakeService &fake, const Stage::Revise &revise)
{
    const QDir data(QStringLiteral(VORNA_SAMPLE_DATA_DIR));
    QDirIterator it(data.path(), {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = data.relativeFilePath(it.next());
        const QStringList parts = file.split(u'/');
        if (parts.size() != 2 || parts[1].contains(QStringLiteral("_page")))
            continue;
        QString option = parts[1].chopped(5);
        if (option == u"_")
            option.clear();
        const QJsonObject body = testsupport::sampleReply(file, fake.baseUrl());
        fake.reply(parts[0], option, revise ? revise(body) : body);
    }
    // The pictures that replies point at, as the sample service serves them.
    QDirIterator pictures(data.filePath(QStringLiteral("images")), {QStringLiteral("*.png")}, QDir::Files);
    while (pictures.hasNext()) {
        QFile file(pictures.next());
        if (file.open(QIODevice::ReadOnly))
            fake.script(QStringLiteral("images/") + QFileInfo(file).fileName(), QString(),
                        testsupport::FakeReply::raw(file.readAll(), 200, "image/png"));
    }
}

} // namespace

Area::Area(const char *area, std::initializer_list<std::pair<const char *, std::function<void(Stage &)>>> shots)
{
    for (const auto &[name, open] : shots)
        table().append({QString::fromLatin1(area), QString::fromLatin1(name), open});
}

const QList<Shot> &shots()
{
    // Static tables fill in no set order: the areas come in the order of the client's areas.
    static const QList<Shot> sorted = [] {
        static const QStringList order{
            QStringLiteral("core"),         QStringLiteral("dialogs"),     QStringLiteral("account"),
            QStringLiteral("shell"),        QStringLiteral("items"),       QStringLiteral("formula"),
            QStringLiteral("dailyCosting"), QStringLiteral("rapier"),      QStringLiteral("warping"),
            QStringLiteral("costing"),      QStringLiteral("bookMasters"), QStringLiteral("books"),
            QStringLiteral("filters"),      QStringLiteral("yarnStock"),   QStringLiteral("beamStock"),
            QStringLiteral("jobCards"),     QStringLiteral("jobWork"),     QStringLiteral("efficiency"),
            QStringLiteral("sales"),        QStringLiteral("labour"),      QStringLiteral("expenses"),
            QStringLiteral("masters"),      QStringLiteral("users"),       QStringLiteral("reports"),
            QStringLiteral("help")};
        QList<Shot> all = table();
        std::stable_sort(all.begin(), all.end(), [](const Shot &a, const Shot &b) {
            const auto rank = [](const QString &area) {
                const qsizetype i = order.indexOf(area);
                return i < 0 ? order.size() : i;
            };
            return rank(a.area) != rank(b.area) ? rank(a.area) < rank(b.area) : false;
        });
        return all;
    }();
    return sorted;
}

Stage::Stage(const Revise &revise)
{
    static const bool routes = [] {
        app::registerRoutes();
        return true;
    }();
    Q_UNUSED(routes);
    m_fixture = std::make_unique<testsupport::AppFixture>();
    testsupport::storeSignedInSession(QStringLiteral("1"));
    // The current unit is the first of the sample's units, by its name and khata type.
    const QJsonObject unit = sampleRow(QStringLiteral("users/getUnits.json"));
    core::AppPreferences::setUnitName(unit.value(QStringLiteral("name")).toString());
    core::AppPreferences::setKhataName(unit.value(QStringLiteral("khata_type_name")).toString());
    scriptSampleReplies(m_fixture->fake(), revise);
}

Stage::~Stage() = default;

void Stage::page(QWidget *page)
{
    m_fixture->open(page);
    m_fixture->app().window()->resize(kWidth, kHeight);
    settle();
}

void Stage::pushed(QWidget *page)
{
    this->page(new core::ui::PlaceholderPage(QStringLiteral("Dashboard")));
    m_fixture->nav()->push(page);
    settle();
}

void Stage::dialog(QWidget *opener, QWidget *dialog, bool barrierDismissible)
{
    page(opener);
    core::ui::showSafeDialog(opener, dialog, barrierDismissible);
    settle();
}

void Stage::start()
{
    m_fixture->start();
    m_fixture->app().window()->resize(kWidth, kHeight);
    settle();
}

QWidget *Stage::waitForTop(const QString &objectName)
{
    if (!m_fixture->waitForTop(objectName))
        return nullptr;
    settle();
    return m_fixture->top();
}

void Stage::tap(const QString &objectName)
{
    QWidget *top = m_fixture->top();
    if (!top)
        return;
    // As a user does, the forms are scrolled to bring the widget into view before the tap, and
    // after it, so that what the tap adds next to it (a form's new row over its "Add More") shows.
    const auto bringIntoView = [](QWidget *w) {
        for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
            if (auto *area = qobject_cast<QScrollArea *>(p))
                area->ensureWidgetVisible(w, 0, 0);
    };
    for (QWidget *w : top->findChildren<QWidget *>(objectName)) {
        if (w->isVisibleTo(top) && w->isEnabled()) {
            bringIntoView(w);
            QApplication::processEvents();
            const QPointer<QWidget> tapped(w);
            QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
            settle();
            if (tapped && tapped->isVisible())
                bringIntoView(tapped);
            break;
        }
    }
    settle();
}

void Stage::settle()
{
    // Durations are scaled down: a short wait covers entrance animations and debounces; then
    // wait for the requests in flight to end (those without the loader too: a pull, a later
    // page), and for the requests their answers send in turn.
    QTest::qWait(120);
    const auto idle = [] { return core::http::inFlight() == 0 && !core::ui::LoaderController::instance().isLoading(); };
    (void)QTest::qWaitFor(idle, 3000);
    int seen = m_fixture->fake().count();
    for (int i = 0; i < 10; ++i) {
        QTest::qWait(60);
        (void)QTest::qWaitFor(idle, 3000);
        const int now = m_fixture->fake().count();
        if (now == seen && idle())
            break;
        seen = now;
    }
    QApplication::processEvents();
}

QImage Stage::grab()
{
    QWidget *w = m_fixture->app().window();
    return w->grab().toImage();
}

QJsonObject sampleRow(const QString &file, int index)
{
    return testsupport::sampleReply(file, QString()).value(QStringLiteral("arrData")).toArray().at(index).toObject();
}

QImage take(const Shot &shot, const std::function<void(Stage &)> &inspect)
{
    Stage stage;
    shot.open(stage);
    if (!stage.fixture().top())
        return QImage();
    QImage image = stage.grab();
    if (inspect)
        inspect(stage);
    return image;
}

} // namespace gallery
