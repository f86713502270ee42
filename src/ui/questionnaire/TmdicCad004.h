#pragma once

#include "ui/questionnaire/RegistrationChapter.h"

// Chapter 004, complementary data: the registration situation and its date,
// structural changes and other links, the linked CNPJs, the main goods and
// the tax regime.
class TmdicCad004 : public RegistrationChapter
{
    Q_OBJECT
public:
    TmdicCad004(const OutlineLine& line, const ChapterContext& context, QWidget* parent = nullptr);
};
