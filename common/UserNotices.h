#pragma once

#include <functional>
#include <string>

// How window-free code tells the user something and asks the program to end, without knowing about
// windows. The user-interface layer installs the sinks at start-up: a message box without parent and with
// an OK button, and closing the main window. Used on the user-interface thread.

// Receives a finished message text (no format characters are read).
using UserMessageSink = std::function<void(const std::string& strText)>;

// Installs the sink and returns the one installed before (empty for none).
UserMessageSink SetUserMessageSink(UserMessageSink sink);

// Hands the text to the sink; without a sink it is written to the standard error stream.
void ReportUserMessage(const std::string& strText);

// Reports that a file the program needs cannot be opened: "Can't open the file %s, application is
// corrupted." with the path and "The program closes." on a line of its own, then RequestProgramClose.
void ReportMissingProgramFile(const std::string& strPath);

// Tells the user that a file in the data folder could not be saved, so the change is not kept: "The file
// <path> could not be saved. ..." Each file is reported once per run (a failing disk would otherwise bring
// a box with every save), and not at all after ReportDataFolderNotWritable told the user about the folder.
void ReportSaveFailure(const std::string& strPath);

// Tells the user that a file exists but could not be read, so it is left alone and changes to what it
// holds are not saved. Once per file per run; later save failures of the file are not reported again.
void ReportUnreadableFile(const std::string& strPath);

// Tells the user that a file could be read but not all of it was understood (damaged, cut off or empty),
// and where the original is kept: "The file <path> could not be read completely: ..." Once per file per
// run.
void ReportDamagedUserFile(const std::string& strPath, const std::string& strKeptPath);

// Tells the user once per run that the data folder cannot be written (read-only, full or not creatable):
// settings, ranges and history are not saved. Later save failures are not reported again.
void ReportDataFolderNotWritable(const std::string& strFolder);

// Forgets what was reported (tests).
void ForgetReportedFileFailures();

// Called when the program is asked to close.
using ProgramCloseSink = std::function<void()>;
ProgramCloseSink SetProgramCloseSink(ProgramCloseSink sink);

// Remembers the request (start-up reads it with IsProgramCloseRequested before any window exists and
// ends in order) and calls the close sink when one is installed.
void RequestProgramClose();
bool IsProgramCloseRequested();
// Forgets a request (tests).
void ClearProgramCloseRequest();
