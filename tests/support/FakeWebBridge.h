#pragma once

// The page bridge over a browser context whose views all use the fake engine (FakeCefViewBackend), for tests of
// the bridge and of what talks to pages through it. Made in initTestCase after the skin, ended in
// cleanupTestCase once the test's views are gone: the bridge first, then the context, then the real engine is
// restored.

class QCefContext;

namespace TestSupport
{

class FakeWebBridge
{
public:
    FakeWebBridge();
    ~FakeWebBridge();
    FakeWebBridge(const FakeWebBridge &) = delete;
    FakeWebBridge &operator=(const FakeWebBridge &) = delete;

    QCefContext *context() const { return m_context; }

private:
    QCefContext *m_context = nullptr;
};

} // namespace TestSupport
