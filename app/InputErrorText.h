// app/InputErrorText.h: what an input-error record shows in the run pages' lists and in tervak-run.
#pragma once

#include <string>

class CTERVAKError;

// The message of the record's id with the element's name, as recorded when the finding was made,
// in place of its "%s"; a message without "%s" stands as it is. Empty for an id without a message.
std::string GetInputErrorText(const CTERVAKError& record);

// "Feil:" for an error, which blocks a run; "Advarsel:" for a warning.
std::string GetInputErrorKind(const CTERVAKError& record);

// The element that caused the finding: "name i parent" for an element of a zone or a facade,
// else "name (type title)"; an element without a name, and a parent, named by its type title
// alone (of one element: "Vindu", not "Vindu(er)"); the name recorded when the element is gone.
std::string GetInputErrorElement(const CTERVAKError& record);

// The finding in one line: kind, text and, after " – ", the element, unless nothing names it.
std::string GetInputErrorLine(const CTERVAKError& record);
