// ui/DataFileWords.h: how the messages name each of the program's data files.
#pragma once

#include "ui/DataFileText.h"

// Word sets that the message builders splice into Norwegian sentences, one constant for each data
// file. The fields are positional, so their order must follow CDataFileWords. Contents must begin
// in lower case, since it stands inside sentences and is capitalised where it opens one.
inline constexpr CDataFileWords kDatabaseFileWords{"En feil oppsto ved lesing av databasefilen (%1)",
                                                   "En feil oppsto ved skriving til databasefilen (%1)",
                                                   "databasen",
                                                   "databasefil",
                                                   "databasefilen",
                                                   true};
inline constexpr CDataFileWords kClimateFileWords{"Kan ikke åpne klimafil for lesing (%1)",
                                                  "Kan ikke lagre klimafil",
                                                  "klimadatabasen",
                                                  "klimafil",
                                                  "klimafilen",
                                                  true};
// With tellsMissing false, ReadDataFile gives an empty message for a missing file as long as the
// keeper lets it be saved; a file that is there but not taken is still told.
inline constexpr CDataFileWords kExpertFileWords{"Kan ikke lese ekspertverdier (%1)",
                                                 "Kan ikke lagre ekspertverdier!",
                                                 "ekspertverdiene",
                                                 "ekspertverdifil",
                                                 "ekspertverdifilen",
                                                 false};
// The kind follows "en" in UnreadFileText: "med en fil med egendefinerte verdier som kan leses".
inline constexpr CDataFileWords kUserDefFileWords{"Kan ikke lese egendefinerte verdier (%1)",
                                                  "Kan ikke lagre egendefinerte verdier (%1)",
                                                  "de egendefinerte verdiene",
                                                  "fil med egendefinerte verdier",
                                                  "filen med egendefinerte verdier",
                                                  false};
