/*
 * Builds the form that creates or edits an item or a yarn, and sends it to the service. What the
 * user types or picks is written into m_state, and refreshFigures() then draws the worked-out
 * figures and choices from that state, so the widgets are views of it. The weft table is made anew
 * by rebuildWeftTable() when its rows or a row's yarn change, and refreshFigures() must follow,
 * because some new cells start blank. In edit mode the details reply fills the state first, then
 * the fields, then the table. A save runs through m_gate, which admits one at a time, and its
 * reply closes the form through the listener.
 */
#include "items/AddItemDialog.h"

#include "screens/StockScreens.h"
#include "screens/WarpingScreens.h"
#include "core/api/Constant.h"
#include "core/api/SaveRoad.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/app/Durations.h"
#include "core/keyboard/IntentMap.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/nav/OpenPicker.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/NumberText.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/fields/ChoiceField.h"
#include "core/ui/fields/ElidedLabel.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/theme/FieldLook.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/lists/ClearLayout.h"
#include "core/ui/fields/ScrollingText.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/fields/TableInputCell.h"
#include "core/ui/dialogs/ChoiceAlert.h"
#include "core/ui/dialogs/DialogCard.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/pages/TopBar.h"
#include "core/nav/PopupFrame.h"
#include "core/ui/lists/ScrollAreas.h"
#include "items/FieldFilters.h"
#include "items/ItemArithmetic.h"
#include "items/ShortageListingActivity.h"

#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace items {

namespace A = ItemArithmetic;

namespace {

// The one key for the object name, the shortcut handler and the intents. The three uses must keep
// the same string, or the save shortcut is bound under another screen's name.
const char *const kScreen = "AddItemDialog";
// How long the weft notice stays up before its timer hides it: 1000 ms is one second, passed
// through Durations::ms() first.
constexpr int kNoticeMs = 1000;

// What the kind changes in the form's texts.
struct KindTexts
{
    const char *createTitle;
    const char *editTitle;
    const char *nameLabel;
    // Serves twice: as the hint inside the empty name field and as the message shown when the name
    // is refused.
    const char *nameHint;
};
constexpr KindTexts kItemTexts{"Add Item Name", "Edit Item Name", "Item Name", "Enter Item Name"};
constexpr KindTexts kYarnTexts{"Add Yarn Name", "Edit Yarn Name", "Yarn Name", "Enter Yarn Name"};

// The yarn form's card takes this share of the window's width.
constexpr double kYarnCardWidth = 0.40;

// How a read-only figure takes a text too long for its box.
enum class TooLong { Cut, Scrolls };

// A read-only figure ("<name>", set in *label): one line in the white box of a field, as tall as
// the fields beside it; a long text is cut with an ellipsis or scrolls sideways, whole.
QWidget *figure(QWidget *parent, const QString &name, QLabel **label, TooLong tooLong)
{
    // The box, not the label, is returned for the layout. The label goes out through *label, so
    // that refreshFigures() can change its text later without searching for it.
    auto *box = new QFrame(parent);
    core::ui::setFieldBoxLook(box);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(10, 0, 10, 0);
    QLabel *l = tooLong == TooLong::Scrolls ? static_cast<QLabel *>(new core::ui::ScrollingText(box))
                                            : new core::ui::ElidedLabel(box);
    l->setObjectName(name);
    // An ignored width keeps a long figure from widening its column: the label takes the width the
    // layout gives it and cuts or scrolls its text within that.
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(l, 1);
    *label = l;
    return box;
}

// Figures come in two label classes behind one QLabel pointer. The eliding one must receive its
// text through setFullText(), so that it holds the whole text to cut from; the other takes a plain
// setText().
void setFigureText(QLabel *label, const QString &text)
{
    if (auto *cut = dynamic_cast<core::ui::ElidedLabel *>(label))
        cut->setFullText(text);
    else
        label->setText(text);
}

// The figure's text, or its placeholder, greyed, while it has none.
void showFigure(QLabel *label, const QString &text, const QString &placeholder)
{
    setFigureText(label, text.isEmpty() ? placeholder : text);
    // The look is set on both paths, so a figure that was grey while empty turns plain again as
    // soon as it has a value, and the other way round.
    core::ui::setTextKind(label, text.isEmpty() ? core::ui::TextKind::Placeholder : core::ui::TextKind::Plain);
}

// Puts a caption above a widget and returns the pair as one box. The content is moved into that
// box, which owns it from then on, whatever parent it was made with.
QWidget *labelled(QWidget *parent, const QString &caption, QWidget *content)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(new QLabel(caption, box));
    content->setParent(box);
    column->addWidget(content);
    return box;
}

// A choice of the form: the picker opens on a single tap of the box, and a quick double tap does
// nothing. With `onClear` the clear icon empties the choice and `onClear` tells the state;
// without, there is no clear icon.
core::ui::ChoiceField *choice(QWidget *parent, const QString &name, const QString &label, const QString &placeholder,
                              QObject *context, std::function<void()> onOpen, std::function<void()> onClear = {})
{
    // The ChoiceField keeps no link to the state by itself: the two callbacks change m_state, and
    // refreshFigures() writes the state's name and id back into the box.
    auto *c = new core::ui::ChoiceField(name, label, placeholder, QString(), parent);
    c->takeSingleTapsOnly();
    QObject::connect(c, &core::ui::ChoiceField::opened, context, std::move(onOpen));
    if (onClear)
        QObject::connect(c, &core::ui::ChoiceField::changed, context, std::move(onClear));
    else
        c->setClearable(false);
    return c;
}

// Tells a number still being typed: "12." and "." give true, "12.5" and an empty text give false.
bool trailingPoint(const QString &t)
{
    return !t.isEmpty() && t.endsWith(u'.');
}

