/*
 * Takes a support request and sends it in up to two steps: the ticket first, then the picture if
 * one was chosen. save() checks the subject and picks the step; createTicket() stores the returned
 * id and goes on to upload(), which closes the form when it succeeds. Once an id is stored, a
 * further save() goes straight to the upload, so a picture that failed does not raise a second
 * ticket. Both requests share one gate against overlapping sends and one loader.
 */
#include "help/SupportPageActivity.h"
#include "core/ui/pages/PageFrame.h"

#include "help/HelpModels.h"

#include "core/platform/ImagePickerDialog.h"
#include "core/platform/ImagePickerHandler.h"
#include "core/api/Constant.h"
#include "core/api/Logger.h"
#include "core/api/SaveRoad.h"
#include "core/nav/Navigator.h"
#include "core/text/LineEditFilter.h"
#include "core/text/PlainTextEditFilter.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/pages/FormPage.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace help {

namespace {

// The side used while the page is being built; showPicture() later replaces it with one taken from
// the window.
constexpr int kPictureSide = 140;

// The picture square's side: a quarter of the window's height.
int pictureSide(const QWidget *form)
{
    // The lower limit keeps the square usable in a small window: a height of 800 gives 200, while
    // 300 would give 75 and is raised to 96.
    return std::max(96, form->window()->height() / 4);
}

// The picture cropped to fill the square, with rounded corners.
QPixmap coverSquare(const QImage &image, int side)
{
    // A null image gives a null pixmap, which tells showPicture() to leave the icon as it is.
    if (image.isNull())
        return {};
    // Expanding makes the shorter side fit and lets the longer one stick out. An 800 x 400 picture
    // for a side of 200 becomes 400 x 200 and is drawn from x = -100, which cuts 100 pixels off
    // each end.
    const QImage scaled = image.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QPixmap square(side, side);
    // A new pixmap has undefined content, and the clip leaves the corners unpainted, so they must
    // be made transparent first.
    square.fill(Qt::transparent);
    QPainter p(&square);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, side, side), 8, 8);
    p.setClipPath(clip);
    p.drawImage(QPoint((side - scaled.width()) / 2, (side - scaled.height()) / 2), scaled);
    return square;
}

QLabel *counter(const QString &name, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    core::ui::setTone(l, core::ui::Tone::Hint);
    return l;
}

} // namespace

