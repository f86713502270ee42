#pragma once

class Interaction;
class QUrl;

// Hands a document or a web address to the desktop. When nothing there can
// show it (no viewer, no browser), a box says so and names it, so the user
// can open it by other means; false then.
bool openExternally(const QUrl& address, Interaction& interaction);
