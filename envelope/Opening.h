// envelope/Opening.h: what a wall or roof asks of the windows and doors in it.
#pragma once

// A door or window group in a wall or roof: the wall or roof takes its area off its own.
class IEnvelopeOpening {
public:
    // The area the opening takes out of its parent, frame included [m²].
    virtual float GetOpeningArea() const = 0;

protected:
    ~IEnvelopeOpening() = default;
};