SupportPageActivity::SupportPageActivity(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SupportPageActivity"));
    core::ui::setGround(this, core::ui::Ground::Surface);
    core::ui::addQuickActions(this, QString());

    auto *column = core::ui::pageColumn(this);
    QToolButton *back = nullptr;
    // The form's band: 12 % of the window, curved lower corners.
    core::ui::TopBarLook look;
    look.heightShare = 0.12;
    look.curved = true;
    core::ui::topBar(column, this, QStringLiteral("Support"), &back, look);
    core::ui::setUpBackArrow(back);
    core::ui::onSingleTap(back, this, [this] { closeForm(); });

    QScrollArea *scroll = nullptr;
    QVBoxLayout *fields = core::ui::formBody(column, this, {16, 16, 16, 16}, 8, &scroll);
    QWidget *page = fields->parentWidget();
    page->setObjectName(QStringLiteral("supportFields"));
    core::ui::setGround(page, core::ui::Ground::Surface);

    // Subject, with its counter on the label's line.
    auto *subjectLine = new QHBoxLayout;
    auto *subjectCaption = new QLabel(QStringLiteral("Subject"), page);
    core::ui::setTextKind(subjectCaption, core::ui::TextKind::Strong);
    subjectLine->addWidget(subjectCaption, 1);
    m_subjectCounter = counter(QStringLiteral("subjectCounter"), page);
    subjectLine->addWidget(m_subjectCounter);
    fields->addLayout(subjectLine);
    m_subject = new core::ui::ErrorField(QStringLiteral("subject"), QString(), QStringLiteral("Enter subject"),
                                         QStringLiteral("Please add subject"), page);
    core::LineEditFilter::setMaxLength(m_subject->edit(), kSubjectMax);
    m_subject->takeSingleTapsOnly();
    fields->addWidget(m_subject);

    // Description, counter under it at the right.
    auto *descriptionCaption = new QLabel(QStringLiteral("Description"), page);
    core::ui::setTextKind(descriptionCaption, core::ui::TextKind::Strong);
    fields->addWidget(descriptionCaption);
    m_description = new QPlainTextEdit(page);
    m_description->setObjectName(QStringLiteral("description"));
    m_description->setPlaceholderText(QStringLiteral("Enter description"));
    // Tab moves on to the next field instead of typing a tab character, so the form can be filled
    // in by keyboard.
    m_description->setTabChangesFocus(true);
    m_description->setMinimumHeight(120);
    fields->addWidget(m_description);
    m_descriptionCounter = counter(QStringLiteral("descriptionCounter"), page);
    fields->addWidget(m_descriptionCounter, 0, Qt::AlignRight);

    // The picture square.
    m_picture = new QToolButton(page);
    m_picture->setObjectName(QStringLiteral("picture"));
    m_picture->setFixedSize(kPictureSide, kPictureSide);
    m_picture->setCursor(Qt::PointingHandCursor);
    core::ui::setPictureSlot(m_picture);
    m_picture->setIcon(core::ui::icon(QStringLiteral("assets/images/support_image.png")));
    m_picture->setIconSize(QSize(56, 56));
    m_picture->setToolTip(QStringLiteral("Add a picture"));
    fields->addWidget(m_picture);

    m_save = core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("SAVE"), QStringLiteral("save"), page);
    m_save->setMinimumHeight(core::ui::buttonHeight(core::ui::ButtonKind::Bar));
    fields->addWidget(m_save);
    fields->addStretch(1);

    // The loader lies over the fields only: the back arrow stays usable.
    m_loader = core::ui::loaderOver(scroll);

    m_imagePicker = new core::ImagePickerHandler(this, this);
    m_imagePicker->init(this);
    core::ui::onSingleTap(m_picture, this, [this] { m_imagePicker->showSheet(); });
    core::ui::onSingleTap(m_save, this, [this] { save(); });

    // Shared by both text boxes and rewrites both counters each time; five characters in the
    // subject read "5/40".
    const auto counters = [this] {
        m_subjectCounter->setText(QStringLiteral("%1/%2").arg(m_subject->edit()->text().size()).arg(kSubjectMax));
        m_descriptionCounter->setText(
            QStringLiteral("%1/%2").arg(m_description->toPlainText().size()).arg(kDescriptionMax));
    };
    connect(m_subject->edit(), &QLineEdit::textChanged, this, [this, counters](const QString &t) {
        // The error mark goes with the first visible character. Spaces alone leave it, as save()
        // would refuse them too.
        if (!t.trimmed().isEmpty())
            m_subject->setError(false);
        counters();
    });
    connect(m_subject->edit(), &QLineEdit::returnPressed, m_description, qOverload<>(&QWidget::setFocus));
    // Longer descriptions are cut at the limit, as the subject's box refuses a 41st character.
    core::PlainTextEditFilter::setMaxLength(m_description, kDescriptionMax);
    connect(m_description, &QPlainTextEdit::textChanged, this, counters);
    // No text has changed yet, so the counters need this call to show their starting values.
    counters();
    // Focus is asked for once control is back in the event loop, after the page has been built and
    // the caller has had the chance to show it.
    QTimer::singleShot(0, m_subject->edit(), qOverload<>(&QWidget::setFocus));
}

void SupportPageActivity::userImage(const QString &file)
{
    QImageReader reader(file);
    // Applies the orientation stored in the file, so a photo taken with the camera turned appears
    // upright.
    reader.setAutoTransform(true);
    m_chosen = reader.read();
    // The path is kept beside the decoded image because upload() sends the file itself; m_chosen
    // serves the preview alone.
    m_profileImage = file;
    showPicture();
    m_subject->edit()->setFocus();
}

// Scales from the full image each time, so repeated resizing does not blur the preview. With no
// picture chosen, only the button's size changes and the default icon stays.
void SupportPageActivity::showPicture()
{
    const int side = pictureSide(this);
    m_picture->setFixedSize(side, side);
    const QPixmap square = coverSquare(m_chosen, side);
    if (!square.isNull()) {
        m_picture->setIconSize(square.size());
        m_picture->setIcon(QIcon(square));
    }
}

