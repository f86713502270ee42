// Renders the program's documents (written as HTML in data/docs) to the PDF
// files the help menu opens, beside the executable.
#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextStream>

int main(int argc, char** argv)
{
    // Must be set before the application object is built, because that is when Qt loads its
    // platform plugin. With "offscreen" the fonts needed for text layout are available and no
    // display is required.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: qovinfc-mkdocs SOURCE.html TARGET.pdf\n";
        return 64;
    }
    QFile source(args[1]);
    if (!source.open(QIODevice::ReadOnly)) {
        err << "qovinfc-mkdocs: " << args[1] << ": " << source.errorString() << '\n';
        return 1;
    }
    QTextDocument document;
    document.setHtml(QString::fromUtf8(source.readAll()));
    QPdfWriter pdf(args[2]);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    // The title comes from the HTML's own title element, which setHtml() stored as meta
    // information, so this has to follow the parsing.
    pdf.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
    pdf.setCreator(QStringLiteral("qovinfc"));
    document.print(&pdf);
    return QFile::exists(args[2]) ? 0 : 1;
}
