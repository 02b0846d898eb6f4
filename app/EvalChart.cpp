// app/EvalChart.cpp: the evaluation chart's registration, and the refusal to read or write one.
#include "app/EvalChart.h"

#include "platform/Archive.h"

const CRuntimeClass CEvalChart::runtimeClass{"CEvalChart", 1, &CGraphicsItem::runtimeClass,
                                             &CreateObject<CEvalChart>};

void CEvalChart::Serialize(CArchive&) {
    throw CArchiveException(CArchiveException::Cause::Malformed,
                            "an evaluation chart, whose layout is unknown");
}
