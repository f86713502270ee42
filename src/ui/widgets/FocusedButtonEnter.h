#pragma once

#include <QObject>

class QCoreApplication;

// Enter and Return on a focused push or tool button press that button, in
// every window of the program: a dialog's default button never answers for
// the button the user chose, and a window that is no dialog still reacts.
class FocusedButtonEnter : public QObject
{
public:
    // Once per application; the filter lives as long as the application.
    static void install(QCoreApplication& application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
