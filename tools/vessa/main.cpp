#include "vessa_tool.h"

#include <iostream>

int main(int argc, char **argv)
{
    return runVessaTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
