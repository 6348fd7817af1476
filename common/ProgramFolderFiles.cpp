/*
 * Checks the files of the program folder against the installed file list and by their form, and
 * tells the user what is missing or damaged. CheckProgramFolderFiles drives this: it judges the
 * list first, then goes through the table of text files, reading only those the list does not
 * confirm, and last compares the binary tables with the list. FindProgramFileDamage examines the
 * bytes with the help of the decoding, splitting and section functions and returns a reason, or an
 * empty text for a file that passes. The Format functions turn the reasons into messages, and the
 * paths of damaged text files go to SetWithheldFiles in one call at the end.
 */
#include "common/ProgramFolderFiles.h"

#include "common/HandClassNames.h"
#include "common/UserNotices.h"
#include "platform/base/Encoding.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/base/ProgramFileList.h"

#include <algorithm>
#include <cctype>

namespace {

using Missing = ProgramFileMissing;
constexpr ProgramFileEncoding s_utf8 = ProgramFileEncoding::Utf8;

// Larger than any authored file: a bigger one is no file the program made.
constexpr size_t s_nMaxFileBytes = 16u << 20;

// clang-format off
const std::vector<ProgramFolderFile> s_aFiles = {
    {"AutomaticGrouping.ini", s_utf8, Missing::ReaderEnds, "", false,
     "the automatic grouping of made hands lacks its groups"},
    {"AutomaticGroupingDraws.ini", s_utf8, Missing::ReaderEnds, "", false,
     "the automatic grouping of draws lacks its groups"},
    {"BoardManagerCategories.ini", s_utf8, Missing::Told, "", false,
     "the board manager offers only your own board categories"},
    {"ColorThemes.ini", s_utf8, Missing::ReaderEnds, "", false,
     "the hand matrix lacks its colour themes"},
    {"ColorThemesGrouping.ini", s_utf8, Missing::ReaderEnds, "", false,
     "the groups of a range lack the shipped colour themes"},
    {"ColorThemesWeighting.ini", s_utf8, Missing::ReaderEnds, "", false,
     "the weights of a range lack the shipped colour themes"},
    {"Currencies.ini", ProgramFileEncoding::Utf16Le, Missing::Told, "", false,
     "the EV window offers no currency signs to choose from"},
    {"EVNews.html", s_utf8, Missing::Told, "", false,
     "the page shown before the EV window opens is empty"},
    {"EmptyBoardRanges.ini", s_utf8, Missing::Told, "", false,
     "the EV conditions lack their ranges for boards not yet dealt"},
    {"EquityTrainerFL.ini", s_utf8, Missing::Told, "", false,
     "the equity trainer lacks its fixed-limit quizzes"},
    {"EquityTrainerFlops.ini", s_utf8, Missing::Told, "", false,
     "the equity trainer lacks its flops"},
    {"EquityTrainerNL.ini", s_utf8, Missing::Told, "", false,
     "the equity trainer lacks its no-limit quizzes"},
    {"EquityTrainerSNG.ini", s_utf8, Missing::Told, "", false,
     "the equity trainer lacks its sit-and-go quizzes"},
    {"FlopFilter.ini", s_utf8, Missing::Told, "", false,
     "the flop filter offers only your own filters"},
    {"Forbidden.ini", s_utf8, Missing::NotShipped, "", false,
     "only the process names you added yourself are forbidden"},
    {"HandRangeConditionsPredefined.ini", s_utf8, Missing::Told, "HandRangeConditionsPredefined", false,
     "the hand-strength page of the range window offers no ready-made conditions"},
    {"HandRankings.ini", s_utf8, Missing::ReaderEnds, "", true,
     "the range windows lack the shipped hand rankings"},
    {"HandStrength.ini", s_utf8, Missing::Told, "Predefined", false,
     "the hand-strength distribution window has no condition tree"},
    {"HandStrengthPredefinedConditions.ini", s_utf8, Missing::Told, "", false,
     "the hand-strength distribution window offers no ready-made states"},
    {"HandStrengthPreflop.ini", s_utf8, Missing::Told, "Predefined", false,
     "the flop hand-strength tree of the range window is empty"},
    {"ICMPayoutStructures.ini", s_utf8, Missing::Told, "", false,
     "the ICM calculator and the tournament properties offer no payout structures"},
    {"MultipleFlopsEquities.ini", s_utf8, Missing::Told, "", false,
     "the multiple-flop windows offer no flop sets"},
    {"Playabilities.ini", s_utf8, Missing::ReaderEnds, "", false,
     "only your own playability profiles can be chosen"},
    {"PredefinedConditionsEV.ini", s_utf8, Missing::Told, "Predefined", false,
     "the range windows of the EV tree offer no predefined condition lists"},
    {"PreflopPredefined.ini", s_utf8, Missing::Told, "Predefined", false,
     "the range trees lack the predefined ranges"},
    {"PreflopShortcuts.ini", s_utf8, Missing::Told, "Global", false,
     "the main window's preflop action menu and the shortcut \"OR\" have no ranges"},
    {"Syntax.html", s_utf8, Missing::Told, "", false,
     "the window on the range syntax is empty"},
};
// clang-format on

// A character of a text file: no control character but tab, line feed and carriage return.
bool IsProgramFileCharacter(char32_t c)
{
    return c >= 0x20 || c == '\t' || c == '\n' || c == '\r';
}

// The text as UTF-8, or false when the bytes are no text of the encoding.
bool DecodeProgramFileText(ProgramFileEncoding encoding, std::string_view bytes, std::string& strText)
{
    if (encoding == ProgramFileEncoding::Utf8) {
        if (!IsValidUtf8(bytes))
            return false;
        strText.assign(bytes);
    } else {
        // A UTF-16 unit takes two bytes, so an odd length cannot be whole text.
        if (bytes.size() % 2 != 0)
            return false;
        // Surrogates must come in pairs: a high one, then a low one.
        for (size_t i = 0; i < bytes.size(); i += 2) {
            // The low byte comes first: the bytes 0xAC 0x20 give the unit 0x20AC, the euro sign.
            const unsigned nUnit = unsigned(static_cast<unsigned char>(bytes[i])) |
                                   unsigned(static_cast<unsigned char>(bytes[i + 1])) << 8;
            // A low surrogate met here has no high one before it, since a valid pair is stepped
            // over as a whole below.
            if (nUnit >= 0xDC00 && nUnit <= 0xDFFF)
                return false;
            if (nUnit >= 0xD800 && nUnit <= 0xDBFF) {
                // The low half lies at i + 2 and i + 3. In a text of 6 bytes a high surrogate at i
                // = 4 would need index 7, so it has no partner.
                if (i + 3 >= bytes.size())
                    return false;
                const unsigned nNext = unsigned(static_cast<unsigned char>(bytes[i + 2])) |
                                       unsigned(static_cast<unsigned char>(bytes[i + 3])) << 8;
                if (nNext < 0xDC00 || nNext > 0xDFFF)
                    return false;
                // Together with the loop's own step of 2 this passes all four bytes of the pair.
                i += 2;
            }
        }
        strText = Utf16LeToUtf8(bytes);
    }
    return std::all_of(strText.begin(), strText.end(), [](char c) {
        // Bytes with the top bit set are parts of longer UTF-8 characters, so they pass and only
        // ASCII bytes are tested. A single NUL is enough to reject the file.
        return (static_cast<unsigned char>(c) & 0x80) != 0 || IsProgramFileCharacter(char32_t(c));
    });
}

// The result is a view into the caller's text and must not outlive it. CR is trimmed too, so lines
// ended by CR LF and by LF alone compare the same.
std::string_view TrimProgramFileLine(std::string_view str)
{
    const size_t nFirst = str.find_first_not_of(" \t\r");
    if (nFirst == std::string_view::npos)
        return {};
    return str.substr(nFirst, str.find_last_not_of(" \t\r") - nFirst + 1);
}

// The views point into strText, which must outlive them. Blank lines stay in the result as empty
// views, which matters to FindRankingsDamage, where the line directly after a heading counts. A
// closing line break adds no empty line: "[a]", CR LF, "b", LF gives just "[a]" and "b".
std::vector<std::string_view> SplitProgramFileLines(std::string_view strText)
{
    std::vector<std::string_view> lines;
    for (size_t nStart = 0; nStart < strText.size();) {
        size_t nEnd = strText.find('\n', nStart);
        if (nEnd == std::string_view::npos)
            nEnd = strText.size();
        lines.push_back(TrimProgramFileLine(strText.substr(nStart, nEnd - nStart)));
        // For a last line without a break nEnd is the text's size, so nStart goes past it and the
        // loop ends.
        nStart = nEnd + 1;
    }
    return lines;
}

bool IsProgramFileSection(std::string_view strLine)
{
    // The size is tested first because front and back need at least one character, and blank lines
    // arrive here as empty views. "[]" counts as a section with an empty name.
    return strLine.size() >= 2 && strLine.front() == '[' && strLine.back() == ']';
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // The lengths must be compared first: this form of std::equal reads as many characters from b
    // as a has and would run past the end of a shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is defined only for unsigned char values and EOF, so a char that may be
               // negative is cast before the call.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Why the rankings are not whole: every "[name]" line is followed by a line naming each of the 169 classes
// once.
std::string FindRankingsDamage(const std::vector<std::string_view>& lines)
{
    int nRankings = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!IsProgramFileSection(lines[i]))
            continue;
        // A heading on the last line has no line after it; an empty view then stands for its
        // ranking.
        const std::string_view strRanking = i + 1 < lines.size() ? lines[i + 1] : std::string_view();
        if (!IsCompleteHandClassList(strRanking))
            return "the ranking " + std::string(lines[i]) + " does not list the 169 hand classes";
        ++nRankings;
    }
    // A file without a heading gives the loop nothing to object to, so the count is needed to
    // catch it.
    return nRankings == 0 ? "it holds no ranking" : std::string();
}

} // namespace

