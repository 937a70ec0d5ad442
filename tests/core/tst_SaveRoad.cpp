#include "core/api/Constant.h"
#include "core/api/FormMap.h"
#include "core/api/ListReload.h"
#include "core/api/ResponseEnvelope.h"
#include "core/api/SaveRoad.h"
#include "core/nav/Navigator.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "support/ScreenFixture.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

using namespace core;
using testsupport::FakeReply;

namespace {

struct SavedReplyModel : ResponseEnvelope
{
    static constexpr const char *modelName = "SavedReplyModel";
    QString entryId;
    void fromMap(const QJsonObject &o)
    {
        readEnvelope(o);
        entryId = o.value(QStringLiteral("entryId")).toString();
    }
};

enum class Shows { OwnLoader, SharedLoader, NoLoader };

// A form whose save goes on the save road: its own loader or the shared one or none, its button
// resting while the save is out, and a close after the save that reloads its opener's list.
class SavingForm : public QWidget
{
public:
    explicit SavingForm(Shows shows)
        : m_shows(shows)
    {
        save = new QPushButton(QStringLiteral("Save"), this);
        loader = new ui::LoaderOverlay(this);
        loader->setLoading(false);
    }

    void send(SaveEnd end, int *refreshes)
    {
        if (!gate.tryEnter())
            return;
        const FormMap form = FormBuilder("SaveEntryRequestModel")
                                 .add("option", QStringLiteral("saveEntry"))
                                 .add("name", QStringLiteral("Warp 40"))
                                 .required("sessionToken", QStringLiteral("tok"))
                                 .build();
        sendSave<SavedReplyModel>(this, form, gate, look(), closing(this, [refreshes] { ++*refreshes; }), end);
    }

    SaveLook look() const
    {
        switch (m_shows) {
        case Shows::OwnLoader:
            return SaveLook::own(loader, {save});
        case Shows::SharedLoader:
            return SaveLook::shared({save});
        case Shows::NoLoader:
            break;
        }
        return SaveLook::none({save});
    }

    SaveGate gate;
    QPushButton *save = nullptr;
    ui::LoaderOverlay *loader = nullptr;

private:
    Shows m_shows;
};

} // namespace

Q_DECLARE_METATYPE(Shows)
Q_DECLARE_METATYPE(core::SaveEnd)

class tst_SaveRoad : public QObject, private ScreenFixture
{
    Q_OBJECT

    // Whether the loader that the form's look names is up.
    static bool loaderUp(Shows shows, const SavingForm *form)
    {
        switch (shows) {
        case Shows::OwnLoader:
            return form->loader->isVisible();
        case Shows::SharedLoader:
            return ui::LoaderController::instance().isLoading();
        case Shows::NoLoader:
            break;
        }
        return false;
    }

private Q_SLOTS:
    void init() { QVERIFY(start()); }
    void cleanup() { stop(); }

    // Every end of a save: while it is out the button rests and only the loader the form names is
    // up; a success reloads the opener's list and closes the form with true; every other end
    // leaves the form open and usable, its gate released, and nothing reloaded.
    void everyEndOfASave_data()
    {
        QTest::addColumn<Shows>("shows");
        QTest::addColumn<SaveEnd>("end");
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("saved");
        const FakeReply ok = FakeReply::json({{"status", 1}, {"entryId", "7"}}).after(50);
        const FakeReply refused = FakeReply::json({{"status", 0}, {"message", "Name already exists"}}).after(50);
        const FakeReply broken = FakeReply::json({{"status", 1}}, 500).after(50);
        QTest::newRow("own loader, saved") << Shows::OwnLoader << SaveEnd::Release << ok << true;
        QTest::newRow("own loader, saved, gate finished") << Shows::OwnLoader << SaveEnd::Finish << ok << true;
        QTest::newRow("own loader, refused") << Shows::OwnLoader << SaveEnd::Finish << refused << false;
        QTest::newRow("own loader, http 500") << Shows::OwnLoader << SaveEnd::Release << broken << false;
        QTest::newRow("shared loader, saved") << Shows::SharedLoader << SaveEnd::Release << ok << true;
        QTest::newRow("shared loader, refused") << Shows::SharedLoader << SaveEnd::Release << refused << false;
        QTest::newRow("no loader, saved") << Shows::NoLoader << SaveEnd::Finish << ok << true;
        QTest::newRow("no loader, http 500") << Shows::NoLoader << SaveEnd::Finish << broken << false;
    }
    void everyEndOfASave()
    {
        QFETCH(Shows, shows);
        QFETCH(SaveEnd, end);
        QFETCH(FakeReply, reply);
        QFETCH(bool, saved);
        auto *form = new SavingForm(shows);
        QVariant popped;
        int pops = 0;
        nav->push(form, [&](const QVariant &v) {
            popped = v;
            ++pops;
        });
        QPointer<SavingForm> alive(form);
        int refreshes = 0;
        fake->script("users", "saveEntry", reply);

        form->send(end, &refreshes);
        QVERIFY(!form->save->isEnabled());
        QVERIFY(form->gate.busy());
        QCOMPARE(form->loader->isVisible(), shows == Shows::OwnLoader);
        QCOMPARE(ui::LoaderController::instance().isLoading(), shows == Shows::SharedLoader);
        QVERIFY(loaderUp(shows, form) == (shows != Shows::NoLoader));
        form->send(end, &refreshes); // a second press while the first is out sends nothing

        QVERIFY(fake->waitForRequest("saveEntry"));
        const testsupport::RecordedRequest sent = fake->last("saveEntry");
        QCOMPARE(sent.keys(), (QStringList{"option", "name", "sessionToken"}));
        QCOMPARE(sent.value("name"), QStringLiteral("Warp 40"));
        if (saved) {
            QTRY_COMPARE(pops, 1);
            QCOMPARE(popped, QVariant(true));
            QCOMPARE(refreshes, 1);
            QTRY_VERIFY(!alive);
        } else {
            QTRY_VERIFY(!form->gate.busy());
            QVERIFY(alive);
            QCOMPARE(pops, 0);
            QCOMPARE(refreshes, 0);
            QVERIFY(form->save->isEnabled());
            QVERIFY(!form->loader->isVisible());
            QVERIFY(nav->contains(form));
            // The form takes the next save.
            QVERIFY(form->gate.tryEnter());
            form->gate.release();
        }
        QTRY_VERIFY(!ui::LoaderController::instance().isLoading());
        QCOMPARE(fake->count("saveEntry"), 1);
    }

