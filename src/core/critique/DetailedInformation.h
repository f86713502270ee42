#pragma once

#include <QString>

class TCustomCritica;

// The detailed information of an error code, as the error list and the
// justification chapter show it: the code's help text; for a code of a
// per-state family, the family's help filled for the code's unit; nothing for
// a code outside the catalogue's ranges.
QString detailedInformation(const TCustomCritica& critique, int code);