const std::vector<ProgramFolderFile>& GetProgramFolderFiles()
{
    return s_aFiles;
}

// The tests run from the coarse to the particular, and the first one that fails gives the reason.
// The later ones work on the decoded text, so they must stay behind the decoding. The reason is
// worded to stand in brackets in the middle of a sentence of FormatProgramFileMessage.
std::string FindProgramFileDamage(const ProgramFolderFile& file, std::string_view bytes)
{
    std::string strText;
    if (bytes.empty())
        return "it is empty";
    if (!DecodeProgramFileText(file.encoding, bytes, strText))
        return "it is not text";
    // Every authored file ends its last line; one that stops within a line was cut off.
    if (strText.back() != '\n')
        return "it ends in the middle of a line";
    const std::vector<std::string_view> lines = SplitProgramFileLines(strText);
    // An empty pszSection switches this test off. The substr call takes off the brackets:
    // "[predefined]" has 12 characters, the 10 from index 1 on are "predefined", and that matches
    // "Predefined".
    if (*file.pszSection && std::none_of(lines.begin(), lines.end(), [&](std::string_view strLine) {
            return IsProgramFileSection(strLine) &&
                   EqualsIgnoringCase(strLine.substr(1, strLine.size() - 2), file.pszSection);
        }))
        return "its section [" + std::string(file.pszSection) + "] is missing";
    if (file.bRankings)
        return FindRankingsDamage(lines);
    return std::string();
}

