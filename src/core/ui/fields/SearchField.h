#pragma once

#include <QWidget>

class QLineEdit;
class QTimer;
class QToolButton;

namespace core::ui {

// The search bar of a listing: a search icon, a one-line field (hint "Search") and a clear icon.
// A user's edit settles after `delayMs` (scaled by core::Durations; 0 settles at once), and only
// the last edit of a burst is reported. Texts the program sets are not reported. Enter (the
// keyboard's done action) ends the editing, or, with setEnterKeepsFocus(true), leaves the field
// focused as it is.
//
// It has one look on a light ground (a page, a dialog: a white rounded box, grey icons and hint)
// and one on a dark ground (a bar: a lighter box of the bar's colour, white text, pale icons and
// hint), named in its property "ground" ("light", "dark"), which the theme reads. Placed in a bar,
// it takes the dark one by itself.
//
// Standing on a page it keeps its own room around its box (metric::kSearchMargin on every side),
// so it stands at one distance from the window's edges and from the bar above it on every screen;
// a layout places it flush. In a bar or in a dialog's card it keeps none: the bar or the card
// places it in line with what it holds.
class SearchField : public QWidget
{
    Q_OBJECT
public:
    enum class Ground { Light, Dark };

    explicit SearchField(int delayMs, QWidget *parent = nullptr);

    void setGround(Ground ground);
    Ground ground() const;

    QLineEdit *edit() const { return m_edit; }
    QString text() const;
    // Empties the field without reporting a search; a pending one is kept unless cancelled.
    void clearText();
    void cancelPending();

    // The clear icon acts on a single tap only; a double tap on it does nothing.
    void takeSingleTapsOnly();

    void setEnterKeepsFocus(bool keeps) { m_enterKeepsFocus = keeps; }
    bool enterKeepsFocus() const { return m_enterKeepsFocus; }

    void setClearVisible(bool visible);
    bool clearVisible() const;
    // The shown clear icon is drawn transparent while the trimmed text is empty; it still takes taps.
    void setClearFaintWhileEmpty(bool faint);

Q_SIGNALS:
    // The text the user settled on.
    void searchSettled(const QString &text);
    // The clear icon was tapped.
    void clearTapped();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLineEdit *m_edit;
    QToolButton *m_clear;
    QTimer *m_timer = nullptr;
    int m_delayMs;
    bool m_clearVisible = false;
    bool m_enterKeepsFocus = false;
    bool m_clearFaint = false;
    void drawClear();
    void keepRoom();
};

} // namespace core::ui
