#pragma once

#include <QIcon>
#include <QSize>

// Toolbar icons whose disabled form is plainly faded. The style only greys a
// disabled icon, and the theme's icons are mostly grey already: a disabled
// button looked the same as an enabled one.
namespace ToolbarIcon
{

// The icon's pixmaps at the size (and at twice the size for dense screens),
// each with a faded grey twin for the disabled mode.
QIcon withFadedDisabledForm(const QIcon& icon, const QSize& size);

// Grey, and a third as opaque.
QPixmap faded(const QPixmap& pixmap);

} // namespace ToolbarIcon
