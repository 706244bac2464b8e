// Widget tests need one QApplication for the whole run, on Qt's offscreen platform so that they
// run alike with or without a display.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#if defined(__SANITIZE_ADDRESS__)
// Qt's offscreen platform plugin keeps a small allocation from its start-up to the end of the
// process; the suppression file names exactly that one.
#define SK_LSAN_SUPPRESSIONS "suppressions=" SK_SOURCE_DIR "/tests/lsan.supp"
extern "C" const char* __lsan_default_options()
{
    return SK_LSAN_SUPPRESSIONS;
}
#endif

namespace {

class WidgetEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // What a window keeps in the settings goes to the run's own folder, not the user's.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
#if defined(__SANITIZE_ADDRESS__)
        // The sktax processes the tests start run with the same suppression.
        if (qEnvironmentVariableIsEmpty("LSAN_OPTIONS"))
            qputenv("LSAN_OPTIONS", SK_LSAN_SUPPRESSIONS);
#endif
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    QTemporaryDir m_config;
    int m_argc = 1;
    char m_name[12] = "widget_test";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_app;
};

::testing::Environment* const kWidgetEnvironment =
    ::testing::AddGlobalTestEnvironment(new WidgetEnvironment);

} // namespace
