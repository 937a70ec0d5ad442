/*
 * Takes a quantity and a remark for a receipt and sends them as a new or a changed re-finished
 * entry. The constructor settles the mode once, and m_edit then steers the title, the button text,
 * the rule for the remark and the reply type. The ids from the row are kept untouched and go back
 * with the request. submit enters the gate, checks the trimmed texts and either releases the gate
 * or passes it on to sendSave.
 */
#include "jobWork/CreateRefinished.h"

#include "core/api/SaveRoad.h"
#include "core/ui/pages/PageFrame.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/theme/WindowShare.h"
#include "core/api/Road.h"
#include "core/nav/Navigator.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/fields/ErrorField.h"
#include "jobWork/JobWorkUi.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace jobWork {

// The mode follows from the row alone: an empty refinishedId adds, any other value edits that
// entry.
CreateRefinished::CreateRefinished(const GetRefinishedListingArrData &row, QWidget *parent)
    : QWidget(parent)
    , m_bootaCuttingId(row.bootaCuttingId)
    , m_bootaCuttingReceivedId(row.bootaCuttingReceivedId)
    , m_refinishedId(row.refinishedId)
    , m_edit(!row.refinishedId.isEmpty())
{
    setObjectName(QStringLiteral("CreateRefinished"));
    QVBoxLayout *column =
        core::ui::page(this, m_edit ? QStringLiteral("Edit Re-Finished (RF)") : QStringLiteral("Add Re-Finished (RF)"),
                       core::ui::PageTap::KeepsFocus);
    ui::receiptBand(this);
    // The fields and the button stand in one column centred across 85 % of the window's width,
    // the button as wide as the column.
    auto *form = new QWidget(this);
    form->setObjectName(QStringLiteral("formColumn"));
    core::ui::followWindowShare(form, 0.85, 0);
    auto *fields = new QVBoxLayout(form);
    fields->setContentsMargins(0, 0, 0, 0);
    // The inner layout takes over the page's spacing, so the gaps between the nested fields match
    // those of the page column.
    fields->setSpacing(column->spacing());
    column->addWidget(form, 0, Qt::AlignHCenter);
    m_quantity =
        new core::ui::ErrorField(QStringLiteral("quantity"), QStringLiteral("Quantity"),
                                 QStringLiteral("Enter quantity"), QStringLiteral("Enter a valid quantity"), form);
    core::LineEditFilter::setMaxLength(m_quantity->edit(), 10);
    m_quantity->setText(row.qty);
    fields->addWidget(m_quantity);
    // The remark wraps in a box of several lines and takes any length.
    m_remark = core::ui::ErrorField::wrapped(QStringLiteral("remark"), QStringLiteral("Remark"),
                                             QStringLiteral("Enter remark"), QStringLiteral("Enter a valid remarks"),
                                             -1, form);
    m_remark->setText(row.reason);
    fields->addWidget(m_remark);
    QPushButton *button =
        core::ui::kindButton(core::ui::ButtonKind::Bar, m_edit ? QStringLiteral("Update") : QStringLiteral("Submit"),
                             QStringLiteral("submit"), form);
    // Without a focus policy the button leaves the cursor in the field when clicked, and the Tab
    // key passes over it.
    button->setFocusPolicy(Qt::NoFocus);
    fields->addWidget(button);
    column->addStretch(1);
    // The signal of ErrorField itself is used, since the remark is a multi-line area and the same
    // handler has to serve both kinds of field. Blanks alone don't clear an error.
    for (core::ui::ErrorField *f : {m_quantity, m_remark})
        connect(f, &core::ui::ErrorField::textChanged, this, [f](const QString &t) {
            if (!t.trimmed().isEmpty())
                f->setError(false);
        });
    // Enter in the quantity moves on to the remark and does not submit. qOverload picks the
    // setFocus without arguments from its two overloads.
    connect(m_quantity->edit(), &QLineEdit::returnPressed, m_remark->area(), qOverload<>(&QWidget::setFocus));
    connect(button, &QPushButton::clicked, this, &CreateRefinished::submit);
}

// The same trimmed texts are checked and sent, so a field of blanks counts as empty. Both checks
// run before the method gives up, so both errors can show together.
void CreateRefinished::submit()
{
    if (!m_gate.tryEnter())
        return;
    const QString qty = m_quantity->text().trimmed();
    const QString reason = m_remark->text().trimmed();
    bool ok = true;
    if (qty.isEmpty()) {
        m_quantity->setError(true);
        ok = false;
    }
    // Only an edit has to give a remark; an add with none sends an empty text.
    if (m_edit && reason.isEmpty()) {
        m_remark->setError(true);
        ok = false;
    }
    if (!ok) {
        // The gate was entered above and no request will follow to free it, so it has to be
        // released here or the button would stay dead.
        m_gate.release();
        return;
    }
    // The values are matched by position. Most are strings, so two of them swapped would still
    // compile and send the wrong ids or texts.
    CreateRefinishedRequestModel model{core::Session::fromPreferences(),
                                       m_bootaCuttingId,
                                       m_bootaCuttingReceivedId,
                                       qty,
                                       reason,
                                       m_edit,
                                       m_refinishedId};
    // The reply type is a template argument, fixed at compile time, so the mode needs two separate
    // calls although the form is built the same way.
    if (m_edit)
        core::sendSave<EditRefinishedResponseModel>(this, model.getMapData(), m_gate, core::SaveLook::shared(),
                                                    core::closing(this));
    else
        core::sendSave<AddRefinishedResponseModel>(this, model.getMapData(), m_gate, core::SaveLook::shared(),
                                                   core::closing(this));
}

} // namespace jobWork
