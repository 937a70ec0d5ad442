/*
 * Drives the picture sheet and the full-size picture page inside a running application fixture,
 * with a fake file picker and a fake web service behind them. A test opens a page, clicks or calls
 * what a user would reach, then reads the fakes' counters, the route names and the page's
 * properties. The sheet tests go through a small form that records what it is handed. The page
 * tests pass a picture name, an address prefix and a local path, and look at what was drawn or
 * requested. Closing a page takes effect later, so the tests wait for the route to change.
 */
#include "CompanyTestSupport.h"

#include "account/FullViewImageActivity.h"
#include "core/platform/ImagePickerDialog.h"
#include "core/platform/ImagePickerHandler.h"
#include "core/app/MainWindow.h"
#include "core/app/MyApp.h"
#include "core/nav/Navigator.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "support/AppFixture.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWidget>
#include <QtTest>

using account::FullViewImageActivity;
using core::ImagePickerHandler;
using testsupport::AppFixture;
using testsupport::FakeReply;

namespace {

// A form that asks for a picture, as the support ticket and expense forms do.
class Form : public QWidget, public core::ImagePickerDialogInterface
{
public:
    Form()
    {
        setObjectName("form");
        // Both bases and the list of files are complete once the constructor's body runs, so the
        // handler can be given the form here, as widget and as receiver.
        handler = new ImagePickerHandler(this, this);
        handler->init(this);
    }
    // Appends instead of overwriting, so a picture handed over twice shows as two entries.
    void userImage(const QString &file) override { files << file; }
    ImagePickerHandler *handler;
    QStringList files;
};

} // namespace