// Every letter in its capital form; the length, and so the caret, stays.
core::TextEditValue capitals(const core::TextEditValue &, const core::TextEditValue &proposed)
{
    // The previous value is ignored, since the result depends on the proposed text alone. Letters
    // are changed one QChar at a time, so a letter whose capital needs two characters, such as
    // "ß", stays as it is; QString::toUpper() would lengthen the text and put the caret in the
    // wrong place.
    core::TextEditValue v = proposed;
    for (QChar &c : v.text)
        c = c.toUpper();
    return v;
}

} // namespace

AddItemDialog::AddItemDialog(core::ReloadListener listener, const ItemFormOpening &opening, QWidget *parent)
    : QWidget(parent)
    , m_listener(std::move(listener))
{
    setObjectName(QString::fromLatin1(kScreen));
    m_state.kind = opening.kind;
    // The mode follows from the id alone: an empty item id creates, any other edits. It decides
    // the title, the save button's text, the first load and which request saveItem() sends.
    m_state.mode = opening.itemId.isEmpty() ? FormMode::Create : FormMode::Edit;
    m_state.moduleId = opening.moduleId;
    m_state.itemId = opening.itemId;
    m_state.perPickExpense = opening.perPickExpense;
    // Read once, when the form opens, and kept in the state from there.
    m_state.khataId = core::AppPreferences::getKhataId();
    const KindTexts &texts = m_state.isYarn() ? kYarnTexts : kItemTexts;

    // The yarn form is a white card 40 % of the window wide, its content deciding its height; the
    // item form a page of the form's pale ground.
    if (m_state.isYarn()) {
        core::ui::setDialogKind(this, core::ui::DialogKind::Sheet);
        core::PopupFrame::setWindowShare(this, kYarnCardWidth, 0);
    } else {
        core::ui::setGround(this, core::ui::Ground::Dialog);
    }
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The dark band of the item screens, a share of the window's height, the title after the
    // back arrow. The back arrow, the save button, the clear and the error icons act on a single
    // tap only.
    QToolButton *back = nullptr;
    core::ui::topBar(column, this, QString::fromLatin1(m_state.isEdit() ? texts.editTitle : texts.createTitle), &back,
                     core::ui::TopBarLook{core::ui::colour(core::ui::Colour::Teal), false, 0.12});
    core::ui::backArrowCloses(back, this, {}, true);

    auto *scroll = core::ui::plainScrollArea(this);
    // The yarn card's white ground, with its rounded corners, shows through the list.
    if (m_state.isYarn())
        scroll->viewport()->setAutoFillBackground(false);
    // Made without a parent: setWidget() below hands it to the scroll area, which then owns it
    // with all the fields inside.
    auto *body = new QWidget;
    auto *bodyColumn = new QVBoxLayout(body);
    if (!m_state.isYarn())
        bodyColumn->addWidget(new QLabel(QStringLiteral("WARP"), body));
    // The name comes first in both forms. It has no trailing point rule, so a name such as "No."
    // is accepted while typing.
    m_name = addField(body, QStringLiteral("itemName"), QString::fromLatin1(texts.nameLabel),
                      QString::fromLatin1(texts.nameHint), QString::fromLatin1(texts.nameHint),
                      &ItemFormState::itemName, false);
    bodyColumn->addWidget(m_name);
    if (m_state.isYarn())
        buildYarnForm(body);
    else
        buildItemForm(body);

    m_save = core::ui::kindButton(core::ui::ButtonKind::Bar,
                                  m_state.isEdit() ? QStringLiteral("Update") : QStringLiteral("Save"),
                                  QStringLiteral("save"), body);
    bodyColumn->addWidget(m_save);
    bodyColumn->addStretch(1);
    scroll->setWidget(body);
    // This has to come after setWidget(), because QScrollArea turns the background filling of its
    // widget on when it takes it. Set earlier, it would be undone and the body would cover the
    // card's rounded corners.
    if (m_state.isYarn())
        body->setAutoFillBackground(false);
    column->addWidget(scroll, 1);
    core::ui::onSingleTap(m_save, this, [this] { saveItem(); });

    core::ui::loaderOver(this)->followSharedLoader();

    auto &keys = core::ScreenShortcutHandler::forScreen(kScreen);
    keys.attach(this);
    // Shortcut and intent lead to the same saveItem() as the button. Should more than one of them
    // fire for the same press, m_gate lets the first through and turns the others away while it is
    // held.
    keys.bind("saveItem", this, [this] { saveItem(); });
    core::bindIntents(this, kScreen, [this] { saveItem(); });

    // An edit asks the service for the item, and its reply draws the form again. A new item starts
    // with one weft row, while a yarn has no weft table and needs neither.
    if (m_state.isEdit())
        callGetItemDetails();
    else if (!m_state.isYarn())
        m_state.addMoreFunction();
    if (!m_state.isYarn())
        rebuildWeftTable();
    refreshFigures();
    // The form is not yet on screen inside its constructor, so the focus is asked for on the next
    // turn of the event loop. The line edit is the timer's context, so nothing runs if it is
    // destroyed before that.
    QTimer::singleShot(0, m_name->edit(), [e = m_name->edit()] { e->setFocus(); });
}

