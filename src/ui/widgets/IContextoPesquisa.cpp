/*
 * Keeps one program-wide context pointer, null until set and not owned.
 */
#include "ui/widgets/IContextoPesquisa.h"

namespace
{
IContextoPesquisa* current = nullptr;
}

IContextoPesquisa* contextoPesquisa()
{
    return current;
}

void setContextoPesquisa(IContextoPesquisa* context)
{
    current = context;
}
