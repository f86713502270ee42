#pragma once

#include <QString>

// Refuses justification texts that explain nothing: too short, a key held
// down, or one of the stock phrases of the list files in the store folder.
class JustificationText
{
public:
    inline static const QString commonListFile = QStringLiteral("srcjcomum.dat");
    inline static const QString phraseListFile = QStringLiteral("srcjust.dat");

    explicit JustificationText(QString storeFolder);

    // True when the text is unacceptable. A missing list file only skips the list comparison.
    bool isUnacceptable(const QString& text, const QString& listFile) const;
    // The common list first, the phrase list only when that finds nothing.
    bool isUnacceptable(const QString& text) const;

    // Character by character, keeping the length: accented letters plain, "Ñ" to "N",
    // anything but letters, digits, blanks and "(),:" to a blank; upper case.
    static QString normalise(const QString& text);

private:
    bool isListed(const QString& text, const QString& listFile) const;

    QString m_storeFolder;
};
