#pragma once

#include "core/text/InputFormatter.h"

class QLineEdit;

// The input rules of the account forms' text fields.
namespace account::rules {

// "Mobile" of the login and sign-up forms: empty, or up to ten digits not starting with 0.
void mobile(QLineEdit *edit);
// "First Name" / "Last Name" of the sign-up form: letters and spaces, at most 25 characters,
// each word's first letter capitalised.
void signUpName(QLineEdit *edit);
// The names of the update-information form: at most 25 characters, each word's first letter
// capitalised (the form checks the characters when it is saved).
void capitalisedName(QLineEdit *edit);

// Each word's first letter in capitals, as the text is typed or pasted.
core::InputFormatter capitalised();

} // namespace account::rules
