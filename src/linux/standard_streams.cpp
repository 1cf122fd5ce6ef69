#include "standard_streams.h"

#include "text.h"

#include <cstdio>

StandardStreams::StandardStreams(Notify notify)
    : notifyOnDesktop(notify)
{
}

void StandardStreams::writeOutput(std::u16string_view text)
{
    std::fputs(core::toUtf8(text).c_str(), stdout);
}

void StandardStreams::writeErrors(std::u16string_view text)
{
    std::fputs(core::toUtf8(text).c_str(), stderr);
}

void StandardStreams::notify(std::u16string_view message)
{
    if (notifyOnDesktop)
        notifyOnDesktop(message);
}
