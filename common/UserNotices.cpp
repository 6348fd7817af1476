/*
 * Passes messages and close requests to the installed sinks and remembers what was already told.
 * The per-file reports share one set of paths, so the first report on a path silences later ones
 * of the other kinds too. Once the data folder is reported, they all stay quiet. Nothing here
 * locks, so calls must not overlap between threads.
 */
#include "common/UserNotices.h"

#include <cstdio>
#include <set>
#include <utility>

namespace {
// Created on first use, so a sink can be set even during static initialization.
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

// Files already reported, and whether the data folder was reported as a whole.
std::set<std::string> s_reportedFiles;
bool s_bFolderReported = false;

// Asking also records the path, so call it only when about to report. After a folder report
// nothing is recorded.
bool FirstReportOf(const std::string& strPath)
{
    return !s_bFolderReported && s_reportedFiles.insert(strPath).second;
}
} // namespace

UserMessageSink SetUserMessageSink(UserMessageSink sink)
{
    // Returns the old sink so that the caller can put it back; an empty sink sends messages to
    // stderr.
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
    ReportUserMessage("Can't open the file " + strPath + ", application is corrupted.\nThe program closes.");
    // Follows the message, so the message sink has returned before the close sink runs.
    RequestProgramClose();
}

void ReportSaveFailure(const std::string& strPath)
{
    if (FirstReportOf(strPath))
        ReportUserMessage("The file " + strPath +
                          " could not be saved.\nChanges to what it holds are not kept while the data folder "
                          "cannot be written.");
}

void ReportUnreadableFile(const std::string& strPath)
{
    if (FirstReportOf(strPath))
        ReportUserMessage("The file " + strPath +
                          " exists but could not be read.\nIt is left as it is, and changes to what it holds "
                          "are not saved.");
}

void ReportDamagedUserFile(const std::string& strPath, const std::string& strKeptPath)
{
    if (FirstReportOf(strPath))
        ReportUserMessage("The file " + strPath +
                          " could not be read completely: part of it is damaged, cut off or missing.\nThe "
                          "original is kept as " +
                          strKeptPath + ", and the program goes on with what could be read.");
}

void ReportDataFolderNotWritable(const std::string& strFolder)
{
    if (s_bFolderReported)
        return;
    // Set before the message goes out, so file reports made while the sink runs are already
    // silenced.
    s_bFolderReported = true;
    ReportUserMessage(
        "The data folder " + strFolder +
        " cannot be written (it is read-only, full or cannot be created).\nSettings, ranges and "
        "history are not saved in this session.");
}

void ForgetReportedFileFailures()
{
    s_reportedFiles.clear();
    // Must be reset along with the set: left true, it would keep FirstReportOf false for every
    // path.
    s_bFolderReported = false;
}

ProgramCloseSink SetProgramCloseSink(ProgramCloseSink sink)
{
    return std::exchange(CloseSink(), std::move(sink));
}

void RequestProgramClose()
{
    // Set before the sink runs, so the sink already sees the request; without a sink the flag
    // alone carries it.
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
