// ui/ReplacedFileText.h: what the messages of a save say of the file it replaced and kept.
#pragma once

#include "platform/ReplacedFileKeeper.h"

#include <filesystem>
#include <string>

// What the user is told after a save to `file` that kept the file found there (as `kept` says):
// where a file that another program had changed went, and with it that program's changes:
// "Filen '/data/climate.dat' er endret av et annet program etter at TERVAK leste eller lagret
// den. Endringene fra det andre programmet finnes nå bare i '/data/climate-forrige.dat'." Empty
// when nothing was kept, or only the file the program read: keeping that is the rule, not news.
std::string KeptFileNote(const std::filesystem::path& file, const CReplacedFileKeeper::CKept& kept);

// Why a save to `file` was refused because the file there could not be kept, from what the keeper
// tried (`kept`, not refused for a file that did not read) and the errno value it left:
// "sikkerhetskopien '/data/TERVAK-forrige.dat' kan ikke lagres (det finnes en mappe med samme
// navn)". A copy refused for the permissions of its folder names the folder.
std::string KeepFailureReason(const std::filesystem::path& file, const CReplacedFileKeeper::CKept& kept,
                              int cause);
