// The yardstick of the page's start-up: a module with nothing in it, loaded as the page's is.
int main() { return 0; }
