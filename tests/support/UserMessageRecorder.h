#pragma once

// Records what window-free code tells the user (common/UserNotices.h) instead of showing it, and forgets
// the files already reported, so each test starts from a fresh run. Restores the previous sink.
#include "common/UserNotices.h"

#include <string>
#include <vector>

class CUserMessageRecorder
{
  public:
    CUserMessageRecorder()
    {
        ForgetReportedFileFailures();
        m_previous =
            SetUserMessageSink([this](const std::string& strText) { m_messages.push_back(strText); });
    }
    ~CUserMessageRecorder()
    {
        SetUserMessageSink(m_previous);
        ForgetReportedFileFailures();
    }
    CUserMessageRecorder(const CUserMessageRecorder&) = delete;
    CUserMessageRecorder& operator=(const CUserMessageRecorder&) = delete;

    const std::vector<std::string>& GetMessages() const { return m_messages; }

  private:
    std::vector<std::string> m_messages;
    UserMessageSink m_previous;
};