// Ties a text field to one string of m_state through a pointer to member. The text is stored just
// as typed; checkForSave() judges it at saving time.
core::ui::ErrorField *AddItemDialog::addField(QWidget *parent, const QString &name, const QString &label,
                                              const QString &hint, const QString &message,
                                              QString ItemFormState::*member, bool trailingPointRule)
{
    auto *field = new core::ui::ErrorField(name, label, hint, message, parent);
    field->takeSingleTapsOnly();
    // textChanged also fires for text set by the program, so the setText() calls in fillWidgets()
    // pass through here too. The handler reaches refreshFigures(), which uses the item form's
    // widgets without testing them, so no field may be given a text before buildItemForm() has
    // ended.
    connect(field->edit(), &QLineEdit::textChanged, this, [this, field, member, trailingPointRule](const QString &t) {
        m_state.*member = t;
        // Blank text does not clear the error here: a name refused by a save stays marked while
        // only spaces are typed, and is cleared by the first visible character.
        if (!t.trimmed().isEmpty())
            field->setError(false);
        // Must come after the clearing above. For "12." the first test takes the error away and
        // this one sets it again; "12.5" then clears it. An empty field counts as having no
        // trailing point, so its error goes as well.
        if (trailingPointRule)
            field->setError(trailingPoint(t));
        refreshFigures();
    });
    return field;
}

void AddItemDialog::buildYarnForm(QWidget *body)
{
    // Relies on the constructor having given the body a QVBoxLayout; the cast is not checked.
    auto *column = static_cast<QVBoxLayout *>(body->layout());
    m_denier = addField(body, QStringLiteral("denier"), QStringLiteral("Denier"), QStringLiteral("Enter Denier"),
                        QStringLiteral("Enter valid denier"), &ItemFormState::denier, true);
    core::LineEditFilter::setMaxLength(m_denier->edit(), 10);
    // The deniers are figures: the item form's number rule.
    core::LineEditFilter::install(
        m_denier->edit(), core::SingleDotFormatter(core::SingleDotFormatter::Variant::TenCharactersTwoDecimals));
    column->addWidget(m_denier);
    // Without the cut the yarn form ends at the denier. m_colour, m_shade and m_actualDenier then
    // have no widget, which is why refreshFigures() and fillWidgets() test for null before using
    // them.
    if (!m_state.worksWithCut())
        return;
    m_colour = choice(
        body, QStringLiteral("colour"), QStringLiteral("Colour"), QStringLiteral("Select Colour"), this,
        [this] { openColourPicker(); },
        [this] {
            // The state is changed first and the box redrawn from it, so the two cannot drift
            // apart. The other clearable choices follow the same order.
            m_state.clearColour();
            refreshFigures();
        });
    column->addWidget(m_colour);
    m_shade = choice(
        body, QStringLiteral("shade"), QStringLiteral("Shade Number"), QStringLiteral("Select Shade"), this,
        [this] { openShadePicker(); },
        [this] {
            m_state.clearShade();
            refreshFigures();
        });
    column->addWidget(m_shade);
    m_actualDenier = addField(body, QStringLiteral("actualDenier"), QStringLiteral("Actual Denier"),
                              QStringLiteral("Enter Actual Denier"), QStringLiteral("Enter valid actual denier"),
                              &ItemFormState::actualDenier, true);
    core::LineEditFilter::setMaxLength(m_actualDenier->edit(), 10);
    core::LineEditFilter::install(
        m_actualDenier->edit(), core::SingleDotFormatter(core::SingleDotFormatter::Variant::TenCharactersTwoDecimals));
    column->addWidget(m_actualDenier);
}

