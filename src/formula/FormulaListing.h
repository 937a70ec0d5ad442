#pragma once

#include "core/api/Constant.h"
#include "core/api/ResponseEnvelope.h"
#include "core/api/Road.h"
#include "core/ui/lists/Listing.h"
#include "formula/FormulaConfirmations.h"
#include "formula/FormulaListingModels.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace core::ui {
class ConfirmationDialog;
} // namespace core::ui

namespace formula {

using FormulaPage = core::ui::PagedListing<FormulaRow>;

// What sets one formula listing apart from the others. The forms and the row reader are plain
// functions, so that a listing whose operations another area holds (rapier) has a row of its own;
// its replies are read (and printed) as that area's own models.
struct FormulaListingKind
{
    FormulaKind kind;
    const char *screen;       // the class name, also the object name and the shortcut table row
    const char *addMethod;    // the Ctrl+I binding of the table row; empty: no shortcut
    const char *createScreen; // opened by the add button
    const char *editScreen;   // opened by a tap on a card
    const char *pdfFileName;  // downloaded under this name; empty: opened in the browser
    bool reloadAfterDelete;   // the multiple-yarn and rapier listings only take the row out
    core::FormMap (*list)(const core::Session &s, int page, const QString &searchText);
    core::FormMap (*remove)(const core::Session &s, const QString &id);
    // Sends one page with its reply read as the kind's own model (listAs<M>); `rowsOf` reads the
    // reply's rows.
    void (*sendList)(FormulaPage &listing, QWidget *screen, const core::FormMap &form,
                     const FormulaPage::Request &request,
                     std::function<QList<FormulaRow>(const core::ResponseEnvelope &)> rowsOf,
                     core::Road<core::ResponseEnvelope> road);
    // Posts the delete form with the reply read as the kind's own model (deleteAs<M>).
    void (*sendRemove)(QWidget *screen, const core::FormMap &form, core::Road<core::ResponseEnvelope> road);
    core::FormMap (*pdf)(const core::Session &s, const QString &id);
    // Posts the PDF form with the reply read as the kind's own model (pdfAs<M>).
    void (*sendPdf)(QWidget *screen, const core::FormMap &form,
                    core::Road<GenerateGeneralMachinePdfResponseModel> road);
    FormulaRow (*row)(const QJsonObject &o);
    // A double tap does nothing on these: a card, its PDF and delete icons act on a single tap.
    bool singleTapCards = false;
    bool singleTapIcons = false;
    // The add button in the round add button's own colour rather than the formulas' pink.
    bool plainAdd = false;

