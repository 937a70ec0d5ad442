/*
 * Shows the company record for viewing and, for user type "2", for editing, with a picture that is
 * uploaded on its own as soon as it is picked. The constructor reads the stored values, builds the
 * page from them and then asks for the record; its reply fills the fields and unlocks saving.
 * Saving runs the field checks, passes a gate and closes the screen on success. The picture
 * follows a separate path from userImage through the upload to refreshAvatar, which draws
 * whichever of placeholder, picked file and server picture applies. The listener hears of the
 * picture path after an upload and after a save.
 */
#include "account/CompanyProfileMainActivity.h"

#include "core/ui/theme/BoldFont.h"
#include "core/text/Characters.h"
#include "core/ui/pages/PageFrame.h"
#include "core/ui/buttons/MainButton.h"
#include "core/ui/fields/ValueCells.h"
#include "core/ui/pages/TopBar.h"
#include "account/FieldRules.h"
#include "account/FormField.h"
#include "account/FullViewImageActivity.h"
#include "core/platform/ImagePickerDialog.h"
#include "core/platform/ImagePickerHandler.h"
#include "account/TapLine.h"
#include "core/api/Constant.h"
#include "core/api/SaveRoad.h"
#include "core/keyboard/IntentMap.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/text/Util.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/dialogs/NoInternetDialog.h"
#include "core/ui/theme/FieldLook.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/theme/Pictures.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/theme/Theme.h"

#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace account {

using core::AppPreferences;

namespace {

constexpr int kAvatarSide = 96;
constexpr int kFieldLength = 50;
constexpr int kPinLength = 6;
constexpr int kGstLength = 15;
const char *const kScreen = "CompanyProfileMainActivity";

// While typing, any letter or digit may stand 13th; at Save only 1 to 9 or a letter.
const QRegularExpression &gstWhileTyping()
{
    // Matches 15 characters in all: 2 digits, 5 letters, 4 digits, a letter, one letter or digit,
    // "Z" and a last letter or digit. "27ABCDE1234F0Z5" passes here but not at Save, because of
    // the 0 in 13th place; with a 1 there it passes both.
    static const QRegularExpression re(QStringLiteral("^[0-9]{2}[A-Z]{5}[0-9]{4}[A-Z]{1}[A-Z0-9]{1}Z[A-Z0-9]{1}$"));
    return re;
}

const QRegularExpression &gstAtSave()
{
    static const QRegularExpression re(QStringLiteral("^[0-9]{2}[A-Z]{5}[0-9]{4}[A-Z]{1}[1-9A-Z]{1}Z[0-9A-Z]{1}$"));
    return re;
}

core::InputFormatter upperCase()
{
    // Both GST patterns accept capitals only, so the text is raised as it is typed and the user
    // need not use Shift.
    return core::InputFormatter([](const core::TextEditValue &, const core::TextEditValue &proposed) {
        core::TextEditValue value = proposed;
        value.text = value.text.toUpper();
        return value;
    });
}

// A person's head and shoulders on a light grey ground.
QPixmap userPlaceholder(int side)
{
    QPixmap pm(side, side);
    pm.fill(core::ui::colour(core::ui::Colour::QuietGround));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(core::ui::colour(core::ui::Colour::Border));
    p.drawEllipse(QRectF(side * 0.32, side * 0.16, side * 0.36, side * 0.36));
    // The shoulders reach from 0.58 to 1.20 of the side, past the lower edge, so only the top of
    // the ellipse shows. At 96 pixels they start near 56 and would end near 115.
    p.drawEllipse(QRectF(side * 0.14, side * 0.58, side * 0.72, side * 0.62));
    return pm;
}

QImage readScaled(const QString &file, int side)
{
    // Asks the reader for a small picture at once instead of loading a large photo whole. Both
    // sides come out at least `side` long, 400x200 giving 192x96 for 96, so the square is still
    // covered when the stored orientation turns the picture. If the size is unknown the file is
    // read at full size, and an unreadable file gives a null image.
    QImageReader reader(file);
    reader.setAutoTransform(true);
    const QSize natural = reader.size();
    if (natural.isValid())
        reader.setScaledSize(natural.scaled(side, side, Qt::KeepAspectRatioByExpanding));
    return reader.read();
}

void drawCentred(QPainter &p, const QImage &image, int side)
{
    if (image.isNull())
        return;
    // Fills the square and cuts the overhang evenly: a 192x96 picture on a side of 96 is drawn at
    // x = -48, losing 48 pixels left and right.
    const QImage shown = image.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    p.drawImage(QPoint((side - shown.width()) / 2, (side - shown.height()) / 2), shown);
}

} // namespace

