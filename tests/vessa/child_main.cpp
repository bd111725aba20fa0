// A second process for the box store's tests.
//   vessa_test_child lock DIR NAME    open the box: exit 0 when opened, 3 when locked, 4 else
//   vessa_test_child write DIR NAME   open the box, print "ready", then put "k<i % 50>" = i
//                                     for i = 0, 1, 2, ... until killed
#include "vessa/vessa.h"
#include "vessa/vessa_error.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 4)
        return 2;
    const std::string mode = argv[1];
    vessa::VessaImpl engine;
    engine.init(argv[2]);
    vessa::BoxPtr box;
    try {
        box = engine.openBox(argv[3]).get();
    } catch (const vessa::VessaError &e) {
        std::printf("%s\n", e.what());
        return e.kind() == vessa::VessaError::Kind::Locked ? 3 : 4;
    }
    if (mode == "lock")
        return 0;
    if (mode != "write")
        return 2;
    std::printf("ready\n");
    std::fflush(stdout);
    for (long i = 0;; ++i) {
        auto done = box->put("k" + std::to_string(i % 50), i);
        if (i % 256 == 0)
            done.wait(); // keep the queue short
    }
}
