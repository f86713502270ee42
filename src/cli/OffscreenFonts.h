#pragma once

// Qt's offscreen platform draws the command line's pages. On Windows it reads
// its fonts from one folder, not from the system, and without them every text
// of a PDF comes out as boxes: it is pointed at the system's fonts folder,
// unless QT_QPA_FONTDIR names another. Nothing to do elsewhere.
void pointOffscreenAtSystemFonts();
