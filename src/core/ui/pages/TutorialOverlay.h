#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;

namespace core::ui {

// One step of a first-run tutorial: the part of the screen it points at, the shape of the hole
// cut around it, the message and the line that asks for a tap.
struct TutorialStep
{
    enum class Hole { Oval, Rectangle };
    QPointer<QWidget> target;
    QString message;
    Hole hole = Hole::Oval;
    QString nextText = QStringLiteral("Tap to continue");
};

// The coach marks of a first-run tutorial: a dimmed layer over the whole window with a hole
// around the step's target, the message and the "next" line in a column 80 % of the window wide
// (its top-left corner 50 px from the left and 200 px from the top). A tap anywhere moves to the
// next step; a tap on the last step closes the overlay. A step whose target has gone or is not
// shown is passed over. Object names: "tutorialOverlay", "tutorialMessage", "tutorialNext".
//   core::ui::TutorialOverlay::start(this, {{menuButton, "There is our Menu"}, ...});
class TutorialOverlay : public QWidget
{
    Q_OBJECT
public:
    // Lays the overlay over the window of `context` and shows the first step that can be shown.
    // Null when no step can be shown. The overlay deletes itself when it ends.
    static TutorialOverlay *start(QWidget *context, const QList<TutorialStep> &steps);

    // The hole of the current step, in the overlay's coordinates (empty without a target).
    QRect holeRect() const;

public Q_SLOTS:
    void next();

Q_SIGNALS:
    void finished();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TutorialOverlay(QWidget *window, QList<TutorialStep> steps);
    bool showStep(int from);
    void relayout();

    QList<TutorialStep> m_steps;
    int m_index = -1;
    QWidget *m_column;
    QLabel *m_message;
    QLabel *m_next;
};

} // namespace core::ui
