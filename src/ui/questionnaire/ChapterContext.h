#pragma once

class Interaction;
class TDmquestionario;
class TFrmQovInfC;
class TmcForm;

// What a chapter form works with besides its row.
struct ChapterContext {
    TDmquestionario& dm;
    Interaction& interaction;
    TFrmQovInfC* mainWindow = nullptr; // locks, help page, store folder, program title
    TmcForm* window = nullptr;         // rebuilding the chapter, the CNAE lookup window
};
