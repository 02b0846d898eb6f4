// ui/SaveFailureText.h: what the messages of a failed save say of its cause.
#pragma once

#include <string>
#include <string_view>

// Why a save or write failed, in the words the messages use, from the errno value it left: "det
// er ikke nok plass på disken", "mappen finnes ikke", ... Empty for 0 (no cause known).
std::string SaveFailureReason(int cause);

// `message` (a trailing "." or "!" dropped) with the cause after a colon: "Kan ikke lagre
// resultatfilen: mappen finnes ikke."; `message` as it stands when no cause is known.
std::string SaveFailureMessage(std::string_view message, int cause);