// An empty strDamage stands for a missing file, so a damaged one must come with a reason. In both
// messages pszWithout follows the word "so" and is followed by a full stop, which is why the
// table's texts start in lower case and end without one.
std::string FormatProgramFileMessage(const ProgramFolderFile& file, const std::string& strPath,
                                     const std::string& strDamage)
{
    if (strDamage.empty())
        return "The file " + strPath + " is missing from the program folder, so " + file.pszWithout +
               ".\nInstall the program again to get the file back.";
    return "The file " + strPath + " in the program folder is damaged (" + strDamage +
           "). The program does not read it, so " + file.pszWithout +
           ".\nThe file is left as it is; install the program again to get it whole.";
}

// CheckProgramFolderFiles only compares these files with the list and does not read them, so the
// encoding, section and rankings fields of the rows play no part there. The rows say NotShipped,
// yet GetInstalledProgramFileNames adds them all the same, since it looks at that field for the
// text files alone.
const std::vector<ProgramFolderFile>& GetProgramFolderTables()
{
    static const std::vector<ProgramFolderFile> s_aTables = {
        {"HandEvaluator.bin", s_utf8, Missing::NotShipped, "", false,
         "the hand evaluator builds its tables in memory, which makes each start slower"},
        {"LutRanks.bin", s_utf8, Missing::NotShipped, "", false,
         "the equity engine builds its table of ranks in memory when it first computes"},
        {"Preflop.bin", s_utf8, Missing::NotShipped, "", false,
         "the flop-hit statistics of the range editor are not available"},
    };
    return s_aTables;
}

// Gives the names the file list is expected to hold. A text file marked NotShipped, such as
// Forbidden.ini, is left out, so its absence from the list is not told as damage to the list.
std::vector<std::string> GetInstalledProgramFileNames()
{
    std::vector<std::string> names;
    for (const ProgramFolderFile& file : s_aFiles)
        if (file.missing != ProgramFileMissing::NotShipped)
            names.push_back(file.pszName);
    for (const ProgramFolderFile& table : GetProgramFolderTables())
        names.push_back(table.pszName);
    // These three have no row in either table; the check uses them only to see whether the list
    // names them.
    for (const char* pszName : {"Flop.bin", "Turn.bin", "River.bin"})
        names.push_back(pszName);
    return names;
}

