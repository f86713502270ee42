#pragma once

#include "ScriptedInteraction.h"

#include <functional>

// A scripted interaction that runs `asked` whenever a question is asked, so
// that a test can look at the store while the question shows.
struct WatchingInteraction : ScriptedInteraction {
    std::function<void()> asked;
    bool confirmation(const QString& text, DefaultAnswer defaultAnswer) override
    {
        if (asked)
            asked();
        return ScriptedInteraction::confirmation(text, defaultAnswer);
    }
};
