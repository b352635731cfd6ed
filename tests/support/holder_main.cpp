#include <QString>
#include <iostream>
#include <string>

#include "engine/UDatabase.h"

// A second program using a dictionary, for tests that need another process's connection:
// opens the file named by its argument read-write with the text rules, then runs each line of
// its input as one statement. Every step answers one line, "ok" or the engine's message. The
// end of the input closes the file.
int main(int argc, char **argv) {
    if (argc != 2) return 1;
    TConnection connection;
    try {
        connection.Open(DatabaseUri(QString::fromLocal8Bit(argv[1]), TOpenMode::ReadWrite));
        std::cout << "ok" << std::endl;
    } catch (const TDatabaseError &error) {
        std::cout << error.what() << std::endl;
        return 2;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        try {
            connection.Execute(QString::fromStdString(line));
            std::cout << "ok" << std::endl;
        } catch (const TDatabaseError &error) {
            std::cout << error.what() << std::endl;
        }
    }
    return 0;
}