// An empty result means there is nothing to tell. A missing list is settled first, and strDamage
// and aUnnamed are then not looked at.
std::string FormatProgramFileListMessage(const std::string& strPath, const std::string& strDamage,
                                         bool bMissing, const std::vector<std::string>& aUnnamed)
{
    if (bMissing)
        return "The list of the program's files " + strPath +
               " is missing from the program folder, so the program cannot tell whether its files are the "
               "ones "
               "it was installed with: it checks each only by what the file itself shows.\nInstall the "
               "program again to get the file back.";
    std::string strWhy = strDamage;
    // The first name brings the lead-in, after a semicolon when a damage text stands before it,
    // and later names follow a comma. Damage "x" with the names A and B gives "x; it does not name
    // A, B"; without damage it is "it does not name A, B".
    for (size_t i = 0; i < aUnnamed.size(); ++i)
        strWhy += (i > 0 ? ", " : strWhy.empty() ? "it does not name " : "; it does not name ") + aUnnamed[i];
    if (strWhy.empty())
        return std::string();
    return "The list of the program's files " + strPath + " in the program folder is damaged (" + strWhy +
           "), so for the files it does not name the program cannot tell whether they are the ones it was "
           "installed with: it checks each only by what the file itself shows.\nThe file is left as it is; "
           "install the program again to get it whole.";
}

void CheckProgramFolderFiles()
{
    // Clears what an earlier call may have set, so the checks start with no file withheld.
    SetWithheldFiles({});
    const std::string strListPath = GetProgramFilePath(kProgramFileList);
    std::string strListDamage;
    const ProgramFileListState listState = InspectProgramFileList(GetProgramFolder(), &strListDamage);
    std::vector<std::string> aUnnamed;
    // With no list the message is about the list itself and does not use the names, so they are
    // not gathered.
    if (listState != ProgramFileListState::Missing)
        for (const std::string& strName : GetInstalledProgramFileNames())
            if (CompareWithFileList(GetProgramFilePath(strName)) == ListedFileState::Unlisted)
                aUnnamed.push_back(strName);
    const std::string strListMessage = FormatProgramFileListMessage(
        strListPath, strListDamage, listState == ProgramFileListState::Missing, aUnnamed);
    if (!strListMessage.empty())
        ReportUserMessage(strListMessage);
    std::vector<std::string> withheld;
    for (const ProgramFolderFile& file : s_aFiles) {
        const std::string strPath = GetProgramFilePath(file.pszName);
        const ListedFileState listed = CompareWithFileList(strPath);
        // A file the list confirms is neither read nor judged by its form. The rest go on, so a
        // file the list does not name is still judged by what it holds.
        if (listed == ListedFileState::Whole)
            continue;
        std::string bytes;
        const FileReadResult result = ReadFileBytesChecked(strPath, bytes, s_nMaxFileBytes);
        std::string strDamage;
        if (result == FileReadResult::Missing) {
            // Only rows marked Told are reported; a missing file marked ReaderEnds or NotShipped
            // passes here without a message. In no case is a missing file added to the withheld
            // ones.
            if (file.missing == ProgramFileMissing::Told)
                ReportUserMessage(FormatProgramFileMessage(file, strPath, std::string()));
            continue;
        }
        switch (result) {
        case FileReadResult::Ok:
            strDamage = FindProgramFileDamage(file, bytes);
            break;
        case FileReadResult::TooLarge:
            strDamage = "it is far larger than the program's own file";
            break;
        // Missing has left the loop above, so any other failure to read ends here and counts as
        // damage: the file is reported and withheld.
        default:
            strDamage = "it cannot be read";
            break;
        }
        // A file cut at a line's end, or other text in the place of the file, has the form of a whole one.
        if (strDamage.empty() && listed == ListedFileState::Differs)
            strDamage = "it is not the file the program was installed with";
        if (!strDamage.empty()) {
            ReportUserMessage(FormatProgramFileMessage(file, strPath, strDamage));
            withheld.push_back(strPath);
        }
    }
    // The tables tell a missing file themselves, or do without it; a damaged one is told here.
    for (const ProgramFolderFile& table : GetProgramFolderTables()) {
        const std::string strPath = GetProgramFilePath(table.pszName);
        // Only a table that contradicts the list is told. One that an existing list does not name
        // has already been named in the message about the list.
        if (CompareWithFileList(strPath) == ListedFileState::Differs)
            ReportUserMessage(FormatProgramFileMessage(table, strPath,
                                                       "it is not the file the program was installed with"));
    }
    SetWithheldFiles(std::move(withheld));
}