void AddItemDialog::buildItemForm(QWidget *body)
{
    // The same unchecked cast as in the yarn form: the body's layout must be a QVBoxLayout.
    auto *column = static_cast<QVBoxLayout *>(body->layout());
    auto *warp = new QGridLayout;
    warp->setColumnStretch(0, 1);
    warp->setColumnStretch(1, 1);
    // Row -1 stands for the warp. openWeftYarnPicker() takes 0 and above as a weft row, so the one
    // picker serves both.
    m_warpYarn = choice(
        body, QStringLiteral("warpYarn"), QStringLiteral("Yarn Name"), QStringLiteral("Yarn Name"), this,
        [this] { openWeftYarnPicker(-1); },
        [this] {
            m_state.clearWarpYarn();
            refreshFigures();
        });
    warp->addWidget(m_warpYarn, 0, 0);
    m_ends = addField(body, QStringLiteral("ends"), QStringLiteral("ENDS"), QStringLiteral("Enter Value"),
                      QStringLiteral("Enter valid ENDS"), &ItemFormState::ends, true);
    core::LineEditFilter::install(
        m_ends->edit(), core::SingleDotFormatter(core::SingleDotFormatter::Variant::TenCharactersTwoDecimals));
    // ENDS cannot be left by a click elsewhere while it ends with a point.
    m_ends->edit()->installEventFilter(this);
    warp->addWidget(m_ends, 0, 1);
    // Makes a captioned figure and stores its label in the member whose address is passed, ready
    // for refreshFigures() to fill.
    const auto shown = [body](const QString &label, const QString &name, QLabel **figureLabel, TooLong tooLong) {
        return labelled(body, label, figure(body, name, figureLabel, tooLong));
    };
    warp->addWidget(shown(QStringLiteral("Denier"), QStringLiteral("warpDenier"), &m_warpDenier, TooLong::Cut), 1, 0);
    m_shortage = choice(
        body, QStringLiteral("shortage"), QStringLiteral("Shortage"), QStringLiteral("Shortage"), this,
        [this] { openShortagePicker(); },
        [this] {
            m_state.clearShortage();
            refreshFigures();
        });
    warp->addWidget(m_shortage, 1, 1);
    warp->addWidget(shown(QStringLiteral("Rate"), QStringLiteral("warpRate"), &m_warpRate, TooLong::Scrolls), 2, 0);
    warp->addWidget(shown(QStringLiteral("Warp Amount"), QStringLiteral("warpAmount"), &m_warpAmount, TooLong::Scrolls),
                    2, 1);
    warp->addWidget(shown(QStringLiteral("Weight"), QStringLiteral("weight"), &m_weight, TooLong::Cut), 3, 0, 1, 2);
    column->addLayout(warp);

    column->addWidget(new QLabel(QStringLiteral("WEFT"), body));
    m_tableScroll = new QScrollArea(body);
    core::ui::takeNoFocus(m_tableScroll);
    m_tableScroll->setObjectName(QStringLiteral("weftTable"));
    m_tableScroll->setWidgetResizable(true);
    // The table never scrolls up and down on its own: fitWeftTable() gives it its full height and
    // the form's outer list does the scrolling.
    m_tableScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Has no parent until setWidget() passes it to the scroll area. The grid is made on it and
    // lives as long as it does; only the grid's content is replaced by a rebuild.
    m_table = new QWidget;
    m_grid = new QGridLayout(m_table);
    m_tableScroll->setWidget(m_table);
    column->addWidget(m_tableScroll);
    // The table is as tall as its rows (and the sideways bar while it shows): no row is drawn
    // taller than its cells. Cells put into a shown table show a moment later, so the height is
    // taken again whenever the table's layout asks for it (see eventFilter).
    m_table->installEventFilter(this);
    // The range changes when the window or the columns change width. The sideways bar may then
    // appear or go, and the height has to make or give back its room.
    connect(m_tableScroll->horizontalScrollBar(), &QScrollBar::rangeChanged, this, &AddItemDialog::fitWeftTable);

    auto *bar = new QHBoxLayout;
    m_removeLast = core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("Remove Last"),
                                        QStringLiteral("removeLast"), body);
    // With a single row the place of "Remove Last" stays empty.
    QSizePolicy keepPlace = m_removeLast->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_removeLast->setSizePolicy(keepPlace);
    bar->addWidget(m_removeLast);
    m_weftErrorLabel = new QLabel(QStringLiteral("*Please fill all the required fields."), body);
    m_weftErrorLabel->setObjectName(QStringLiteral("weftError"));
    core::ui::setTextKind(m_weftErrorLabel, core::ui::TextKind::Error);
    m_weftErrorLabel->hide();
    bar->addWidget(m_weftErrorLabel, 1, Qt::AlignCenter);
    auto *addMore =
        core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("Add More"), QStringLiteral("addMore"), body);
    for (QPushButton *b : {m_removeLast, addMore})
        core::ui::setFamily(b, core::ui::Colour::Pink);
    bar->addStretch(1);
    bar->addWidget(addMore);
    column->addLayout(bar);
    m_weftNotice = new QLabel(QStringLiteral("Please enter a value after decimal point in WEFT table."), body);
    m_weftNotice->setObjectName(QStringLiteral("weftNotice"));
    core::ui::setGround(m_weftNotice, core::ui::Ground::Alert);
    m_weftNotice->hide();
    column->addWidget(m_weftNotice);
    // A quick double tap adds no row.
    core::ui::onSingleTap(addMore, this, [this] {
        m_state.addMoreFunction();
        rebuildWeftTable();
        refreshFigures();
    });
    // Unlike "Add More", this answers plain clicks. removeLastRow() decides whether a row may go,
    // and when it refuses, nothing is redrawn and a weft error stays in view.
    connect(m_removeLast, &QPushButton::clicked, this, [this] {
        if (m_state.removeLastRow()) {
            setWeftError(false);
            rebuildWeftTable();
            refreshFigures();
        }
    });

    auto *charges = new QGridLayout;
    charges->setColumnStretch(0, 1);
    charges->setColumnStretch(1, 1);
    charges->addWidget(shown(QStringLiteral("Job Charges"), QStringLiteral("jobCharges"), &m_jobCharges, TooLong::Cut),
                       0, 0);
    m_warpingCharges = addField(body, QStringLiteral("warpingCharges"), QStringLiteral("Warping Charges"),
                                QStringLiteral("Enter Value"), QStringLiteral("Enter valid costing"),
                                &ItemFormState::warpingCharges, true);
    core::LineEditFilter::install(
        m_warpingCharges->edit(),
        core::SingleDotFormatter(core::SingleDotFormatter::Variant::TenCharactersTwoDecimals));
    charges->addWidget(m_warpingCharges, 0, 1);
    charges->addWidget(
        shown(QStringLiteral("Warping Amount"), QStringLiteral("warpingAmount"), &m_warpingAmount, TooLong::Scrolls), 1,
        0);
    // Although no number, the prefix shares the trailing point rule: "AB." is marked as an error
    // while typing.
    m_prefix = addField(body, QStringLiteral("prefix"), QStringLiteral("Prefix"), QStringLiteral("Enter Value"),
                        QStringLiteral("Enter valid prefix"), &ItemFormState::itemPrefix, true);
    core::LineEditFilter::setMaxLength(m_prefix->edit(), 5);
    // The prefix is written in capitals, whatever the keyboard's case.
    core::LineEditFilter::install(m_prefix->edit(), core::InputFormatter(&capitals));
    charges->addWidget(m_prefix, 1, 1);
    // Made before the branch because its place depends on the cut: beside the cut in the right
    // column when there is one, otherwise alone in the left column of the same row.
    QWidget *finalDcv = shown(QStringLiteral("Final DCV"), QStringLiteral("finalDcv"), &m_finalDcv, TooLong::Scrolls);
    if (m_state.worksWithCut()) {
        m_cut = addField(body, QStringLiteral("cut"), QStringLiteral("Cut"), QStringLiteral("Enter Value"),
                         QStringLiteral("Enter valid cut"), &ItemFormState::cut, true);
        core::LineEditFilter::setMaxLength(m_cut->edit(), 10);
        core::LineEditFilter::install(m_cut->edit(), FieldFilters::cut());
        charges->addWidget(m_cut, 2, 0);
        charges->addWidget(finalDcv, 2, 1);
    } else {
        charges->addWidget(finalDcv, 2, 0);
    }
    column->addLayout(charges);
}