void SupportPageActivity::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Scaling is skipped while the side is unchanged, as when only the window's width changes. A
    // height going from 800 to 840 moves the side from 200 to 210 and redraws it.
    if (m_picture->width() != pictureSide(this))
        showPicture();
}

void SupportPageActivity::save()
{
    const QString raw = m_subject->edit()->text();
    const QString subject = raw.trimmed();
    if (subject.isEmpty()) {
        // An untouched box and one holding only spaces both end up empty after trimming, so the
        // raw text decides the message: "" asks for a subject, "   " asks for a valid one.
        m_subject->setMessage(raw.isEmpty() ? QStringLiteral("Please add subject")
                                            : QStringLiteral("Please add valid subject"));
        m_subject->setError(true);
        return;
    }
    // A ticket already raised only waits for its picture.
    if (!m_ticketId.isEmpty()) {
        upload();
        return;
    }
    createTicket(subject, m_description->toPlainText().trimmed());
}

void SupportPageActivity::createTicket(const QString &subject, const QString &details)
{
    // A second press while a request is under way is dropped here, so it cannot raise another
    // ticket.
    if (!m_gate.tryEnter())
        return;
    CreateSupportRequestModel request;
    request.session = core::Session::fromPreferences();
    request.subject = subject;
    request.details = details;
    // The reply leads to one of three ends: no picture closes the form, a picture without a ticket
    // id is explained in a dialog, and a picture with an id is uploaded. upload() enters the same
    // gate, so the gate has to be free again by the time this callback runs.
    core::sendSave<CreateSupportResponseModel>(
        this, request.getMapData(), m_gate, core::SaveLook::own(m_loader), [this](const CreateSupportResponseModel &m) {
            if (m_profileImage.isEmpty()) {
                closeForm();
                return;
            }
            if (m.ticketId.isEmpty()) {
                // Nothing to attach the picture to: the ticket stands without it.
                core::ui::showInformationDialog(
                    this, QStringLiteral("Your ticket was raised, but the picture could not be attached."),
                    [self = QPointer<SupportPageActivity>(this)] {
                        // The page may be gone by the time the dialog is dismissed, hence the
                        // guarded pointer.
                        if (self)
                            self->closeForm();
                    });
                return;
            }
            // Stored before the upload starts, so that it survives a failure and save() can retry
            // the picture alone.
            m_ticketId = m.ticketId;
            upload();
        });
}

void SupportPageActivity::upload()
{
    core::Log::print(QStringLiteral("imagePath   ") + m_profileImage);
    // The file may have been moved or deleted since it was chosen, or between two tries. Checking
    // before the gate is entered means this early return leaves nothing to release.
    if (!QFileInfo::exists(m_profileImage)) {
        core::Log::print(QStringLiteral("File does not exist at the specified path."));
        pictureNotAttached(
            QStringLiteral("The picture is no longer where it was chosen. Choose it again and press SAVE."));
        return;
    }
    if (!m_gate.tryEnter())
        return;
    UploadSupportTicketMediaRequestModel request;
    request.session = core::Session::fromPreferences();
    request.ticketId = m_ticketId;
    // Success closes the form. Another status keeps it open with the ticket id in place, ready for
    // the next press of SAVE.
    auto road = core::saveRoad<UploadSupportTicketMediaResponseModel>(m_gate, core::SaveLook::own(m_loader),
                                                                      [this] { closeForm(); });
    road.uploadFile = m_profileImage;
    road.onOtherStatus = [this](const UploadSupportTicketMediaResponseModel &) {
        pictureNotAttached(QStringLiteral("Your ticket was raised, but the picture could not be attached. "
                                          "Press SAVE to try again."));
    };
    core::send(this, core::Constant::usersEndpoint(), request.getMapData(), road);
}

// The loader is cleared first so that the fields can be used again. The dialog gets no closing
// action, so the form stays open for another try, unlike the case of a ticket without an id.
void SupportPageActivity::pictureNotAttached(const QString &why)
{
    m_loader->setLoading(false);
    core::ui::showInformationDialog(this, why);
}

// Without a navigator around the page this does nothing.
void SupportPageActivity::closeForm()
{
    if (auto *nav = core::Navigator::of(this))
        nav->close(this);
}

} // namespace help
