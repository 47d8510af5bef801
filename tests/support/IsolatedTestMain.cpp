// The main of every test program. Run whole (no test filter), a program runs each of its tests in
// a child process of its own, as ctest does: services, scene singletons and cached preferences
// live as long as their process by design, so two tests must not share one. With a filter (ctest
// gives one per test), --gtest_list_tests, or RICOLITH_TESTS_IN_ONE_PROCESS set (for a debugger),
// the tests run in this process as usual.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

std::vector<std::string> AllTests() {
    std::vector<std::string> names;
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j)
            names.push_back(std::string(suite.name()) + "." + suite.GetTestInfo(j)->name());
    }
    return names;
}

// The exit status of one test run in a child; 1 when it did not end normally.
int RunInChild(const std::string& name) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
        GTEST_FLAG_SET(filter, name);
        _exit(RUN_ALL_TESTS());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return 1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    std::fprintf(stderr, "[ isolated ] %s ended by signal %d\n", name.c_str(), WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const bool whole = GTEST_FLAG_GET(filter) == "*" && !GTEST_FLAG_GET(list_tests) &&
                       std::getenv("RICOLITH_TESTS_IN_ONE_PROCESS") == nullptr;
    if (!whole) return RUN_ALL_TESTS();
    std::vector<std::string> failed;
    const std::vector<std::string> names = AllTests();
    for (const std::string& name : names)
        if (RunInChild(name) != 0) failed.push_back(name);
    std::printf("[ isolated ] %zu tests, each in a process of its own: %zu failed\n", names.size(), failed.size());
    for (const std::string& name : failed) std::printf("[ isolated ] FAILED %s\n", name.c_str());
    return failed.empty() ? 0 : 1;
}
