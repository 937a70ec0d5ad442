#pragma once

#include "beamStock/BeamLoadPage.h"

#include <QPointer>
#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace core::ui {
class PageSwipe;
} // namespace core::ui

namespace beamStock {

// "Beam Load": the tabs "Under Production" and "Bhiran" over the page shown, the report menu of
// the PDF icon (beam load reports of either kind) and the quick actions ("Beam_load"). Ctrl+U
// and Ctrl+B show the two pages, as does a swipe over the page. A page is made anew, from its
// first page, whenever it is shown.
class BeamLoadParentPageActivity : public QWidget
{
    Q_OBJECT
public:
    explicit BeamLoadParentPageActivity(QWidget *parent = nullptr);

    int currentIndex() const { return m_index; }
    BeamLoadPage *page() const { return m_page; }
    void navigateToUnderProduction() { changePage(0); }
    void navigateToBhiran() { changePage(1); }
    // Shows page `index`, sliding the page shown out.
    void changePage(int index);
    core::ui::PageSwipe *swipe() const { return m_swipe; }
    // The report menu's choice: 1 under production, 2 bhidan done.
    void openReport(int value);

private:
    void showPage(int index);
    void onPageChanged(int index);

    QPushButton *m_underProduction;
    QPushButton *m_bhiran;
    QVBoxLayout *m_pageHolder;
    core::ui::PageSwipe *m_swipe;
    QPointer<BeamLoadPage> m_page;
    int m_index = -1;
};

} // namespace beamStock
