// model/TypeCodeCasts.h: elements taken as their classes by their type codes, without a dynamic cast,
// so that a run's steps may ask for them. Only CProject carries the project's code, so the code
// alone tells it apart (Zone.h does the same for the zone: ZoneOf).
#pragma once

class CInputPage;
class CProject;

// `element` itself when it is the project; null otherwise, a null element too.
CProject* AsProject(CInputPage* element);
const CProject* AsProject(const CInputPage* element);
