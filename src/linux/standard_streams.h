#pragma once

#include "command_line.h"

// The command line's answer on standard output and standard error, in UTF-8; said on the desktop too where
// the program can (the typing helper, which loads D-Bus).
class StandardStreams final : public command_line::Output {
public:
    using Notify = void (*)(std::u16string_view message);
    explicit StandardStreams(Notify notify = nullptr);

    void writeOutput(std::u16string_view text) override;
    void writeErrors(std::u16string_view text) override;
    void notify(std::u16string_view message) override;

private:
    const Notify notifyOnDesktop;
};
