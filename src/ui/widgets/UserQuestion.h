#pragma once

#include <QString>

class Interaction;
class QWidget;

// The user question with a field to focus. Mode "SN" asks Yes/No: Yes puts the
// focus on the field and gives true; No gives false and refreshes the control
// that had the focus; without a field nothing is asked and the result is false.
// Mode "OK" shows the notice and gives true; any other mode shows nothing and
// gives true.
bool userQuestion(Interaction& interaction, const QString& message, const QString& mode,
                  QWidget* fieldToFocus);
