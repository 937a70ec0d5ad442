#pragma once

#include <QString>
#include <QValidator>
#include <functional>

class QLineEdit;

namespace formula {

// Judges every edit the user makes in a line edit: an edit whose whole new text the rule
// refuses leaves text, caret and selection as they were. Texts set by the program are shown
// as they are, and the next edit is judged from them.
class FieldFilter : public QValidator
{
    Q_OBJECT
public:
    using Rule = std::function<bool(const QString &text)>;

    static FieldFilter *install(QLineEdit *edit, Rule rule);

    // Number fields: the empty text, or up to 7 digits, an optional point and up to 2
    // decimals; never a text of zeros only.
    static bool sevenDigitsTwoDecimals(const QString &text);
    // Percentages: the empty text, "0.", or up to 3 digits, an optional point and up to 2
    // decimals (a leading point too); no 0 followed by a digit at the start, never zeros only.
    static bool threeDigitsTwoDecimals(const QString &text);
    // Formula names: up to 50 letters, digits, spaces, "_" and "-"; not only "-" and "_",
    // not only zeros.
    static bool formulaName(const QString &text);

    State validate(QString &input, int &pos) const override;

private:
    FieldFilter(QLineEdit *edit, Rule rule);

    QLineEdit *m_edit;
    Rule m_rule;
    QString m_committed;
};

} // namespace formula
