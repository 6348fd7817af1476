#include "sharedobjects/model/ForbiddenPool.h"

#include <memory>

CForbiddenPool::CForbiddenPool() : CLinePool(kFileName)
{
    LoadFiles();
}

CForbiddenPool::~CForbiddenPool()
{
    WriteUserFileOrReport();
}

bool CForbiddenPool::AddEntry(const std::string& strName, bool bUserdefined)
{
    Append(std::make_unique<CForbiddenPoolEntry>(strName, bUserdefined));
    return true;
}

void CForbiddenPool::AcceptLine(const std::string& strLine, bool bUserdefined)
{
    AddEntry(strLine, bUserdefined);
}
