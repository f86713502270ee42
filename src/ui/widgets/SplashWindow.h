#pragma once

#include <QWidget>

// Borderless grey window shown while the main window and the store are
// prepared. It paints itself, so it needs no image files.
class SplashWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);

    // Shows the window centred on the screen and paints it at once, before the
    // event loop runs.
    void display();

    QString versionText() const { return m_versionText; }
    QString editionText() const { return m_editionText; }

    static inline const QString organisationShortName = QStringLiteral("KVEX");
    static inline const QString organisationFullName =
        QStringLiteral("Instituto Kvex de Estatística");

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QString m_versionText;
    QString m_editionText;
};
