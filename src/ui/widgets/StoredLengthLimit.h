#pragma once

#include <QString>
#include <functional>

class QPlainTextEdit;

// How a multi-line box's text is written to its field (line breaks as CR LF…).
using StoredForm = std::function<QString(const QString& boxText)>;

// Keeps a multi-line box within the size of its field while it is typed or
// pasted into: of what was just put in, only the start that fits stays.
void limitStoredLength(QPlainTextEdit* box, int size, StoredForm storedForm);

// Line breaks stored as CR LF.
QString withCrLf(const QString& boxText);
