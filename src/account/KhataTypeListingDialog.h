#pragma once

#include "account/UnitModels.h"

#include <QPointer>
#include <QWidget>

namespace core::ui {
class PickerScreen;
} // namespace core::ui

namespace account {

// The opener's side of the khata type picker: the chosen type's id and name, exactly as the
// service gave them.
class KhataTypeListingDialogInterface
{
public:
    virtual ~KhataTypeListingDialogInterface() = default;
    virtual void selectKhataType(const QString &id, const QString &name) = 0;
};

// The khata type picker: loads the service's khata types once when it opens ("getKhataTypes"),
// and a tap on a row hands that type to the opener and closes the picker. The close icon (and the
// opener's barrier) close it with no value and call nothing.
class KhataTypeListingDialog : public QWidget
{
    Q_OBJECT
public:
    // `listener` is the opener; once the opener is gone nothing is handed back.
    explicit KhataTypeListingDialog(KhataTypeListingDialogInterface *listener, QWidget *parent = nullptr);

    void callGetKhataTypesApi();
    void chooseRow(int index);

    // Opens the picker over `opener` with a barrier that closes it on a tap; `dimmed` darkens what
    // lies below, otherwise the barrier is clear.
    static void open(QWidget *opener, KhataTypeListingDialogInterface *listener, bool dimmed);

private:
    KhataTypeListingDialogInterface *m_listener;
    QPointer<QObject> m_listenerObject;
    core::ui::PickerScreen *m_frame;
    QList<GetKhataTypesArrData> m_rows;
    core::Permissions m_rights;
    bool m_chosen = false;
};

// The card of the unit and khata type choosers: white, `heightShare` of the window's height and
// `widthShare` of its width, filled by a chooser frame (close icon, title, rows with their mark,
// and an Add button that needs no rights when `withAdd`).
core::ui::PickerScreen *unitChooserFrame(QWidget *card, const QString &title, bool withAdd, double heightShare,
                                         double widthShare);

} // namespace account
