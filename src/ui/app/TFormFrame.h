#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <QPixmap>

// A multiple-document frame whose empty client area shows the background
// tiled and the logo centred on top of it, combined by a bitwise AND.
class FrameClientArea : public QMdiArea
{
    Q_OBJECT
public:
    explicit FrameClientArea(QWidget* parent = nullptr);
    void setImages(const QPixmap& background, const QPixmap& logo);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_background;
    QPixmap m_logo;
};

class TFormFrame : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFormFrame(QWidget* parent = nullptr);
    ~TFormFrame() override;

    FrameClientArea* clientArea() const { return m_clientArea; }

private:
    FrameClientArea* m_clientArea;
};
