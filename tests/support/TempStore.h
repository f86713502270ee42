#pragma once

#include "QtPrinters.h"

#include <QString>
#include <QTemporaryDir>

// A private copy of the shipped store (reference tables and empty
// questionnaire tables) in a temporary folder, removed with the object.
class TempStore
{
public:
    TempStore();

    QString folder() const { return m_dir.path() + QStringLiteral("/db"); }
    QString root() const { return m_dir.path(); }
    bool isValid() const { return m_valid; }

    // The table password the shipped store was laid out with.
    static QString password();
    // A file of the table in the store folder ("InfCadc.dat").
    QString file(const QString& name) const { return folder() + u'/' + name; }

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};
