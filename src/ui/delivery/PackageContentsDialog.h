#pragma once

#include <QDialog>

struct PackageListing;

// A delivery package the program was asked to open (from a file manager):
// whether it verifies, the files it carries and its header. Nothing in it
// can be changed.
class PackageContentsDialog : public QDialog
{
    Q_OBJECT
public:
    PackageContentsDialog(const QString& packagePath, const PackageListing& listing,
                          QWidget* parent = nullptr);
};
