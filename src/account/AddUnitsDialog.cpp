/*
 * Lets the user enter a unit name and pick a khata type, then posts them as a new unit. UnitForm
 * owns the inputs, their checks and the gate that holds back a second save; AddUnitsDialog adds
 * the header, the SAVE button and the loader around it. On SAVE the dialog prepares a road with
 * its loader and success handler and hands it to the form, which validates, builds the request and
 * sends it. The khata type arrives separately, when the picker calls selectKhataType.
 */
#include "account/AddUnitsDialog.h"

#include "account/FormField.h"
#include "core/api/Constant.h"
#include "core/api/SaveRoad.h"
#include "core/nav/Navigator.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/fields/ElidedLabel.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/nav/PopupFrame.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/dialogs/DialogCard.h"
#include "core/ui/theme/Theme.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace account {

namespace {

constexpr int kUnitNameLength = 25;

// The first letter of the text and of every sentence after ".", "!" or "?" in capitals.
core::InputFormatter sentenceCapitals()
{
    // Works on the whole proposed text at each change, so pasted text is treated like typed text.
    // "ab. cd" becomes "Ab. Cd"; "2 flats" stays as it is, because the digit already ends the
    // sentence start. Spaces leave the flag alone, which is how the letter after ". " is still
    // reached.
    return core::InputFormatter([](const core::TextEditValue &, const core::TextEditValue &proposed) {
        core::TextEditValue value = proposed;
        bool sentenceStart = true;
        for (QChar &c : value.text) {
            if (c == u'.' || c == u'!' || c == u'?')
                sentenceStart = true;
            else if (sentenceStart && c.isLetter()) {
                c = c.toUpper();
                sentenceStart = false;
            } else if (!c.isSpace())
                sentenceStart = false;
        }
        return value;
    });
}

} // namespace

