// .puz files: read, and written back as ipuz and .puz.
#include "ExchangeFileFuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return rindo::fuzz::ReadAndWriteBack(data, size, rindo::ReadPuz);
}
