// model/ValidationMessages.h: the messages of the input check that the model's elements report.
#pragma once

#include <array>
#include <string_view>

// A message of the input check: the id an error record keeps, and its text (a "%s" in it takes
// the element's name).
struct CValidationMessage {
    int id;
    std::string_view text;
};

inline constexpr CValidationMessage kNoZonesMessage{1001, "Det er ikke definert noen rom/soner"};
inline constexpr CValidationMessage kNoClimateLocationMessage{62150, "Velg klimasted. %s"};

inline constexpr std::array<CValidationMessage, 2> kValidationMessages{kNoZonesMessage,
                                                                       kNoClimateLocationMessage};

// The text of a message id; empty for an id the model does not report.
constexpr std::string_view GetValidationMessageText(int id) {
    for (const CValidationMessage& message : kValidationMessages) {
        if (message.id == id) {
            return message.text;
        }
    }
    return {};
}
