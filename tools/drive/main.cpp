/*
 * Runs a script of commands from the file named in the options, or from standard input when no
 * name is given, and turns the outcome into an exit code.
 */
#include <fstream>
#include <iostream>

#include "drive/Driver.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    using namespace velliora;
    const Options options = ParseOptions(Program::Driver, argc, argv);
    try {
        Driver driver(options);
        std::ifstream file(options.script);
        driver.RunScript(options.script.empty() ? std::cin : file, std::cout);
        return driver.game.engine.Quit() ? 0 : kExitUnsaved;
    } catch (const OptionError& error) {
        RefuseOptions(Program::Driver, error.what());
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}
