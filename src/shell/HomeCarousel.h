#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QToolButton;
class QVariantAnimation;

namespace shell {

// The home tab's horizontal pager: full-width pages side by side, a back arrow over the left
// edge while a page lies before the current one and a forward arrow over the right edge while
// one lies after it. An arrow, a horizontal wheel or a drag moves one page (500 ms, easing in).
// Object names: "carousel", "carouselBack", "carouselForward".
class HomeCarousel : public QWidget
{
    Q_OBJECT
public:
    explicit HomeCarousel(QWidget *parent = nullptr);

    // The pages, in order; the carousel lays them out (they stay owned by whoever made them as
    // long as they are its children). The current page stays where it is when it still exists.
    void setPages(const QList<QWidget *> &pages);
    int pageCount() const { return int(m_pages.size()); }
    int currentPage() const { return m_current; }
    QWidget *page(int index) const { return m_pages.value(index); }

    void animateToPage(int index);
    void nextPage() { animateToPage(m_current + 1); }
    void previousPage() { animateToPage(m_current - 1); }

    static QEasingCurve easeIn();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void layoutPages();
    void updateArrows();
    void setOffset(double offset);

    QWidget *m_strip;
    QList<QPointer<QWidget>> m_pages;
    QToolButton *m_back;
    QToolButton *m_forward;
    QVariantAnimation *m_slide;
    int m_current = 0;
    double m_offset = 0;
    int m_pressX = -1;
};

} // namespace shell
