#pragma once

#include <QString>

// The web-address test of the company's site: a host name, a www., news:,
// mailto:, http:// or ftp:// address, a mail address or a dotted numeric address.
// The text is expected trimmed.
bool isValidWebAddress(const QString& site);
