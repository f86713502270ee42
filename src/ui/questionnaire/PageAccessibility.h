#pragma once

// A page of the questionnaire window (a chapter, the instructions, the
// justifications) is told to a screen reader as a named group, so that its
// title is read as the focus enters it; a plain widget is only layout to one.
namespace PageAccessibility
{

// Once for the program; later calls do nothing.
void install();

} // namespace PageAccessibility