// Throws away the table's cells and makes them again from m_state.weftRows. Amounts, weights and
// shortages are left blank here, so refreshFigures() has to run afterwards.
void AddItemDialog::rebuildWeftTable()
{
    // The yarn form builds no grid, so a call from there ends here.
    if (!m_grid)
        return;
    core::ui::clearLayout(m_grid, core::ui::Going::LetGo);
    const bool feeders = m_state.worksWithCut();
    QStringList headings;
    if (feeders)
        headings << QStringLiteral("Feeder");
    // The headings' order must match the order in which the cells are added below, since both
    // simply count columns. With feeders "Pick" is column 2, without them column 1.
    headings << QStringLiteral("Yarn Name") << QStringLiteral("Pick") << QStringLiteral("DENIER")
             << QStringLiteral("WIDTH") << QStringLiteral("SHORTAGE") << QStringLiteral("RATE")
             << QStringLiteral("Amount") << QStringLiteral("Warp\nWeight") << QString();
    for (int c = 0; c < headings.size(); ++c) {
        auto *h = new QLabel(headings.at(c), m_table);
        h->setObjectName(QStringLiteral("weftHeading_%1").arg(c));
        h->setAlignment(Qt::AlignCenter);
        // The delete icons' column has an empty heading, drawn as no box.
        if (!headings.at(c).isEmpty()) {
            core::ui::setCellKind(h, core::ui::CellKind::Heading);
        }
        m_grid->addWidget(h, 0, c);
    }
    for (int i = 0; i < m_state.weftRows.size(); ++i) {
        const WeftRow &row = m_state.weftRows.at(i);
        // Grid row 0 holds the headings, so weft row 0 sits in grid row 1. The names of the cells
        // use i, not r.
        const int r = i + 1;
        int c = 0;
        // Adds one text cell at the next column and moves c on. It holds the loop's variables by
        // reference, which is sound because it is called only within this pass; the handlers it
        // connects outlive the pass and so copy i and member.
        const auto cell = [&](const QString &name, const QString &text, const QString &hint, bool readOnly,
                              QString WeftRow::*member) {
            QList<core::InputFormatter> filter;
            if (!readOnly)
                filter << core::SingleDotFormatter(core::SingleDotFormatter::Variant::TenCharactersTwoDecimals);
            // The name joins the kind and the row, as in "pick_0". enterInCell() finds its target
            // cells by such names, so a changed name has to change there too.
            auto *e = new core::ui::TableInputCell({.name = QStringLiteral("%1_%2").arg(name).arg(i),
                                                    .hint = hint,
                                                    .text = text,
                                                    .filter = filter,
                                                    .look = core::ui::TableInputCell::Look::Field},
                                                   m_table);
            e->setReadOnly(readOnly);
            // A figure the form works out is no input: a press on it leaves the focus alone.
            if (readOnly)
                e->setFocusPolicy(Qt::NoFocus);
            e->setMinimumWidth(90);
            e->setEnter([this, e, name] { enterInCell(e, name); });
            if (!readOnly) {
                // textEdited fires for the user's typing only, so the text given to the cell at
                // its making is not written back to the state.
                connect(e, &QLineEdit::textEdited, this, [this, i, member](const QString &t) {
                    // The row is looked up by index at each edit instead of being kept as a
                    // reference, since the list may grow, shrink or move its content. An index
                    // past the end is ignored.
                    if (i >= m_state.weftRows.size())
                        return;
                    m_state.weftRows[i].*member = t;
                    setWeftError(false);
                    // Only the figures are redrawn, not the table: a rebuild at each key would
                    // destroy the very cell being typed in, with its focus and caret.
                    refreshFigures();
                });
            }
            m_grid->addWidget(e, r, c++);
        };
        if (feeders)
            cell(QStringLiteral("feeder"), row.feeder, QStringLiteral("Enter Feeder"), false, &WeftRow::feeder);
        // The row's yarn whole on its line, scrolling sideways where it is long; it is chosen
        // again, never cleared.
        auto *yarn = choice(m_table, QStringLiteral("weftYarn_%1").arg(i), QString(), QStringLiteral("Yarn name"), this,
                            [this, i] { openWeftYarnPicker(i); });
        yarn->showNameWhole();
        // The yarn is set at the making of the cell and refreshFigures() does not touch it, so a
        // newly chosen yarn needs a rebuild to show.
        yarn->setChoice(row.yarnName, row.yarnId);
        yarn->setMinimumWidth(140);
        m_grid->addWidget(yarn, r, c++);
        cell(QStringLiteral("pick"), row.pick, QStringLiteral("Enter Pick"), false, &WeftRow::pick);
        cell(QStringLiteral("weftDenier"), row.denier, QStringLiteral("Enter Denier"), true, &WeftRow::denier);
        cell(QStringLiteral("width"), row.width, QStringLiteral("Enter Width"), false, &WeftRow::width);
        // The item's one shortage, shown in every row; the warp's Shortage clears it.
        auto *shortage = choice(m_table, QStringLiteral("weftShortage_%1").arg(i), QString(),
                                QStringLiteral("Enter Shortage"), this, [this] { openShortagePicker(); });
        m_grid->addWidget(shortage, r, c++);
        cell(QStringLiteral("weftRate"), row.rate, QStringLiteral("Rate"), true, &WeftRow::rate);
        // Amount first, then weight, as in the headings. refreshFigures() finds these labels by
        // name and writes their text.
        for (const QString &name : {QStringLiteral("amount_%1").arg(i), QStringLiteral("weftWeight_%1").arg(i)}) {
            // A figure too long for its cell is cut with an ellipsis.
            auto *shown = new core::ui::ElidedLabel(m_table);
            shown->setObjectName(name);
            core::ui::setFieldBoxLook(shown);
            shown->setContentsMargins(6, 0, 6, 0);
            shown->setAlignment(Qt::AlignCenter);
            shown->setMinimumWidth(90);
            m_grid->addWidget(shown, r, c++);
        }
        // A stored row is deleted on the service; a row added here goes with Remove Last.
        if (m_state.isEdit() && row.stored) {
            auto *del = new QToolButton(m_table);
            del->setObjectName(QStringLiteral("deleteRow_%1").arg(i));
            del->setAutoRaise(true);
            core::ui::setIconButton(del, QStringLiteral("remove_circle_outline"),
                                    core::ui::colour(core::ui::Colour::Error), QStringLiteral("Delete row"), 20);
            connect(del, &QToolButton::clicked, this, [this, i] { deleteWeftRow(i); });
            // The last column of the row, so c is not moved on. Rows without the icon leave this
            // place empty.
            m_grid->addWidget(del, r, c);
        }
    }
    // Covers the new size at once; the layout request that follows takes the height again when the
    // cells have settled.
    fitWeftTable();
}

