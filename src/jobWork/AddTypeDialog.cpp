/*
 * Adds an issue type or a job work type by its name. The shared dialog takes its wording, service
 * option and reply type from a Texts value, which the two subclasses supply. A name given to send
 * becomes a request form and goes through the post pointer to postAs, which hands it to sendSave
 * with the gate inherited from the base.
 */
#include "jobWork/AddTypeDialog.h"

#include "core/api/SaveRoad.h"
#include "jobWork/JobWorkModels.h"

namespace jobWork {

// The base is built before the members, so its settings come from the parameter texts; m_texts
// holds nothing yet at that point.
AddTypeDialog::AddTypeDialog(const Texts &texts, std::function<void()> backToShortageList, QWidget *parent)
    : OneFieldDialog({texts.screen,
                      texts.title,
                      QString(),
                      QStringLiteral("name"),
                      texts.label,
                      texts.hint,
                      texts.error,
                      QString(),
                      {},
                      0,
                      Check::NoZerosNoPoint,
                      0,
                      true,
                      true,
                      false,
                      false,
                      false,
                      "saveItem",
                      false,
                      QString()},
                     parent)
    , m_texts(texts)
    , m_backToShortageList(std::move(backToShortageList))
{}

// A virtual method can't be a template, so the reply type travels in the post pointer, already
// bound to one instance of postAs.
void AddTypeDialog::send(const QString &name)
{
    AddTypeRequestModel model{core::Session::fromPreferences(), m_texts.option, name, m_texts.modelName};
    m_texts.post(*this, model.getMapData());
}

// The body stands in this file and not in the header, so a new subclass that takes the address of
// postAs has to be defined here too, or it won't link.
template <class M>
void AddTypeDialog::postAs(AddTypeDialog &dialog, const core::FormMap &form)
{
    // The picker closes this page: a tap still waiting sends nothing more.
    core::sendSave<M>(
        &dialog, form, dialog.m_gate, core::SaveLook::shared(),
        [d = &dialog] {
            // Calling an empty std::function throws, so a dialog made without a callback skips the
            // call.
            if (d->m_backToShortageList)
                d->m_backToShortageList();
        },
        core::SaveEnd::Finish);
}

AddIssueTypeDialog::AddIssueTypeDialog(std::function<void()> backToShortageList, QWidget *parent)
    : AddTypeDialog({"AddIssueTypeDialog", QStringLiteral("Add Issue Type"), QStringLiteral("Issue Type Name"),
                     QStringLiteral("Enter Issue Type"), QStringLiteral("Please enter valid Issue Type"),
                     QStringLiteral("addBootaCuttingReceiveIssueType"), QStringLiteral("AddIssueTypeRequestModel"),
                     &postAs<AddIssueTypeResponseModel>},
                    std::move(backToShortageList), parent)
{}

AddJobWorkTypeDialog::AddJobWorkTypeDialog(std::function<void()> backToShortageList, QWidget *parent)
    : AddTypeDialog({"AddJobWorkTypeDialog", QStringLiteral("Add Job Work Type"), QStringLiteral("Job Work Type Name"),
                     QStringLiteral("Enter Job Work Type"), QStringLiteral("Please enter valid Job Work Type"),
                     QStringLiteral("addJobWorkTypeMaster"), QStringLiteral("AddJobWorkTypeRequestModel"),
                     &postAs<AddJobWorkTypeResponseModel>},
                    std::move(backToShortageList), parent)
{}

} // namespace jobWork
