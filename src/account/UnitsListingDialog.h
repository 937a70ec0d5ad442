#pragma once

#include <QWidget>

namespace account {

// The company's units; a confirmed change of unit replaces every route with a new dashboard, otherwise it closes with false or no value.
class UnitsListingDialog : public QWidget
{
    Q_OBJECT
public:
    explicit UnitsListingDialog(const QString &text, QWidget *parent = nullptr);
};

} // namespace account
