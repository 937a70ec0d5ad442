#pragma once

#include <QString>

namespace core {

// A form that asked for a picture: given the chosen file's path, where it lies (neither copied
// nor checked).
class ImagePickerDialogInterface
{
public:
    virtual ~ImagePickerDialogInterface() = default;
    virtual void userImage(const QString &file) = 0;
};

} // namespace core
