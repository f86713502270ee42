#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// The official CNAE descriptions the description check searches, in file
// order: "9999-9", one separating character, then the description.
class CnaeDescriptionList
{
public:
    inline static const QString fileName = QStringLiteral("SrcCNAE.dat");
    static constexpr int codeSize = 6;
    static constexpr int descriptionSize = 122;

    struct Row {
        QString idCnae;
        QString descCnae;
        // Accent-folded copies, what the search compares.
        QString foldedId;
        QString foldedDesc;
    };

    // Blank lines are skipped; longer fields are cut to their size.
    static CnaeDescriptionList fromLines(const QStringList& lines);
    // The list of the store folder, read at its first use and kept for the
    // rest of the run; nullptr (and read again next time) when the file
    // cannot be read.
    static std::shared_ptr<const CnaeDescriptionList> shared(const QString& storeFolder);

    const std::vector<Row>& rows() const { return m_rows; }

private:
    std::vector<Row> m_rows;
};
