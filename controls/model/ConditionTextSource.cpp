/*
 * Keeps the installed factory in a function-local static, created on first use and so ready even
 * during static initialisation, and calls it for save texts that are not empty.
 */
#include "controls/model/ConditionTextSource.h"

namespace {

ConditionListFactory& Factory()
{
    static ConditionListFactory s_factory;
    return s_factory;
}

} // namespace

void SetConditionListFactory(ConditionListFactory factory)
{
    Factory() = std::move(factory);
}

std::unique_ptr<CConditionTextSource> MakeConditionList(const std::string& strSaveText)
{
    if (strSaveText.empty() || !Factory())
        return nullptr;
    return Factory()(strSaveText);
}
