// Lists the product's server sends: the EV sample index and the snake game's high scores. Both stay
// within their caps, and every sample named in the index has a name.
#include "ev/model/SampleIndex.h"
#include "tests/fuzz/FuzzScratch.h"
#include "trainers/model/SnakeScores.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 100000)
        return 0;
    const std::vector<std::string_view> parts = SplitFuzzInput(pData, nSize, 2);
    const std::vector<EVSample> samples = ParseSampleIndex(parts[0]);
    FUZZ_CHECK(samples.size() <= kMaxSamples);
    for (const EVSample& sample : samples) {
        FUZZ_CHECK(!sample.m_strName.empty());
        std::string strUrl;
        if (GetSampleTreeUrl("http://127.0.0.1:1", sample.m_strName, strUrl))
            FUZZ_CHECK(strUrl.rfind("http://127.0.0.1:1/SamplesEV/", 0) == 0);
    }
    (void)IsSampleErrorPage(parts[0]);
    std::vector<SnakeScoreRecord> scores = ParseSnakeScores(parts[1]);
    FUZZ_CHECK(scores.size() <= size_t(kMaxSnakeScores));
    SortHighScores(scores);
    for (size_t i = 1; i < scores.size(); ++i)
        FUZZ_CHECK(!CompareHighScores(scores[i], scores[i - 1]));
    return 0;
}