    // The row of each listing of the formula hub.
    static const FormulaListingKind &of(FormulaKind kind);
};

// `road` with its callbacks taking the reply as M: as the reply itself where M is an Out (the
// envelope every reply is), else each handed on as `convert(m)`.
template <class M, class Out, class Convert = std::nullptr_t>
core::Road<M> roadAs(core::Road<Out> road, Convert convert = nullptr)
{
    const auto as = [convert](const std::function<void(const Out &)> &f) {
        if constexpr (std::is_base_of_v<Out, M>)
            return std::function<void(const M &)>(f);
        else
            return f ? std::function<void(const M &)>([f, convert](const M &m) { f(convert(m)); })
                     : std::function<void(const M &)>();
    };
    core::Road<M> typed;
    typed.onSuccess = as(road.onSuccess);
    typed.onRefused = as(road.onRefused);
    typed.onOtherStatus = as(road.onOtherStatus);
    typed.onSessionEnded = as(road.onSessionEnded);
    typed.onLateSuccess = as(road.onLateSuccess);
    typed.onError = road.onError;
    typed.setLoading = road.setLoading;
    typed.setBusy = road.setBusy;
    typed.onOffline = road.onOffline;
    typed.gate = road.gate;
    typed.checkOnline = road.checkOnline;
    return typed;
}

template <class M>
void listAs(FormulaPage &listing, QWidget *screen, const core::FormMap &form, const FormulaPage::Request &request,
            std::function<QList<FormulaRow>(const core::ResponseEnvelope &)> rowsOf,
            core::Road<core::ResponseEnvelope> road)
{
    core::ui::sendPage<M, FormulaRow>(
        listing, screen, core::Constant::usersEndpoint(), form, request,
        [rowsOf = std::move(rowsOf)](const M &m) { return rowsOf(m); }, roadAs<M>(std::move(road)));
}

// Sends `form` with its reply read (and printed) as M; `road` says what the listing does with it.
template <class M>
void deleteAs(QWidget *screen, const core::FormMap &form, core::Road<core::ResponseEnvelope> road)
{
    core::send<M>(screen, core::Constant::usersEndpoint(), form, roadAs<M>(std::move(road)));
}

template <class M>
void pdfAs(QWidget *screen, const core::FormMap &form, core::Road<GenerateGeneralMachinePdfResponseModel> road)
{
    core::send<M>(screen, core::Constant::usersEndpoint(), form, roadAs<M>(std::move(road), [](const M &m) {
                      GenerateGeneralMachinePdfResponseModel pdf;
                      static_cast<core::ResponseEnvelope &>(pdf) = m;
                      pdf.pdfURL = m.pdfURL;
                      return pdf;
                  }));
}

// A formula listing: the paged, searched cards of one kind of formula (ten to a page) with
// their PDF and delete actions, the add button and the edit screen on a tap. The listings of
// the formula hub set the shared loading flag; the warping unit's own listing tells the nearest
// host with an invokable isLoaderShow(bool) instead (none: no loader).
// Object names: the kind's screen name; the list's (PagedListView); "permissionMessage",
// "addButton"; per card i: "card_<i>", "line_<i>_<n>" (its n-th text, the label and the value),
// "pdf_<i>", "delete_<i>".
class FormulaListing : public QWidget,
                       public formula::DeleteCostFormulaInterface,
                       public formula::DeleteMultipleFormulaDialogInterface,
                       public formula::DeleteWarpingFormulaInterface,
                       public formula::DeleteRapierDialogInterface
{
    Q_OBJECT
public:
    static constexpr int pageSize = 10;
    using Request = FormulaPage::Request;

    // `searchText`: what the first page searches for (the hub's search in force, or none).
    explicit FormulaListing(FormulaKind kind, const QString &searchText = QString(), QWidget *parent = nullptr);
    explicit FormulaListing(const FormulaListingKind &kind, const QString &searchText = QString(),
                            QWidget *parent = nullptr);

    FormulaKind kind() const { return m_kind.kind; }
    // Page 0 for `searchText`; the text travels with the later pages.
    void search(const QString &searchText);
    // Page 0 again with the search in force.
    void reload();
    // After the no-internet dialog: the page that could not be read is asked for again.
    Q_INVOKABLE void refresh() { m_listing->paging().next(); }

    void addFormula();
    void openRow(int index);
    void askDelete(int index);
    void deleteRow(const QString &id);
    // The confirmation dialogs' answer.
    void deleteRecord(int index, const QString &id) override;
    void deleteWarpingFormula(int index, const QString &id) override;
    void requestPdf(int index);

    const QList<FormulaRow> &rows() const { return m_listing->rows(); }
    const core::PermissionArrData &permissions() const { return m_listing->rights.row; }
    core::ui::PagedListView *listView() const { return m_listing->list; }

Q_SIGNALS:
    // A create or edit screen closed after a save.
    void saved();
    // A reply brought new rights.
    void permissionsChanged();

private:
    void callList(const Request &request);
    QWidget *card(const FormulaRow &row, int index);
    bool isWarping() const { return m_kind.kind == FormulaKind::Warping || m_kind.kind == FormulaKind::UnitWarping; }
    // The road's loader: none when `quiet`, the shared counted one on the hub, the host's else.
    std::function<void(bool)> loader(bool quiet = false);
    // Offline at a delete or PDF: the no-internet dialog, whose retry asks for nothing.
    std::function<void()> offlineAsksNothing();

    const FormulaListingKind &m_kind;
    std::unique_ptr<core::ui::Listing<FormulaRow>> m_listing;
    bool m_opening = false; // an edit screen is on its way
    QPointer<core::ui::ConfirmationDialog> m_confirm;
};

} // namespace formula