    // A success finishes the gate when the save says so: nothing passes after it, even once the
    // road has released it.
    void successFinishesTheGateWhenAsked_data()
    {
        QTest::addColumn<SaveEnd>("end");
        QTest::addColumn<bool>("finished");
        QTest::newRow("release") << SaveEnd::Release << false;
        QTest::newRow("finish") << SaveEnd::Finish << true;
    }
    void successFinishesTheGateWhenAsked()
    {
        QFETCH(SaveEnd, end);
        QFETCH(bool, finished);
        SaveGate gate;
        bool saved = false;
        Road<SavedReplyModel> road = saveRoad<SavedReplyModel>(
            gate, SaveLook::shared(), [&] { saved = true; }, end);
        QVERIFY(gate.tryEnter());
        QCOMPARE(road.gate, &gate);
        road.onSuccess(SavedReplyModel{});
        QVERIFY(saved);
        road.gate->release();
        QCOMPARE(gate.finished(), finished);
        QCOMPARE(gate.tryEnter(), !finished);
    }

    // The reply is handed to a success step that takes it.
    void successStepReadsTheReply()
    {
        SaveGate gate;
        QString entryId;
        auto road =
            saveRoad<SavedReplyModel>(gate, SaveLook::none(), [&](const SavedReplyModel &m) { entryId = m.entryId; });
        SavedReplyModel reply;
        reply.entryId = QStringLiteral("42");
        road.onSuccess(reply);
        QCOMPARE(entryId, QStringLiteral("42"));
    }

    // Closed while its save is out: the answer touches nothing of the form (no close step, no
    // refresh of its own), the lists on screen load again after a success, and the shared loader
    // is not left up.
    void formClosedWhileTheSaveIsOut_data()
    {
        QTest::addColumn<Shows>("shows");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("reloads");
        QTest::newRow("own loader, saved") << Shows::OwnLoader << 1 << 1;
        QTest::newRow("shared loader, saved") << Shows::SharedLoader << 1 << 1;
        QTest::newRow("shared loader, refused") << Shows::SharedLoader << 0 << 0;
        QTest::newRow("no loader, saved") << Shows::NoLoader << 1 << 1;
    }
    void formClosedWhileTheSaveIsOut()
    {
        QFETCH(Shows, shows);
        QFETCH(int, status);
        QFETCH(int, reloads);
        auto *form = new SavingForm(shows);
        int pops = 0;
        nav->push(form, [&](const QVariant &) { ++pops; });
        QPointer<SavingForm> alive(form);
        int refreshes = 0;
        QSignalSpy reloaded(&ListReload::instance(), &ListReload::requested);
        fake->script("users", "saveEntry", FakeReply::held(QJsonObject{{"status", status}, {"message", "late"}}));
        form->send(SaveEnd::Finish, &refreshes);
        QVERIFY(fake->waitForRequest("saveEntry"));
        nav->close(form);
        QCOMPARE(pops, 1);
        QTRY_VERIFY(!alive);
        QTRY_VERIFY(!ui::LoaderController::instance().isLoading());
        fake->answerHeld();
        QTRY_COMPARE(fake->heldCount(), 0);
        if (reloads > 0)
            QTRY_COMPARE(reloaded.count(), reloads);
        else
            QTest::qWait(50); // the answer reaches the client; nothing shows that it reloaded nothing
        QCOMPARE(reloaded.count(), reloads);
        QCOMPARE(refreshes, 0);
        QCOMPARE(pops, 1);
        QCOMPARE(nav->depth(), 0); // no message over a form that is gone
    }

    // The close step does nothing once its form is gone, and otherwise reloads first, then closes
    // with the value it was given.
    void closingStep_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("true") << QVariant(true);
        QTest::newRow("nothing") << QVariant();
    }
    void closingStep()
    {
        QFETCH(QVariant, value);
        auto *form = new QWidget;
        QStringList order;
        QVariant popped = QStringLiteral("unset");
        nav->push(form, [&](const QVariant &v) {
            order << QStringLiteral("closed");
            popped = v;
        });
        QPointer<QWidget> alive(form);
        const auto step = closing(
            form, [&] { order << QStringLiteral("reloaded"); }, value);
        step();
        QTRY_COMPARE(order, (QStringList{"reloaded", "closed"}));
        QCOMPARE(popped, value);
        QTRY_VERIFY(!alive);
        step(); // the form is gone
        QCOMPARE(order, (QStringList{"reloaded", "closed"}));
    }
};

QTEST_MAIN(tst_SaveRoad)
#include "tst_SaveRoad.moc"