void CompanyProfileMainActivity::setCompanyProfileListener(core::CompanyProfileInterface *listener)
{
    // The flag records whether the listener was a QObject at all. With it tellListener can tell a
    // listener that never was one from one whose object pointer has since become null. A listener
    // that is no QObject is called through the plain pointer, so it must outlive this screen or be
    // replaced here.
    m_listener = listener;
    auto *object = dynamic_cast<QObject *>(listener);
    m_listenerObject = object;
    m_listenerIsObject = object != nullptr;
}

CompanyProfileMainActivity::CompanyProfileMainActivity(core::CompanyProfileInterface *listener, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QString::fromLatin1(kScreen));
    // A tap outside the text fields leaves the focus where it is.
    core::ui::whitePage(this, core::ui::PageTap::KeepsFocus);
    setCompanyProfileListener(listener);
    // Must run before the layouts are built: the user type decides on the edit icon and the Save
    // bar, and the mobile number is written into its field during building.
    getLocalData();

    auto *page = core::ui::pageColumn(this);
    page->addWidget(getAddTopBarLayout());

    auto *area = new QWidget(this);
    auto *areaColumn = core::ui::pageColumn(area);
    auto *column = core::ui::scrollingColumn(areaColumn, area, core::ui::PageTap::KeepsFocus);
    column->setContentsMargins(24, 16, 24, 16);
    column->setSpacing(12);
    column->addWidget(getAddPictureLayout());
    column->addWidget(getAddFormLayout());
    column->addStretch(1);
    // For other user types the bar is not built and m_save is not set here, which is why
    // refreshState tests it before use.
    if (m_userType == QLatin1String("2"))
        areaColumn->addWidget(getAddSaveLayout());
    page->addWidget(area, 1);
    // The screen's requests count on a loader of its own, drawn under the title bar only, so that
    // the back arrow and the quick-actions button stay usable while the details load or a save is out.
    core::ui::loaderOver(area)->follow(*core::ui::LoaderController::makeScope(this));

    m_imagePicker = new core::ImagePickerHandler(this, this);
    m_imagePicker->init(this);

    // The top bar creates the button hidden; it is shown only when there is a drawer for it to
    // open.
    if ((m_endDrawer = core::ui::addQuickActions(this, QStringLiteral("CompanyProfile")))) {
        if (auto *button = findChild<QToolButton *>(QStringLiteral("quickActionsButton"))) {
            button->show();
            connect(button, &QToolButton::clicked, m_endDrawer, &core::ui::SideDrawer::open);
        }
    }

    // Enter saves, for user type "2" once the record has arrived.
    core::bindIntents(this, kScreen, [this] { callUpdateCompanyProfileApiFunction(); });

    // textChanged also fires when the record is written into the fields, so loading clears old
    // errors. The GST field uses textEdited, which setText does not trigger: a loaded GST is not
    // judged until the user edits it or saves.
    connect(m_name, &QLineEdit::textChanged, m_nameField, &FormField::clearErrorIfFilled);
    connect(m_pinCode, &QLineEdit::textChanged, m_pinCodeField, &FormField::clearError);
    connect(m_email, &QLineEdit::textChanged, m_emailField, &FormField::clearError);
    connect(m_gst, &QLineEdit::textEdited, this, &CompanyProfileMainActivity::checkGst);
    connect(m_gst, &QLineEdit::returnPressed, m_gst, [this] { m_gst->clearFocus(); });

    // Draws the stored picture and the empty state box now, so the page is complete before the
    // record arrives.
    refreshAvatar();
    refreshState();
    // Once the screen stands on its route, so that what the request opens lies over it.
    m_fetching = true;
    // m_fetching is already true while this call waits, so a refresh() in between does not start a
    // second request. The timer is tied to this object and does not fire once it is gone.
    QTimer::singleShot(0, this, &CompanyProfileMainActivity::callGetCompanyDetailsApiFunction);
}

void CompanyProfileMainActivity::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A widget can be shown more than once; only the first time may move the focus, or it would be
    // pulled away from the field the user was in.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // After the first frame the business name takes the focus.
    QTimer::singleShot(0, m_name, [e = m_name] { e->setFocus(Qt::OtherFocusReason); });
}

