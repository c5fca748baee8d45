// Program entry: parses the command line and runs the scene loop.
int main() { return 0; }