// Fixes the table's height to its content, so it grows with each row added and shrinks with each
// one removed.
void AddItemDialog::fitWeftTable()
{
    if (!m_tableScroll)
        return;
    QScrollBar *sideways = m_tableScroll->horizontalScrollBar();
    // A maximum above 0 means that the columns are wider than the view and the bar is needed. This
    // asks for the range and not for the bar's visibility, which may lag behind it.
    const int bar = sideways->maximum() > 0 ? sideways->sizeHint().height() : 0;
    // The frame counts twice, at the top and at the bottom. With cells 120 high, a frame of 1 and
    // a bar of 16 the height is 120 + 2 + 16 = 138; without the bar it is 122.
    m_tableScroll->setFixedHeight(m_table->sizeHint().height() + 2 * m_tableScroll->frameWidth() + bar);
}

void AddItemDialog::enterInCell(QWidget *cell, const QString &kind)
{
    // Enter in a weft cell is the cell's own: a pick or feeder goes on to the denier cells, a
    // width to the shortage cells, each asked in row order so that the last row's keeps the
    // focus; a read-only cell lets the focus go.
    QString next;
    if (kind == QLatin1String("pick") || kind == QLatin1String("feeder"))
        next = QStringLiteral("weftDenier");
    else if (kind == QLatin1String("width"))
        next = QStringLiteral("weftShortage");
    if (next.isEmpty()) {
        cell->clearFocus();
        return;
    }
    for (int i = 0; i < m_state.weftRows.size(); ++i) {
        // A row whose cell is not found is passed over, and the focus stays with the last one that
        // was.
        if (auto *w = m_table->findChild<QWidget *>(QStringLiteral("%1_%2").arg(next).arg(i)))
            w->setFocus(Qt::OtherFocusReason);
    }
}

// Watches two objects, the weft table for its size and the ENDS field for its focus. It consumes
// no event itself: each goes on to QWidget::eventFilter().
bool AddItemDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table && event->type() == QEvent::LayoutRequest)
        fitWeftTable();
    // Only a mouse click brings the focus back. With "12." in ENDS a click elsewhere returns to
    // the field, while Tab may leave it.
    if (m_ends && watched == m_ends->edit() && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason && trailingPoint(m_ends->text())) {
        // The focus is still on its way to the other widget while FocusOut is handled, so taking
        // it back must wait for the next turn of the event loop. The visibility test keeps a form
        // that has been hidden meanwhile from claiming it.
        QTimer::singleShot(0, m_ends->edit(), [this] {
            if (isVisible())
                m_ends->edit()->setFocus(Qt::OtherFocusReason);
        });
    }
    return QWidget::eventFilter(watched, event);
}

// Draws what follows from m_state and changes nothing in it. The typed fields are left alone, so
// it can run at each key without moving a caret.
void AddItemDialog::refreshFigures()
{
    using core::NumberText::toFixed;
    if (m_colour)
        m_colour->setChoice(m_state.colourName, m_state.colourId);
    if (m_shade)
        m_shade->setChoice(m_state.shadeName, m_state.shadeId);
    // The yarn form has none of the widgets below, and they are used without a null test, so this
    // return must stay ahead of them.
    if (m_state.isYarn())
        return;
    m_warpYarn->setChoice(m_state.warpYarnName, m_state.warpYarnId);
    m_shortage->setChoice(m_state.shortageName, m_state.shortageId);
    showFigure(m_warpDenier, m_state.warpYarnDenier, QStringLiteral("Denier"));
    showFigure(m_warpRate, m_state.warpYarnRate, QStringLiteral("Rate"));
    // Each figure is worked out again from the state at every call and formatted with its own
    // number of decimals. The shown text is never read back into a calculation.
    setFigureText(m_warpAmount, A::shownFigure(m_state.calculateDCVValue(), A::Decimals::WarpAmountShown));
    setFigureText(m_weight, A::shownFigure(m_state.calculateWeightValue(), A::Decimals::WarpWeightShown));
    setFigureText(m_jobCharges, toFixed(m_state.calculateJobCharges(), A::Decimals::JobChargesShown));
    setFigureText(m_warpingAmount, A::shownFigure(m_state.calculateWarpingAmount(), A::Decimals::WarpingAmountShown));
    setFigureText(m_finalDcv, A::shownFigure(m_state.calculateFinalDCV(), A::Decimals::FinalDcvShown));
    for (int i = 0; i < m_state.weftRows.size(); ++i) {
        // The state may hold rows whose cells do not exist yet: after a details reply,
        // fillWidgets() sets off this method through textChanged before the table is rebuilt. Such
        // rows are skipped, and the refresh after the rebuild fills them.
        if (auto *l = m_table->findChild<QLabel *>(QStringLiteral("amount_%1").arg(i)))
            setFigureText(l, toFixed(m_state.calculateDCV(i), A::Decimals::RowShown));
        if (auto *l = m_table->findChild<QLabel *>(QStringLiteral("weftWeight_%1").arg(i)))
            setFigureText(l, toFixed(m_state.calculateWeight(i), A::Decimals::RowShown));
        // The choice is found under its name with "Choice" added, so row 0 is
        // "weftShortage_0Choice". All rows get the same shortage from the state.
        if (auto *c = m_table->findChild<core::ui::ChoiceField *>(QStringLiteral("weftShortage_%1Choice").arg(i)))
            c->setChoice(m_state.shortageName, m_state.shortageId);
    }
    m_removeLast->setVisible(m_state.canRemoveLastRow());
    m_weftErrorLabel->setVisible(m_weftError);
}