void CompanyProfileMainActivity::getLocalData()
{
    // The stored picture, address and mobile number let the page draw before the record is there.
    // The server address is replaced by the reply's; the session kept here is used by the picture
    // upload, while the record and save requests read a fresh one.
    m_profilePic.profilePic = AppPreferences::getUserProfile();
    m_serverUrl = AppPreferences::getServerUrl();
    m_mobile = AppPreferences::getMobile();
    m_userType = AppPreferences::getUserType();
    // The upload's device and session fields are those of the opening.
    m_session = core::Session::fromPreferences();
}

QWidget *CompanyProfileMainActivity::getAddTopBarLayout()
{
    QFrame *bar = core::ui::topBar(QStringLiteral("Company Profile"), this, false, QStringLiteral("companyProfileBar"));
    auto *quick = new QToolButton(bar);
    quick->setObjectName(QStringLiteral("quickActionsButton"));
    core::ui::setIconButton(quick, QStringLiteral("menu"), core::ui::colour(core::ui::Colour::OnDark),
                            QStringLiteral("Quick actions"));
    quick->setAutoRaise(true);
    quick->setFocusPolicy(Qt::NoFocus);
    quick->hide();
    core::ui::topBarRow(bar)->addWidget(quick);
    return bar;
}

QWidget *CompanyProfileMainActivity::getAddPictureLayout()
{
    auto *box = new QWidget(this);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    auto *avatar = new TapLine(QString(), QString(), QStringLiteral("avatar"), box);
    avatar->setFixedSize(kAvatarSide, kAvatarSide);
    avatar->setToolTip(QStringLiteral("Show the picture"));
    m_avatar = avatar;
    row->addWidget(avatar);

    const bool canChange = m_userType == QLatin1String("2");
    auto *caption =
        new TapLine(QStringLiteral("Upload Your Company Profile"), QString(), QStringLiteral("uploadCaption"), box);
    // The caption stays connected for everyone and only its cursor changes; openImagePicker itself
    // turns away the other user types.
    if (!canChange)
        caption->setCursor(Qt::ArrowCursor);
    row->addWidget(caption);
    auto *edit = new QToolButton(box);
    edit->setObjectName(QStringLiteral("editIcon"));
    core::ui::setIconButton(edit, QStringLiteral("edit"), core::ui::colour(core::ui::Colour::Action),
                            QStringLiteral("Change the picture"));
    edit->setAutoRaise(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setVisible(canChange);
    row->addWidget(edit);
    row->addStretch(1);

    connect(avatar, &TapLine::tapped, this, &CompanyProfileMainActivity::openFullView);
    connect(caption, &TapLine::tapped, this, &CompanyProfileMainActivity::openImagePicker);
    connect(edit, &QToolButton::clicked, this, &CompanyProfileMainActivity::openImagePicker);
    return box;
}

QWidget *CompanyProfileMainActivity::getAddFormLayout()
{
    auto *form = new QWidget(this);
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    m_name = core::ui::textField(QStringLiteral("businessNameField"), QStringLiteral("Enter business name"));
    core::LineEditFilter::install(m_name, core::OnlyAlphabetFormatter(), rules::capitalised());
    m_nameField = new FormField(QStringLiteral("Business Name"), m_name, QStringLiteral("businessName"));
    // Given as a function and not as fixed text, because the wording depends on whether the field
    // is empty or holds a name that fails the check.
    m_nameField->setMessage([this] {
        return m_name->text().isEmpty() ? QStringLiteral("Enter business name")
                                        : QStringLiteral("Enter valid business name");
    });
    column->addWidget(m_nameField);

    m_area = core::ui::textField(QStringLiteral("areaField"), QStringLiteral("Enter area/locality"));
    core::LineEditFilter::install(m_area, rules::capitalised(), core::InputFormatter::lengthLimit(kFieldLength));
    column->addWidget(new FormField(QStringLiteral("Area/Locality"), m_area, QStringLiteral("area")));

    m_pinCode = core::ui::textField(QStringLiteral("pinCodeField"), QStringLiteral("Enter pin code"));
    core::LineEditFilter::install(m_pinCode, core::SixDigitFormatter(), core::InputFormatter::lengthLimit(kPinLength));
    m_pinCode->setInputMethodHints(Qt::ImhDigitsOnly);
    m_pinCodeField = new FormField(QStringLiteral("Pin Code"), m_pinCode, QStringLiteral("pinCode"));
    m_pinCodeField->setIconTap(FormField::IconTap::HideIcon);
    m_pinCodeField->setMessage(QStringLiteral("Enter a valid 6-digit pin code"));
    column->addWidget(m_pinCodeField);

    auto *stateLabel = new QLabel(QStringLiteral("State"), form);
    stateLabel->setObjectName(QStringLiteral("stateLabel"));
    core::ui::setBoldFont(stateLabel);
    column->addWidget(stateLabel);
    m_stateBox = new QPushButton(form);
    m_stateBox->setObjectName(QStringLiteral("stateBox"));
    m_stateBox->setFocusPolicy(Qt::NoFocus);
    core::ui::setFieldButtonLook(m_stateBox);
    m_stateBox->setCursor(Qt::PointingHandCursor);
    m_stateBox->setIcon(core::ui::icon(QStringLiteral("arrow_drop_down"), core::ui::colour(core::ui::Colour::Icon)));
    // Right-to-left layout moves the icon to the right of the text, where a drop-down arrow is
    // expected.
    m_stateBox->setLayoutDirection(Qt::RightToLeft);
    connect(m_stateBox, &QPushButton::clicked, this, &CompanyProfileMainActivity::openStatePicker);
    column->addWidget(m_stateBox);

    m_city = core::ui::textField(QStringLiteral("cityField"), QStringLiteral("Enter city"));
    core::LineEditFilter::install(m_city, core::OnlyAlphabetFormatter(), rules::capitalised(),
                                  core::InputFormatter::lengthLimit(kFieldLength));
    column->addWidget(new FormField(QStringLiteral("City"), m_city, QStringLiteral("city")));

    auto *mobile = core::ui::textField(QStringLiteral("mobileField"), QString());
    // The number comes from the preferences and not from the record, and the save reads it from
    // there again, so this field needs no member.
    mobile->setText(m_mobile);
    mobile->setReadOnly(true);
    mobile->setFocusPolicy(Qt::NoFocus);
    auto *mobileField = new FormField(QStringLiteral("Mobile Number"), mobile, QStringLiteral("mobile"));
    mobileField->setGreyed();
    column->addWidget(mobileField);

    m_email = core::ui::textField(QStringLiteral("emailField"), QStringLiteral("Enter email"));
    m_email->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    m_emailField = new FormField(QStringLiteral("Email"), m_email, QStringLiteral("email"));
    m_emailField->setIconTap(FormField::IconTap::HideIcon);
    m_emailField->setMessage(QStringLiteral("Enter valid email"));
    column->addWidget(m_emailField);

    m_gst = core::ui::textField(QStringLiteral("gstField"), QStringLiteral("Enter GST"));
    core::LineEditFilter::install(m_gst, upperCase(), core::InputFormatter::lengthLimit(kGstLength));
    m_gstField = new FormField(QStringLiteral("GST"), m_gst, QStringLiteral("gst"));
    m_gstField->setIconTap(FormField::IconTap::Nothing);
    m_gstField->setTextOnlyWhenFilled(true);
    m_gstField->setMessage(QStringLiteral("Enter valid GST"));
    column->addWidget(m_gstField);
    return form;
}

QWidget *CompanyProfileMainActivity::getAddSaveLayout()
{
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(24, 10, 24, 16);
    m_save = core::ui::mainButton(QStringLiteral("Save"), QStringLiteral("saveButton"), 370, bar);
    row->addWidget(m_save, 0, Qt::AlignHCenter);
    connect(m_save, &QPushButton::clicked, this, &CompanyProfileMainActivity::callUpdateCompanyProfileApiFunction);
    return bar;
}

bool CompanyProfileMainActivity::canSave() const
{
    // The full condition for a save, used by both the button and the Enter key. Requiring the
    // loaded record keeps empty fields from overwriting the company's data before the reply has
    // filled them.
    return m_userType == QLatin1String("2") && m_detailsLoaded && !m_fetching && !m_gate.busy();
}

bool CompanyProfileMainActivity::shown() const
{
    // A screen that has been taken off the navigator may still receive an upload reply; the upload
    // handlers ask this before they touch anything.
    const core::Navigator *nav = core::Navigator::of(this);
    return nav && nav->contains(this);
}

void CompanyProfileMainActivity::refreshState()
{
    // The gate is left out here, unlike in canSave(), so the button stays enabled during a save
    // and the extra press is stopped there.
    if (m_save)
        m_save->setEnabled(m_userType == QLatin1String("2") && m_detailsLoaded && !m_fetching);
    const bool none = m_stateName.isEmpty();
    m_stateBox->setText(none ? QStringLiteral("Select state") : core::buttonText(m_stateName));
    core::ui::setPlaceholderShown(m_stateBox, none);
}

void CompanyProfileMainActivity::refresh()
{
    // The record is asked for again only if it never arrived and no request is under way. Once
    // loaded it is not fetched again from here, since a new reply would overwrite what the user
    // has typed.
    if (!m_detailsLoaded && !m_fetching)
        callGetCompanyDetailsApiFunction();
    else
        refreshState();
}

// ---- Details ---------------------------------------------------------------------------------

void CompanyProfileMainActivity::callGetCompanyDetailsApiFunction()
{
    GetCompanyDetailsRequestModel model;
    model.session = core::Session::fromPreferences();
    const core::FormMap form = model.getMapData();
    if (!form.ok()) {
        // Without this reset the flag set by the constructor would stay true, and refresh() could
        // not try again.
        m_fetching = false;
        refreshState();
        return;
    }
    // Set here as well as in the constructor, because refresh() and the retry from the error
    // screen arrive with it false.
    m_fetching = true;
    refreshState();

    core::Road<GetCompanyDetailsResponseModel> road;
    // Each of the five handlers below clears m_fetching before anything else. One that left it set
    // would keep Save disabled and block refresh(). Only success sets m_detailsLoaded.
    road.onOffline = [this] {
        m_fetching = false;
        refreshState();
        core::ui::noInternetDialogNew(this);
    };
    road.onSuccess = [this](const GetCompanyDetailsResponseModel &reply) {
        m_fetching = false;
        m_detailsLoaded = true;
        m_serverUrl = reply.serverUrl;
        // A reply without rows still counts as loaded and leaves the fields as they were; with
        // several rows the last one wins.
        for (const GetCompanyDetailsArrData &row : reply.rows) {
            m_name->setText(row.companyName);
            m_area->setText(row.address);
            m_pinCode->setText(row.zipcode);
            m_city->setText(row.city);
            m_email->setText(row.email);
            m_gst->setText(row.gst);
            m_stateId = row.stateId;
            m_stateName = row.stateName;
            m_phone = row.phone;
        }
        // The reply may bring another server address, which changes the full picture address and
        // so calls for a new download.
        refreshAvatar();
        refreshState();
    };
    road.onRefused = [this](const GetCompanyDetailsResponseModel &reply) {
        m_fetching = false;
        refreshState();
        core::ui::showInformationDialog(this, reply.message);
    };
    road.onOtherStatus = [this](const GetCompanyDetailsResponseModel &) {
        m_fetching = false;
        refreshState();
    };
    road.onError = [this](const core::FetchDataException &error) {
        m_fetching = false;
        refreshState();
        core::Log::print(QStringLiteral("onGetCompanyDetailsError   ") + error.toString());
        // "TRY AGAIN" asks for the record again; until it arrives the form cannot be saved.
        core::ui::gotoErrorScreen(this, core::guarded(this, [this](const QVariant &again) {
                                      if (again.toBool())
                                          callGetCompanyDetailsApiFunction();
                                  }));
    };
    core::send(this, core::Constant::usersEndpoint(), form, road);
}

// ---- Field checks ----------------------------------------------------------------------------

void CompanyProfileMainActivity::checkGst()
{
    const QString text = m_gst->text();
    // An empty GST is accepted, as the field is optional. Any other text shows the error until it
    // is complete: "27" is marked at once and the mark goes when the 15th character fits the
    // pattern.
    if (text.isEmpty() || gstWhileTyping().match(text).hasMatch())
        m_gstField->clearError();
    else
        m_gstField->showError();
}

// ---- Save ------------------------------------------------------------------------------------

void CompanyProfileMainActivity::callUpdateCompanyProfileApiFunction()
{
    // Enter reaches this method even when the button is disabled or absent, so the condition is
    // tested here and not left to the button.
    if (!canSave())
        return;
    UpdateCompanyProfileRequestModel model;
    model.session = core::Session::fromPreferences();
    model.companyName = m_name->text().trimmed();
    model.address = m_area->text().trimmed();
    model.city = m_city->text().trimmed();
    // The state id comes from the record or the picker, not from the button's text, which is only
    // the name.
    model.stateId = m_stateId;
    model.zipcode = m_pinCode->text().trimmed();
    model.mobile = AppPreferences::getMobile();
    model.phone = m_phone;
    model.email = m_email->text().trimmed();
    model.gst = m_gst->text().trimmed();

    // Every check runs, so that each failing field shows its error at once.
    bool ok = true;
    if (!core::Util::isFullNameValid(model.companyName)) {
        m_nameField->showError();
        ok = false;
    }
    // An empty email passes. Its error needs no clearing here, because emptying the field already
    // did that through textChanged.
    if (!model.email.isEmpty()) {
        if (core::Util::validateCustomEmail(model.email)) {
            m_emailField->clearError();
        } else {
            m_emailField->showError();
            ok = false;
        }
    }
    // Like the email, the pin code may be left empty; if it is given it must be valid.
    if (model.zipcode.isEmpty() || core::Util::isPinCodeValid(model.zipcode)) {
        m_pinCodeField->clearError();
    } else {
        m_pinCodeField->showError();
        ok = false;
    }
    if (m_gst->text().isEmpty() || gstAtSave().match(m_gst->text()).hasMatch()) {
        m_gstField->clearError();
    } else {
        m_gstField->showError();
        ok = false;
    }
    // The order matters: the gate is tried only when all checks have passed, so a rejected form
    // does not leave it taken and block the corrected one.
    if (!ok || !m_gate.tryEnter())
        return;

    core::sendSave<UpdateCompanyProfileResponseModel>(this, model.getMapData(), m_gate, core::SaveLook::shared(),
                                                      [this](const UpdateCompanyProfileResponseModel &) {
                                                          // The screen closes with true, which tells the
                                                          // opener that something was saved, and the listener
                                                          // then gets the current picture path. Without a
                                                          // navigator only the listener is told.
                                                          if (core::Navigator *nav = core::Navigator::of(this))
                                                              nav->close(this, true);
                                                          tellListener();
                                                      });
}

void CompanyProfileMainActivity::tellListener()
{
    // Skips the call when there is no listener, or when the listener was a QObject and its pointer
    // is now null.
    if (m_listener && (!m_listenerIsObject || m_listenerObject))
        m_listener->updateProfileImage(m_profilePic.profilePic);
}

// ---- State -----------------------------------------------------------------------------------

void CompanyProfileMainActivity::openStatePicker()
{
    MasterDataCountryStateDialog::open(this, this);
}

void CompanyProfileMainActivity::selectedValues(const QString &name, const QString &stateId)
{
    // The picker passes the name first and the id second. Both are QStrings, so swapping them
    // would compile and send the name as the id. The choice stays in these members until Save.
    m_stateName = name;
    m_stateId = stateId;
    refreshState();
}

// ---- Picture ---------------------------------------------------------------------------------

void CompanyProfileMainActivity::openImagePicker()
{
    // The check belongs here because the caption calls this method for every user type, not just
    // for those who see the edit icon.
    if (m_userType != QLatin1String("2"))
        return;
    if (QWidget *focus = focusWidget())
        focus->clearFocus();
    m_imagePicker->showSheet();
}

void CompanyProfileMainActivity::openFullView()
{
    // With neither a picked file nor a server path only the placeholder is on screen, and there is
    // nothing to enlarge.
    if (m_profileImage.isEmpty() && m_profilePic.profilePic.isEmpty())
        return;
    // A picture picked here and not yet on the server is shown from its file alone.
    const QString name = m_pictureIsLocal ? QString() : m_profilePic.profilePic;
    if (core::Navigator *nav = core::Navigator::of(this))
        nav->push(new FullViewImageActivity({name, m_serverUrl, m_profileImage}));
}

void CompanyProfileMainActivity::refreshAvatar()
{
    // Paints in layers, each covering the one below: placeholder, picked file, server picture.
    // After an upload the file therefore stays visible until the server's copy has been
    // downloaded.
    QPixmap pm = userPlaceholder(kAvatarSide);
    QString source = QStringLiteral("placeholder");
    QPainter p(&pm);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_profileImage.isEmpty()) {
        const QImage local = readScaled(m_profileImage, kAvatarSide);
        if (!local.isNull()) {
            drawCentred(p, local, kAvatarSide);
            source = QStringLiteral("file");
        }
    }
    // The network layer is the server's picture only: never the server address followed by a
    // local path.
    const QString address =
        (!m_pictureIsLocal && !m_profilePic.profilePic.isEmpty()) ? m_serverUrl + m_profilePic.profilePic : QString();
    // A download starts only when the address changes, so frequent calls cost no extra requests.
    // The callback calls this method again with the address unchanged, which ends the round
    // instead of looping. The old picture is dropped first so that it is not drawn for the new
    // address.
    if (address != m_networkAddress) {
        m_networkAddress = address;
        m_networkPicture = QImage();
        if (!address.isEmpty()) {
            core::ui::fetchPicture(QUrl(address), this, [this, address](const QImage &image) {
                // The address may have changed while this download ran, for example through a new
                // pick; the late picture is then ignored.
                if (address != m_networkAddress)
                    return;
                m_networkPicture = image;
                refreshAvatar();
            });
        }
    }
    if (!m_networkAddress.isEmpty() && !m_networkPicture.isNull()) {
        drawCentred(p, m_networkPicture, kAvatarSide);
        source = QStringLiteral("network");
    }
    // Painting has to end before the pixmap is handed on, since a pixmap should not be copied
    // while a painter is still active on it.
    p.end();
    m_avatar->setPixmap(pm);
    // Records which layer ended on top, "placeholder", "file" or "network", so that it can be read
    // from the widget.
    m_avatar->setProperty("pictureSource", source);
    m_avatar->setProperty("networkAddress", m_networkAddress);
}

