#pragma once

class Interaction;
class QuestionnaireHost;
class TDmquestionario;
class TmcForm;

// What a chapter form works with besides its row.
struct ChapterContext {
    TDmquestionario& dm;
    Interaction& interaction;
    QuestionnaireHost* host = nullptr; // locks, help page, program title
    TmcForm* window = nullptr;         // rebuilding the chapter, the CNAE lookup window
};
