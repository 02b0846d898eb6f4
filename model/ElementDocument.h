// model/ElementDocument.h: the services of the project document that the elements call.
#pragma once

#include "model/TERVAKError.h"

#include <cstdint>
#include <limits>
#include <string>

class CAppContext;
class CExpert;
class CInputPage;
class ISelectInputView;

// What an element needs of the document that owns its tree: new ids, the modified flag, the
// current element, the input check with its error list, the tree view and message boxes, the
// climate element and expert parameters the document keeps beside the project, the names an
// exported project carries, and the program's context (component database, element makers).
class IElementDocument {
public:
    virtual ~IElementDocument() = default;

    // The document's element counter, then increments it.
    virtual int NewElementId() = 0;
    // Moves the counter past `id` unless it is past it already, so that no new element gets `id`
    // (nor the key made from it). A number the counter cannot pass is left alone.
    virtual void ReserveElementId(int id) = 0;
    virtual void SetModifiedFlag(bool modified = true) = 0;
    // The pairing counter of zone connections: its value, then increments it. Both twins of a
    // pair draw their own number.
    virtual int NewConnectionNumber() = 0;
    // Moves the pairing counter past `number`, as ReserveElementId does the element counter.
    virtual void ReserveConnectionNumber(int number) = 0;

    // The element whose page is shown, kept by id; a null element changes nothing.
    virtual void SetCurrentElement(const CInputPage* element) = 0;
    virtual int GetCurrentElementId() const = 0;

    // Destroys every record of the error list, lets the project validate the whole tree into it
    // with `mode` and returns it.
    virtual CErrorList& CheckInput(int mode) = 0;
    // The records of the last check.
    virtual CErrorList& GetInputErrors() = 0;

    // True while the document destroys its trees: elements then do not re-run the input check.
    virtual bool IsClosing() const = 0;
    // True while nothing may change the project, its elements, the expert values, the databases
    // or the document: a run is registered and steps the elements it took at its start. Every
    // command and page asks this one rule. A document that runs nothing never blocks.
    virtual bool IsEditingBlocked() const { return false; }
    // True while the document is saved in the layout of program version 5.012.
    virtual bool IsSavingVersion5012() const = 0;

    // The element tree view; null while the document has none.
    virtual ISelectInputView* GetSelectInputView() = 0;
    // Shows a message box with an OK button.
    virtual void ShowMessage(const std::string& text) = 0;

    // Called by every element with a document while it is destroyed: the document forgets every
    // pointer it keeps to it (the undo slot).
    virtual void ElementDestroyed(CInputPage& element) = 0;

    // The project and the climate element, the two roots; null while the document has none.
    virtual CInputPage* GetProject() const = 0;
    virtual CInputPage* GetClimate() = 0;
    // The document's own copy of the expert parameters.
    virtual CExpert& GetExpert() = 0;
    // The user and company names of the program's settings.
    virtual std::string GetUserName() const = 0;
    virtual std::string GetCompanyName() const = 0;
    // The program's context: elements reach the component database and the other program-wide
    // state through it. Null while the document has none.
    virtual CAppContext* GetAppContext() const = 0;
};

// The highest value an element counter may hold: one at the end of the range would overflow as it
// gives its id.
inline constexpr int kLastElementCounter = std::numeric_limits<int>::max() - 1;

// The value of `counter`, which then moves on; at the end of the range it stays there rather
// than overflow.
inline int DrawFromCounter(int& counter) {
    const int value = counter;
    if (counter < kLastElementCounter) {
        ++counter;
    }
    return value;
}

// Moves `counter` past `id` unless it is past it already: false, and `counter` unchanged, when that
// would take it beyond kLastElementCounter.
inline bool MoveCounterPast(int& counter, std::int64_t id) {
    if (id < counter) {
        return true;
    }
    if (id + 1 > kLastElementCounter) {
        return false;
    }
    counter = static_cast<int>(id + 1);
    return true;
}
