#pragma once

#include <QLayout>
#include <QList>

namespace core::ui {

// Lays its widgets out in reading order, left to right, in as many rows as the width needs,
// with `spacing` pixels between them both ways; each widget keeps its size hint (a widget wider
// than the whole row takes the row). The height follows the width, so a scroll area or a
// column gives the rows the room they take.
class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(QWidget *parent = nullptr, int spacing = 8);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Places the items in `rect` (only measures them with `apply` false); the height taken.
    int arrange(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> m_items;
    int m_spacing;
};

} // namespace core::ui
