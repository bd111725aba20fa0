/*
 * Entry point: runs the whole program, asking start-up questions with message boxes.
 */
#include "app/quillary_main.h"
#include "app/startup_prompt.h"

int main(int argc, char *argv[])
{
    MessageBoxStartupPrompt prompt;
    return quillaryMain(argc, argv, prompt);
}
