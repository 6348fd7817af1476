#pragma once

#include <array>
#include <string>
#include <vector>

// Where a hand class's factor lies in a profile's 13 x 13 table, by range-model rank index (A = 0,
// K = 1 ... 2 = 12): a pair on the diagonal (AA is [0][0]), a suited class above it with the higher rank
// as row (AKs is [0][1]), an offsuit class below it with the higher rank as column (AKo is [1][0]).
struct PlayabilityCell
{
    int nRow;
    int nColumn;
};
// The cell of the class of two ranks (any order) and the suited flag (ignored for a pair).
PlayabilityCell GetPlayabilityCell(int nRank1, int nRank2, bool bSuited);

// A value v (percent, 0-100: an equity or a combination weight) corrected by factor f of a profile:
// v x f / 100 for a percentage profile, v + f for an offset profile, limited to 0-100.
double ApplyPlayability(double dValue, double dFactor, bool bPercentage);

// One profile: a name (without the percentage marker "~"), its kind and a factor per hand class.
struct PlayabilityProfile
{
    std::string m_strName;
    bool m_bUserdefined = false;
    bool m_bDeleted = false; // only while a deletion is written out
    bool m_bIsPercentage = false;
    std::array<std::array<double, 13>, 13> m_dFactor{};
};

// The playability profiles: predefined ones from Playabilities.ini (program folder, mandatory), then the
// user's from UserdefinedPlayabilities.ini (data folder), then those imported since the last reload; at
// most kMaxProfiles, further ones are left out. Every save and deletion rewrites the user file and
// reloads the store, so indexes move. User-interface thread only; calculations may read GetFactor and
// IsPercentage while the user interface waits for them.
//
// Profile files: a header line "[name]" ("[~name]" for a percentage profile) and the next line, the
// values: numbers separated by "," filling the table row by row (empty fields skipped, missing numbers
// 0, numbers beyond 169 ignored). Written values are "%0.1lf" with "+" in front of those >= 0.
class CPlayabilities
{
  public:
    static constexpr int kMaxProfiles = 100;
    static constexpr int kFactors = 169;
    static constexpr const char* kFileName = "Playabilities.ini";
    static constexpr const char* kUserFileName = "UserdefinedPlayabilities.ini";

    // Reset, then Load.
    CPlayabilities();
    CPlayabilities(const CPlayabilities&) = delete;
    CPlayabilities& operator=(const CPlayabilities&) = delete;
    // Writes the user file once more (a failure is reported).
    virtual ~CPlayabilities();

    int GetCount() const { return int(m_aProfiles.size()); }
    int GetSize() const { return GetCount(); }
    // factor[row][column] of the profile; 0.0 for a profile, row or column outside the store or 0-12.
    double GetFactor(int nProfile, int nRow, int nColumn) const;
    // The profile's flags and name; false and "" for an index outside the store.
    bool IsUserdefined(int nProfile) const;
    bool IsPercentage(int nProfile) const;
    std::string GetName(int nProfile) const;
    const PlayabilityProfile* GetProfile(int nProfile) const;
    // One leading "~" removed, then compared exactly with every profile's name.
    bool NameExists(std::string strName) const;

    // Fills profile nIndex (0 to count, count appends; other indexes are ignored, as is an append to a
    // full store): a leading "~" of the name makes it a percentage profile, the values line fills the
    // factors.
    void SetProfile(int nIndex, const std::string& strValues, std::string strName, bool bUserdefined);
    // No profiles.
    void Reset();
    // Reads the predefined file (a missing one is reported: "Can't open the file <program
    // folder>/Playabilities.ini, application is corrupted." and a request to close) and the user file
    // (missing: no user profiles). Profiles beyond kMaxProfiles are left out and the user is told how many.
    void Load();
    // Appends the profiles of a file: CSV when the path ends in "csv" (any case), else the profile file
    // format; with bMarkImported a name that exists already gets " (imported)". False (nothing changed)
    // when the file cannot be read. pnLeftOut (optional) receives the number of profiles left out
    // because the store was full.
    bool Import(const std::string& strPath, bool bMarkImported, int* pnLeftOut = nullptr);
    // Writes the user-defined profiles (without those marked deleted or unnamed), replacing the file
    // atomically. False when it cannot be written, or, without writing, when the user file exists but
    // could not be read.
    [[nodiscard]] bool WriteUserFile(const std::string& strPath) const;
    // WriteUserFile on the data folder's user file.
    [[nodiscard]] bool SaveUserProfiles() const;
    // Every profile in the profile file format, predefined ones included; atomic; false on failure.
    [[nodiscard]] bool ExportProfiles(const std::string& strPath) const;
    // One profile as ZUDE custom factors: 169 lines "hand: %0.1lf" (with "%%" after the number for a
    // percentage profile) and CR LF line ends, the last followed by CR CR LF. False for an index outside
    // the store or when the file cannot be written.
    [[nodiscard]] bool ExportZude(const std::string& strPath, int nProfile) const;
    // The ZUDE text of a profile ("" for an index outside the store).
    std::string FormatZude(int nProfile) const;
    // Removes a user-defined profile: writes the user file without it and reloads. False when the user
    // file could not be written (the store is reloaded all the same); predefined profiles and indexes
    // outside the store change nothing and give true.
    [[nodiscard]] bool DeleteProfile(int nProfile);
    // nIndex -1: appends a user-defined profile (refused when the store is full or the name is empty, which
    // the user file could not hold); a user-defined index:
    // replaces it when strName equals its name exactly, else nothing happens. Then the user file is
    // written and the store reloaded. False when the file could not be written or the store was full.
    [[nodiscard]] bool SaveProfile(const std::string& strValues, std::string strName, bool bIsPercentage,
                                   int nIndex);

    // The values line of a table (169 values "%0.1lf", "+" before those >= 0, joined by ",").
    static std::string FormatValues(const std::array<std::array<double, 13>, 13>& dFactor);
    std::string GetUserFilePath() const;

  private:
    std::string FormatProfiles(bool bUserOnly) const;
    bool Append(const std::string& strValues, const std::string& strName, bool bUserdefined);

    std::vector<PlayabilityProfile> m_aProfiles;
    int m_nLeftOut = 0;                 // profiles left out by the last read because the store was full
    bool m_bUserFileUnreadable = false; // the user file exists but could not be read: never overwrite it
};
