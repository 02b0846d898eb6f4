// results/MultilineTable.cpp: the run-time class of the multi-line table.
#include "results/MultilineTable.h"

constinit const CRuntimeClass CMultilineTable::runtimeClass{"CMultilineTable", 1, &CGraphicsItem::runtimeClass,
                                                            &CreateObject<CMultilineTable>};
