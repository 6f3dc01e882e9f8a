#pragma once

#include "catalogue/authoring/page_check.h"

#include <string>

// The source (UTF-8) of a page as the program reads it today, so that making
// the source again gives a page that users see the same way. What the checker
// finds on the page is written above the part it concerns, as comments.
std::string sourceOfPage(const catalogue::check::Report& report);
