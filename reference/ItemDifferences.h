// reference/ItemDifferences.h: what tells a project's database item from the database's item of its
// name, as the conflict question shows it.
#pragma once

#include <string>
#include <vector>

class CDatabaseItem;

// A float as a user reads it: as few digits as tell it from every other float, with a decimal
// comma (0.137f gives "0,137"), so that two values that differ never read alike.
std::string ItemValueText(float value);

// One line for each named value in which the two items differ, in the items' order:
// "U-verdi: 0,137 i filen, 0,14 i databasen". Empty when no named value differs.
std::vector<std::string> DescribeDifferences(const CDatabaseItem& projectItem,
                                             const CDatabaseItem& databaseItem);
