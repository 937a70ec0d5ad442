#pragma once

#include <QWidget>
#include <functional>
class QLineEdit;
class QToolButton;

namespace account {

// A labelled form field in the kit's field box (a code field, which draws its own boxes, stands
// without one), with the two error flags of the account forms: the red error icon at the box's
// right end, and the error tag over the box's lower right that a tap on the icon shows or hides.
// The icon is named <name>ErrorIcon and the tag <name>Error.
class FormField : public QWidget
{
    Q_OBJECT
public:
    // What a tap on the error icon does.
    enum class IconTap { ToggleText, HideIcon, Nothing };

    // Takes `edit` into the box; an empty `label` shows none.
    FormField(const QString &label, QLineEdit *edit, const QString &name, QWidget *parent = nullptr);

    QLineEdit *edit() const { return m_edit; }
    // The tag's text, asked whenever the tag is shown (it may depend on the field's text).
    void setMessage(std::function<QString()> message);
    void setMessage(const QString &message);
    void setBoxWidth(int width);
    // The box grows past the field's height where what it holds takes several lines.
    void takeSeveralLines();
    // Greys the box: the field shows a value the user cannot change.
    void setGreyed();
    void setIconTap(IconTap tap) { m_iconTap = tap; }
    // Hangs the tag under the box instead: a narrow box whose hint the tag would cover.
    void setTagBelow();
    // The tag shows only while the field holds text (its flag stays as it is).
    void setTextOnlyWhenFilled(bool on);

    // A failed check: both flags set.
    void showError();
    // Both flags cleared.
    void clearError();
    // Both flags cleared once the field holds more than blanks.
    void clearErrorIfFilled();

private:
    void iconTapped();
    void refresh();

    QLineEdit *m_edit;
    QWidget *m_box;
    QToolButton *m_icon;
    QWidget *m_tag;
    std::function<QString()> m_message;
    bool m_errorIcon = false;
    bool m_errorText = false;
    bool m_textOnlyWhenFilled = false;
    IconTap m_iconTap = IconTap::ToggleText;
};

} // namespace account
