#pragma once

#include "catalogue/authoring/page_maker.h"

#include <QString>

// Why a source cannot be written, and how to mend it.
struct RefusalText
{
    const char* id;
    QString explanation;
    QString fix;
};

RefusalText describe(const catalogue::make::Refusal& refusal);

// A marker as a person reads it: "13 plus signs", or its Chinese text.
QString markerName(std::string_view marker);
