/*
 * Shows the job card setting as two options in a folding section and keeps the choice with the
 * service. The screen reads the settings after it opens; the type in the reply decides both which
 * option is marked and whether a choice is still possible. A tap on a row or its radio goes
 * through chooseOption, which marks the option and sends it; after a successful save the settings
 * are read again. m_markedOption is what the radios show, m_jobCardType what the service last
 * reported or stored.
 */
#include "account/SettingsActivity.h"
#include "account/SettingsModels.h"

#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/pages/PageFrame.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/pages/TopBar.h"
#include "core/api/Constant.h"
#include "core/api/Logger.h"
#include "core/api/SaveRoad.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/theme/LookKinds.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace account {

// These two texts are both the titles on the screen and the values m_markedOption is compared
// with, so a new wording changes both together.
const QString SettingsActivity::itemWise = QStringLiteral("Item Wise");
const QString SettingsActivity::standalone = QStringLiteral("Standalone");

namespace {

// An option row: a tap anywhere on it is the same as a tap on its radio.
class OptionRow : public QFrame
{
public:
    // The callback is called without a test for being empty, so a row needs a real one.
    OptionRow(std::function<void()> tapped, QWidget *parent)
        : QFrame(parent)
        , m_tapped(std::move(tapped))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    bool event(QEvent *event) override
    {
        // The tracker sees every event of the row first. Only the one that completes a tap is
        // consumed; the others go on to QFrame, which still needs them for painting and layout.
        // Labels pass their mouse events up to the row, while the radio keeps its own and is
        // connected separately, so one tap does not choose twice.
        if (m_taps.track(event, this)) {
            m_tapped();
            return true;
        }
        return QFrame::event(event);
    }

private:
    std::function<void()> m_tapped;
    core::ui::TapTracker m_taps;
};

// Gives the service's code for an option: "Item Wise" becomes "1" and any other text "2".
// callGetSettingsApi does the reverse, so the two must be changed together.
QString typeOf(const QString &option)
{
    return option == SettingsActivity::itemWise ? QStringLiteral("1") : QStringLiteral("2");
}

} // namespace

SettingsActivity::SettingsActivity(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SettingsActivity"));
    core::ui::whitePage(this);
    auto *page = core::ui::pageColumn(this);
    page->addWidget(getAddTopBarLayout());
    auto *body = new QVBoxLayout;
    body->setContentsMargins(16, 16, 16, 16);
    body->addWidget(getAddJobCardLayout());
    body->addStretch(1);
    page->addLayout(body, 1);
    // Needs both radios, which getAddJobCardLayout has just made; it brings them in line with the
    // starting state before any reply.
    showMarking();
    // Read once the screen stands in its place, so that what the request opens lies over it.
    QTimer::singleShot(0, this, &SettingsActivity::callGetSettingsApi);
}

QWidget *SettingsActivity::getAddTopBarLayout()
{
    QFrame *bar = core::ui::topBar(QStringLiteral("Settings"), this, true);
    auto *back = bar->findChild<QToolButton *>(QStringLiteral("back"));
    core::ui::backOnSingleTap(back, this);
    // Balances the back arrow so that the title stands in the middle.
    core::ui::topBarRow(bar)->addSpacing(back->sizeHint().width());
    return bar;
}

QWidget *SettingsActivity::getAddJobCardLayout()
{
    auto *section = new QFrame(this);
    section->setObjectName(QStringLiteral("jobCardCard"));
    section->setFrameShape(QFrame::StyledPanel);
    auto *column = new QVBoxLayout(section);
    m_section = new QToolButton(section);
    m_section->setObjectName(QStringLiteral("jobCardSection"));
    m_section->setText(QStringLiteral("Job Card"));
    m_section->setCheckable(true);
    m_section->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The section's heading: its title in the kit's text look, the chevron beside it.
    core::ui::setButtonKind(m_section, core::ui::ButtonKind::Text);
    core::ui::setChevron(m_section, core::ui::Chevron::Forward);
    column->addWidget(m_section);

    // Must exist before the options are made, because getOptionLayout uses it as the parent of
    // each row.
    m_options = new QWidget(section);
    m_options->setObjectName(QStringLiteral("jobCardOptions"));
    auto *options = new QVBoxLayout(m_options);
    options->setContentsMargins(8, 0, 0, 0);
    options->addWidget(getOptionLayout(itemWise,
                                       QStringLiteral("Job cards are displayed with additional context and insights."),
                                       QStringLiteral("itemWise")));
    options->addWidget(getOptionLayout(standalone,
                                       QStringLiteral("Job cards are displayed in a simplified, individual format."),
                                       QStringLiteral("standalone")));
    // Starts hidden to match the unchecked heading and its forward chevron, since toggled fires
    // only on a change.
    m_options->hide();
    column->addWidget(m_options);

    // The heading's checked state is the only record of open or closed; the options and the
    // chevron both follow it.
    connect(m_section, &QToolButton::toggled, this, [this](bool open) {
        m_options->setVisible(open);
        core::ui::setChevron(m_section, open ? core::ui::Chevron::Down : core::ui::Chevron::Forward);
    });
    return section;
}

