import { describe, expect, it, vi } from "vitest";

const sentry = vi.hoisted(() => ({
  init: vi.fn(),
  captureException: vi.fn(() => "event-1"),
  setUser: vi.fn(),
  browserTracingIntegration: vi.fn(() => ({ name: "tracing" })),
  feedbackIntegration: vi.fn(() => ({ name: "feedback" })),
}));
vi.mock("@sentry/browser", () => sentry);
vi.mock("../../deployment/serviceSettings", async (original) => {
  const actual = await original<typeof import("../../deployment/serviceSettings")>();
  return { ...actual, serviceSettings: { ...actual.serviceSettings, errorReportingDsn: "https://key@reports.example/1" } };
});

describe("error reporting start", () => {
  it("sets the library up after the boot, reports what was thrown meanwhile, then hands on later calls", async () => {
    const { reportRenderCrash, setErrorReportingUser, startErrorReporting } = await import("../errorReporting");
    startErrorReporting();
    const early = new Error("thrown during the boot");
    window.dispatchEvent(new ErrorEvent("error", { error: early }));
    setErrorReportingUser("user-1", "a@reelmark.test", "Ada");
    await vi.waitFor(() => expect(sentry.init).toHaveBeenCalledTimes(1));
    expect(sentry.captureException).toHaveBeenCalledWith(early, { mechanism: { type: "onerror", handled: false } });
    expect(sentry.setUser).toHaveBeenCalledWith({ id: "user-1" });

    // After set-up the library's own handlers take over: nothing more is kept.
    window.dispatchEvent(new Event("error"));
    const reported = vi.fn();
    reportRenderCrash(new Error("render"), "at App", reported);
    expect(reported).toHaveBeenCalledWith("event-1");
    expect(sentry.captureException).toHaveBeenCalledTimes(2);

    startErrorReporting();
    await Promise.resolve();
    expect(sentry.init).toHaveBeenCalledTimes(1);
  });
});
