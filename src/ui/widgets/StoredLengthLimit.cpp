/*
 * Cuts back insertions into a text box that would make its stored text too long, measured after
 * conversion, since a line break shown as one character may be stored as two.
 */
#include "ui/widgets/StoredLengthLimit.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

QString withCrLf(const QString& boxText)
{
    return QString(boxText).replace(u'\n', QStringLiteral("\r\n"));
}

void limitStoredLength(QPlainTextEdit* box, int size, StoredForm storedForm)
{
    // A size of zero or less means no limit.
    if (size <= 0)
        return;
    QTextDocument* document = box->document();
    QObject::connect(document, &QTextDocument::contentsChange, box,
                     [box, document, size, storedForm](int position, int, int added) {
                         const QString text = box->toPlainText();
                         // Deletions pass even if the text is still too long.
                         if (added <= 0 || storedForm(text).size() <= size)
                             return;
                         // The longest start of the insertion that fits (the stored length grows
                         // with it).
                         const QString before = text.left(position);
                         const QString after = text.mid(position + added);
                         int fits = 0;
                         int tooLong = added;
                         // fits is a length taken to fit and tooLong one known not to. With 8
                         // characters present, a size of 10 and 5 inserted, 2 passes and 3 fails,
                         // so 2 stay.
                         while (tooLong - fits > 1) {
                             const int middle = (fits + tooLong) / 2;
                             if (storedForm(before + text.mid(position, middle) + after).size() <=
                                 size)
                                 fits = middle;
                             else
                                 tooLong = middle;
                         }
                         QTextCursor cursor(document);
                         // With fits at 0 the whole insertion goes.
                         cursor.setPosition(position + fits);
                         cursor.setPosition(position + added, QTextCursor::KeepAnchor);
                         cursor.removeSelectedText();
                     });
}