UnitForm::UnitForm(const QString &fromSignUp, bool dimmedPicker, int fieldWidth, QWidget *parent)
    : QWidget(parent)
    , m_fromSignUp(fromSignUp)
    , m_dimmedPicker(dimmedPicker)
{
    setObjectName(QStringLiteral("unitForm"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    m_unitEdit = new QLineEdit;
    m_unitEdit->setObjectName(QStringLiteral("unitNameField"));
    m_unitEdit->setPlaceholderText(QStringLiteral("Enter Unit"));
    m_unitEdit->setFrame(false);
    core::LineEditFilter::install(m_unitEdit, sentenceCapitals(), core::InputFormatter::lengthLimit(kUnitNameLength));
    m_unitField = new FormField(QStringLiteral("Unit Name"), m_unitEdit, QStringLiteral("unitName"), this);
    m_unitField->setMessage(QStringLiteral("Enter valid unit name"));
    m_unitField->setBoxWidth(fieldWidth);
    column->addWidget(m_unitField, 0, Qt::AlignHCenter);

    // The khata type box opens the picker; it cannot be typed into. It holds the focus, the
    // placeholder and the arrow; the chosen name stands beside the arrow on at most two lines.
    m_khataBox = new QLineEdit;
    m_khataBox->setObjectName(QStringLiteral("khataTypeBox"));
    m_khataBox->setReadOnly(true);
    m_khataBox->setFrame(false);
    m_khataBox->setCursor(Qt::PointingHandCursor);
    m_khataBox->setPlaceholderText(QStringLiteral("Select Khata Type"));
    QAction *arrow = m_khataBox->addAction(
        core::ui::icon(QStringLiteral("arrow_drop_down"), core::ui::colour(core::ui::Colour::Icon)),
        QLineEdit::TrailingPosition);
    arrow->setToolTip(QStringLiteral("Select Khata Type"));
    m_khataBox->installEventFilter(this);
    m_khataField = new FormField(QStringLiteral("Khata Type"), m_khataBox, QStringLiteral("khataType"), this);
    m_khataField->setMessage(QStringLiteral("Enter valid khata type"));
    m_khataField->setBoxWidth(fieldWidth);
    // The chosen name may need two lines, so the field has to accept more than one line's height.
    m_khataField->takeSeveralLines();
    // From here on the code relies on the FormField having given the box a parent with a layout:
    // the name label becomes a sibling of the box in that row.
    m_khataShown = new core::ui::ElidedLabel(m_khataBox->parentWidget());
    m_khataShown->setObjectName(QStringLiteral("khataTypeName"));
    m_khataShown->setMaxLines(2);
    // With an ignored width hint a long name cannot widen the row; it takes the width that is left
    // and is cut to fit.
    m_khataShown->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_khataShown->setCursor(Qt::PointingHandCursor);
    m_khataShown->installEventFilter(this);
    m_khataShown->hide();
    // Inserting at the box's own index puts the name before the box, and the stretch of 1 gives it
    // the spare width.
    if (auto *row = qobject_cast<QHBoxLayout *>(m_khataBox->parentWidget()->layout()))
        row->insertWidget(row->indexOf(m_khataBox), m_khataShown, 1);
    column->addWidget(m_khataField, 0, Qt::AlignHCenter);

    connect(arrow, &QAction::triggered, this, &UnitForm::openKhataTypePicker);
    connect(m_unitEdit, &QLineEdit::textChanged, m_unitField, &FormField::clearErrorIfFilled);
}

QString UnitForm::unitName() const
{
    return m_unitEdit->text();
}

bool UnitForm::eventFilter(QObject *watched, QEvent *event)
{
    // Once a type is chosen the name covers most of the row, so a click on it must open the picker
    // just as a click on the box does.
    if (watched == m_khataShown && event->type() == QEvent::MouseButtonRelease) {
        openKhataTypePicker();
        return true;
    }
    if (watched == m_khataBox) {
        if (event->type() == QEvent::MouseButtonRelease) {
            openKhataTypePicker();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Space and Down give keyboard users the same way in as a click. Other keys, Tab among
            // them, go on to the box as usual.
            if (key == Qt::Key_Space || key == Qt::Key_Down) {
                openKhataTypePicker();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The picker's answer. The id is what save() sends and the name is what the row shows, so the two
// are set together; the error goes because the field now has a value.
void UnitForm::selectKhataType(const QString &id, const QString &name)
{
    m_khataId = id;
    m_khataName = name;
    showKhataName();
    m_khataField->clearError();
}

void UnitForm::showKhataName()
{
    // With a name, the box keeps only its arrow and the name takes the rest of the row.
    const bool chosen = !m_khataName.isEmpty();
    m_khataShown->setFullText(m_khataName);
    m_khataShown->setVisible(chosen);
    m_khataBox->setPlaceholderText(chosen ? QString() : QStringLiteral("Select Khata Type"));
    const QMargins margins = m_khataBox->textMargins();
    // The box shrinks to its arrow buttons plus the text margins and 4 spare pixels: a 22 pixel
    // arrow with margins of 2 and 2 gives 30. Without a name the limit is lifted, so that the
    // placeholder has the full row again.
    int arrowWidth = 0;
    for (const QToolButton *side : m_khataBox->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        arrowWidth += side->sizeHint().width();
    m_khataBox->setMaximumWidth(chosen ? arrowWidth + margins.left() + margins.right() + 4 : QWIDGETSIZE_MAX);
}

void UnitForm::openKhataTypePicker()
{
    // The focus leaves the unit name for the box, so no caret stays behind the picker.
    m_khataBox->setFocus(Qt::OtherFocusReason);
    KhataTypeListingDialog::open(this, this, m_dimmedPicker);
}

void UnitForm::save(core::Road<SaveUnitsResponseModel> road)
{
    // Checked before anything else, so a second press during a save neither validates again nor
    // shows errors.
    if (m_gate.busy())
        return;
    const QString name = m_unitEdit->text().trimmed();
    bool valid = true;
    // Both parts are required, since a name without an id would look chosen on screen but leave
    // nothing to send.
    if (m_khataName.isEmpty() || m_khataId.isEmpty()) {
        m_khataField->showError();
        valid = false;
    }
    if (name.isEmpty()) {
        m_unitField->showError();
        valid = false;
    }
    if (!valid)
        return;

    SaveUnitsRequestModel model;
    // The session is read at each save and not kept from construction, so the request carries the
    // values stored at that moment.
    model.session = core::Session::fromPreferences();
    model.name = name;
    model.khataType = m_khataId;
    model.fromSignUp = m_fromSignUp;
    const core::FormMap form = model.getMapData();
    if (!form.ok()) {
        // A session value is missing (a company id the service never sent): say so rather than
        // leave the button without an answer.
        core::ui::showInformationDialog(this, form.refusal());
        return;
    }
    // The gate is entered only after the inputs and the form have passed. Entered earlier, it
    // would stay taken after one of the returns above and block the next try.
    m_gate.tryEnter();
    // The road carries the gate's address, so the gate must live as long as the request; being a
    // member, it lives as long as this form.
    road.gate = &m_gate;
    core::send(this, core::Constant::usersEndpoint(), form, road);
}

AddUnitsDialog::AddUnitsDialog(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AddUnitsDialog"));
    core::PopupFrame::setWindowShare(this, 0.80, 0.40);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 0);
    // The card's header: the close icon and the title "Units".
    QToolButton *close = core::ui::dialogHeader(this, column, QStringLiteral("Units"), core::ui::DialogKind::Sheet);
    close->setFocusPolicy(Qt::NoFocus);
    // A tap on the card takes the focus, as the white page did.
    setFocusPolicy(Qt::ClickFocus);

    m_form = new UnitForm(QStringLiteral("0"), false, 370, this);
    column->addSpacing(12);
    column->addWidget(m_form, 0, Qt::AlignHCenter);
    // The stretch takes the spare height, which keeps the SAVE button at the bottom edge however
    // tall the card is.
    column->addStretch(1);

    // Across the foot of the card.
    auto *save =
        core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("SAVE"), QStringLiteral("saveButton"), this);
    // Without a focus policy the button leaves the focus in the field being typed in when it is
    // clicked.
    save->setFocusPolicy(Qt::NoFocus);
    column->addWidget(save);
    m_loader = core::ui::menuLoaderOver(this);

    connect(close, &QToolButton::clicked, this, [this] { core::Navigator::of(this)->close(this); });
    connect(save, &QPushButton::clicked, this, &AddUnitsDialog::callSaveUnitsApiCall);
}

void AddUnitsDialog::callSaveUnitsApiCall()
{
    // The unit form puts its own gate on the road as it sends.
    core::Road<SaveUnitsResponseModel> road;
    // The loader look is put on first and onSuccess afterwards, so the handler set here is the one
    // that stands. If the form rejects its inputs, the road is dropped unused.
    core::SaveLook::own(m_loader).dress(road);
    road.onSuccess = [this](const SaveUnitsResponseModel &) { core::closeSaved(this); };
    m_form->save(road);
}

} // namespace account
