#pragma once
// The widget tree of a built page, as `sktax ui-dump` prints it: the grids of the page's outer
// layout with their items in grid order, and what InitFieldMap() bound, in binding order.

#include "Json.h"

class BaseTaxPage;

JsonValue pageTreeJson(const BaseTaxPage& page);
