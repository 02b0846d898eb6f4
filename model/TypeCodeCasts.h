// model/TypeCodeCasts.h: elements taken as their classes by their type codes, without a dynamic cast,
// so that a run's steps may ask for them. Only CZone carries the zone's code and only CProject the
// project's, so the code alone tells them apart.
#pragma once

class CInputPage;
class CProject;
class CZone;

// The parent of `element` when it is a zone; null otherwise (a copy below a measure, no parent).
CZone* ZoneOf(const CInputPage& element);

// `element` itself when it is the project; null otherwise, a null element too.
CProject* AsProject(CInputPage* element);
const CProject* AsProject(const CInputPage* element);
