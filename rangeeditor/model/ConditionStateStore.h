#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Named condition states as a window's list offers them: sorted without regard to case, the
// first entry the empty name. States are stored as given (no length changes).
class CConditionStateStore
{
  public:
    struct Entry
    {
        std::string strName;
        std::string strState;
    };

    // Refills from the user's section lines ("name=state"), or from the ready-made file's lines while the
    // user's section holds nothing. A name already present (case ignored) is not added twice. A user's
    // state under a ready-made name is kept as the user saved it.
    void Load(const std::vector<std::string>& aUserLines, const std::vector<std::string>& aFileLines);
    // Adds an entry (name and state trimmed) in its sorted place; returns its index.
    int Add(std::string_view strName, std::string_view strState);
    // The index of the name (case ignored), -1 when absent.
    int Find(std::string_view strName) const;
    // The first entry whose name begins with the text (case ignored), -1 when none.
    int FindPrefix(std::string_view strPrefix) const;
    void Remove(int nIndex);
    // The "name=state" lines to store: every entry whose name and state are not empty.
    std::vector<std::pair<std::string, std::string>> GetStoredEntries() const;

    int GetCount() const { return static_cast<int>(m_aEntries.size()); }
    const Entry& GetEntry(int nIndex) const { return m_aEntries[static_cast<size_t>(nIndex)]; }

  private:
    std::vector<Entry> m_aEntries;
};
