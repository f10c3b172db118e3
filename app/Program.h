#pragma once

namespace Program {
int main(int argc, char** argv);
}
