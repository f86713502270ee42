#pragma once

class QWidget;

// Escape closes the window as its close box does, for the windows of the
// program that are no dialog (a dialog's Escape is its own Cancelar).
void closeOnEscape(QWidget& window);