QWidget *SettingsActivity::getOptionLayout(const QString &name, const QString &description, const QString &objectName)
{
    // The name is captured by value, as the reference would no longer be valid when the tap comes.
    auto *row = new OptionRow([this, name] { chooseOption(name); }, m_options);
    row->setObjectName(objectName + QStringLiteral("Option"));
    auto *line = new QHBoxLayout(row);
    auto *radio = new QRadioButton(row);
    radio->setObjectName(objectName + QStringLiteral("Radio"));
    // The marking follows the screen's state only, never the radio's own toggling.
    radio->setAutoExclusive(false);
    // The radio has already switched itself when clicked arrives, and chooseOption may turn the
    // choice down. Marking again undoes that: a click on the radio already marked unchecks it, and
    // showMarking checks it again.
    connect(radio, &QRadioButton::clicked, this, [this, name] {
        chooseOption(name);
        showMarking();
    });
    line->addWidget(radio, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    auto *title = new QLabel(name, row);
    title->setObjectName(objectName + QStringLiteral("Name"));
    core::ui::setTextKind(title, core::ui::TextKind::Strong);
    texts->addWidget(title);
    auto *text = new QLabel(description, row);
    text->setObjectName(objectName + QStringLiteral("Description"));
    text->setWordWrap(true);
    texts->addWidget(text);
    line->addLayout(texts, 1);
    (name == itemWise ? m_itemWiseRadio : m_standaloneRadio) = radio;
    return row;
}

// Sets both radios from m_markedOption, leaving both empty if it matches neither name. setChecked
// does not emit clicked, so this never starts another choice.
void SettingsActivity::showMarking()
{
    m_itemWiseRadio->setChecked(m_markedOption == itemWise);
    m_standaloneRadio->setChecked(m_markedOption == standalone);
}

void SettingsActivity::callGetSettingsApi()
{
    GetSettingsRequestModel model;
    model.session = core::Session::fromPreferences();
    core::Road<GetSettingsResponseModel> road;
    road.onSuccess = [this](const GetSettingsResponseModel &reply) {
        // A reply without rows changes nothing: the marking and the last known type stay as they
        // were.
        if (reply.rows.isEmpty())
            return;
        // Only the first row counts. "1" marks Item Wise and "2" Standalone, and either closes the
        // choice; "0" leaves the marking alone and keeps the choice open.
        m_jobCardType = reply.rows.first().jobCardType;
        if (m_jobCardType == QLatin1String("1"))
            m_markedOption = itemWise;
        else if (m_jobCardType == QLatin1String("2"))
            m_markedOption = standalone;
        showMarking();
    };
    core::send(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

void SettingsActivity::chooseOption(const QString &name)
{
    // The type can be chosen only while the service reports it open, and once at a time.
    if (m_jobCardType != QLatin1String("0") || m_gate.busy())
        return;
    // The mark is shown at once, without waiting for the service. With type "0", a tap on
    // Standalone marks it and sends "2"; when that is stored, the type is "2" and further taps end
    // at the check above.
    m_markedOption = name;
    showMarking();
    core::Log::print(QStringLiteral("Selected Job Card Option: ") + name);
    callUpdateSettingsApi(typeOf(name));
}

void SettingsActivity::callUpdateSettingsApi(const QString &jobCardType)
{
    // chooseOption only looks at the gate; it is taken here, so a call made while a save is under
    // way is dropped whatever way it came.
    if (!m_gate.tryEnter())
        return;
    UpdateSettingsRequestModel model;
    model.session = core::Session::fromPreferences();
    model.jobCardType = jobCardType;
    // Once the service has stored the choice, the options stay quiet from now on, even if reading
    // the settings again fails.
    core::sendSave<UpdateSettingsResponseModel>(this, model.getMapData(), m_gate, core::SaveLook::shared(),
                                                [this, jobCardType] {
                                                    m_jobCardType = jobCardType;
                                                    callGetSettingsApi();
                                                });
}

} // namespace account