void CompanyProfileMainActivity::userImage(const QString &file)
{
    if (file.isEmpty())
        return;
    m_profileImage = file;
    // Set before the redraw: it empties the network address, so the old server picture cannot
    // cover the file just picked.
    m_pictureIsLocal = true;
    refreshAvatar();
    callUserProfilePicUpdate(file);
}

void CompanyProfileMainActivity::callUserProfilePicUpdate(const QString &file)
{
    UpdateProfilePicRequestModel model;
    // The device and login fields are those read when the screen opened, but the company and unit
    // are read again now, so the picture goes to the ones current at the pick.
    model.session = m_session;
    model.session.companyId = AppPreferences::getCompanyId();
    model.session.unitId = AppPreferences::getUnitId();

    // Only the reply to the latest pick counts; the screen goes on while the picture uploads.
    const quint64 serial = ++m_uploadSerial;
    // If a first pick gets serial 1 and a second gets 2 before the first reply, that reply finds 1
    // against 2 and is dropped, whether it succeeded or failed. A reply after the screen has left
    // the navigator is dropped too.
    const auto current = [this, serial] { return serial == m_uploadSerial && shown(); };
    core::Road<UpdateUserProfilePicsResponseModel> road;
    road.uploadFile = file;
    // An empty handler keeps the upload from switching a loader on over the form.
    road.setLoading = [](bool) {};
    road.onSuccess = [this, current](const UpdateUserProfilePicsResponseModel &reply) {
        if (!current())
            return;
        // A success without a path leaves nothing to show or store, so it is handled as a failure.
        if (reply.profilePic.isEmpty()) {
            uploadFailed();
            return;
        }
        m_profilePic.profilePic = reply.profilePic;
        // With the flag off, refreshAvatar builds the server address again and fetches the new
        // picture. The file is remembered as the last one accepted, which is what uploadFailed
        // returns to.
        m_pictureIsLocal = false;
        m_uploadedImage = m_profileImage;
        refreshAvatar();
        tellListener();
        AppPreferences::setUserProfile(reply.profilePic);
    };
    road.onRefused = [this, current](const UpdateUserProfilePicsResponseModel &reply) {
        if (current())
            uploadFailed(reply.message);
    };
    road.onOtherStatus = [this, current](const UpdateUserProfilePicsResponseModel &) {
        if (current())
            uploadFailed();
    };
    road.onError = [this, current](const core::FetchDataException &) {
        if (current())
            uploadFailed();
    };
    core::send(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

void CompanyProfileMainActivity::uploadFailed(const QString &message)
{
    // The picture the server keeps is shown again, not the one it did not take.
    m_profileImage = m_uploadedImage;
    m_pictureIsLocal = false;
    refreshAvatar();
    // The service's own message is preferred; the general text covers failures that bring none.
    core::ui::showInformationDialog(
        this, message.isEmpty() ? QStringLiteral("The picture could not be uploaded. Please try again.") : message);
}

} // namespace account
