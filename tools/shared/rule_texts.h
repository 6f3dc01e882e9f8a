#pragma once

#include "catalogue/authoring/page_check.h"

#include <QString>

// What a finding means for the page's users, and how to mend it.
struct RuleText
{
    const char* id;
    QString explanation;
    QString fix;
};

RuleText describe(const catalogue::check::Finding& finding, const QString& subject);
