// Widget tests need one QApplication for the whole run.

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

namespace {

class WidgetEnvironment : public ::testing::Environment {
public:
    void SetUp() override { m_app = std::make_unique<QApplication>(m_argc, m_argv); }
    void TearDown() override { m_app.reset(); }

private:
    // QApplication refers to argc and argv for its whole life, so they are members, declared
    // before m_app and so destroyed after it, not locals of SetUp.
    int m_argc = 1;
    char m_name[16] = "sk428_pages";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_app;
};

::testing::Environment* const kWidgetEnvironment =
    ::testing::AddGlobalTestEnvironment(new WidgetEnvironment);

} // namespace
