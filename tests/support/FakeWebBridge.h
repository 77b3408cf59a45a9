#pragma once

// The page bridge over a browser context whose views all use the fake engine (FakeCefViewBackend), for tests of
// the bridge and of what talks to pages through it. Made in initTestCase after the skin, ended in
// cleanupTestCase once the test's views are gone: the bridge first, then the context, then the real engine is
// restored. A test whose process-wide objects include the engine stage makes the data stage, then this without a
// bridge of its own, then the engine stage (whose bridge then runs over this context); it stops the engine stage
// before this goes.

class QCefContext;

namespace TestSupport
{

class FakeWebBridge
{
public:
    enum class Bridge {
        Own,
        FromEngineStage,
    };
    explicit FakeWebBridge(Bridge bridge = Bridge::Own);
    ~FakeWebBridge();
    FakeWebBridge(const FakeWebBridge &) = delete;
    FakeWebBridge &operator=(const FakeWebBridge &) = delete;

    QCefContext *context() const { return m_context; }

private:
    QCefContext *m_context = nullptr;
    bool m_ownsBridge = true;
};

} // namespace TestSupport
