#pragma once

#include "bookMasters/BookMasterCallbacks.h"
#include "core/api/SaveGate.h"
#include "core/ui/lists/PagedList.h"

#include <QWidget>

namespace core::ui {
class PickerScreen;
} // namespace core::ui

namespace bookMasters {

// The two choosers of a book entry: its category and its payment mode.
enum class TagKind { Category, PaymentMode };

// One category or payment mode as the chooser lists it.
struct TagEntry
{
    QString id;
    QString name;
};

// "Choose Category" / "Choose Payment Mode": the categories or payment modes of a book, ten a page
// (later pages are appended as the list is scrolled to its end), the one the entry carries marked.
// A tapped row goes to the listener (addBackTheValue / selectPaymentModeFromListing) and the
// chooser closes with {name, categoryId} / {name, paymentModeId}. Add opens the add dialog. The
// payment-mode chooser shows the service's suggestions as chips under the rows: a tap on one adds
// it after a short wait under a progress dialog; dismissing that dialog before the wait is over
// cancels the add, and one chip add runs at a time.
class ChooseTagActivity : public QWidget
{
    Q_OBJECT
public:
    // The chip add's wait.
    static constexpr int chipDelay = 3000;

    ChooseTagActivity(TagKind kind, ChooseTagInterface listener, const QString &selectedId, const QString &bookMasterId,
                      QWidget *parent = nullptr);

    TagKind kind() const { return m_kind; }
    const QList<TagEntry> &rows() const { return m_list.rows(); }
    const QStringList &suggestions() const { return m_suggestions; }
    core::ui::PickerScreen *frame() const { return m_frame; }
    // The add dialog added a record.
    void addBackToRefresh();

private:
    using Request = core::ui::PagedList<TagEntry>::Request;
    void load(const Request &request, bool showLoader);
    void applied();
    void pick(int index);
    void showChips();
    void chip(const QString &text);
    void callAddPaymentModeApiCall(const QString &name, QWidget *progress);

    TagKind m_kind;
    ChooseTagInterface m_listener;
    QString m_selectedId;
    QString m_bookMasterId;
    core::ui::PickerScreen *m_frame;
    core::ui::PagedList<TagEntry> m_list;
    QStringList m_suggestions;
    core::SaveGate m_chipGate;
};

// The two choosers by the names their openers know them by.
ChooseTagActivity *ChooseCategoryActivity(ChooseTagInterface listener, const QString &selectedId,
                                          const QString &bookMasterId);
ChooseTagActivity *ChoosePaymentModesActivity(ChooseTagInterface listener, const QString &selectedId,
                                              const QString &bookMasterId);

} // namespace bookMasters
