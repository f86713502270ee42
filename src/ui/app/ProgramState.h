#pragma once

// What the main window's commands depend on. Whoever changes it reports the
// change to the window, which sets every command again (CommandAvailability).
// Until the store is reported, the commands that need it are on.
struct ProgramState {
    // The store opened with the program's password; without it nothing may
    // reach the tables.
    bool storeUsable = true;
    // The company list holds a company, so one can be opened.
    bool companiesRegistered = true;
    // A backup has something to copy: as the company list, except after a
    // restore that could not read the list again, which goes by its success.
    bool backupHasCompanies = true;
    // A package can be recorded: as the company list when it is read at the
    // start or after a deletion, on after a registration, and after a restore
    // or an import as it went.
    bool packagesRecordable = true;
    bool questionnaireOpen = false;
    // The last check of the open questionnaire listed errors.
    bool errorsListed = false;
    // A chapter holds the window until an entry is completed.
    bool pendingLocked = false;
    // The head office's suffix is invalid.
    bool suffixLocked = false;
};