void AddItemDialog::fillWidgets()
{
    // Fields that this form does not have are null and skipped. A text already equal is not set
    // again, which keeps the caret in place and spares a needless round through textChanged.
    const auto put = [](core::ui::ErrorField *f, const QString &text) {
        if (f && f->text() != text)
            f->setText(text);
    };
    put(m_name, m_state.itemName);
    put(m_denier, m_state.denier);
    put(m_actualDenier, m_state.actualDenier);
    put(m_ends, m_state.ends);
    put(m_warpingCharges, m_state.warpingCharges);
    put(m_prefix, m_state.itemPrefix);
    put(m_cut, m_state.cut);
}

void AddItemDialog::setWeftError(bool on)
{
    // The flag is kept beside the label because refreshFigures() sets the label's visibility from
    // it. Showing or hiding the label alone would be undone at the next refresh.
    m_weftError = on;
    if (m_weftErrorLabel)
        m_weftErrorLabel->setVisible(on);
}

// ---- pickers ----

void AddItemDialog::openWeftYarnPicker(int row)
{
    // Remembers whom the answer is for. The row passed to the picker cannot tell, because the
    // warp's -1 is raised to 0 there and looks like the first weft row.
    m_weftYarnPick = row >= 0;
    core::openPicker(this, screens::ChooseYarnNameActivity, QStringLiteral("Yarn Names"),
                     screens::ChooseYarnNameArgs{qMax(row, 0)}, [this](const QVariantMap &m) {
                         const auto text = [&m](const char *key) { return m.value(QLatin1String(key)).toString(); };
                         // A key missing from the answer reads as an empty string, and a missing
                         // row as 0.
                         backToSetYarnName({text("yarnName"), text("yarnId"), text("avgRate"), text("denier"),
                                            text("lotNumber"), text("lotName")},
                                           m.value(QStringLiteral("row")).toInt());
                     });
}

void AddItemDialog::openColourPicker()
{
    core::openPicker(this, screens::ColourListingActivity, QStringLiteral("Colour List"), screens::MasterListingArgs{},
                     [this](const QVariantMap &m) {
                         m_state.setColour(m.value(QStringLiteral("name")).toString(),
                                           m.value(QStringLiteral("id")).toString());
                         refreshFigures();
                     });
}

void AddItemDialog::openShadePicker()
{
    core::openPicker(this, screens::ShadeListingActivity, QStringLiteral("Shade List"), screens::MasterListingArgs{},
                     [this](const QVariantMap &m) {
                         m_state.setShade(m.value(QStringLiteral("name")).toString(),
                                          m.value(QStringLiteral("id")).toString());
                         refreshFigures();
                     });
}

void AddItemDialog::openShortagePicker()
{
    m_weftYarnPick = false;
    auto answer = core::boundTo<const QString &, const QString &>(
        this, std::function<void(const QString &, const QString &)>([this](const QString &n, const QString &i) {
            backToDailyCosting(n, i);
        }));
    core::Navigator::of(this)->push(new ShortageListingActivity(answer, QString()));
}

void AddItemDialog::backToSetYarnName(const YarnChoice &yarn, int row)
{
    // Uses the flag set when the picker was opened, not the row, to tell a weft yarn from the
    // warp's.
    if (m_weftYarnPick) {
        // When the state refuses the row, nothing is redrawn and an error already shown stays.
        if (!m_state.setWeftYarn(row, yarn.yarnName, yarn.yarnId, yarn.avgRate, yarn.denier))
            return;
        // The row's yarn, denier and rate are put into the cells only when these are made, so a
        // refresh alone would leave the old ones standing.
        rebuildWeftTable();
    } else {
        // The warp yarn is the warp's alone: the weft rows keep the yarns chosen for them.
        m_state.setWarpYarn(yarn.yarnName, yarn.yarnId, yarn.avgRate, yarn.denier);
    }
    setWeftError(false);
    refreshFigures();
}

void AddItemDialog::backToDailyCosting(const QString &name, const QString &shortageId)
{
    // One shortage serves the warp and the weft rows. No rebuild is needed, since refreshFigures()
    // writes it into each row's choice.
    m_state.setShortage(name, shortageId);
    setWeftError(false);
    refreshFigures();
}

// ---- loading ----

