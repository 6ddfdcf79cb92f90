// ipuz and .puz share one shape of target: the bytes read, and when they make
// a puzzle, that puzzle written again in both formats (the writers refuse what
// their format cannot hold, but must never misbehave on what a reader built).
#pragma once

#include "FuzzSupport.h"
#include "files/IpuzFile.h"
#include "files/PuzFile.h"
#include "model/Rindo.h"

namespace rindo::fuzz {

template <class Reader> int ReadAndWriteBack(const uint8_t* data, size_t size, Reader read)
{
    static const bool language = (UseTestLanguage(), true);
    (void)language;
    TRindo rindo;
    TExchangeReport report;
    if (!read(Text(data, size), rindo, report))
        return 0;
    TExchangeReport ipuz, puz;
    WriteIpuz(rindo, ipuz);
    WritePuz(rindo, puz);
    return 0;
}

} // namespace rindo::fuzz