// init() and cleanup() run around each test and each data row, so no row starts with another's
// pages or picker.
class tst_ImagePicker : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppFixture> f;
    // Set anew by init() and taken out again in cleanup(); nothing may use it between the two.
    companytest::FakePicker *picker = nullptr;
    // Becomes null when the form is destroyed, so it does not dangle once the pages are gone.
    QPointer<Form> form;

    // Has to run before anything reaches through `form`, which is null until then.
    void openForm()
    {
        form = new Form;
        f->open(form);
    }
    // Gives null when no such button exists, so callers first wait until the sheet is on top.
    QPushButton *button(const QString &name) const { return f->nav()->findChild<QPushButton *>(name); }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<AppFixture>();
        picker = companytest::installPicker();
    }
    void cleanup()
    {
        // The fixture goes first, so whatever runs while it is torn down still finds a picker
        // installed.
        f.reset();
        core::platform::setFilePicker(nullptr);
    }

    void cancelOnlyCloses()
    {
        openForm();
        form->handler->showSheet();
        QVERIFY(f->waitForTop("ImagePickerDialog"));
        button("cancelButton")->click();
        QCOMPARE(f->topName(), QStringLiteral("ImagePickerDialog")); // closes a moment later
        QVERIFY(f->waitForTop("form"));
        QCOMPARE(picker->images + picker->videos, 0);
        QVERIFY(form->files.isEmpty());
        QCOMPARE(core::ui::safeDialogsOpen(), 0);
    }

    void galleryHandsTheFileBack_data()
    {
        QTest::addColumn<QString>("comeFrom");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<int>("images");
        QTest::addColumn<int>("videos");
        // The columns are what showSheet() is told, whether Enter replaces the click, and the
        // expected counts. Coming from "gallery" turns the request into one for a video: 0 images
        // and 1 video where the other rows expect 1 and 0.
        QTest::newRow("button, image") << "" << false << 1 << 0;
        QTest::newRow("Enter, image") << "" << true << 1 << 0;
        QTest::newRow("button, video") << "gallery" << false << 0 << 1;
    }
    void galleryHandsTheFileBack()
    {
        QFETCH(QString, comeFrom);
        QFETCH(bool, enter);
        QFETCH(int, images);
        QFETCH(int, videos);
        openForm();
        // The space in the path has to come back as it is, neither cut nor encoded.
        picker->file = "/home/someone/Pictures/big picture.jpg";
        form->handler->showSheet(QString(), comeFrom);
        QVERIFY(f->waitForTop("ImagePickerDialog"));
        if (enter)
            QTest::keyClick(f->top(), Qt::Key_Return);
        else
            button("galleryButton")->click();
        // Checked without waiting: the file is handed over within the click or key press, before
        // the wait for the sheet to close.
        QCOMPARE(picker->images, images);
        QCOMPARE(picker->videos, videos);
        QCOMPARE(form->files, QStringList{picker->file});
        QVERIFY(f->waitForTop("form"));
    }

    void secondTapWhileClosingDoesNothing()
    {
        openForm();
        picker->file = "/tmp/a.png";
        form->handler->showSheet();
        QVERIFY(f->waitForTop("ImagePickerDialog"));
        button("galleryButton")->click();
        // No events are processed between the two clicks, so the sheet is still there and its
        // button still takes this one.
        button("galleryButton")->click();
        QCOMPARE(picker->images, 1);
        QCOMPARE(form->files.size(), 1);
    }

    void cancelledFileDialogHandsNothing()
    {
        openForm();
        // A picker without a file plays the user cancelling the file dialog.
        picker->file.clear();
        form->handler->showSheet();
        QVERIFY(f->waitForTop("ImagePickerDialog"));
        button("galleryButton")->click();
        QVERIFY(f->waitForTop("form"));
        QVERIFY(form->files.isEmpty());
    }

    void galleryWithoutSheetLeavesTheFormOpen()
    {
        // The expense forms never show the sheet: asking for a picture must not close the form.
        openForm();
        picker->file = "/tmp/b.png";
        form->handler->openGallery();
        QTest::qWait(30); // a route would open now; nothing else shows that none did
        QCOMPARE(f->topName(), QStringLiteral("form"));
        QCOMPARE(form->files, QStringList{"/tmp/b.png"});
    }

    void sheetClosesItselfWhateverLiesAbove()
    {
        openForm();
        picker->file = "/tmp/c.png";
        form->handler->showSheet();
        QVERIFY(f->waitForTop("ImagePickerDialog"));
        button("galleryButton")->click();
        // Something opened over the sheet before it closed stays.
        auto *above = new QWidget;
        above->setObjectName("above");
        // Pushed before events run again, so the sheet is no longer on top when its delayed close
        // comes.
        f->nav()->push(above);
        QTest::qWait(30); // the gallery would open now; nothing else shows that it did not
        // The sheet has to go from the middle of the stack. Had the close simply taken the top
        // route, "above" would be gone and the sheet still listed.
        QCOMPARE(f->routeNames(), (QStringList{"form", "above"}));
    }

    void fullViewLayers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<QStringList>("layers");
        QTest::newRow("nothing") << "" << false << QStringList{"placeholder"};
        QTest::newRow("file") << "" << true << QStringList{"file"};
        QTest::newRow("name") << "images/logo.png" << false << QStringList{"network"};
        // With both sources the order counts too: the file's layer is listed before the network's.
        QTest::newRow("both") << "images/logo.png" << true << QStringList{"file", "network"};
    }
    void fullViewLayers()
    {
        QFETCH(QString, name);
        QFETCH(bool, withFile);
        QFETCH(QStringList, layers);
        // Deletes its files at the end of the test function, so it has to live as long as the page
        // may read the picture.
        QTemporaryDir dir;
        const QString file = dir.filePath("p.png");
        QVERIFY(QImage(8, 8, QImage::Format_RGB32).save(file));
        // Scripted before the page exists, as the page may ask as soon as it opens; the rows
        // without a name leave it unused.
        f->fake().script("images/logo.png", "", FakeReply::raw(testsupport::pngBytes(Qt::blue), 200, "image/png"));
        auto *page = new FullViewImageActivity({name, f->fake().baseUrl(), withFile ? file : QString()});
        f->open(page);
        QCOMPARE(page->property("layers").toStringList(), layers);
        if (!name.isEmpty()) {
            // Exactly the prefix followed by the name.
            QCOMPARE(page->property("networkAddress").toString(), f->fake().baseUrl() + name);
            QVERIFY(QTest::qWaitFor([page] { return page->property("networkLoaded").toBool(); }));
            QCOMPARE(f->fake().last().endpoint, name);
            QCOMPARE(f->fake().last().method, QStringLiteral("GET"));
        }
        f->nav()->findChild<QToolButton *>("back")->click();
        QTRY_COMPARE(f->nav()->depth(), 0);
    }

    // A picture fills the width of the page at 56 % of its height, the service's as the picked
    // file's, centred in the viewer, and follows the window as it is resized.
    void fullViewPictureFollowsTheWindow_data()
    {
        QTest::addColumn<bool>("network");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("side");
        // The side is the smaller of the page's width and 56 % of its height. At 1200 x 600 that
        // is 600 * 0.56 = 336; at 600 x 1200 it would be 672, so the width of 600 limits it. The
        // picture is square, so one number serves for both sides.
        QTest::newRow("file, wide window") << false << QSize(1200, 600) << 336;
        QTest::newRow("file, tall window") << false << QSize(600, 1200) << 600;
        QTest::newRow("service's, wide window") << true << QSize(1200, 600) << 336;
        QTest::newRow("service's, tall window") << true << QSize(600, 1200) << 600;
    }
    void fullViewPictureFollowsTheWindow()
    {
        QFETCH(bool, network);
        QFETCH(QSize, window);
        QFETCH(int, side);
        QTemporaryDir dir;
        const QString file = dir.filePath("p.png");
        QVERIFY(QImage(8, 8, QImage::Format_RGB32).save(file));
        f->fake().script("images/logo.png", "", FakeReply::raw(testsupport::pngBytes(Qt::blue, 8), 200, "image/png"));
        auto *page = new FullViewImageActivity(
            {network ? "images/logo.png" : "", f->fake().baseUrl(), network ? QString() : file});
        f->open(page);
        // Waiting here puts the resize after the picture has loaded, so the test covers refitting
        // a picture already shown.
        if (network)
            QVERIFY(QTest::qWaitFor([page] { return page->property("networkLoaded").toBool(); }));
        f->app().window()->resize(window);
        QTRY_COMPARE(page->size(), window);
        // Lets work queued by the resize finish before the scene is measured.
        QApplication::processEvents();
        auto *view = page->findChild<QGraphicsView *>("viewer");
        QVERIFY(view);
        const QList<QGraphicsItem *> items = view->scene()->items();
        // Exactly one item also means that items.first() below is the picture, with no placeholder
        // left beside it.
        QCOMPARE(items.size(), 1);
        const QRectF shown = items.first()->sceneBoundingRect();
        QCOMPARE(qRound(shown.width()), side);
        QCOMPARE(qRound(shown.height()), side);
        // The viewer's middle is turned into scene coordinates to be comparable with the
        // picture's; one unit of difference is allowed for rounding.
        const QPointF middle = view->mapToScene(view->viewport()->rect().center());
        QVERIFY2(std::abs(shown.center().x() - middle.x()) <= 1 && std::abs(shown.center().y() - middle.y()) <= 1,
                 qPrintable(QStringLiteral("picture centred at %1,%2, viewer's middle %3,%4")
                                .arg(shown.center().x())
                                .arg(shown.center().y())
                                .arg(middle.x())
                                .arg(middle.y())));
    }

    void onlyWebAddressesAreFetched_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::newRow("file") << "file:///";
        QTest::newRow("no scheme") << "127.0.0.1/";
        QTest::newRow("ftp") << "ftp://127.0.0.1/";
        QTest::newRow("empty") << "";
    }
    void onlyWebAddressesAreFetched()
    {
        QFETCH(QString, prefix);
        auto *page = new FullViewImageActivity({"etc/picture.png", prefix, QString()});
        f->open(page);
        QTest::qWait(30); // the picture would load now; nothing else shows that it did not
        QVERIFY(!page->property("networkLoaded").toBool());
        // Reading a local file would not reach the fake service, so the count alone is not enough
        // and the loaded property is checked as well.
        QCOMPARE(f->fake().count(), 0);
    }

    void missingPictureLeavesTheBoxEmpty()
    {
        f->fake().script("images/gone.png", "", FakeReply::raw("Not found", 404));
        // Both sources fail here: the path does not exist and the service answers 404.
        auto *page = new FullViewImageActivity({"images/gone.png", f->fake().baseUrl(), "/no/such/file.png"});
        f->open(page);
        QVERIFY(f->fake().waitForRequest(""));
        QTest::qWait(30); // the picture would load now; nothing else shows that it did not
        QVERIFY(!page->property("networkLoaded").toBool());
        // The failure must not close the page or put an error screen over it.
        QCOMPARE(f->topName(), QStringLiteral("FullViewImageActivity"));
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included here, after the
// class.
QTEST_MAIN(tst_ImagePicker)
#include "tst_ImagePicker.moc"