void AddItemDialog::callGetItemDetails()
{
    GetItemDetailsRequestModel model;
    model.session = ItemSession::fromPreferences();
    model.itemId = m_state.itemId;
    core::Road<GetItemDetailsResponseModel> road;
    road.onSuccess = [this](const GetItemDetailsResponseModel &m) {
        // The order matters: the fields and the table are both drawn from the state, so it is
        // filled first. The refresh comes last because the rebuilt rows have blank figures until
        // then.
        m_state.fillFromDetails(m.items, m.arrDataSet);
        fillWidgets();
        rebuildWeftTable();
        refreshFigures();
    };
    core::send<GetItemDetailsResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

// ---- weft row delete ----

void AddItemDialog::deleteWeftRow(int row)
{
    // Guards against an index that no longer has a row, since the click carries the number the row
    // had when its icon was made.
    if (row < 0 || row >= m_state.weftRows.size())
        return;
    // The id is taken before the question is put. The row's number could change while the answer
    // is awaited; the id still names the same row.
    const QString id = m_state.weftRows.at(row).savedId();
    // A row without a saved id has nothing to delete on the service, so no question is asked.
    if (id.isEmpty())
        return;
    core::ui::confirmDelete(this, [this, id] { callDeleteItems(id); });
}

void AddItemDialog::callDeleteItems(const QString &weftRowId)
{
    DeleteItemWeftDataRequestModel model;
    model.session = ItemSession::fromPreferences();
    model.itemWeftDataId = weftRowId;
    model.itemId = m_state.itemId;
    core::Road<DeleteItemWeftDataResponseModel> road;
    road.onSuccess = [this, weftRowId](const DeleteItemWeftDataResponseModel &) {
        // The service deleted that row: it leaves the table, and every other edit stays.
        if (!m_state.dropStoredRow(weftRowId))
            return;
        // The table keeps at least one row to type in: deleting the only row leaves a fresh one in
        // its place.
        if (m_state.weftRows.isEmpty())
            m_state.addMoreFunction();
        rebuildWeftTable();
        refreshFigures();
    };
    core::send<DeleteItemWeftDataResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

// ---- saving ----

core::ui::ErrorField *AddItemDialog::fieldFor(ItemField field) const
{
    switch (field) {
    case ItemField::Name:
        return m_name;
    case ItemField::Ends:
        return m_ends;
    case ItemField::Denier:
        return m_denier;
    case ItemField::ActualDenier:
        return m_actualDenier;
    case ItemField::WarpingCharges:
        return m_warpingCharges;
    case ItemField::Cut:
        return m_cut;
    case ItemField::Prefix:
        return m_prefix;
    default:
        return nullptr;
    }
}

void AddItemDialog::showFieldErrors(const SaveCheck &check)
{
    // This only sets errors. The marks on single fields are taken away by typing in them, and the
    // weft error is reset by saveItem() before each check.
    for (ItemField f : check.invalidFields) {
        if (core::ui::ErrorField *field = fieldFor(f))
            field->setError(true);
    }
    if (check.nonFinite) {
        // A non-finite value that belongs to no single field is reported by the weft table's error
        // line instead, so the refused save does not go unexplained.
        if (core::ui::ErrorField *field = fieldFor(check.nonFinite->field))
            field->setError(true);
        else
            setWeftError(true);
    }
    if (check.weftIncomplete)
        setWeftError(true);
    // The notice exists in the item form only. It is the timer's context as well, so the hiding is
    // dropped if the form goes first.
    if (check.weftTrailingPoint && m_weftNotice) {
        m_weftNotice->show();
        QTimer::singleShot(core::Durations::ms(kNoticeMs), m_weftNotice, [n = m_weftNotice] { n->hide(); });
    }
}

void AddItemDialog::saveItem()
{
    // The button, Enter and Ctrl+S: one save at a time, until its reply. Nothing once a save was
    // taken: a tap still waiting out the double-tap time may come before the form is gone.
    if (!m_gate.tryEnter())
        return;
    // Drops the result of an earlier attempt, so that the line shows only what this check finds.
    if (!m_state.isYarn())
        setWeftError(false);
    const SaveCheck check = m_state.checkForSave();
    showFieldErrors(check);
    if (!check.passed()) {
        // No request follows a refused check, so no reply would free the gate. Without this
        // release the corrected form could not be saved.
        m_gate.release();
        return;
    }
    // Done before sending, so that a request which ends at once finds the button in its busy state
    // and can restore it; set afterwards, "Processing..." would remain.
    m_save->setEnabled(false);
    m_save->setText(QStringLiteral("Processing..."));
    const bool edit = m_state.isEdit();
    // The shared loader covers a new item's save (the road's); an edit shows none.
    const auto busy = [this](bool on) {
        if (!on)
            restoreSaveButton();
    };
    // Made once and used by both branches, so a new item and an edited one close the form and tell
    // the listener in the same way.
    const auto done = core::closing(this, m_listener);
    if (edit) {
        EditItemNameRequestModel model;
        model.session = ItemSession::fromPreferences();
        model.setForm(m_state);
        // The road receives m_gate, taken at the top of this method, so the save's outcome and not
        // this method decides when the next one may start.
        auto road =
            core::saveRoad<EditItemNameResponseModel>(m_gate, core::SaveLook::none(), done, core::SaveEnd::Finish);
        road.setBusy = busy;
        core::send<EditItemNameResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
    } else {
        SaveItemRequestModel model;
        model.session = ItemSession::fromPreferences();
        model.setForm(m_state);
        auto road =
            core::saveRoad<SaveItemNameResponseModel>(m_gate, core::SaveLook::shared(), done, core::SaveEnd::Finish);
        road.setBusy = busy;
        core::send<SaveItemNameResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
    }
    if (!m_gate.busy())
        restoreSaveButton(); // offline: nothing was sent
}

// Brings back the text the button was given in the constructor; the two places must agree on the
// wording for each mode.
void AddItemDialog::restoreSaveButton()
{
    m_save->setEnabled(true);
    m_save->setText(m_state.isEdit() ? QStringLiteral("Update") : QStringLiteral("Save"));
}

} // namespace items
