#pragma once

#include "account/NotificationModels.h"
#include "core/ui/lists/PagedListView.h"

#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;

namespace core::ui {
class SideDrawer;
} // namespace core::ui

namespace account {

// The notifications of the company and unit, ten at a time, newest pages as the service sends
// them: the sender's picture and name, the text, and how long ago it came. Read-only; the list is
// paged by scrolling to its end and refreshed by pulling it down. Escape does not close it; its
// back arrow does.
//
// Object names: "back", "title", "quickActionsButton" (only with a quick-actions panel), the list's
// (see PagedListView), and per row i: "notification_<i>", "avatar_<i>", "name_<i>", "text_<i>",
// "time_<i>".
class NotificationActivity : public QWidget
{
    Q_OBJECT
public:
    static constexpr int pageSize = 10;

    explicit NotificationActivity(QWidget *parent = nullptr);

    using Request = core::ui::PagedListing<AllNotificationsArrData>::Request;
    void callGetAllNotificationAPI(const Request &request);
    // Pulling the list down.
    void refreshList();
    // After the no-internet dialog: the page that could not be read is asked for again.
    Q_INVOKABLE void refresh() { m_listing->next(); }

    const QList<AllNotificationsArrData> &rows() const { return m_listing->rows(); }
    core::ui::PagedListView *listView() const { return m_view; }
    core::ui::SideDrawer *quickActions() const { return m_quickActions; }
    const QString &pictureAddressPrefix() const { return m_serverUrl; }

private:
    QWidget *getAddTopBarLayout();
    QWidget *getRowLayout(const AllNotificationsArrData &row, int index);
    void showPicture(QLabel *avatar, const QString &address);

    core::ui::PagedListView *m_view = nullptr;
    core::ui::SideDrawer *m_quickActions = nullptr;
    std::unique_ptr<core::ui::PagedListing<AllNotificationsArrData>> m_listing;
    // The serverUrl of the last reply: the address the pictures' names are relative to.
    QString m_serverUrl;
    // Pictures already fetched, and the avatars waiting for one, by address.
    QHash<QString, QPixmap> m_pictures;
    QHash<QString, QList<QPointer<QLabel>>> m_waiting;
};

} // namespace account
