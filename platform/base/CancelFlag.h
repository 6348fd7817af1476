#pragma once

#include <atomic>
#include <memory>

// A stop request shared by whoever starts a piece of work and the thread that runs it: copies share one
// flag, so the starter can keep one copy and hand another to the work. Once set it stays set.
class CCancelFlag
{
  public:
    CCancelFlag() : m_pFlag(std::make_shared<std::atomic<bool>>(false)) {}
    void Cancel() const { m_pFlag->store(true); }
    bool IsCancelled() const { return m_pFlag->load(); }

  private:
    std::shared_ptr<std::atomic<bool>> m_pFlag;
};
