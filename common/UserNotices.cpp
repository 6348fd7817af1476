#include "common/UserNotices.h"

#include <cstdio>
#include <utility>

namespace {
UserMessageSink& MessageSink()
{
    static UserMessageSink s_sink;
    return s_sink;
}

ProgramCloseSink& CloseSink()
{
    static ProgramCloseSink s_sink;
    return s_sink;
}

bool s_bCloseRequested = false;
} // namespace

UserMessageSink SetUserMessageSink(UserMessageSink sink)
{
    return std::exchange(MessageSink(), std::move(sink));
}

void ReportUserMessage(const std::string& strText)
{
    // A copy, so a sink that replaces itself while it runs stays alive until it returns.
    const UserMessageSink sink = MessageSink();
    if (sink)
        sink(strText);
    else
        std::fprintf(stderr, "%s\n", strText.c_str());
}

void ReportMissingProgramFile(const std::string& strPath)
{
    ReportUserMessage("Can't open the file " + strPath + ", application is corrupted.");
    RequestProgramClose();
}

ProgramCloseSink SetProgramCloseSink(ProgramCloseSink sink)
{
    return std::exchange(CloseSink(), std::move(sink));
}

void RequestProgramClose()
{
    s_bCloseRequested = true;
    const ProgramCloseSink sink = CloseSink();
    if (sink)
        sink();
}

bool IsProgramCloseRequested()
{
    return s_bCloseRequested;
}

void ClearProgramCloseRequest()
{
    s_bCloseRequested = false;
}
