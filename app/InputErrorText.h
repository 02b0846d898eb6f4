// app/InputErrorText.h: the text an input-error record shows in the run pages' lists.
#pragma once

#include <string>

class CTERVAKError;

// The message of the record's id with the element's name, as recorded when the finding was made,
// in place of its "%s"; a message without "%s" stands as it is. Empty for an id without a message.
std::string GetInputErrorText(const CTERVAKError& record);

// "Feil:" for an error, which blocks a run; "Advarsel:" for a warning.
std::string GetInputErrorKind(const CTERVAKError& record);
