#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace core::ui::parts {

// The description: several lines, at most 5000 characters counted under the box
// ("n / 5000"); with `oneLine` it refuses line breaks. An edit that breaks the rule is undone
// as a whole; a filled text is shown whole. Object names "description" and "description_counter".
class DescriptionCell : public QWidget
{
    Q_OBJECT
public:
    static constexpr int limit = 5000;

    explicit DescriptionCell(bool oneLine, QWidget *parent = nullptr);
    QPlainTextEdit *edit() const { return m_edit; }
    QString text() const;
    void fill(const QString &text);

Q_SIGNALS:
    void changed();

private:
    void onChanged();

    bool m_oneLine;
    QPlainTextEdit *m_edit;
    QLabel *m_count;
};

} // namespace core::ui::parts
